// Orientation codes: names per rotation state, typed input, turns and the list legend.
#include "envelope/orientation.h"

#include <array>
#include <string_view>

#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// Names of the directions 1..8 (index 0..7) under rotation 0, +1 and -1.
constexpr std::array<std::array<std::string_view, 8>, 3> directionNames{{
    {"NE", "E", "SE", "S", "SW", "W", "NW", "N"},
    {"ENE", "ESE", "SSE", "SSW", "WSW", "WNW", "NNW", "NNE"},
    {"NNE", "ENE", "ESE", "SSE", "SSW", "WSW", "WNW", "NNW"},
}};

int rotationIndex(int rot22) {
  return rot22 > 0 ? 1 : rot22 < 0 ? 2 : 0;
}

// Columns of the last digit of the four codes in a legend line; the labels were laid out by
// hand for a proportional font, so the gaps differ from rotation to rotation.
constexpr std::array<std::array<int, 4>, 3> legendDigitColumns{{
    {1, 12, 25, 36},
    {1, 11, 21, 32},
    {1, 11, 21, 31},
}};

std::string legendLine(int rot22, int firstCode) {
  const int r = rotationIndex(rot22);
  std::string line;
  for (int k = 0; k < 4; ++k) {
    const int code = firstCode + k;
    const std::string number = std::to_string(code);
    const std::size_t start =
        static_cast<std::size_t>(legendDigitColumns[r][k] + 1) - number.size();
    if (line.size() < start) line.append(start - line.size(), ' ');
    const std::string name = OrientationName(code, rot22).de;
    // A one-letter direction is spaced out so that it does not look lost beside the others.
    line += number + (name.size() == 1 ? " = " : "=") + name;
  }
  return line;
}

}  // namespace

bool IsFacadeCode(int code) {
  return code >= 1 && code <= 8;
}

BiText OrientationName(int code, int rot22) {
  if (code == oriUp) return {"oben", "haut"};
  if (code == oriDown) return {"unten", "bas"};
  int direction = 0;
  if (IsFacadeCode(code)) {
    direction = code;
  } else if (IsRoofCode(code)) {
    direction = code - 10;
  } else {
    return {};
  }
  const std::string name(directionNames[rotationIndex(rot22)][direction - 1]);
  return {name, name};
}

std::int16_t ParseOrientation(const std::string& typed, char decimalSeparator) {
  std::size_t begin = typed.find_first_not_of(" \t");
  if (begin == std::string::npos) return oriEmpty;
  std::size_t end = typed.find_last_not_of(" \t");
  const std::string text = UpperCase(std::string_view(typed).substr(begin, end - begin + 1));
  for (int code = 1; code <= 8; ++code) {
    if (text == directionNames[0][code - 1]) return static_cast<std::int16_t>(code);
  }
  // The German words for up and down (oben, Horizontal; unten, Boden): "Ost" is thereby up,
  // which users learn from the legend.
  if (text[0] == 'O' || text[0] == 'H') return oriUp;
  if (text[0] == 'U' || text[0] == 'B') return oriDown;
  const double value = ParseNumber(text, decimalSeparator).value_or(0);
  if (value <= 0) return oriEmpty;
  if (value > oriMax) return oriMax;
  return ToInt16(value).value_or(oriEmpty);
}

int TurnClockwise(int code) {
  if ((code >= 1 && code <= 7) || (code >= 11 && code <= 17)) return code + 1;
  if (code == 8) return 1;
  if (code == 18) return 11;
  return code;
}

int MirrorEastWest(int code) {
  switch (code) {
    case 1:
    case 11:
      return code + 6;
    case 7:
    case 17:
      return code - 6;
    case 2:
    case 12:
      return code + 4;
    case 6:
    case 16:
      return code - 4;
    case 3:
    case 13:
      return code + 2;
    case 5:
    case 15:
      return code - 2;
    default:
      return code;
  }
}

bool CanRotateHalf(int rot22, int step) {
  return step > 0 ? rot22 < 1 : rot22 > -1;
}

std::int16_t RotateHalf(int rot22, int step) {
  if (!CanRotateHalf(rot22, step)) return static_cast<std::int16_t>(rot22);
  return static_cast<std::int16_t>(rot22 + (step > 0 ? 1 : -1));
}

BiText OrientationLegend(int rot22, LegendLine line) {
  std::string text;
  switch (line) {
    case LegendLine::Codes1To4:
      text = legendLine(rot22, 1);
      break;
    case LegendLine::Codes5To8:
      text = legendLine(rot22, 5);
      break;
    case LegendLine::Codes11To14:
      text = legendLine(rot22, 11);
      break;
    case LegendLine::Codes15To18:
      text = legendLine(rot22, 15);
      break;
    case LegendLine::UpDown:
      return {"9=oben  10=unten", " 9=haut   10=bas"};
  }
  return {text, text};
}

}  // namespace orva
