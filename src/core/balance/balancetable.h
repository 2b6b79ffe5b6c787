// What the balance window shows: its rows per zone and for the building, as texts of the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/program.h"
#include "text/bitext.h"

namespace orva {

// The rows from top to bottom.
enum class BalanceRowId {
  Zone,
  KeyFigures,
  AE,
  AwAE,
  Tau,
  Etag,
  Climate,
  AnnualBalance,
  QT,
  Qv,
  Qug,
  Qh,
  Qw,
  SystemRequirement,
  Category,
  AthAE,
  Fli,
  Qhli,
  Comparison,
  Standard,
  Deviations,
  HeatingPower,
  Phspez,
  Phli
};

enum class BalanceRowKind {
  Header,   // the zone numbers and names, one per column
  Section,  // a caption alone
  Values,   // one value per column
  Text      // one text for the whole building
};

struct BalanceCell {
  // nullopt: the window writes nothing and its label keeps the text of the previous display.
  std::optional<std::string> text;
  bool highlighted = false;  // light orange background
};

struct BalanceRow {
  BalanceRowId id = BalanceRowId::Zone;
  BalanceRowKind kind = BalanceRowKind::Section;
  BiText caption;
  std::string symbol;  // "AE      [m2]", "QT", ...
  std::string unit;    // "[kWh/m2]", "[W/m2]" or ""
  // Header and Values rows: [0] the building ("Total"), [1..ZoneCount] the zones.
  std::array<BalanceCell, zoneMax + 1> cells;
  BiText text;  // Text rows
  bool textHighlighted = false;
};

struct BalanceTable {
  int zoneCount = 0;
  std::vector<BalanceRow> rows;  // in the order of BalanceRowId

  const BalanceRow& row(BalanceRowId id) const { return rows[static_cast<std::size_t>(id)]; }
};

// The rows from the stored results of the last balance, in the display unit of the project.
BalanceTable BuildBalanceTable(const ProgramState& state);

// The table as fixed-width text in one language: zone columns 1..ZoneCount, then the building.
// A highlighted value is followed by "*"; values the window would not write stay blank.
std::string BalanceTableText(const BalanceTable& table, std::int16_t language);

std::string BalanceCaption(const ProgramState& state);

// Light orange (&H80C0FF) behind values above their limit and behind existing deviations.
inline constexpr std::array<int, 3> balanceHighlightRgb{255, 192, 128};

inline const BiText balanceHelpLine{" F1 = Hilfe", " F1 = Aide"};
inline const BiText balanceHelpFile{"5_Heizwaerme.hlp", "5 Chaleur.hlp"};

}  // namespace orva
