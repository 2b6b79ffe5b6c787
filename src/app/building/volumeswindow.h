// The zones window "Volum": thermal zones, buffer zones and the floor rows that measure them.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "building/volumes.h"
#include "common/editwindow.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace orva::app {

class MessageLine;

class VolumesWindowUi : public EditWindow {
  Q_OBJECT

 public:
  VolumesWindowUi(AppContext& context, QWidget* parent);

  // The floor row the edit line shows.
  int currentRow() const { return window_.row; }

  void refresh() override;

 protected:
  std::string caption() const override;
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr int linesAbove = 10;
  static constexpr int linesBelow = 3;

  struct ListLine {
    std::array<QLabel*, 8> cells{};  // number, storey, L, B, H, Anz, zone, area
  };

  Field* addVolumesField(const char* name, VolumesField field, int index);
  VolumesFocus focusOf(const Field* field) const;
  Field* fieldAt(VolumesFocus at) const;
  void fieldEntered(Field* field);
  void fieldLeft(Field* field);
  void moveByKey(Field* field, bool up);
  void focusLater(VolumesFocus at);
  void rowOperation(bool insert);
  void scroll(FloorScroll how);
  void showField(Field* field);
  void showListLine(const ListLine& line, int row);

  VolumesWindow window_;
  MessageLines lines_;
  MessageLine* error_ = nullptr;
  std::map<const Field*, VolumesFocus> fields_;  // floor fields keep index 0: the row is window_'s
  Field* nux_ = nullptr;
  Field* pux_ = nullptr;
  std::map<VolumesField, Field*> floor_;
  QLabel* rowNumber_ = nullptr;
  Field* area_ = nullptr;
  std::array<ListLine, linesAbove + linesBelow> list_{};
  std::array<std::array<Field*, 2>, zoneMax + 1> zoneFields_{};       // Bez, Fv
  std::array<std::array<QLabel*, 3>, zoneMax + 1> zoneLabels_{};      // number, AE, V; [0] total
  std::array<std::array<Field*, 5>, bufferMax + 1> bufferFields_{};   // Pubez, Nupu, nue, niu, fv
  std::array<std::array<QLabel*, 2>, bufferMax + 1> bufferLabels_{};  // number, V; [0] total
  QWidget* bufferTable_ = nullptr;
  const Field* skipLeave_ = nullptr;  // left already by a key that moved the focus
  Qt::FocusReason lastFocusOut_ = Qt::OtherFocusReason;
};

}  // namespace orva::app
