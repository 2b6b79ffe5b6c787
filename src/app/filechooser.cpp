// Qt's file dialog for the core's file commands.
#include "filechooser.h"

#include <QFileDialog>
#include <QFileInfo>

#include "qtext.h"

namespace orva::app {

std::optional<std::string> QtFileChooser::choose(const FileDialogRequest& request) {
  QFileDialog dialog(parent_, toQt(request.title));
  // The same dialog everywhere, so that titles and filters read as the program writes them.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(toQt(request.filterName) + QStringLiteral(" (") + toQt(request.pattern) +
                       QStringLiteral(")"));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QFileInfo initial(toQt(request.initialPath));
  dialog.setDirectory(initial.absolutePath());
  // A pattern such as "*.do" proposes a folder, a name proposes that file.
  if (!initial.fileName().contains(QLatin1Char('*'))) dialog.selectFile(initial.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fromQt(dialog.selectedFiles().first());
}

}  // namespace orva::app
