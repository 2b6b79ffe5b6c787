// A page writer that lays documents out as plain text lines, for tests and text output.
#pragma once

#include <string>
#include <vector>

#include "reports/pagewriter.h"

namespace orva {

class TextPageWriter : public PageWriter {
 public:
  void setFont(const PrintFont& font) override;
  void text(const std::string& s) override;
  void column(int n) override;
  void endLine() override;
  void newPage() override;
  void endDocument() override;
  double position() const override { return position_; }

  // Pages of lines; a line ends where endLine was called. Trailing blanks are kept.
  const std::vector<std::vector<std::string>>& pages() const { return pages_; }
  bool ended() const { return ended_; }

 private:
  std::string& current();
  std::vector<std::vector<std::string>> pages_{{std::string{}}};
  PrintFont font_;
  double position_ = 0;
  bool ended_ = false;
};

// The pages as text: lines without trailing blanks, a form feed line between pages.
std::string PagesText(const TextPageWriter& writer);

}  // namespace orva
