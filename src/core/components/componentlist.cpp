// Rules of the component list window.
#include "components/componentlist.h"

#include <algorithm>
#include <cmath>

#include "components/componentedit.h"
#include "components/lookup.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// The name column widths, in characters, at and below 10320 twips and above 14789 twips.
constexpr int narrowWidth = 40;
constexpr int wideWidth = 81;

// Padding counts UTF-8 characters, so names with umlauts still align. Text already at the width or
// longer is returned unchanged.
std::string padRight(const std::string& s, std::size_t width) {
  const std::size_t n = Utf8Length(s);
  return n >= width ? s : s + std::string(width - n, ' ');
}

}  // namespace

int ComponentListNameWidth(double widthTwips) {
  if (widthTwips <= 10320) return narrowWidth;
  if (widthTwips > 14789) return wideWidth;
  // Adds one character per 109 twips. For example, 12500 twips gives 40 + 2180/109 = 60.
  return static_cast<int>(std::lround(narrowWidth + (widthTwips - 10320) / 109));
}

std::string ComponentListHeading(const ProgramState& state, int nameWidth) {
  const std::string art = state.text({"Art Bauteil", "Art Elément"});
  // Names wider than 40 characters push the value headings right by the same amount, keeping them
  // over the columns ComponentListText writes.
  return padRight(art, 48) +
         std::string(static_cast<std::size_t>(std::max(0, nameWidth - 40)), ' ') +
         "U     Umax    B  g(90°)  A[m2]  QT[" + state.data.project.UnitLabel + "]";
}

std::string ComponentListText(const ProgramState& state, int i, int nameWidth) {
  const ProjectData& d = state.data;
  const Component& c = d.components[i];
  const bool bridge = c.Wahl == 3 || c.Wahl == 4;
  static const std::string filler = "  " + std::string(79, '.');
  std::string line = FormatField(static_cast<float>(i), 3, 0) + " ";
  // Appending the dotted filler before cutting fills short names with dots up to nameWidth.
  line += Utf8Mid(c.Bauteilbez + filler, 0, static_cast<std::size_t>(nameWidth));
  line += c.Wahl == 3 ? " L" : c.Wahl == 4 ? " P" : "  ";
  // The 2-decimal form gets a trailing space, so both forms take 6 characters.
  line += c.U >= 0.1f || bridge ? FormatField(c.U, 5, 2) + " " : FormatField(c.U, 6, 3);
  line += c.Umax[0] > 0 ? FormatField(c.Umax[0], 6, 2) : std::string(6, ' ');
  line += FormatField(c.B, 7, 2);
  if (c.g > 0) {
    line += FormatField(c.g, 6, 2);
  } else {
    // A star marks a component without g whose Fabs is positive.
    line += c.Fabs > 0 ? "   *  " : std::string(6, ' ');
  }
  // Area and QT appear only while the balance is valid. QT is divided by UnitFactor, or by 1 when
  // that is 0.
  if (d.project.Valid != flagFalse) {
    const double unit = d.project.UnitFactor != 0 ? d.project.UnitFactor : 1.0;
    line += FormatField(c.Asum, 7, 0) + FormatField(static_cast<float>(c.QT / unit), 8, 1);
  } else {
    line += std::string(15, ' ');
  }
  if (c.Valid == flagFalse) line += "  -";
  return line;
}

std::vector<ComponentListLine> ComponentListLines(const ProgramState& state, int nameWidth) {
  std::vector<ComponentListLine> lines;
  for (int i = 1; i <= componentMax; ++i) {
    if (IsComponentPresent(state.data, i))
      lines.push_back({i, ComponentListText(state, i, nameWidth)});
  }
  return lines;
}

bool IsComponentUsed(const ProjectData& data, int i) {
  const int last = std::clamp<int>(data.project.LastRow, 0, envelopeRowMax);
  for (int row = 0; row <= last; ++row) {
    if (data.envelopeRows[row].Art == i) return true;
  }
  return false;
}

bool HasUnusedComponents(const ProjectData& data) {
  for (int i = 1; i <= componentMax; ++i) {
    if (IsComponentPresent(data, i) && !IsComponentUsed(data, i)) return true;
  }
  return false;
}

int ChosenComponent(const std::string& typed, const std::string& selectedLine,
                    char decimalSeparator) {
  int chosen = 0;
  if (const std::optional<double> n = ParseNumber(typed, decimalSeparator)) {
    // A typed number beats the selected line. Any magnitude above componentMax gives componentMax,
    // so -200 does too.
    chosen = std::fabs(*n) > componentMax ? componentMax : ToInt16(*n).value_or(0);
  } else {
    chosen = static_cast<int>(LeadingValue(Utf8Mid(selectedLine, 0, 3)));
  }
  // Zero and negative numbers name no component; the editor then keeps its own.
  return chosen >= 1 ? chosen : 0;
}

std::vector<int> DeleteUnusedComponents(ProgramState& state, Asker& asker) {
  std::vector<int> cleared;
  const std::string title =
      state.text({"Nicht benötigte Bauteile löschen", "Supprimer éléments non utilisés"});
  for (int i = 1; i <= componentMax; ++i) {
    if (!IsComponentPresent(state.data, i) || IsComponentUsed(state.data, i)) continue;
    const std::string head =
        std::to_string(i) + "  " + Utf8Mid(state.data.components[i].Bauteilbez, 0, 25);
    const Question q{title,
                     {head + "   löschen?", head + "   supprimer?"},
                     Buttons::YesNoCancel,
                     Answer::No,
                     false};
    const Answer a = asker.ask(q);
    // Cancel stops at once and keeps the deletions already made. No, or any other answer, skips to
    // the next component.
    if (a == Answer::Cancel) break;
    if (a != Answer::Yes) continue;
    // Copying from component 0 onto i resets its edited fields.
    CopyComponent(state.data, i, 0);
    Component& c = state.data.components[i];
    // CopyComponent does not touch the results, so they are zeroed here.
    c.Asum = c.Lsum = c.QT = c.QTnet = c.bEff = 0;
    state.app.Modified = flagTrue;
    cleared.push_back(i);
  }
  return cleared;
}

}  // namespace orva
