// frmMulti: the lookup tables an input field opens with F2; the chosen line goes back to it.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "appcontext.h"
#include "components/lookup.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orva::app {

class LookupDialog : public QDialog {
  Q_OBJECT

 public:
  LookupDialog(AppContext& context, QWidget* parent, LookupRequest request);

  // The line the user chose; nullopt when the dialog was closed otherwise.
  const std::optional<std::string>& chosen() const { return chosen_; }

  // Chooses the selected line, as cmdWahl and a double click do.
  void choose();

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fill();
  void updateAngle();
  void defineMaterial();

  AppContext& context_;
  LookupRequest request_;
  std::optional<std::string> chosen_;
  QLabel* titles_[4] = {};
  QListWidget* list_ = nullptr;
  QPushButton* wahl_ = nullptr;
  QPushButton* def_ = nullptr;
  QWidget* angleRow_ = nullptr;
  QLineEdit* a_ = nullptr;
  QLineEdit* b_ = nullptr;
  QLabel* angle_ = nullptr;
  bool placed_ = false;
};

// Shows the table modally over `owner` and returns the chosen line (the exchange text).
std::optional<std::string> runLookup(AppContext& context, QWidget& owner, LookupRequest request);

}  // namespace orva::app
