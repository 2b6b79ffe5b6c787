// Qt's file dialog for the core's file commands.
#include "filechooser.h"

#include <QFileDialog>
#include <QFileInfo>

#include "qtext.h"

namespace orva::app {

std::optional<std::string> QtFileChooser::choose(const FileDialogSpec& spec) {
  QFileDialog dialog(parent_, toQt(spec.title));
  // The same dialog everywhere, so that titles and filters read as the program writes them.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(toQt(spec.filterName) + QStringLiteral(" (") + toQt(spec.pattern) +
                       QStringLiteral(")"));
  dialog.setAcceptMode(spec.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(spec.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QFileInfo initial(toQt(spec.initialPath));
  dialog.setDirectory(initial.absolutePath());
  // A pattern such as "*.do" proposes a folder, a name proposes that file.
  if (!initial.fileName().contains(QLatin1Char('*'))) dialog.selectFile(initial.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fromQt(dialog.selectedFiles().first());
}

}  // namespace orva::app
