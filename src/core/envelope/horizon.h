// The horizon window's rules: profile angles, mean angle, Fs1 from the shading-factor table,
// the field texts, the graph and the clipboard export.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/horizon.h"
#include "model/program.h"
#include "text/bitext.h"

namespace orva {

inline const BiText horizonHelpFile{"5_Heizwaerme.hlp", "5 Chaleur.hlp"};
// The angles and factors are the same in both languages' tables, so the German one is read.
inline const std::string horizonTableFile = "a_Fs.hlp";

// Ctrl+Alt+E shows the hidden Export button.
inline constexpr char horizonExportKey = 'E';

// Captions of the horizon window (frmHorizont).
namespace horizonCaptions {
inline const BiText GrNr{"Horizontgrafik - Nr", "Graphique horizon No"};
inline const BiText Titel{"Titel", "Titre"};
inline const BiText Ori{"Ori", "Ori"};
inline const BiText Azi{"Azi   [°]", "Azi   [°]"};
inline const BiText Dhor{"D    [m]", "D    [m]"};
inline const BiText Hhor{"H    [m]", "H    [m]"};
inline const BiText Alpha{"alpha [°]", "alpha [°]"};
inline const BiText Alpham{"alpha m", "alpha m"};
inline const BiText Fs1{"Fs1", "Fs1"};
inline const BiText Next{">", ">"};
inline const BiText Print{"&Drucken", "Im&primer"};
inline const BiText Export{"&Export", "&Export"};
inline const BiText Hlz{" F1 = Hilfe", " F1 = Aide"};
inline const BiText Exit{"x", "x"};
}  // namespace horizonCaptions

// Program tag, window title and the project's short name.
std::string HorizonCaption(const ProgramState& state);

// ---- The shading-factor table ----

// Factor columns of the table file by the first character of their 6-character field.
enum class ShadingColumn { S = 17, SESW = 25, EW = 33, NENW = 41, N = 49 };
inline constexpr std::array<ShadingColumn, 5> shadingColumns{ShadingColumn::S, ShadingColumn::SESW,
                                                             ShadingColumn::EW, ShadingColumn::NENW,
                                                             ShadingColumn::N};

inline constexpr int shadingTableFirstLine = 10;  // lines 1..9 are headings
inline constexpr int shadingTableFileRows = 8;    // lines 10..17
inline constexpr int shadingTableRows = 9;        // the file's rows and 90° with factor 0

struct ShadingTable {
  std::array<float, shadingTableRows> angle{};  // °, characters 1..4
  // [row][column], columns in the order of shadingColumns
  std::array<std::array<float, shadingColumns.size()>, shadingTableRows> factor{};
};

// Rows 10..17 of the table file and the closing 90° row; nullopt when the file cannot be read
// or one of its angles or factors is not a number.
std::optional<ShadingTable> ReadShadingTable(const std::string& path);

// The factor columns a profile orientation reads (the same column twice without rotation) and
// the direction shown in lblOri.
struct HorizonDirection {
  std::string label;  // " NE", " ENE", ...
  ShadingColumn first;
  ShadingColumn second;
};

// nullopt for an orientation outside 1..8. A rotation state other than +1 or -1 counts as 0.
std::optional<HorizonDirection> HorizonDirectionOf(int ori, int rot22);

// Fs1 of a mean horizon angle, interpolated between the table rows; nullopt when the angle is
// not below the last row's 90°. Throws ArithmeticError when two rows have the same angle.
std::optional<float> TableFs1(const ShadingTable& table, const HorizonDirection& direction,
                              double alphaMean);

// ---- The profile ----

// The elevation of an obstacle of height h [m] at distance d [m]: the first 0.05° step whose
// tangent exceeds h / d, counted up in single precision as the window always did, at most 90°.
float ObstacleAngle(float d, float h);

// Cosine-weighted mean of the profile over -90..+90°, linear between the points (the azimuths
// with an angle above 0). Where no two points enclose an azimuth, the profile counts as 0 there.
float HorizonAlphaMean(const HorizonProfile& profile);

// ---- The window ----

enum class HorizonField { Titel, Ori, Azi, Dhor, Hhor, Alpha };

// The text boxes as the window shows them.
struct HorizonFields {
  std::string Titel;
  std::string Ori;
  std::string Azi;    // azimuth, " 45", "-45"
  std::string Dhor;   // "" for 0
  std::string Hhor;   // "" for 0
  std::string Alpha;  // to 0.1°, "" for 0
};

struct HorizonLabels {
  std::string GrNr;    // profile number
  std::string Ori;     // lblOri, the direction the table is read for
  std::string Alpham;  // alpha m to 0.1° and "°"
  std::string Fs1;     // to 2 decimals, "" for 0
};

struct HorizonWindow {
  int profile = 1;        // 1..6
  int azimuthIndex = 90;  // 0..180 = azimuth -90..+90
  HorizonFields fields;
  HorizonLabels labels;
};

// The window as it opens: profile 1 at azimuth 0, showing the stored values. The caller runs
// ComputeHorizon on activation.
HorizonWindow OpenHorizonWindow(const ProgramState& state);

// Shows profile p at azimuth index k: every field and label from the stored values.
void ShowHorizon(const ProgramState& state, HorizonWindow& window, int p, int k);

// The scroll bar moved to index k: the azimuth and the stored D, H and alpha of it.
void ShowHorizonAzimuth(const ProgramState& state, HorizonWindow& window, int k);

// The profile computation, for the shown profile and azimuth, from the field texts: run on
// activation and on leaving the orientation, D, H or alpha field. Updates the fields it
// rewrites, the labels and Project.nHorizons. A missing or unreadable table file leaves Fs1 as
// it was.
void ComputeHorizon(ProgramState& state, HorizonWindow& window);

// Leaving the typed azimuth: a whole number limited to -90..+90 moves the scroll bar there
// (showing that azimuth's stored values), then the profile computation runs.
void LeaveHorizonAzimuth(ProgramState& state, HorizonWindow& window);

// Leaving a field of the window: the typed azimuth moves there, the other fields run the profile
// computation. A change of any stored profile value marks the project modified, so that Exit
// warns before the profile is lost.
void LeaveHorizonField(ProgramState& state, HorizonWindow& window, HorizonField field);

// The title is stored on every change.
void SetHorizonTitle(ProgramState& state, HorizonWindow& window, const std::string& text);

// ">": computes, then shows profile p + 1 when p < 6 and p is in use (alpha m above 0.11), else
// profile 1, at the same azimuth. The profile shown is not computed until a field is left.
void NextHorizon(ProgramState& state, HorizonWindow& window);
int NextHorizonProfile(const ProgramState& state, int p);

// The field Up moves to: alpha -> H -> D -> azimuth; nullopt where Up does nothing.
std::optional<HorizonField> HorizonFieldAbove(HorizonField field);

// ---- Graph and export ----

// The graph in twips on the window: origin (5700, 4680), 50 twips per degree, y downward.
struct HorizonGraphLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
  int width = 1;
  std::uint8_t r = 0, g = 0, b = 0;
};
struct HorizonGraphText {
  double x = 0, y = 0;  // twips, top left of the text
  std::string text;
};
struct HorizonGraph {
  std::vector<HorizonGraphLine> lines;  // in drawing order: grid, alpha m, profile
  std::vector<HorizonGraphText> texts;
};
HorizonGraph HorizonGraphOf(const HorizonProfile& profile);

// The clipboard text of all profiles in use: lines end in CR, fields are separated by tabs,
// numbers in their plain form; the date is shown as d.m.yyyy.
std::string HorizonExportText(const ProgramState& state, int day, int month, int year);

}  // namespace orva
