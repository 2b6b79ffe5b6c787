// The orientation code of envelope rows, its names under the three rotation states, and the
// turns, mirrors and half-step rotations the envelope list applies to it.
#pragma once

#include <cstdint>
#include <string>

#include "text/bitext.h"

namespace orva {

inline constexpr int oriEmpty = 0;  // an empty row, which ends the list
inline constexpr int oriUp = 9;     // horizontal surface facing up
inline constexpr int oriDown = 10;  // surface facing down (floors)
inline constexpr int oriMax = 18;   // 11..18: roofs inclined 45° facing the directions of 1..8

// Directions 1..8 and the 45° roofs 11..18 turn with the rotation state; 9 and 10 never do.
bool IsFacadeCode(int code);
constexpr bool IsRoofCode(int code) {
  return code >= 11 && code <= oriMax;
}

// The direction a code names under the rotation state Project.Rot22 (-1, 0, +1): "NE" at 0,
// "ENE" at +1, "NNE" at -1 for code 1 and 11; "oben"/"haut" and "unten"/"bas" for 9 and 10;
// empty for any other code. Directions are the same letters in both languages.
BiText OrientationName(int code, int rot22);

// What the orientation field stores for a typed text: the direction letters NE..N of rotation
// 0 in any case, a word beginning with O or H (up) or U or B (down), or a number; a number that
// is not above 0 or no number at all leaves the field empty (0), above 18 stores 18.
std::int16_t ParseOrientation(const std::string& typed, char decimalSeparator = '.');

// One step clockwise (Ori+1): 1..7 -> +1, 8 -> 1, 11..17 -> +1, 18 -> 11; others stay.
int TurnClockwise(int code);

// East-west mirror (OriSym): 1<->7, 2<->6, 3<->5 and the same for the roofs; others stay.
int MirrorEastWest(int code);

// Area class of the area summaries: the code for 1..10, 9 for the roofs 11..18.
constexpr int AreaClass(int code) {
  return IsRoofCode(code) ? oriUp : code;
}

// Window class of the window summaries: the code for 1..8, 9 for 9..18.
constexpr int WindowClass(int code) {
  return code >= oriUp ? oriUp : code;
}

// Ori+½ (step +1) and Ori-½ (step -1) move the rotation state by one within -1..+1.
bool CanRotateHalf(int rot22, int step);
std::int16_t RotateHalf(int rot22, int step);

// The legend lines of the envelope list under the rotation state.
enum class LegendLine { Codes1To4, Codes5To8, Codes11To14, Codes15To18, UpDown };
BiText OrientationLegend(int rot22, LegendLine line);

}  // namespace orva
