// The text viewer frmHlp: shows a help text file and prints it.
#pragma once

#include <QWidget>
#include <string>

#include "appcontext.h"
#include "shell/help.h"

class QPlainTextEdit;
class QPushButton;

namespace orva::app {

class TextViewer : public QWidget {
  Q_OBJECT

 public:
  TextViewer(AppContext& context, QWidget* parent);

  // Reads the file; on an error tells the user and returns false.
  bool load(const std::string& path);

  const std::string& file() const { return file_; }
  const HelpText& help() const { return help_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void setFontSize(double size);
  void toggleZoom();
  void print();
  WindowPlacement& placement();

  AppContext& context_;
  std::string file_;
  HelpText help_;
  double fontSize_ = 9;  // pt
  QPlainTextEdit* text_ = nullptr;
  QPushButton* zoom_ = nullptr;
  QPushButton* print_ = nullptr;
};

}  // namespace orva::app
