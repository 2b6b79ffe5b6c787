// frmKwert: one component with its layers, window or ground data, limit value and messages.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/editwindow.h"
#include "common/fieldnavigator.h"
#include "components/componentedit.h"
#include "components/groundedit.h"
#include "components/lookup.h"
#include "model/messagelines.h"

// Declares the window that edits one component, chosen by the index current_. The build functions
// assemble a head, a ground row and a foot around a stacked middle area. That middle area shows a
// layer page, a window page or an empty page. refresh and its three helpers fill these widgets,
// while the commit, choose, copy and layer insert/delete handlers act on user input. navigator_
// links the fields for key movement.
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace orva::app {

class Field;
class MessageLine;
class WindowSketchView;

class ComponentEditor : public EditWindow {
  Q_OBJECT

 public:
  ComponentEditor(AppContext& context, QWidget* parent, int request);

  int current() const { return current_; }

  // The lookup dialog the F2 keys open; tests answer it without a dialog.
  using LookupRunner =
      std::function<std::optional<std::string>(QWidget& owner, LookupRequest request)>;
  // The runner receives the owning widget and the request kind and returns an optional string;
  // lookup_ holds one runner, so setting a new one replaces the previous one.
  void setLookupRunner(LookupRunner runner) { lookup_ = std::move(runner); }

 protected:
  void applyLanguage() override;
  void refresh() override;
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One row of the layer table. Each two-element array holds one widget per section, index 0 and
  // 1, matching the section argument of commitCodeFromLookup and the two sectionHeading_ labels;
  // the other members occur once per row.
  struct Layer {
    std::array<Field*, 2> code{};
    std::array<QLabel*, 2> name{};
    std::array<QLabel*, 2> rho{};
    std::array<QLabel*, 2> lambda{};
    std::array<QLabel*, 2> r{};
    Field* d = nullptr;
    QLabel* number = nullptr;
    QPushButton* ins = nullptr;
    QPushButton* del = nullptr;
  };

  Component& component() const;
  void showComponent(int i);
  void takeRequest();
  std::optional<std::string> recompute();
  void reportOnce(const std::optional<std::string>& failure);

  QWidget* buildHead();
  QWidget* buildLayers();
  QWidget* buildWindowRows();
  QWidget* buildGroundRow();
  QWidget* buildFoot();
  void buildNavigation();

  Field* editField(const char* name, FieldId id);
  Field* groundField(const char* name, GroundField field);
  QLabel* caption(const BiText& text, QWidget* buddy = nullptr);
  QLabel* valueLabel(const char* name);
  void commitField(Field* field, FieldId id);
  void commitCodeFromLookup(int layer, int section, int code);
  void lookUp(LookupRequest request, const std::function<void(const std::string&)>& take);
  void changeLayers(int row, bool insert);
  void chooseType(int position);
  void chooseLimit(int position);
  void copyFrom(int position);
  void offerCarryOver(CarriedValue which);
  void setKeyHelps();

  void refreshLayers(const TypeView& view);
  void refreshWindowRows();
  void refreshGround();

  // Starts at 1, so current() has a value before the first component is shown.
  int current_ = 1;
  int insertedRow_ = 0;  // the empty layer row just inserted, shown with the rows after it
  int request_ = 0;
  double checksum_ = 0;
  MessageLines lines_;
  std::pair<int, std::string> lastReported_;
  LookupRunner lookup_;
  // Map keys are unique, so at most one value is kept per CarriedValue kind.
  std::map<CarriedValue, float> remembered_;
  std::map<Field*, bool> dirty_;
  bool copyChosen_ = false;  // a line of cboKopie was chosen since it was entered

  FieldNavigator navigator_;
  Field* art_ = nullptr;
  QPushButton* prev_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* verz_ = nullptr;
  QComboBox* wahl_ = nullptr;
  QComboBox* kopie_ = nullptr;
  Field* name_ = nullptr;
  Field* b_ = nullptr;
  Field* dth_ = nullptr;
  Field* fabs_ = nullptr;
  Field* re_ = nullptr;
  Field* g_ = nullptr;
  // These three fields line up by index with the three captions in fsCaption_.
  std::array<Field*, 3> fs_{};
  Field* fa1_ = nullptr;
  QLabel* fa1Caption_ = nullptr;
  QLabel* fa2_ = nullptr;
  QLabel* fabsCaption_ = nullptr;
  QLabel* reCaption_ = nullptr;
  QLabel* gCaption_ = nullptr;
  std::array<QLabel*, 3> fsCaption_{};

  // Switches between layerPage_, windowPage_ and emptyPage_, so only one of the three middle
  // layouts is visible at a time.
  QStackedWidget* middle_ = nullptr;
  QWidget* layerPage_ = nullptr;
  QWidget* windowPage_ = nullptr;
  QWidget* emptyPage_ = nullptr;
  // Sized layerMax + 1, so a row index equal to layerMax is still in bounds.
  std::array<Layer, layerMax + 1> layers_{};
  std::array<QLabel*, 2> sectionHeading_{};
  std::vector<QWidget*> section2Widgets_;
  Field* rsi_ = nullptr;
  Field* rse_ = nullptr;
  QLabel* rsi2_ = nullptr;
  QLabel* rse2_ = nullptr;
  std::array<QLabel*, 2> rtb_{};
  QLabel* d0_ = nullptr;
  QLabel* roru_ = nullptr;

  Field* bmau_ = nullptr;
  Field* hmau_ = nullptr;
  Field* uglas_ = nullptr;
  Field* bglas_ = nullptr;
  Field* hglas_ = nullptr;
  Field* anzglas_ = nullptr;
  Field* urah_ = nullptr;
  Field* psivrb_ = nullptr;
  Field* lvrb_ = nullptr;
  QLabel* famau_ = nullptr;
  QLabel* faglas_ = nullptr;
  QLabel* farah_ = nullptr;
  WindowSketchView* sketch_ = nullptr;

  QWidget* groundRow_ = nullptr;
  // Keyed by GroundField, with at most one field per key; groundCaption_ uses the same keys for
  // the captions.
  std::map<GroundField, Field*> ground_;
  std::map<GroundField, QLabel*> groundCaption_;
  QLabel* deq_ = nullptr;
  QLabel* deqCaption_ = nullptr;
  QLabel* kukon_ = nullptr;

  QLabel* kCaption_ = nullptr;
  Field* k_ = nullptr;
  QComboBox* ug_ = nullptr;
  QLabel* kmax_ = nullptr;
  MessageLine* meld_ = nullptr;
  MessageLine* melo_ = nullptr;
};

}  // namespace orva::app
