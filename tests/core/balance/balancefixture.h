// Projects for the balance tests and benchmark: a one-zone house small enough to follow by hand,
// a two-zone building with a buffer zone, and the largest project the program admits.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "building/volumes.h"
#include "components/compute.h"
#include "envelope/envelopefixture.h"
#include "model/program.h"

namespace orva::test {

inline constexpr std::array<std::int16_t, 13> monthDays{0,  31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};

// Bern-Liebefeld as the program folder ships it (SIA 2028:2010 data): annual and monthly mean
// temperature, radiation on the horizontal and on the four facades.
inline void bernLiebefeld(ClimateData& c) {
  c.Station = "Bern-Liebefeld";
  c.Bemmet = "SIA 2028:2010 Kompaktdaten (Ausgabe 2015), unveraendert";
  c.H = 565;
  c.Temin = -7;
  c.Te = {9.1f, -0.1f, 1.3f, 5.3f, 8.1f, 13.2f, 16.1f, 18.4f, 18.4f, 13.9f, 9.6f, 3.9f, 1.2f};
  const std::array<std::pair<int, Monthly>, 5> radiation{{
      {9, {4178, 118, 181, 335, 420, 546, 594, 624, 544, 373, 230, 122, 91}},
      {4, {3203, 201, 252, 337, 285, 284, 270, 305, 343, 324, 271, 179, 153}},
      {2, {2396, 75, 116, 204, 244, 305, 329, 348, 316, 213, 126, 67, 54}},
      {6, {2372, 88, 126, 204, 228, 281, 306, 332, 297, 220, 145, 80, 64}},
      {8, {1243, 48, 65, 99, 119, 161, 181, 182, 145, 98, 67, 41, 35}},
  }};
  for (const auto& [o, values] : radiation) {
    for (int m = 0; m < monthSlots; ++m) c.G[m][o] = values[m];
  }
}

// The usage standard in MJ with two categories: 1 (housing) and 13 (no limit value).
inline void mjStandard(UsageStandard& s) {
  s.CategoryName[0] = "SIA 380/1:2016 Standardnutzung";
  s.CategoryName[1] = "Wohnen MFH";
  s.CategoryName[13] = "Spezial";
  s.HeaderLine[0] = "MJ";
  s.Const[0] = 0.06f;  // slope of fcor
  s.Const[3] = 1.5f;   // fli of a renovation
  auto& v = s.CategoryValue;
  v[0][1] = 20;    // Ti
  v[7][1] = 75;    // Qw
  v[8][1] = 55;    // Qh,li0
  v[9][1] = 55;    // ΔQh,li per Ath/AE
  v[12][1] = 20;   // Ph,li
  v[13][1] = 1.5;  // power deduction
  v[7][13] = 50;
  v[12][13] = 25;
}

// Housing as category 1 fills it, in MJ: a0 1, tau0 15 h, no heat recovery.
inline void housing(ZoneStandard& zs) {
  zs.Gek = 1;
  zs.Ti = 20;
  zs.Ap = 40;
  zs.Qp = 70;
  zs.tp = 12;
  zs.Eel[0] = 100;
  zs.fel = 0.7f;
  zs.q = 0.7f;
  zs.qinf = 0.15f;
  zs.etav = 0;
  zs.fv = 1;
  zs.qth = 0.7f;
  zs.dTi = 0;
  zs.CAE = 0.5f;
  zs.fli = 1;
  zs.a0 = 1;
  zs.tau0 = 15;
  zs.m = 0;
  zs.gamma0 = 10;
  zs.Fs4Var = flagFalse;
  zs.Fs4[1][9] = 1;
}

// A component whose U was entered, so that the recompute keeps it.
inline Component entered(float u, float b = 1, std::string name = "Aussenwand") {
  Component c = layered(u, b, std::move(name));
  c.Wahl = 2;
  return c;
}

// An opaque component that absorbs sun, against outside air.
inline Component absorber(float u, float fabs, float re, float b = 1) {
  Component c = entered(u, b, "Dach");
  c.Fabs = fabs;
  c.Re = re;
  c.Fs1 = c.Fs2 = c.Fs3 = 1;
  return c;
}

// A floor slab on the ground, 10 × 10 m (concrete, 12 cm PIR, then the soil), whose U the
// recompute derives by ISO 13370. Uses catalog codes 201, 308 and 900.
inline Component groundSlab(ProjectData& d, std::int16_t betam = 0, float famp = 1) {
  d.materials[201] = {"Stahlbeton", 2300, 2.3f, ""};
  d.materials[308] = {"PUR/PIR-Hartschaum", 35, 0.025f, ""};
  d.materials[900] = {"Erdreich", 2000, 2.0f, ""};
  Component c;
  c.Bauteilbez = "Boden gegen Erdreich";
  c.Wahl = 5;
  c.GroundType = 0;
  c.B = 1;
  c.Co[1][0] = 201;
  c.D[1] = 0.25f;
  c.Co[2][0] = 308;
  c.D[2] = 0.12f;
  c.Co[3][0] = 900;
  c.R[0][0] = 0.17f;
  c.R[layerMax + 1][0] = 0.04f;
  c.Lbo = 10;
  c.Bbo = 10;
  c.Peri = 40;
  c.Wall = 0.3f;
  c.Betam = betam;
  c.Famp = famp;
  return c;
}

// Zone z with floor area `ae` on one storey of height 2.5 m.
inline void floorArea(ProjectData& d, int z, float ae) {
  int r = 0;
  while (d.volumeRows[r].L != 0) ++r;
  d.volumeRows[r] = {"Geschoss", ae / 10, 10, 2.5f, 1, static_cast<std::int16_t>(z)};
  d.zones[z].AE = ae;
  d.zones[0].AE += ae;
  d.zones[z].Fv = 0.8f;
}

inline std::unique_ptr<ProgramState> balanceProject(int zones, int buffers) {
  auto state = emptyProject(zones, buffers);
  state->MonthDays = monthDays;
  ProjectData& d = state->data;
  bernLiebefeld(d.climate);
  mjStandard(d.standard);
  d.project.VolumValid = flagTrue;
  for (int z = 1; z <= zones; ++z) {
    d.zones[z].Nubez = "Zone " + std::to_string(z);
    housing(d.zoneStandards[z]);
  }
  return state;
}

// One zone of 100 m²: a south wall of 100 m² (U 0.2) with a window of 10 m² (U 1, g 0.5,
// glass fraction 0.7), so H = 30 W/K.
inline std::unique_ptr<ProgramState> oneZoneHouse() {
  auto state = balanceProject(1, 0);
  ProjectData& d = state->data;
  floorArea(d, 1, 100);
  d.components[1] = entered(0.2f);
  d.components[2] = glazing(1, 0.5f, 0.7f);
  d.components[2].Bauteilbez = "Fenster";
  d.envelopeRows[0] = row(4, 1, 10, 11, 1, 1, 10);
  d.envelopeRows[1] = row(4, 2, 5, 2);
  return state;
}

// Two zones (100 and 50 m²) and buffer zone 91 (a glazed staircase of 60 m³ belonging to zone
// 1). Zone 1 faces the buffer zone through a wall (component 3, b 0) with an absorbing surface
// and a door-sized window (component 4); the buffer zone has a glazed south front, an
// absorbing east wall and a roof to the outside.
inline std::unique_ptr<ProgramState> bufferHouse() {
  auto state = balanceProject(2, 1);
  ProjectData& d = state->data;
  floorArea(d, 1, 100);
  floorArea(d, 2, 50);
  BufferZone& bz = d.bufferZones[1];
  bz.Pubez = "Treppenhaus";
  bz.Nupu = 1;
  bz.V = 60;
  bz.nue = 0.5f;
  bz.niu = 0.2f;
  bz.Fvpu = 0.8f;

  d.components[1] = entered(0.2f);
  d.components[2] = glazing(1, 0.5f, 0.7f);
  d.components[2].Bauteilbez = "Fenster";
  d.components[3] = absorber(0.3f, 0.5f, 0.04f, 0);
  d.components[3].Bauteilbez = "Wand gegen Treppenhaus";
  d.components[4] = glazing(1.2f, 0.6f, 0.8f);
  d.components[4].B = 0;
  d.components[4].Bauteilbez = "Fenster gegen Treppenhaus";
  d.components[5] = glazing(1.1f, 0.6f, 0.85f);
  d.components[5].Bauteilbez = "Pfosten-Riegel-Verglasung";
  d.components[6] = absorber(0.25f, 0.6f, 0, 1);
  d.components[6].Bauteilbez = "Seitenwand Treppenhaus";
  d.components[7] = entered(0.2f, 1, "Dach Treppenhaus");

  int n = 0;
  const auto put = [&](const EnvelopeRow& r) { d.envelopeRows[n++] = r; };
  put(row(4, 1, 10, 11, 1, 1, 10));   // zone 1, south wall
  put(row(4, 2, 5, 2, 1, 1));         // zone 1, south window
  put(row(8, 3, 6, 5, 1, 1, 2, 91));  // zone 1, wall to the staircase
  put(row(8, 4, 1, 2, 1, 1, 0, 91));  // zone 1, window to the staircase
  put(row(6, 1, 10, 5, 1, 2, 4));     // zone 2, west wall
  put(row(6, 2, 2, 2, 1, 2));         // zone 2, west window
  put(row(4, 5, 6, 5, 1, 91));        // staircase, glazed front
  put(row(2, 6, 4, 5, 1, 91));        // staircase, east wall
  put(row(9, 7, 6, 4, 1, 91));        // staircase, roof
  return state;
}

// Layers from inside to outside: (material code, thickness in m).
inline void layers(Component& c, std::initializer_list<std::pair<std::int16_t, float>> list,
                   float rsi, float rse) {
  int n = 1;
  for (const auto& [code, thickness] : list) {
    c.Co[n][0] = code;
    c.D[n] = thickness;
    ++n;
  }
  c.R[0][0] = rsi;
  c.R[layerMax + 1][0] = rse;
}

// The insulation that gives a wall of plaster and 17.5 cm brick the U-value u.
inline float insulationFor(float u, double lambda = 0.035) {
  return static_cast<float>(lambda * (1 / u - 0.13 - 0.04 - 0.015 / 0.7 - 0.175 / 0.44));
}

// The largest project the program admits: the 901-row building of the envelope tests (7 zones,
// 7 buffer zones, every orientation, resized windows, ground, thermal bridges, unheated and heated
// neighbours) with components the recompute derives from layers, window data and the ground,
// zones measured from storeys, housing use in MJ, the Bern climate and six horizon profiles.
inline std::unique_ptr<ProgramState> largestProject() {
  auto state = fullBuilding(0);
  state->MonthDays = monthDays;
  ProjectData& d = state->data;
  bernLiebefeld(d.climate);
  mjStandard(d.standard);
  d.materials[11] = {"Innenputz", 1400, 0.7f, ""};
  d.materials[101] = {"Backstein", 1100, 0.44f, ""};
  d.materials[201] = {"Stahlbeton", 2300, 2.3f, ""};
  d.materials[301] = {"Mineralwolle", 30, 0.035f, ""};
  d.materials[307] = {"XPS", 35, 0.035f, ""};
  d.materials[308] = {"PUR/PIR-Hartschaum", 35, 0.025f, ""};
  d.materials[900] = {"Erdreich", 2000, 2.0f, ""};

  enum Kind { Wall, Window, Door, Glazing, Psi, Chi, Floor, EarthWall, Unheated, Neighbour };
  for (int i = 1; i <= componentMax; ++i) {
    Component& c = d.components[i];
    const int j = (i - 1) / 10;
    const float v = 0.01f * static_cast<float>(j);
    switch (static_cast<Kind>((i - 1) % 10)) {
      case Wall:
        c.Wahl = 0;
        c.Fs1 = c.Fs2 = c.Fs3 = 1;
        layers(c, {{11, 0.015f}, {101, 0.175f}, {301, insulationFor(0.17f + v)}}, 0.13f, 0.04f);
        break;
      case Floor:
        layers(c, {{201, 0.25f}, {308, 0.1f + v}, {900, 0}}, 0.17f, 0.04f);
        c.Peri = 2 * (c.Lbo + c.Bbo);
        c.Wall = 0.3f;
        c.Drand = 1;
        c.Dn = 0.1f;
        c.Rn = 2.5f;
        c.Famp = 1;
        break;
      case EarthWall:
        layers(c, {{201, 0.25f}, {307, 0.12f + v}, {900, 0}}, 0.13f, 0.04f);
        c.Zue = 2.5f;
        c.Famp = 1;
        break;
      case Unheated:
        c.Wahl = 0;
        layers(c, {{201, 0.25f}, {301, 0.1f + v}}, 0.13f, 0.13f);
        break;
      case Neighbour:
        c.Wahl = 0;
        layers(c, {{11, 0.015f}, {101, 0.15f}, {11, 0.015f}}, 0.13f, 0.13f);
        break;
      default:
        break;  // windows, doors, glazing and bridges are entered or computed from their data
    }
  }
  // A wall against earth takes its ground temperature from the floor of the same equivalent
  // thickness.
  MessageLines lines;
  for (int j = 0; j < 15; ++j) {
    const int floor = 1 + j * 10 + Floor;
    ComputeComponent(*state, floor, lines);
    d.components[1 + j * 10 + EarthWall].Deqb = d.components[floor].Deq;
  }

  // Each buffer zone is faced by a component of its own; the others face heated neighbours.
  const auto art = [](Kind kind, int j) { return static_cast<std::int16_t>(1 + j * 10 + kind); };
  for (int i = 0; i <= envelopeRowMax; ++i) {
    EnvelopeRow& r = d.envelopeRows[i];
    if ((r.Art - 1) % 10 != Neighbour) continue;
    r.Art = r.Tn >= 91 ? art(Neighbour, static_cast<int>(r.Tn) - 91) : art(Neighbour, 7 + i % 8);
  }

  // Two storeys per zone of 20 × 12 m, a staircase of 4 × 5 × 9 m per buffer zone.
  int n = 0;
  for (int z = 1; z <= zoneMax; ++z) {
    for (const char* storey : {"EG", "OG"}) {
      d.volumeRows[n++] = {storey, 20, 12, 2.7f, 1, static_cast<std::int16_t>(z)};
    }
    d.zones[z].Fv = 0.8f;
    housing(d.zoneStandards[z]);
    d.zoneStandards[z].CAE = 0.3f + 0.05f * static_cast<float>(z);
    d.zoneStandards[z].dTi = z % 2 ? 0.f : 1.f;
  }
  for (int b = 1; b <= bufferMax; ++b) {
    d.volumeRows[n++] = {"Treppenhaus", 4, 5, 9, 1, static_cast<std::int16_t>(bufferZoneBase + b)};
    BufferZone& bz = d.bufferZones[b];
    bz.Fvpu = 0.8f;
    bz.nue = 0.5f;
    bz.niu = 0.3f;
  }
  NcalcVolumes(*state, lines);

  d.project.nHorizons = horizonMax;
  for (int h = 1; h <= horizonMax; ++h) {
    HorizonProfile& p = d.horizons[h];
    p.Titel = "Horizont " + std::to_string(h);
    p.Ori = static_cast<std::int16_t>(h + 1);
    for (int a = 0; a < azimuthPoints; ++a) {
      p.DistHor[a] = 20.f + static_cast<float>(a % 30);
      p.Hhor[a] = 4.f + static_cast<float>(h);
      p.Alpha[a] = 10.f + static_cast<float>(h);
    }
    p.AlphaMean = 10.f + static_cast<float>(h);
  }
  return state;
}

}  // namespace orva::test
