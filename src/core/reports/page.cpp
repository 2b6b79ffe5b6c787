// The page model shared by the proof documents.
#include "reports/page.h"

#include <algorithm>
#include <cmath>

#include "shell/brand.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

// Sets up a print job from the settings and lays out documents on a PageWriter with the settings'
// fonts and page-break rules. OpenPrintJob fixes the copies, the margin column and usable page and
// font sizes before any Page is built. A Page measures each line as its font size over 60 inches
// against the page length Pglen, and a page break always prints the header again through kopf,
// which also advances the document or page number. The functions at the end format numbers and
// names for fixed columns, cutting and padding by UTF-8 character count.
PrintFont NormalFont(const Settings& s) {
  return {s.Fona0, s.Fobo0 != flagFalse, s.Fosi0};
}

PrintJob OpenPrintJob(ProgramState& state, const std::string& stamp) {
  PrintJob job;
  // The dialog's copies are used once and then cleared; zero or a negative count gives one copy.
  job.Copies = state.app.Copies > 0 ? state.app.Copies : 1;
  state.app.Copies = 0;
  job.PrintStamp = stamp;
  // LeftCol lies one column right of the margin RandL, so a margin of 0 gives column 1, the left
  // edge.
  job.LeftCol = state.settings.RandL + 1;
  Settings& s = state.settings;
  // A page length below 1 inch becomes 10.9; the change is written back into the settings.
  if (s.Pglen < 1) s.Pglen = 10.9f;
  // A settings file without usable font sizes would give lines of no height and endless pages.
  if (!(s.Fosi0 >= 4)) s.Fosi0 = 10;
  // Written as !(x >= 4), so a NaN size is replaced as well as any size below 4.
  if (!(s.Fosi1 >= 4)) s.Fosi1 = 12;
  return job;
}

Page::Page(PageWriter& writer, const ProgramState& state, PrintJob& job)
    : w_(writer), state_(state), job_(job) {}

void Page::normal() {
  const Settings& s = state_.settings;
  // bold_ and size_ are kept so that bold() and size() can change one attribute and keep the
  // other.
  bold_ = s.Fobo0 != flagFalse;
  size_ = s.Fosi0;
  w_.setFont({s.Fona0, bold_, size_});
}

void Page::titleFont(float extraSize) {
  const Settings& s = state_.settings;
  bold_ = s.Fobo1 != flagFalse;
  size_ = s.Fosi1 + extraSize;
  w_.setFont({s.Fona1, bold_, size_});
}

// bold() and size() always use the normal font name Fona0, even right after titleFont.
void Page::bold(bool on) {
  bold_ = on;
  w_.setFont({state_.settings.Fona0, bold_, size_});
}

void Page::size(float points) {
  size_ = points;
  w_.setFont({state_.settings.Fona0, bold_, size_});
}

bool Page::keepOnPage() {
  // The header itself never breaks, or kopf would call itself. With size 10 a line is 1/6 inch, so
  // at position 10.8 and Pglen 10.9 the line does not fit and the page breaks; the 1e-9 keeps a
  // line ending exactly at Pglen.
  if (inHeader_ || w_.position() + size_ / 60.0 <= state_.settings.Pglen + 1e-9) return false;
  w_.newPage();
  kopf();
  return true;
}

void Page::at(int k, const std::string& s) {
  // Checked before moving, because the line may already be too low.
  keepOnPage();
  // The catalog's codes stand one column left of the margin, which may be the page's edge.
  const int column = std::max(1, job_.LeftCol + k);
  // A text that ran past the column continues on the next line, which must fit as well.
  w_.column(column);
  // After the break and header the writer starts a new line, so the column is set again on the new
  // page.
  if (keepOnPage()) w_.column(column);
  // An empty text only places the cursor, as at(25) does in the Total rows.
  if (!s.empty()) w_.text(s);
}

void Page::text(const std::string& s) {
  if (s.empty()) return;
  keepOnPage();
  w_.text(s);
}

void Page::empty(int n) {
  // An n of zero or less writes nothing.
  for (int i = 0; i < n; ++i) w_.endLine();
}

void Page::title(const BiText& t) {
  titleFont();
  at(0, tr(t));
  end();
  normal();
}

void Page::boldLine(const std::string& s) {
  bold(true);
  at(0, s);
  end();
  // Returns to the settings' boldness rather than to plain; the size stays as it was.
  bold(state_.settings.Fobo0 != flagFalse);
}

bool Page::kopf() {
  const Settings& s = state_.settings;
  const Project& p = state_.data.project;
  // inHeader_ stops keepOnPage from breaking in the middle of the header.
  inHeader_ = true;
  normal();
  empty(s.Rando);
  at(0, job_.DocWord + " " + p.ShortName);
  std::string label;
  // With page numbering the label is the document number, a dot and the page number, which is two
  // wide from page 10 on; otherwise only the document number between blanks.
  if (job_.PageNo > 0) {
    label = FormatField(float(job_.DocNo), 2, 0) + "." +
            FormatField(float(job_.PageNo), job_.PageNo >= 10 ? 2 : 1, 0);
  } else {
    label = Bare(job_.DocNo);
  }
  bold(true);
  at(45, label);
  bold(s.Fobo0 != flagFalse);
  at(74, job_.PrintStamp);
  end();
  // From level 2 on, with page numbering, the header shows QhStd of zone 0; when the standard's
  // first header line is "kWh" it is divided by UnitFactor, otherwise printed as MJ/m2.
  if (job_.Level >= 2 && job_.PageNo > 0) {
    const float qh = state_.data.balances[0].QhStd;
    if (state_.data.standard.HeaderLine[0] == "kWh") {
      at(76, "Qh=" + FormatField(float(double{qh} / p.UnitFactor), 4, 0) + " kWh/m2");
    } else {
      at(77, "Qh=" + FormatField(qh, 4, 0) + " MJ/m2");
    }
  }
  end();
  size(s.Fosi0 - 1);
  at(0, "Software  baluvent " + state_.ProgramTag + printCertification);
  end();
  size(s.Fosi0);
  empty();
  // Each header advances the page number under page numbering, otherwise the document number, so
  // the next header shows the next value.
  if (job_.PageNo > 0) {
    ++job_.PageNo;
  } else {
    ++job_.DocNo;
  }
  inHeader_ = false;
  // The writer's failure is read once the whole header is written; kopf does not print it again.
  if (w_.failure()) {
    job_.HeaderFailed = true;
    return false;
  }
  return true;
}

void Page::footer() {
  normal();
  const Settings& s = state_.settings;
  // The footer is left out unless more than four normal lines remain below the position.
  if (w_.position() < s.Pglen - 4 * s.Fosi0 / 60.0) {
    end();
    at(0, "baluvent  " + state_.ProgramTag + makerIdentification);
    end();
  }
}

bool Page::ensureRoom(double lines) {
  const Settings& s = state_.settings;
  // With 18 lines at size 10, 3 inches are needed, so a position past Pglen minus 3 starts a new
  // page and header.
  if (w_.position() > s.Pglen - lines * s.Fosi0 / 60.0) {
    w_.newPage();
    kopf();
    return true;
  }
  return false;
}

void Page::gapIfRoom() {
  const Settings& s = state_.settings;
  // Fosi0/30 is two normal line heights, so both blank lines are written only if both fit.
  if (w_.position() < s.Pglen - s.Fosi0 / 30.0) empty(2);
}

void Page::blankIfRoom() {
  const Settings& s = state_.settings;
  if (w_.position() < s.Pglen - s.Fosi0 / 60.0) empty();
}

double Page::linesLeft() const {
  const Settings& s = state_.settings;
  // Counted in normal-font lines: 1.5 inches left at size 10 give 9 lines.
  return (s.Pglen - w_.position()) * 60.0 / s.Fosi0;
}

std::string Plain(float x) {
  return PlainNumberText(x);
}

std::string Bare(int n) {
  return " " + std::to_string(n) + " ";
}

std::string Shortest(float x) {
  return NumberText(x);
}

std::string Cut(const std::string& s, std::size_t n) {
  return Utf8Mid(s, 0, n);
}

std::string Pad(const std::string& s, std::size_t n) {
  std::string t = Utf8Mid(s, 0, n);
  // Pads by UTF-8 character count, so a name with an umlaut still fills exactly n columns.
  t.append(n - Utf8Length(t), ' ');
  return t;
}

std::string Dotted(const std::string& s) {
  // A short name is filled out with dots, and the cut stops the result at 50 characters.
  return Cut(s + " .................................................", 50);
}

bool ContainsNoCase(const std::string& text, const std::string& part) {
  // Both sides are upper-cased before the search, so an empty part is always found.
  return UpperCase(text).find(UpperCase(part)) != std::string::npos;
}

}  // namespace orva
