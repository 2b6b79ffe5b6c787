// What every edit and configuration window shares.
#include "editwindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QShortcut>
#include <utility>

#include "field.h"
#include "qtext.h"
#include "shell/newexit.h"
#include "showhelp.h"
#include "windowparts.h"

namespace orva::app {

namespace {
// Used when a field gives no key help of its own, and whenever no field has the focus.
const BiText defaultKeyHelp{" F1 = Hilfe", " F1 = Aide"};
}

// F1 works anywhere in this window, not only in a field, because the shortcut has window context.
EditWindow::EditWindow(AppContext& context, QWidget* parent, EditWindowSetup setup)
    : QWidget(parent), context_(context), setup_(std::move(setup)) {
  setObjectName(QString::fromLatin1(setup_.name));
  makeSecondaryWindow(*this);
  keyHelp_ = new QLabel(this);
  keyHelp_->setObjectName(QStringLiteral("lblHlz"));
  addEscapeButton(*this, [this] { close(); });
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] { showHelpFile(setup_.helpFile); });
}

void EditWindow::showHelpFile(const BiText& file) {
  showHelp(context_, *this, helpFilePath(state(), file));
}

// A key help whose German text is empty counts as none, so the default line shows instead.
void EditWindow::addField(Field* field) {
  connect(field, &Field::entered, this, [this, field] {
    const BiText& own = field->keyHelp();
    keyHelp_->setText(toQt(state(), own.de.empty() ? defaultKeyHelp : own));
  });
  connect(field, &Field::left, this, [this] { setDefaultKeyHelp(); });
}

// The window is refreshed after every edit, whether it failed or not.
void EditWindow::finishEdit(const std::optional<std::string>& failure) {
  if (failure) reportFailure(*failure);
  refresh();
}

void EditWindow::reportFailure(const std::string& text) {
  Question q;
  q.title = state().ProgramTag;
  q.text = {text, text};
  q.errorIcon = true;
  // Showing the message takes activation from this window. The flag lets the reactivation that
  // follows skip activated(), so the failed rule is not run again.
  afterFailure_ = true;
  context_.asker.ask(q);
}

// Caption built from the program tag, the title in the current language and the project's short
// name.
std::string EditWindow::caption() const {
  return state().ProgramTag + state().text(setup_.title) + state().data.project.ShortName;
}

void EditWindow::setDefaultKeyHelp() {
  keyHelp_->setText(toQt(state(), defaultKeyHelp));
}

QLabel* EditWindow::captionLabel(const BiText& text, QWidget* buddy) {
  auto* label = new QLabel(this);
  if (buddy) label->setBuddy(buddy);
  captionLabels_.push_back({label, text});
  return label;
}

void EditWindow::showLanguage() {
  setWindowTitle(toQt(caption()));
  for (auto& [label, text] : captionLabels_) label->setText(toQt(state(), text));
  applyLanguage();
  // Outside a field no entered signal will set the key help, so the default line is shown here.
  if (!qobject_cast<Field*>(focusWidget())) setDefaultKeyHelp();
}

void EditWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    // The settings switched the language: it shows at once, not only on the next activation.
    showLanguage();
    refresh();
    return;
  }
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    showLanguage();
    // std::exchange clears the flag and returns its old value, so only the first activation after
    // a failure is skipped.
    if (std::exchange(afterFailure_, false)) return;
    activated();
  } else if (setup_.autosave) {
    // A context without a saver (a test) saves nothing rather than failing the call.
    static const std::function<void(ProgramState&)> saveNothing = [](ProgramState&) {};
    CheckAutosave(state(), context_.minuteOfDay(),
                  context_.saveAutosave ? context_.saveAutosave : saveNothing);
  }
}

void EditWindow::showEvent(QShowEvent* event) {
  // The saved placement is restored only on the first show. Later shows keep where the user moved
  // the window.
  if (!placed_) {
    placed_ = true;
    restorePlacement(*this, state().placements[setup_.name], setup_.limits);
    showLanguage();
  }
  QWidget::showEvent(event);
}

void EditWindow::closeEvent(QCloseEvent* event) {
  // What is typed into the field that has the focus counts, as when the field is left.
  if (auto* field = qobject_cast<Field*>(focusWidget())) field->commit();
  // The placement is saved under the window's name, the same key that showEvent restores from.
  rememberPlacement(*this, state().placements[setup_.name]);
  QWidget::closeEvent(event);
}

}  // namespace orva::app
