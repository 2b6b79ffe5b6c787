// What every edit and configuration window shares: the caption with the program tag, the
// key-help line with F1, the hidden Esc button, the remembered placement, the autosave check
// when the window is left, and the one place every committed edit passes.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "appcontext.h"
#include "placement.h"
#include "text/bitext.h"

class QLabel;

namespace orva::app {

class Field;

struct EditWindowSetup {
  const char* name;       // objectName, also the key of the remembered placement
  BiText title;           // between the program tag and the project's short name
  BiText helpFile;        // opened by F1, e.g. {"3_Bauteil.hlp", "3 Elément.hlp"}
  bool autosave = false;  // the autosave rule runs when the window is left
  PlacementLimits limits{};
};

class EditWindow : public QWidget {
  Q_OBJECT

 public:
  EditWindow(AppContext& context, QWidget* parent, EditWindowSetup setup);

  // The key-help line lblHlz: " F1 = Hilfe", or the text of the focused field.
  QLabel* keyHelpLine() const { return keyHelp_; }

  // Shows a help text or picture of the program folder in its viewer (F1, F2, F3).
  void showHelpFile(const BiText& file);

 protected:
  AppContext& context() const { return context_; }
  ProgramState& state() const { return context_.state; }

  // The field's key-help text shows while it has the focus.
  void addField(Field* field);

  // Every committed edit passes here: `edit` runs the core function of the edit, which writes
  // the model, recomputes and notes the change against the window's checksum; a "Fehler ..."
  // it returns goes to a message box; then the window shows the model again.
  template <class Edit>
  void commitEdit(Edit&& edit) {
    if constexpr (std::is_void_v<std::invoke_result_t<Edit>>) {
      edit();
      finishEdit(std::nullopt);
    } else {
      finishEdit(edit());
    }
  }

  // Shows a "Fehler ..." text of a failed computation in a message box.
  void reportFailure(const std::string& text);

  // A label showing `text` in the current language, whatever the language becomes; `buddy` is
  // the field its mnemonic leads to.
  QLabel* captionLabel(const BiText& text, QWidget* buddy = nullptr);

  // Captions in the current language: the window title, the caption labels, then the window's
  // own texts in applyLanguage.
  virtual std::string caption() const;
  virtual void applyLanguage() {}
  // Shows the model; called after every committed edit and on activation.
  virtual void refresh() {}
  // Runs when the window becomes the active window, after the captions are set.
  virtual void activated() {}

  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showLanguage();
  void finishEdit(const std::optional<std::string>& failure);
  void setDefaultKeyHelp();

  AppContext& context_;
  EditWindowSetup setup_;
  QLabel* keyHelp_ = nullptr;
  std::vector<std::pair<QLabel*, BiText>> captionLabels_;
  bool placed_ = false;
  // The message box of a failure takes the activation; getting it back is no new activation,
  // or a window that recomputes when activated would report the same failure again and again.
  bool afterFailure_ = false;
};

}  // namespace orva::app
