// The envelope list (form Trans): one row edited in the edit line between the rows above and
// below it, the area boxes per orientation, the legend and the row operations.
#pragma once

#include <QFocusEvent>
#include <array>
#include <functional>
#include <string>

#include "common/editwindow.h"
#include "common/fieldnavigator.h"
#include "envelope/rows.h"
#include "model/messagelines.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace orva::app {

class Field;
class MessageLine;

class EnvelopeWindow : public EditWindow {
  Q_OBJECT

 public:
  EnvelopeWindow(AppContext& context, QWidget* parent);

  // F2 in Art: picks a line of the component list (`lines`, titled `title`), or returns "" when
  // the user cancels. The lookup dialog frmMulti unless a test sets another.
  std::function<std::string(const std::vector<std::string>& lines, const QString& title)>
      chooseComponent;

  int currentRow() const { return cursor_.row; }
  const EnvelopeCursor& cursor() const { return cursor_; }

  static constexpr int linesAbove = 16;
  static constexpr int linesBelow = 4;

 protected:
  std::string caption() const override;
  void applyLanguage() override;
  void refresh() override;
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct ListLine {
    std::array<QLabel*, 14> cells{};  // lblN .. lblFneu in column order
  };

  void buildLayout();
  Field* addRowField(const char* name, RowField field, int widthChars);
  void enterField(RowField field);
  void leaveField(Field* field, RowField rf);
  void commitFocused();
  void runEdit(const std::function<EnvelopeFailure()>& edit);
  void scroll(Scroll where);
  void oriUpDown(int step);
  void showCopyPanel();
  void pickComponent();
  void sumBridge(BridgeSum kind);
  void sumDeduction();
  void applyLocks();
  void showLine(ListLine& line, int row);

  EnvelopeCursor cursor_;
  MessageLines lines_;
  FieldNavigator navigator_;
  Qt::FocusReason bemLeft_ = Qt::OtherFocusReason;

  QLabel* lblNa_ = nullptr;
  std::array<Field*, 9> fields_{};  // by RowField
  QWidget* txtBaua_ = nullptr;
  QWidget* txtA_ = nullptr;
  QWidget* txtKu_ = nullptr;
  QLabel* lblFneucal_ = nullptr;
  std::array<ListLine, linesAbove + linesBelow> list_{};
  std::array<QLabel*, 19> ato_{};  // [1..18]
  QLabel* lblAw_ = nullptr;
  std::array<QLabel*, 5> legend_{};
  QLabel* areaCaption_ = nullptr;
  std::vector<std::pair<QLabel*, BiText>> headings_;
  std::vector<std::pair<QPushButton*, BiText>> buttons_;
  QPushButton* cmdOri22P_ = nullptr;
  QPushButton* cmdOri22M_ = nullptr;
  QWidget* copyPanel_ = nullptr;
  Field* txtKop0_ = nullptr;
  Field* txtKop1_ = nullptr;
  MessageLine* meld_ = nullptr;
  MessageLine* melo_ = nullptr;
};

}  // namespace orva::app
