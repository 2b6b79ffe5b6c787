// Pieces every window of the program has.
#include "windowparts.h"

#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include "qtext.h"

namespace orva::app {

QPushButton* addEscapeButton(QWidget& window, const std::function<void()>& onEscape) {
  auto* button = new QPushButton(QStringLiteral("Esc"), &window);
  button->setObjectName(QStringLiteral("cmdExit"));
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(-2000, 0, 60, 20);
  QObject::connect(button, &QPushButton::clicked, &window, [onEscape] { onEscape(); });
  // A button's own shortcut clicks it only after a short animation; the key acts at once.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, [onEscape] { onEscape(); });
  return button;
}

void makeSecondaryWindow(QWidget& window) {
  window.setWindowFlag(Qt::Window);
  window.setAttribute(Qt::WA_DeleteOnClose);
}

QWidget& rootWindow(QWidget& widget) {
  QWidget* w = &widget;
  while (w->parentWidget()) w = w->parentWidget();
  return *w;
}

QString helpCaption(const ProgramState& state, const std::string& file) {
  static const BiText word{"      Hilfe      ", "      Aide      "};
  return toQt(state.ProgramTag + state.text(word) + file);
}

}  // namespace orva::app
