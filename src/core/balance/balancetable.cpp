// The rows of the balance window, built from the stored results so the window and the CLI agree.
#include "balance/balancetable.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// The Qh,li and Ph,li rows share this caption, so both limit rows read the same in each language.
const BiText limitCaption{"GRENZWERT", "V a l e u r   l i m i t e"};

// Every cell starts as nullopt and unhighlighted, and the text is empty; callers fill in only what
// their row kind uses.
BalanceRow makeRow(BalanceRowId id, BalanceRowKind kind, BiText caption, std::string symbol = {},
                   std::string unit = {}) {
  BalanceRow row;
  row.id = id;
  row.kind = kind;
  row.caption = std::move(caption);
  row.symbol = std::move(symbol);
  row.unit = std::move(unit);
  return row;
}

// Appends rows in the order of BalanceRowId, because BalanceTable::row finds a row by using the
// enum value as its index into the vector.
class Builder {
 public:
  explicit Builder(const ProgramState& state) : d_(state.data), p_(state.data.project) {
    // The clamp keeps every loop over zones inside the zoneMax + 1 cells, even when ZoneCount is
    // negative or too large.
    table_.zoneCount = std::clamp<int>(p_.ZoneCount, 0, zoneMax);
  }

  // These calls run in the enum's order, from Zone through Phli. Moving a call or adding a row
  // elsewhere would make BalanceTable::row return the wrong row.
  BalanceTable build() {
    header();
    keyFigures();
    annualBalance();
    systemRequirement();
    heatingPower();
    // The table is moved out, so a Builder is good for one build; BuildBalanceTable uses a
    // temporary for this.
    return std::move(table_);
  }

 private:
  // The value of a column, or nullopt where the window leaves the label alone.
  using Value = std::function<std::optional<std::string>(int z)>;

  void add(BalanceRow row) { table_.rows.push_back(std::move(row)); }

  void section(BalanceRowId id, BiText caption) {
    add(makeRow(id, BalanceRowKind::Section, std::move(caption)));
  }

  void text(BalanceRowId id, BiText caption, BiText content, bool highlighted = false) {
    BalanceRow row = makeRow(id, BalanceRowKind::Text, std::move(caption));
    row.text = std::move(content);
    row.textHighlighted = highlighted;
    add(std::move(row));
  }

  // A row of numbers; `firstColumn` 1 leaves the building column out.
  BalanceRow& values(BalanceRowId id, BiText caption, std::string symbol, std::string unit,
                     int firstColumn, const Value& value) {
    BalanceRow row =
        makeRow(id, BalanceRowKind::Values, std::move(caption), std::move(symbol), std::move(unit));
    // Cells before firstColumn stay nullopt. So a zone-only row leaves the building column blank
    // in the text and untouched in the window.
    for (int z = firstColumn; z <= table_.zoneCount; ++z) row.cells[z].text = value(z);
    add(std::move(row));
    // The caller gets this reference to set highlights. It is valid only until the next add,
    // because push_back may reallocate the rows.
    return table_.rows.back();
  }

  std::string energyUnit() const { return "[" + p_.UnitLabel + "]"; }
  double unitFactor() const { return p_.UnitFactor; }
  // Index 0 is the building and 1..zoneCount are the zones, the same as the cells.
  float ae(int z) const { return d_.zones[z].AE; }

  void header() {
    BalanceRow row = makeRow(BalanceRowId::Zone, BalanceRowKind::Header,
                             {"Nutzungszone", "Zone thermique"}, "Nu");
    // Column 0 holds the building, even though BalanceTableText prints it last.
    row.cells[0].text = "Total";
    for (int z = 1; z <= table_.zoneCount; ++z) {
      const std::string& name = d_.zones[z].Nubez;
      // Zone 2 named "Büro" gives "2 Büro"; an unnamed zone gives just "2".
      row.cells[z].text = std::to_string(z) + (name.empty() ? "" : " " + name);
    }
    add(std::move(row));
  }

  void keyFigures() {
    section(BalanceRowId::KeyFigures, {"Schlüsselgrössen", "Grandeurs clé"});
    values(BalanceRowId::AE, {"Energiebezugsfläche", "Surface de référence"}, "AE      [m2]", "", 0,
           [&](int z) { return FormatField(ae(z), 7, 1); });
    values(BalanceRowId::AwAE, {"Aussenfenster", "Fenêtres vers l'extérieur"}, "Aw/AE", "", 0,
           [&](int z) -> std::optional<std::string> {
             // Writing the test as !(x > 0) also catches NaN. Without AE the cell stays nullopt,
             // so the window keeps its old label instead of showing a division by zero.
             if (!(ae(z) > 0)) return std::nullopt;
             return FormatField(static_cast<float>(double{d_.zones[z].Aw[0]} / ae(z)), 7, 2);
           });
    values(BalanceRowId::Tau, {"Zeitkonstante", "Constante de temps"}, "tau     [h]", "", 1,
           [&](int z) { return FormatField(d_.balances[z].tau[1], 7, 0); });
    values(BalanceRowId::Etag, {"Ausnutzungsgrad", "Taux d'utilisation"}, "eta g", "", 0,
           [&](int z) { return FormatField(d_.balances[z].etag[0], 7, 2); });
    const std::string climate = d_.climate.Station + "      " + d_.climate.Bemmet;
    text(BalanceRowId::Climate, {"Klimastation", "Station météorologique"}, {climate, climate});
  }

  void annualBalance() {
    section(BalanceRowId::AnnualBalance, {"Jahresenergiebilanz", "Bilan énergétique annuel"});
    // Each column reads the annual slot [0] of the monthly field and divides it by UnitFactor. A
    // stored 360 with a factor of 3.6 shows as 100.0.
    const auto annual = [&](Monthly ZoneBalance::*field, int width) {
      return [this, field, width](int z) -> std::optional<std::string> {
        const double value = double{(d_.balances[z].*field)[0]} / unitFactor();
        return FormatField(static_cast<float>(value), width, 1);
      };
    };
    values(BalanceRowId::QT, {"Transmissionsverlust", "Perte transmission"}, "QT", energyUnit(), 0,
           annual(&ZoneBalance::QT, 7));
    values(BalanceRowId::Qv, {"Lüftungsverlust", "Perte renouvellement air"}, "Qv", energyUnit(), 0,
           annual(&ZoneBalance::Qv, 7));
    values(BalanceRowId::Qug, {"Genutzte Einträge", "Apports utiles"}, "Qug", energyUnit(), 0,
           annual(&ZoneBalance::Qug, 7));
    // This row uses a width of 6 where its neighbours use 7.
    values(BalanceRowId::Qh, {"HEIZWÄRMEBEDARF", "Besoins chaleur chauffage"}, "Qh,eff",
           energyUnit(), 0, annual(&ZoneBalance::Qh, 6));
    // Qw is stored in the display unit already.
    values(BalanceRowId::Qw, {"Wärmebedarf WW ", "Besoins chaleur ECS"}, "Qw", energyUnit(), 0,
           [&](int z) { return FormatField(d_.balances[z].Qw, 7, 0); });
  }

  // QhStd is stored in MJ/m², Qh,li in the display unit.
  double standardDemand(int z) const { return double{d_.balances[z].QhStd} / unitFactor(); }

  void systemRequirement() {
    section(BalanceRowId::SystemRequirement, {"Systemanforderung", "Performance globale requise"});
    values(BalanceRowId::Category, {"Gebäudekategorie", "Catégorie d'ouvrages"}, "", "", 1,
           [&](int z) -> std::optional<std::string> {
             const int gek = d_.zoneStandards[z].Gek;
             // A Gek outside 1..categoryMax gives "", not nullopt. The window then clears the
             // label, and CategoryName is never read out of range.
             return gek >= 1 && gek <= categoryMax ? d_.standard.CategoryName[gek] : "";
           });
    values(BalanceRowId::AthAE, {"Gebäudehüllzahl", "Facteur d'enveloppe"}, "Ath/AE", "", 1,
           [&](int z) -> std::optional<std::string> {
             if (!(ae(z) > 0)) return std::nullopt;
             return FormatField(static_cast<float>(double{d_.balances[z].Ath} / ae(z)), 7, 2);
           });
    values(BalanceRowId::Fli, {"Grenzwert-Wahlfaktor", "Facteur de choix"}, "f li", "", 1,
           [&](int z) { return FormatField(d_.zoneStandards[z].fli, 7, 2); });
    values(BalanceRowId::Qhli, limitCaption, "Qh,li", energyUnit(), 0,
           [&](int z) -> std::optional<std::string> {
             const float qhli = d_.balances[z].Qhli;
             // With no positive limit the cell is "", which blanks the label; nullopt would
             // instead leave the previous text standing.
             return qhli > 0 ? FormatField(qhli, 6, 1) : "";
           });
    BalanceRow& comparison = values(
        BalanceRowId::Comparison, {"Vergleich mit Qh (Standard)", "Comparaison Qh (standard)"},
        "Qh/Qh,li", "", 0, [&](int z) -> std::optional<std::string> {
          const float qhli = d_.balances[z].Qhli;
          // The limit is already in the display unit, so only QhStd is converted. QhStd 400 with
          // UnitFactor 3.6 is 111.1; against a Qhli of 100 this shows 1.11.
          if (!(qhli > 0)) return "";
          return FormatField(static_cast<float>(standardDemand(z) / qhli), 7, 2);
        });
    for (int z = 0; z <= table_.zoneCount; ++z) {
      const float qhli = d_.balances[z].Qhli;
      // A cell is highlighted exactly when its ratio would exceed 1; zones without a positive
      // limit are never highlighted.
      comparison.cells[z].highlighted = qhli > 0 && standardDemand(z) > qhli;
    }
    // Slot 0 of CategoryName is the regulation's title; slots 1..categoryMax are the categories.
    const std::string& title = d_.standard.CategoryName[0];
    text(BalanceRowId::Standard, {"Vorschrift", "Prescription"}, {title, title});
    // Only flagTrue counts as having deviations, and only that case is highlighted.
    const bool deviations = p_.Deviations == flagTrue;
    text(BalanceRowId::Deviations, {"Abweichungen", "Dérogations"},
         deviations ? BiText{" vorhanden", " existants"} : BiText{"keine", "aucune"}, deviations);
  }

  void heatingPower() {
    // The design temperature goes into both captions, with the spacing of each language.
    const std::string temin = NumberText(static_cast<float>(d_.climate.Temin));
    section(BalanceRowId::HeatingPower, {"Amtliche Heizleistung ( " + temin + " °C)",
                                         "Puissance chauffage officielle (" + temin + "°C)"});
    BalanceRow& power =
        values(BalanceRowId::Phspez, {"Spezifische Heizleistung", "Puissance spécifique"}, "Ph",
               "[W/m2]", 0, [&](int z) -> std::optional<std::string> {
                 const float ph = d_.balances[z].Phspez;
                 // A zero or NaN power leaves the label as it was.
                 if (!(ph > 0)) return std::nullopt;
                 return FormatField(ph, 7, 1);
               });
    for (int z = 0; z <= table_.zoneCount; ++z) {
      const ZoneBalance& b = d_.balances[z];
      // Checking Phli > 0 keeps a missing limit from marking every positive power as too high.
      power.cells[z].highlighted = b.Phspez > b.Phli && b.Phli > 0;
    }
    values(BalanceRowId::Phli, limitCaption, "Ph,li", "[W/m2]", 0,
           [&](int z) -> std::optional<std::string> {
             const float phli = d_.balances[z].Phli;
             return phli > 0 ? FormatField(phli, 7, 1) : "";
           });
  }

  const ProjectData& d_;
  const Project& p_;
  BalanceTable table_;
};

// Width counts UTF-8 characters, not bytes, so captions with umlauts line up. Longer text is never
// cut.
std::string padRight(const std::string& s, std::size_t width) {
  const std::size_t n = Utf8Length(s);
  return n >= width ? s : s + std::string(width - n, ' ');
}

std::string padLeft(const std::string& s, std::size_t width) {
  const std::size_t n = Utf8Length(s);
  return n >= width ? s : std::string(width - n, ' ') + s;
}

}  // namespace

BalanceTable BuildBalanceTable(const ProgramState& state) {
  return Builder(state).build();
}

// The first pass measures every column and the second writes the lines. Widths therefore cover all
// rows, whatever order the rows come in.
std::string BalanceTableText(const BalanceTable& table, std::int16_t language) {
  std::size_t captionWidth = 0, symbolWidth = 0, unitWidth = 0;
  // The window's value labels are 7 characters wide; names in the header may need more.
  std::array<std::size_t, zoneMax + 1> columnWidth{};
  // Values are at least 7 wide, like the window's labels; a wider header name widens its whole
  // column.
  columnWidth.fill(7);
  for (const BalanceRow& row : table.rows) {
    // Section captions stand alone on their line, so they do not widen the caption column.
    if (row.kind != BalanceRowKind::Section) {
      captionWidth = std::max(captionWidth, Utf8Length(row.caption.get(language)));
    }
    symbolWidth = std::max(symbolWidth, Utf8Length(row.symbol));
    unitWidth = std::max(unitWidth, Utf8Length(row.unit));
    for (int z = 0; z <= table.zoneCount; ++z) {
      if (row.cells[z].text) {
        columnWidth[z] = std::max(columnWidth[z], Utf8Length(*row.cells[z].text));
      }
    }
  }
  std::vector<int> order;
  // Zones come first and the building last, while the cells array keeps the building at index 0.
  for (int z = 1; z <= table.zoneCount; ++z) order.push_back(z);
  order.push_back(0);

  std::string out;
  for (const BalanceRow& row : table.rows) {
    std::string line;
    if (row.kind == BalanceRowKind::Section) {
      line = row.caption.get(language);
    } else {
      line = "  " + padRight(row.caption.get(language), captionWidth) + "  " +
             padRight(row.symbol, symbolWidth) + " " + padRight(row.unit, unitWidth);
      if (row.kind == BalanceRowKind::Text) {
        // A highlighted text gets " *"; value cells put their marker right after the value
        // instead.
        line += "  " + row.text.get(language) + (row.textHighlighted ? " *" : "");
      } else {
        for (int z : order) {
          const BalanceCell& cell = row.cells[z];
          // Every value cell keeps one character for the marker, a star or a blank, so unmarked
          // columns still line up.
          line += "  " + padLeft(cell.text.value_or(""), columnWidth[z]) +
                  (cell.highlighted ? "*" : " ");
        }
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

std::string BalanceCaption(const ProgramState& state) {
  // The caption is the program tag, then the title in the current language, then the project's
  // short name.
  static const BiText title{"      Bilanz      ", "      Bilan      "};
  return state.ProgramTag + state.text(title) + state.data.project.ShortName;
}

}  // namespace orva
