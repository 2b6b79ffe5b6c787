// The material catalog print: every material of the catalog in use, with its group headings.
#include "reports/documents.h"
#include "reports/docutil.h"
#include "text/utf8.h"

namespace orva {

using reports::F;

// Prints the material catalog as document 1, starting at page 0. It writes a header, a
// two-language title and column headings, then one line per named material in index order, and
// repeats the headings after each page break. A material with a density below 1 prints as a bold
// group heading instead of a data row. A failure of the first header, or of any later output,
// comes back as "Fehler " plus its description.
PrintFailure PrintCatalog(const ProgramState& state, PrintJob& job, PageWriter& writer) {
  job.DocNo = 1;
  job.PageNo = 0;
  Page p(writer, state, job);
  if (!p.kopf()) {
    job.HeaderFailed = false;
    return "Fehler " + p.failure().value_or("");
  }
  p.empty();
  p.title({"BAUSTOFF - KATALOG", "CATALOGUE DES MATÉRIAUX"});
  p.empty();
  const auto headings = [&] {
    p.at(0, p.tr({"Code  Baustoff                                       rho     lamda",
                  "Code  Matériau                                       rho     lamda"}));
    p.end();
    p.at(0, "                                                     kg/m3   W/mK");
    p.end();
  };
  headings();
  p.empty();
  const bool titleBold = state.settings.Fobo1 != flagFalse;
  for (int j = 1; j <= materialMax; ++j) {
    const Material& m = state.data.materials[std::size_t(j)];
    if (m.Name.empty()) continue;
    const bool longName = Utf8Length(m.Name) > 50;
    // A name over 50 characters wraps onto a second line, so it needs two free lines to stay
    // together.
    if (p.linesLeft() < (longName ? 2 : 1)) {
      p.newPage();
      p.kopf();
      headings();
    }
    if (m.Rho < 1) {
      if (p.ensureRoom(4)) headings();
      p.empty();
      p.bold(titleBold);
      p.at(0, Cut(m.Name, 90));
      p.bold(state.settings.Fobo0 != flagFalse);
      p.end();
      continue;
    }
    p.at(-1, F(j, 4, 0));
    p.at(4, Dotted(m.Name));
    if (longName) {
      p.end();
      p.at(4, Dotted(Utf8Mid(m.Name, 50, 50)));
    }
    p.at(54, F(m.Rho, 4, 0));
    p.at(60, Plain(m.Lambda));
    p.at(68, Cut(m.Remark, 25));
    p.end();
  }
  p.blankIfRoom();
  p.footer();
  p.endDocument();
  if (auto failure = p.failure()) return "Fehler " + *failure;
  return std::nullopt;
}

}  // namespace orva
