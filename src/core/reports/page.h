// The page model every proof document is printed with: the print window's state, the page
// header and footer, the page-break rules and the number forms of printed text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/program.h"
#include "reports/pagewriter.h"
#include "text/bitext.h"

namespace orva {

// The state of the print window while it is open.
struct PrintJob {
  std::int16_t Level = 0;  // 0 catalog, 1 single-component, 2 system, 3 optimisation, 4 Minergie
  int Copies = 1;
  std::string PrintStamp;  // "dd.mm.yyyy hh:mm"
  std::string DocWord;     // first word of every header
  int LeftCol = 1;
  int DocNo = 1;
  int PageNo = 0;  // 0 = plain running page numbers
  bool Batch = false;
  bool HeaderFailed = false;
  std::array<float, 11> RowValues{};
};

// Columns of the normal font that the widest lines of the documents reach (the header's stamp,
// the remarks of the envelope rows), counted from the left edge.
inline int DocumentColumns(const PrintJob& job) {
  return job.LeftCol + 96;
}

PrintFont NormalFont(const Settings& settings);

// Prepares the job when the print window opens: copies from the printer dialog (the app
// state's copies are emptied), the stamp, the left margin and a usable page height.
PrintJob OpenPrintJob(ProgramState& state, const std::string& stamp);

// Writes a document on a page writer with the layout rules shared by all documents.
class Page {
 public:
  Page(PageWriter& writer, const ProgramState& state, PrintJob& job);

  const ProgramState& state() const { return state_; }
  PrintJob& job() { return job_; }
  const std::string& tr(const BiText& t) const { return state_.text(t); }
  bool french() const { return state_.french(); }
  int lm() const { return job_.LeftCol; }

  // Fonts of the settings.
  void normal();
  void titleFont(float extraSize = 0);
  void bold(bool on);
  void size(float points);

  // Column LeftCol + k, then the text.
  void at(int k, const std::string& s = {});
  void text(const std::string& s);
  void end() { w_.endLine(); }
  void empty(int n = 1);
  // A title line: the text in the title font at LeftCol, then the normal font again.
  void title(const BiText& t);
  void boldLine(const std::string& s);
  double position() const { return w_.position(); }

  // The page header; false when printing it failed (the job's HeaderFailed is set then).
  bool kopf();
  void footer();
  // True when a new page was started.
  bool ensureRoom(double lines);
  void gapIfRoom();
  void blankIfRoom();
  // Normal lines left on the page.
  double linesLeft() const;
  void newPage() { w_.newPage(); }
  void endDocument() { w_.endDocument(); }
  // The failure the writer reported, if any.
  std::optional<std::string> failure() const { return w_.failure(); }

 private:
  // A line that would not fit on the page at all goes to the next page, header first, so that
  // no layout rule can print below the printable area.
  bool keepOnPage();

  PageWriter& w_;
  const ProgramState& state_;
  PrintJob& job_;
  bool bold_ = false;
  float size_ = 10;
  bool inHeader_ = false;
};

// " 12.5 ", "-.25 ": a number printed directly.
std::string Plain(float x);
// A whole number between blanks.
std::string Bare(int n);
// The shortest text with its leading zero and no blanks, as inside a label.
std::string Shortest(float x);
// The name cut to `n` characters.
std::string Cut(const std::string& s, std::size_t n);
// The name padded with blanks or cut to exactly `n` characters.
std::string Pad(const std::string& s, std::size_t n);
// A name with its dotted leader, 50 characters.
std::string Dotted(const std::string& s);
// Case-blind substring test of the Latin letters the files hold.
bool ContainsNoCase(const std::string& text, const std::string& part);

}  // namespace orva
