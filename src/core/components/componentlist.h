// The component list: its lines and heading, the component a choice names, and removing the
// components that no envelope row uses.
#pragma once

#include <string>
#include <vector>

#include "model/program.h"
#include "shell/question.h"

namespace orva {

// Characters of the name column for a list window of `widthTwips`: 40 up to 10320 twips, 81 from
// above 14789, in between one more per 109 twips.
int ComponentListNameWidth(double widthTwips);

std::string ComponentListHeading(const ProgramState& state, int nameWidth);

struct ComponentListLine {
  int index = 0;  // 1..150
  std::string text;
};

// One line per defined component (a name or a U-value), ascending.
std::vector<ComponentListLine> ComponentListLines(const ProgramState& state, int nameWidth);
std::string ComponentListText(const ProgramState& state, int i, int nameWidth);

// Some envelope row 0..LastRow places component i.
bool IsComponentUsed(const ProjectData& data, int i);

// Some component is defined and placed by no envelope row: cmdDelete can act.
bool HasUnusedComponents(const ProjectData& data);

// The component a choice opens: the typed number when there is one (beyond 150 in magnitude
// 150), else the number that begins the selected line; 0 = none.
int ChosenComponent(const std::string& typed, const std::string& selectedLine,
                    char decimalSeparator = '.');

// cmdDelete: offers each defined, unused component in turn; Yes clears it with its balance
// results, No goes on, Cancel ends. Returns the cleared components.
std::vector<int> DeleteUnusedComponents(ProgramState& state, Asker& asker);

}  // namespace orva
