// The balance results as JSON, written by hand: the tool has no dependency beyond the core.
#include "balancejson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "textout.h"

namespace orva::cli {

namespace {

// Every key and every text value goes through this one helper, so member names, the project name,
// the status message and zone names are all quoted the same way.
std::string quoted(const std::string& s) {
  return JsonString(s);
}

// The shortest text that reads back to the same single; the balance never stores inf or NaN,
// and JSON has no word for them but null.
std::string number(float x) {
  if (!std::isfinite(x)) return "null";
  char buffer[32];
  // Without a format argument, to_chars writes the shortest digits that read back to the same
  // float; 0.1f, for example, comes out as "0.1". 32 bytes hold the longest such text for a float.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

std::string boolean(Flag flag) {
  // Only flagTrue writes true; any other stored value writes false.
  return flag == flagTrue ? "true" : "false";
}

// The pointer to member lets one loop read the same field from any ZoneBalance, so this table
// drives both the zone objects and the "units" map.
struct MonthlyField {
  const char* name;
  Monthly ZoneBalance::*field;
  const char* unit;  // nullptr: the display unit
};

// The order of this table is the order of the monthly members in every zone object and in "units".
const MonthlyField monthlyFields[] = {
    {"QT", &ZoneBalance::QT, "MJ/m2"},         {"Qv", &ZoneBalance::Qv, "MJ/m2"},
    {"QvPu", &ZoneBalance::QvPu, "MJ/m2"},     {"Qiel", &ZoneBalance::Qiel, "MJ/m2"},
    {"Qip", &ZoneBalance::Qip, "MJ/m2"},       {"Qs", &ZoneBalance::Qs, "MJ/m2"},
    {"QsOpak", &ZoneBalance::QsOpak, "MJ/m2"}, {"Qsres", &ZoneBalance::Qsres, "MJ/m2"},
    {"Qg", &ZoneBalance::Qg, "MJ/m2"},         {"gamma", &ZoneBalance::gamma, "-"},
    {"tau", &ZoneBalance::tau, "h"},           {"etag", &ZoneBalance::etag, "-"},
    {"Qug", &ZoneBalance::Qug, "MJ/m2"},       {"Qh", &ZoneBalance::Qh, "MJ/m2"},
};

struct ScalarField {
  const char* name;
  float ZoneBalance::*field;
  const char* unit;  // nullptr: the display unit
};

// The two entries with nullptr take the project's display unit label in "units"; all others have a
// fixed unit.
const ScalarField scalarFields[] = {
    {"QvStd", &ZoneBalance::QvStd, "MJ/m2"}, {"etagStd", &ZoneBalance::etagStd, "-"},
    {"QhStd", &ZoneBalance::QhStd, "MJ/m2"}, {"Qhli", &ZoneBalance::Qhli, nullptr},
    {"Ath", &ZoneBalance::Ath, "m2"},        {"Qw", &ZoneBalance::Qw, nullptr},
    {"PT", &ZoneBalance::PT, "W"},           {"PV", &ZoneBalance::PV, "W"},
    {"Ph", &ZoneBalance::Ph, "W"},           {"Pw", &ZoneBalance::Pw, "W"},
    {"H", &ZoneBalance::H, "W/K"},           {"Phspez", &ZoneBalance::Phspez, "W/m2"},
    {"Phli", &ZoneBalance::Phli, "W/m2"},
};

// The members are collected first so that the comma can go after every member but the last. z = 0
// is the building. indent is added before each member line and before the closing brace.
std::string zoneObject(const ProjectData& d, int z, const std::string& indent) {
  const ZoneBalance& b = d.balances[z];
  std::vector<std::pair<std::string, std::string>> members;
  members.emplace_back("zone", std::to_string(z));
  // The building is always named "Total"; its zones[0] entry supplies only AE.
  members.emplace_back("name", quoted(z == 0 ? std::string("Total") : d.zones[z].Nubez));
  members.emplace_back("AE", number(d.zones[z].AE));
  for (const MonthlyField& f : monthlyFields) {
    std::string array = "[";
    // Each array has monthSlots entries, separated by ", " with no leading comma, for example
    // [1.5, 2, 0.25].
    for (int m = 0; m < monthSlots; ++m) array += (m ? ", " : "") + number((b.*f.field)[m]);
    members.emplace_back(f.name, array + "]");
  }
  for (const ScalarField& f : scalarFields) members.emplace_back(f.name, number(b.*f.field));

  std::string out = "{\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    out += indent + "  " + quoted(members[i].first) + ": " + members[i].second +
           (i + 1 < members.size() ? ",\n" : "\n");
  }
  return out + indent + "}";
}

}  // namespace

// The output is built in this order: the "units" map, then the project name, flags, status and
// display unit, then the building, then zones 1 to the zone count.
std::string balanceJson(const ProgramState& state, const std::string& status) {
  const ProjectData& d = state.data;
  const Project& p = d.project;
  const std::string displayUnit = p.UnitLabel;

  // AE is written first with its fixed unit, so every later entry can start with ", ".
  std::string units = "{\"AE\": \"m2\"";
  for (const MonthlyField& f : monthlyFields) {
    units += ", " + quoted(f.name) + ": " + quoted(f.unit ? f.unit : displayUnit);
  }
  for (const ScalarField& f : scalarFields) {
    units += ", " + quoted(f.name) + ": " + quoted(f.unit ? f.unit : displayUnit);
  }
  units += "}";

  std::string out = "{\n";
  out += "  \"project\": " + quoted(p.ShortName) + ",\n";
  out += "  \"Valid\": " + boolean(p.Valid) + ",\n";
  out += "  \"Deviations\": " + boolean(p.Deviations) + ",\n";
  out += "  \"VolumValid\": " + boolean(p.VolumValid) + ",\n";
  out += "  \"TransValid\": " + boolean(p.TransValid) + ",\n";
  out += "  \"status\": " + quoted(status) + ",\n";
  out += "  \"displayUnit\": {\"label\": " + quoted(displayUnit) +
         ", \"factor\": " + number(p.UnitFactor) + "},\n";
  out += "  \"units\": " + units + ",\n";
  out += "  \"building\": " + zoneObject(d, 0, "  ") + ",\n";
  out += "  \"zones\": [";
  // The stored zone count is clamped to 0..zoneMax, so a negative count gives "zones": [] and a
  // larger one writes at most zoneMax zone objects.
  const int zoneCount = std::clamp<int>(p.ZoneCount, 0, zoneMax);
  for (int z = 1; z <= zoneCount; ++z) {
    // The zone objects sit on the "zones" line and are separated by ", ". Their inner lines use
    // the same two-space indent as the building.
    out += (z > 1 ? ", " : "") + zoneObject(d, z, "  ");
  }
  out += "]\n}\n";
  return out;
}

}  // namespace orva::cli
