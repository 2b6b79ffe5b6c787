// The whole state of one running program: project, app state, settings, language.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "model/appstate.h"
#include "model/project.h"
#include "model/settings.h"
#include "text/bitext.h"

namespace orva {

inline const std::string programTag = "ORVA-S-55";

// Days of the months 1..12 (index 0 unused), as the balance counts them.
inline constexpr std::array<std::int16_t, 13> monthDaysOfYear{0,  31, 28, 31, 30, 31, 30,
                                                              31, 31, 30, 31, 30, 31};

// Remembered position and size of a secondary window during one run; 0 = not yet placed.
struct WindowPlacement {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  float FontSize = 0;
};

// A component name and what a rule found in it (a door, ground), as last read for its slot: the
// recompute reads a name again only when it changed.
struct NameReading {
  std::string name;
  bool found = false;
};
using NameReadings = std::array<std::optional<NameReading>, componentMax + 1>;

// What `rule` finds in `name`, taken from `reading` while the name is the one read last.
inline bool ReadName(std::optional<NameReading>& reading, const std::string& name,
                     bool (*rule)(const std::string&)) {
  if (!reading || reading->name != name) reading = NameReading{name, rule(name)};
  return reading->found;
}

// The climate data's remark and the standard's title, and what the limit values read in them:
// read again only when either text changed.
struct EditionReading {
  std::string remark, title;
  bool rule2016 = false;      // the title names none of the earlier editions
  bool namesDeviate = false;  // the climate data do not belong to the standard's edition
};

struct ProgramState {
  std::int16_t Language = 0;                 // 0 German, any other value French
  std::string ProgramTag;                    // set at start-up
  std::array<std::int16_t, 13> MonthDays{};  // [1..12], monthDaysOfYear after start-up
  std::array<BiText, 5> ArtVorhabenList;     // [0] empty, [1..4] kinds of building project
  ProjectData data;
  AppState app;
  Settings settings;
  std::map<std::string, WindowPlacement> placements;  // by window name
  std::string programFolder;
  char decimalSeparator = '.';  // of the user's locale, for typed numbers
  NameReadings doorNames, groundNames;
  std::optional<EditionReading> editions;
  // The climate's radiation as the last balance completed it.
  std::optional<std::array<PerOrientation, monthSlots>> completedRadiation;

  bool french() const { return Language != 0; }
  const std::string& text(const BiText& t) const { return t.get(Language); }
};

}  // namespace orva
