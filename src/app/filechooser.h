// The file dialogs of the program, as the core's file commands ask for them.
#pragma once

#include "shell/filecommands.h"

class QWidget;

namespace orva::app {

class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> choose(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace orva::app
