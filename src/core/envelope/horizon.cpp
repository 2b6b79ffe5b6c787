// The horizon window's rules: profile angles, mean angle, Fs1 from the shading-factor table,
// the field texts, the graph and the clipboard export.
#include "envelope/horizon.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>

#include "files/fileerror.h"
#include "files/textfile.h"
#include "model/arith.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// The window's own value of pi, which the angles and weights were always computed with.
constexpr double pi = 3.1415927;

constexpr double angleStep = 0.05;     // °
// Starting at 0.05° and adding at most 1799 steps caps ObstacleAngle at 1800 × 0.05 = 90°.
constexpr int angleSteps = 1799;       // 0.05° .. 90°
// A profile holding only the two 0.1° end points interpolates to 0.1° everywhere. Its mean is
// therefore 0.1, which stays below this mark, so the profile counts as unused.
constexpr double inUse = 0.11;         // alpha m of a profile with points
constexpr float endPointAlpha = 0.1f;  // °, so that every profile starts and ends with a point

// Graph geometry in twips.
constexpr double graphX0 = 5700, graphY0 = 4680, twipsPerDegree = 50;
constexpr int graphTopElevation = 60;  // °

// Text that is no number, or a value beyond the float range, gives nullopt, so the narrowing cast
// cannot overflow.
std::optional<float> readSingle(const std::string& text, char decimalSeparator) {
  const std::optional<double> value = ParseNumber(text, decimalSeparator);
  if (!value || std::fabs(*value) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*value);
}

// A number with fixed decimals, without the field's padding, in the user's decimal separator
// so that the window reads it back.
std::string fixedText(float value, int decimals, char decimalSeparator) {
  std::string text = FormatField(value, 16, decimals);
  // Example: 12.3456 with 1 decimal becomes "12.3" after the blanks are stripped, then "12,3" for
  // a comma separator.
  text.erase(0, text.find_first_not_of(' '));
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

std::string blankOrNumber(float value, char decimalSeparator) {
  // A zero value leaves the field blank.
  return value == 0 ? "" : NumberText(value, decimalSeparator);
}

std::string blankOrFixed(float value, int decimals, char decimalSeparator) {
  return value == 0 ? "" : fixedText(value, decimals, decimalSeparator);
}

// A whole number with a leading blank unless it is negative: " 45", "-45", " 0".
std::string signedWhole(int value) {
  std::string text = PlainNumberText(static_cast<float>(value));
  // The last character of PlainNumberText's result is dropped to get the form shown above.
  text.pop_back();
  return text;
}

std::string plain(double value) {
  return PlainNumberText(static_cast<float>(value));
}

bool isProfile(int p) {
  // Profiles are numbered from 1, so slot 0 is never selected through this test.
  return p >= 1 && p <= horizonMax;
}

int clampIndex(int k) {
  // Index 90 is azimuth 0, since the Azi field shows the index minus 90.
  return std::clamp(k, 0, azimuthPoints - 1);
}

std::size_t columnIndex(ShadingColumn column) {
  // This gives the position of the column within shadingColumns, which is also the column order of
  // ShadingTable.factor.
  const auto at = std::find(shadingColumns.begin(), shadingColumns.end(), column);
  return static_cast<std::size_t>(at - shadingColumns.begin());
}

std::optional<float> tableNumber(const std::string& line, int firstCharacter, int width) {
  // firstCharacter counts from 1, so it is lowered by one for Utf8Mid.
  const std::optional<double> value = ParseNumber(
      Utf8Mid(line, static_cast<std::size_t>(firstCharacter - 1), static_cast<std::size_t>(width)));
  if (!value || std::fabs(*value) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*value);
}

// The orientation typed into txtOri; anything that is not a whole number 1..8 is none (0).
std::int16_t readOrientation(const std::string& text, char decimalSeparator) {
  const std::optional<double> value = ParseNumber(text, decimalSeparator);
  if (!value) return 0;
  const std::optional<std::int16_t> ori = ToInt16(*value);
  // A value outside 1..8, or one ToInt16 cannot take, gives 0.
  return ori && *ori >= 1 && *ori <= 8 ? *ori : 0;
}

HorizonLabels labelsOf(const ProgramState& state, int p) {
  const HorizonProfile& profile = state.data.horizons[static_cast<std::size_t>(p)];
  const char separator = state.decimalSeparator;
  HorizonLabels labels;
  labels.GrNr = std::to_string(p);
  // The Ori label is filled only for a valid orientation. Alpham is always shown, and Fs1 is blank
  // when it is 0.
  if (const auto direction = HorizonDirectionOf(profile.Ori, state.data.project.Rot22)) {
    labels.Ori = direction->label;
  }
  labels.Alpham = fixedText(profile.AlphaMean, 1, separator) + "°";
  labels.Fs1 = blankOrFixed(profile.Fs, 2, separator);
  return labels;
}

void resetPoint(HorizonProfile& profile, int k) {
  // All three values of the azimuth point are cleared together, so no stale obstacle can redefine
  // the angle.
  profile.DistHor[static_cast<std::size_t>(k)] = 0;
  profile.Hhor[static_cast<std::size_t>(k)] = 0;
  profile.Alpha[static_cast<std::size_t>(k)] = 0;
}

}  // namespace

std::string HorizonCaption(const ProgramState& state) {
  return state.ProgramTag +
         state.text({"      Horizontgrafik      ", "      Graphique horizon      "}) +
         state.data.project.ShortName;
}

std::optional<ShadingTable> ReadShadingTable(const std::string& path) {
  try {
    TextReader reader = TextReader::fromFile(path);
    // After skipping, each row gives its angle from characters 1..4 and one 6-character factor per
    // shading column. Each column's enum value is its first character.
    reader.skipLines(shadingTableFirstLine - 1);
    ShadingTable table;
    for (int row = 0; row < shadingTableFileRows; ++row) {
      const std::string line = reader.readLine();
      const auto angle = tableNumber(line, 1, 4);
      // A single unreadable number or a missing line rejects the whole table.
      if (!angle) return std::nullopt;
      table.angle[static_cast<std::size_t>(row)] = *angle;
      for (std::size_t c = 0; c < shadingColumns.size(); ++c) {
        const auto factor = tableNumber(line, static_cast<int>(shadingColumns[c]), 6);
        if (!factor) return std::nullopt;
        table.factor[static_cast<std::size_t>(row)][c] = *factor;
      }
    }
    // Behind the last row the horizon closes: a wall of 90° lets no direct sun through.
    table.angle[shadingTableRows - 1] = 90;
    table.factor[shadingTableRows - 1].fill(0);
    return table;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::optional<HorizonDirection> HorizonDirectionOf(int ori, int rot22) {
  using C = ShadingColumn;
  struct Entry {
    const char* label;
    C first, second;
  };
  // [ori - 1][rotation 0, +1, -1]: a half step reads the mean of the two neighbouring columns.
  static const Entry entries[8][3] = {
      {{" NE", C::NENW, C::NENW}, {" ENE", C::EW, C::NENW}, {" NNE", C::N, C::NENW}},
      {{" E", C::EW, C::EW}, {" ESE", C::SESW, C::EW}, {" ENE", C::NENW, C::EW}},
      {{" SE", C::SESW, C::SESW}, {" SSE", C::S, C::SESW}, {" ESE", C::EW, C::SESW}},
      {{" S", C::S, C::S}, {" SSW", C::SESW, C::S}, {" SSE", C::SESW, C::S}},
      {{" SW", C::SESW, C::SESW}, {" WSW", C::EW, C::SESW}, {" SSW", C::S, C::SESW}},
      {{" W", C::EW, C::EW}, {" WNW", C::NENW, C::EW}, {" WSW", C::SESW, C::EW}},
      {{" NW", C::NENW, C::NENW}, {" NNW", C::N, C::NENW}, {" WNW", C::EW, C::NENW}},
      {{" N", C::N, C::N}, {" NNE", C::NENW, C::N}, {" NNW", C::NENW, C::N}},
  };
  if (ori < 1 || ori > 8) return std::nullopt;
  // Any rot22 other than 1 or −1 means no rotation. Example: ori 4 with rot22 = 1 gives " SSW",
  // the mean of the SESW and S columns.
  const int rotation = rot22 == 1 ? 1 : rot22 == -1 ? 2 : 0;
  const Entry& e = entries[ori - 1][rotation];
  return HorizonDirection{e.label, e.first, e.second};
}

std::optional<float> TableFs1(const ShadingTable& table, const HorizonDirection& direction,
                              double alphaMean) {
  const std::size_t first = columnIndex(direction.first);
  const std::size_t second = columnIndex(direction.second);
  std::array<float, shadingTableRows> f{};
  for (std::size_t j = 0; j < shadingTableRows; ++j) {
    const float a = table.factor[j][first];
    const float b = table.factor[j][second];
    // When both columns are the same, the factor is taken unchanged rather than passed through a
    // double mean.
    f[j] = first == second ? a : static_cast<float>((static_cast<double>(a) + b) / 2);
  }
  for (std::size_t i = 0; i + 1 < shadingTableRows; ++i) {
    const double h = table.angle[i];
    const double hNext = table.angle[i + 1];
    // This interpolates linearly on the first segment whose upper angle exceeds alphaMean.
    // Example: angles 10 and 20 with factors 0.9 and 0.7 give 0.8 at 15. A mean below the first
    // angle is extrapolated from the first segment. A mean of the last angle or more gives
    // nullopt.
    if (alphaMean < hNext) {
      // Div with two equal neighbouring angles throws ArithmeticError, which ComputeHorizon
      // catches.
      const double slope = Div(static_cast<double>(f[i + 1]) - f[i], hNext - h);
      return Single(f[i] + slope * (alphaMean - h));
    }
  }
  return std::nullopt;
}

float ObstacleAngle(float d, float h) {
  // A distance or height that is not positive, or is NaN, gives 0.
  if (!(d > 0) || !(h > 0)) return 0;
  const double ratio = static_cast<double>(h) / d;
  // Each step is stored in the single, so the error of the sum grows with the steps.
  float alpha = static_cast<float>(angleStep);
  // The result is the first 0.05° step whose tangent exceeds h/d. Example: d = 10 and h = 5 give a
  // ratio of 0.5, and the loop ends at about 26.6°.
  for (int step = 0; step < angleSteps && std::tan(alpha * pi / 180) <= ratio; ++step) {
    alpha = static_cast<float>(alpha + angleStep);
  }
  return alpha;
}

float HorizonAlphaMean(const HorizonProfile& profile) {
  std::array<double, azimuthPoints - 1> y{};
  int previous = -1;
  for (int k = 0; k < azimuthPoints; ++k) {
    const double alpha = profile.Alpha[static_cast<std::size_t>(k)];
    // Only points with a positive angle act as supports. Between two supports the angle is
    // interpolated linearly at each band's midpoint m + 0.5.
    if (!(alpha > 0)) continue;
    if (previous >= 0) {
      const double a = previous;
      const double alphaA = profile.Alpha[static_cast<std::size_t>(previous)];
      const double slope = (alpha - alphaA) / (k - a);
      for (int m = previous; m < k; ++m) {
        y[static_cast<std::size_t>(m)] = alphaA + slope * (m + 0.5 - a);
      }
    }
    previous = k;
  }
  double sum = 0, weights = 0;
  for (std::size_t m = 0; m < y.size(); ++m) {
    // Each band is weighted by the cosine of its midpoint azimuth, so bands near azimuth 0 count
    // most and those near ±90° almost nothing. A constant 20° profile yields a mean of 20.
    const double w = std::cos((static_cast<double>(m) + 0.5 - 90) * pi / 180);
    sum += y[m] * w;
    weights += w;
  }
  return Single(Div(sum, weights));
}

HorizonWindow OpenHorizonWindow(const ProgramState& state) {
  HorizonWindow window;
  // The window opens on profile 1 at index 90, which is azimuth 0.
  ShowHorizon(state, window, 1, 90);
  return window;
}

void ShowHorizon(const ProgramState& state, HorizonWindow& window, int p, int k) {
  window.profile = isProfile(p) ? p : 1;
  const HorizonProfile& profile = state.data.horizons[static_cast<std::size_t>(window.profile)];
  window.fields.Titel = profile.Titel;
  // The orientation field is shown only for a stored value of 1..8.
  window.fields.Ori = profile.Ori >= 1 && profile.Ori <= 8 ? std::to_string(profile.Ori) : "";
  ShowHorizonAzimuth(state, window, k);
  window.labels = labelsOf(state, window.profile);
}

void ShowHorizonAzimuth(const ProgramState& state, HorizonWindow& window, int k) {
  window.azimuthIndex = clampIndex(k);
  const auto at = static_cast<std::size_t>(window.azimuthIndex);
  const HorizonProfile& profile = state.data.horizons[static_cast<std::size_t>(window.profile)];
  const char separator = state.decimalSeparator;
  // Example: index 0 shows "-90" and index 90 shows " 0".
  window.fields.Azi = signedWhole(window.azimuthIndex - 90);
  window.fields.Dhor = blankOrNumber(profile.DistHor[at], separator);
  window.fields.Hhor = blankOrNumber(profile.Hhor[at], separator);
  window.fields.Alpha = blankOrFixed(profile.Alpha[at], 1, separator);
}

// The order matters: the typed point is stored, its angle is derived, the end points and mean are
// refreshed, then Fs1 and the profile count, and finally the labels.
void ComputeHorizon(ProgramState& state, HorizonWindow& window) {
  if (!isProfile(window.profile)) window.profile = 1;
  window.azimuthIndex = clampIndex(window.azimuthIndex);
  const int k = window.azimuthIndex;
  const auto at = static_cast<std::size_t>(k);
  HorizonProfile& profile = state.data.horizons[static_cast<std::size_t>(window.profile)];
  HorizonFields& fields = window.fields;
  const char separator = state.decimalSeparator;

  const auto d = readSingle(fields.Dhor, separator);
  const auto h = readSingle(fields.Hhor, separator);
  // If either field does not read as a number, the whole point is cleared.
  if (d && h) {
    profile.DistHor[at] = *d;
    profile.Hhor[at] = *h;
  } else {
    resetPoint(profile, k);
  }

  float alpha = 0;
  // A complete obstacle takes precedence over a typed angle, and the derived angle is written back
  // into the Alpha field.
  if (profile.DistHor[at] > 0 && profile.Hhor[at] > 0) {
    alpha = ObstacleAngle(profile.DistHor[at], profile.Hhor[at]);
    fields.Alpha = fixedText(alpha, 1, separator);
  } else if (const auto typed = readSingle(fields.Alpha, separator)) {
    alpha = *typed;
    // An angle typed directly replaces the obstacle that would otherwise define it.
    if (alpha > inUse) {
      fields.Dhor.clear();
      fields.Hhor.clear();
    }
  } else {
    // Here the angle field is unreadable as well, so the point is cleared and its angle stays 0.
    resetPoint(profile, k);
  }
  profile.Alpha[at] = std::clamp(alpha, 0.0f, 90.0f);
  // The first and last index always keep a positive angle, so the interpolation in
  // HorizonAlphaMean spans every band.
  for (const std::size_t end : {std::size_t{0}, std::size_t{azimuthPoints - 1}}) {
    if (profile.Alpha[end] <= 0) profile.Alpha[end] = endPointAlpha;
  }
  profile.AlphaMean = HorizonAlphaMean(profile);

  const std::int16_t ori = readOrientation(fields.Ori, separator);
  // With a valid orientation the table file is read again on each call. If it cannot be read, or
  // the mean lies beyond its last angle, Fs keeps its previous value.
  if (const auto direction = HorizonDirectionOf(ori, state.data.project.Rot22)) {
    profile.Ori = ori;
    fields.Ori = std::to_string(ori);
    const std::string path =
        (std::filesystem::path(state.programFolder) / horizonTableFile).string();
    try {
      if (const auto table = ReadShadingTable(path)) {
        if (const auto fs = TableFs1(*table, *direction, profile.AlphaMean)) profile.Fs = *fs;
      }
    } catch (const ArithmeticError&) {
      // A table with two equal angles is as unusable as a missing one: Fs1 stays.
    }
  } else {
    // An invalid orientation clears both Ori and Fs1.
    profile.Ori = 0;
    profile.Fs = 0;
    fields.Ori.clear();
  }

  // nHorizons becomes the highest profile in use. If no profile is in use, nHorizons is left as it
  // was.
  for (int p = horizonMax; p >= 1; --p) {
    if (state.data.horizons[static_cast<std::size_t>(p)].AlphaMean > inUse) {
      state.data.project.nHorizons = static_cast<std::int16_t>(p);
      break;
    }
  }
  window.labels = labelsOf(state, window.profile);
}

void LeaveHorizonAzimuth(ProgramState& state, HorizonWindow& window) {
  const double typed = ParseNumber(window.fields.Azi, state.decimalSeparator).value_or(0);
  // The typed azimuth is clamped to ±90°, and 0 is used when ToInt16 gives no value.
  const int azimuth = ToInt16(std::clamp(typed, -90.0, 90.0)).value_or(0);
  // The new point's stored values are shown before computing. This way ComputeHorizon reads that
  // point's own fields rather than the text typed at the previous azimuth.
  ShowHorizonAzimuth(state, window, azimuth + 90);
  ComputeHorizon(state, window);
}

void LeaveHorizonField(ProgramState& state, HorizonWindow& window, HorizonField field) {
  // The whole array is copied, so any change to a profile or to the count can be detected
  // afterwards. The comparison starts at profile 1.
  const auto before = state.data.horizons;
  const std::int16_t count = state.data.project.nHorizons;
  if (field == HorizonField::Azi) {
    LeaveHorizonAzimuth(state, window);
  } else {
    ComputeHorizon(state, window);
  }
  const auto same = [](const HorizonProfile& a, const HorizonProfile& b) {
    return a.Titel == b.Titel && a.Ori == b.Ori && a.AlphaMean == b.AlphaMean && a.Fs == b.Fs &&
           a.DistHor == b.DistHor && a.Hhor == b.Hhor && a.Alpha == b.Alpha;
  };
  bool changed = count != state.data.project.nHorizons;
  for (std::size_t p = 1; p < before.size() && !changed; ++p) {
    changed = !same(before[p], state.data.horizons[p]);
  }
  if (changed) state.app.Modified = flagTrue;
}

void SetHorizonTitle(ProgramState& state, HorizonWindow& window, const std::string& text) {
  if (!isProfile(window.profile)) return;
  // Modified is set only when the title actually differs. An invalid profile number is ignored.
  if (state.data.horizons[static_cast<std::size_t>(window.profile)].Titel != text) {
    state.app.Modified = flagTrue;
  }
  state.data.horizons[static_cast<std::size_t>(window.profile)].Titel = text;
  window.fields.Titel = text;
}

int NextHorizonProfile(const ProgramState& state, int p) {
  if (!isProfile(p)) return 1;
  const bool used = state.data.horizons[static_cast<std::size_t>(p)].AlphaMean > inUse;
  // The window advances only from a profile in use, so it cannot pass the first unused profile.
  // After horizonMax it wraps to 1, and an unused profile 3 also returns 1.
  return p < horizonMax && used ? p + 1 : 1;
}

void NextHorizon(ProgramState& state, HorizonWindow& window) {
  // The current profile is computed first so that its typed values are stored before the window
  // switches.
  ComputeHorizon(state, window);
  ShowHorizon(state, window, NextHorizonProfile(state, window.profile), window.azimuthIndex);
}

std::optional<HorizonField> HorizonFieldAbove(HorizonField field) {
  // Only Alpha, Hhor and Dhor have a field above them. Every other field gives nullopt.
  switch (field) {
    case HorizonField::Alpha:
      return HorizonField::Hhor;
    case HorizonField::Hhor:
      return HorizonField::Dhor;
    case HorizonField::Dhor:
      return HorizonField::Azi;
    default:
      return std::nullopt;
  }
}

HorizonGraph HorizonGraphOf(const HorizonProfile& profile) {
  HorizonGraph graph;
  // x = 5700 + azimuth·50 and y = 4680 − elevation·50. The grid therefore spans x 1200..10200 and
  // reaches y 1680 at 60°.
  const double left = graphX0 - 90 * twipsPerDegree;
  const double right = graphX0 + 90 * twipsPerDegree;
  const double top = graphY0 - graphTopElevation * twipsPerDegree;
  const double labelX = left - 480;
  for (int elevation = 0; elevation <= graphTopElevation; elevation += 10) {
    const double y = graphY0 - elevation * twipsPerDegree;
    graph.lines.push_back({left, y, right, y});
    graph.texts.push_back({labelX, y - 90, std::to_string(elevation) + "°"});
  }
  graph.texts.push_back({labelX, top - 90 - 240, "alpha"});
  for (int azimuth = -90; azimuth <= 90; azimuth += 10) {
    const double x = graphX0 + azimuth * twipsPerDegree;
    graph.lines.push_back({x, graphY0, x, top});
    graph.texts.push_back({x, graphY0 + 180, std::to_string(azimuth) + "°"});
  }
  // The mean line is drawn only for a profile in use, slightly inside the ±90° edges.
  if (profile.AlphaMean > inUse) {
    const double y = graphY0 - profile.AlphaMean * twipsPerDegree;
    graph.lines.push_back(
        {graphX0 - 89.75 * twipsPerDegree, y, graphX0 + 89.75 * twipsPerDegree, y, 1, 0, 255, 0});
  }
  int previous = -1;
  // The profile is drawn as a polyline through consecutive points with a positive angle, skipping
  // empty indices.
  for (int k = 0; k < azimuthPoints; ++k) {
    if (!(profile.Alpha[static_cast<std::size_t>(k)] > 0)) continue;
    if (previous >= 0) {
      graph.lines.push_back(
          {graphX0 + (previous - 90) * twipsPerDegree,
           graphY0 - profile.Alpha[static_cast<std::size_t>(previous)] * twipsPerDegree,
           graphX0 + (k - 90) * twipsPerDegree,
           graphY0 - profile.Alpha[static_cast<std::size_t>(k)] * twipsPerDegree, 2});
    }
    previous = k;
  }
  return graph;
}

std::string HorizonExportText(const ProgramState& state, int day, int month, int year) {
  const std::string cr = "\r";
  const std::string tab = "\t";
  // Lines end with CR alone and fields are separated by tabs. The date is written day.month.year
  // without zero padding.
  std::string text = state.data.project.ShortName + "  Horizontgrafik  " + std::to_string(day) +
                     "." + std::to_string(month) + "." + std::to_string(year) + cr;
  // The stored count is clamped to 0..horizonMax. Each exported profile gets a four-line header, a
  // column heading and one row per azimuth index.
  const int count = std::clamp<int>(state.data.project.nHorizons, 0, horizonMax);
  for (int p = 1; p <= count; ++p) {
    const HorizonProfile& profile = state.data.horizons[static_cast<std::size_t>(p)];
    text += cr;
    text += plain(p) + tab + profile.Titel + cr;
    text += "Ori=" + tab + plain(profile.Ori) + cr;
    text += "alpham[°]=" + tab + plain(profile.AlphaMean) + cr;
    text += "Fs1=" + tab + plain(profile.Fs) + cr;
    text += "i" + tab + "Azi[°]" + tab + "Dhor[m]" + tab + "Hhor[m]" + tab + "alpha[°]" + cr;
    for (int k = 0; k < azimuthPoints; ++k) {
      const auto at = static_cast<std::size_t>(k);
      text += plain(k) + tab + plain(k - 90) + tab + plain(profile.DistHor[at]) + tab +
              plain(profile.Hhor[at]) + tab + plain(profile.Alpha[at]) + cr;
    }
  }
  return text;
}

}  // namespace orva
