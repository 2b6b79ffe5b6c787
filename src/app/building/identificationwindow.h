// The identification window frmObjekt: the texts that name the project and its parties.
#pragma once

#include <array>
#include <vector>

#include "building/identification.h"
#include "common/editwindow.h"
#include "common/fieldnavigator.h"

class QComboBox;
class QLabel;

namespace orva::app {

class IdentificationWindowUi : public EditWindow {
  Q_OBJECT

 public:
  IdentificationWindowUi(AppContext& context, QWidget* parent);

  void refresh() override;

 protected:
  std::string caption() const override;
  void applyLanguage() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  IdentificationWindow window_;
  std::vector<std::pair<int, Field*>> fields_;  // Obj index, field
  QComboBox* art_ = nullptr;
  FieldNavigator navigator_;
};

}  // namespace orva::app
