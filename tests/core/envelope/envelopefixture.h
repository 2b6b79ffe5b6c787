// Components and envelope rows for the envelope tests and benchmark: small hand-made lists and
// a full 901-row building whose data warrant no message.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "envelope/orientation.h"
#include "model/messagelines.h"
#include "model/program.h"

namespace orva::test {

// Component presets with their stored fields set as a computed component would hold them.
inline Component layered(float u, float b = 1, std::string name = "Aussenwand") {
  Component c;
  c.Bauteilbez = std::move(name);
  c.Wahl = 0;
  c.U = u;
  c.B = b;
  c.Valid = flagTrue;
  return c;
}

// The window of the window-U example: 1.2 × 1.5 m opening, one pane 1.12 × 1.36 m, Ug 1.1,
// Uf 1.5, Psig 0.05 on 4.96 m, U = 1.2993.
inline Component window(float fs1 = 1, float fs2 = 1, float fs3 = 1) {
  Component c;
  c.Bauteilbez = "Fenster";
  c.Wahl = 1;
  c.B = 1;
  c.g = 0.5f;
  c.Bmau = 1.2f;
  c.Hmau = 1.5f;
  c.Bglas = 1.12f;
  c.Hglas = 1.36f;
  c.Anzglas = 1;
  c.Uglas = 1.1f;
  c.Urah = 1.5f;
  c.Psivrb = 0.05f;
  c.Lvrb = 4.96f;
  c.U = 1.2993f;
  c.Fa1 = 0.85f;
  c.Fs1 = fs1;
  c.Fs2 = fs2;
  c.Fs3 = fs3;
  c.Valid = flagTrue;
  return c;
}

// A window whose U was entered, with its glass fraction.
inline Component glazing(float u, float g, float fa1) {
  Component c = layered(u, 1, "Verglasung");
  c.Wahl = 2;
  c.g = g;
  c.Fa1 = fa1;
  c.Fs1 = c.Fs2 = c.Fs3 = 1;
  return c;
}

inline Component door(float u = 1.5f) {
  Component c = layered(u, 1, "Haustür");
  c.Wahl = 2;
  c.IsDoor = 1;
  return c;
}

inline Component psi(float u, float b = 1) {
  Component c = layered(u, b, "WB Fensteranschlag");
  c.Wahl = 3;
  return c;
}

inline Component chi(float u) {
  Component c = layered(u, 1, "Punkt Konsole");
  c.Wahl = 4;
  return c;
}

inline Component groundFloor(float u, float deq, float lbo = 10, float bbo = 8) {
  Component c = layered(u, 1, "Boden auf Erdreich");
  c.Wahl = 5;
  c.GroundType = 0;
  c.Deq = deq;
  c.Lbo = lbo;
  c.Bbo = bbo;
  return c;
}

inline Component groundWall(float u, float deqb) {
  Component c = layered(u, 1, "Wand gegen Erdreich");
  c.Wahl = 5;
  c.GroundType = 3;
  c.Deqb = deqb;
  return c;
}

// An opaque component that absorbs sun (Fabs with its external resistance Re).
inline Component absorbing(float u, float fabs = 0.6f, float re = 0.04f) {
  Component c = layered(u, 1, "Dach");
  c.Fabs = fabs;
  c.Re = re;
  return c;
}

inline EnvelopeRow row(int ori, int art, float lt, float bh, float anz = 1, int nu = 1,
                       float aab = 0, float tn = 0) {
  EnvelopeRow r;
  r.Ori = static_cast<std::int16_t>(ori);
  r.Art = static_cast<std::int16_t>(art);
  r.Lt = lt;
  r.Bh = bh;
  r.Anz = anz;
  r.Nu = static_cast<std::int16_t>(nu);
  r.Aab = aab;
  r.Tn = tn;
  return r;
}

inline std::unique_ptr<ProgramState> emptyProject(int zones = 1, int buffers = 0) {
  auto state = std::make_unique<ProgramState>();
  state->ProgramTag = "ORVA-S-55";
  state->data.project.ZoneCount = static_cast<std::int16_t>(zones);
  state->data.project.BufferCount = static_cast<std::int16_t>(buffers);
  return state;
}

// An empty project of some zones and buffer zones, filled by a test with components and rows.
struct EnvelopeProject {
  explicit EnvelopeProject(int zones = 1, int buffers = 0) : state(emptyProject(zones, buffers)) {}
  ProjectData& d() { return state->data; }
  Project& p() { return state->data.project; }
  EnvelopeRow& r(int i) { return state->data.envelopeRows[i]; }
  ThermalZone& zone(int z) { return state->data.zones[z]; }
  void components(std::initializer_list<Component> list) {
    int i = 1;
    for (const Component& c : list) state->data.components[i++] = c;
  }
  void rows(std::initializer_list<EnvelopeRow> list) {
    int i = 0;
    for (const EnvelopeRow& e : list) state->data.envelopeRows[i++] = e;
  }

  std::unique_ptr<ProgramState> state;
  MessageLines lines;
};

// A building that uses every capacity: 7 zones, 7 buffer zones, 150 components (15 of each of
// ten kinds) and 901 rows on every orientation code, with windows of their own and of other
// sizes, deductions, thermal bridges, ground, unheated and heated neighbours.
inline std::unique_ptr<ProgramState> fullBuilding(int rot22) {
  auto state = emptyProject(zoneMax, bufferMax);
  ProjectData& d = state->data;
  d.project.Rot22 = static_cast<std::int16_t>(rot22);
  for (int z = 1; z <= zoneMax; ++z) d.zones[z].Nubez = "Zone " + std::to_string(z);
  for (int p = 1; p <= bufferMax; ++p) {
    d.bufferZones[p].Pubez = "Puffer " + std::to_string(p);
    d.bufferZones[p].Nupu = static_cast<std::int16_t>(p);
  }
  // Kind of component i: (i - 1) % 10; the j-th of its kind is (i - 1) / 10.
  enum Kind { Wall, Window, Door, Glazing, Psi, Chi, Floor, EarthWall, Unheated, Neighbour };
  for (int i = 1; i <= componentMax; ++i) {
    const int j = (i - 1) / 10;
    const float v = 0.01f * static_cast<float>(j);
    Component& c = d.components[i];
    switch (static_cast<Kind>((i - 1) % 10)) {
      case Wall:
        c = absorbing(0.17f + v, 0.5f + v, 0.04f);
        break;
      case Window:
        c = window(j % 3 == 0 ? 25.f + j : 0.9f, j % 2 ? 30.f : 0.85f, 0.95f - v);
        c.Uglas = 0.6f + v;
        break;
      case Door:
        c = door(1.2f + v);
        break;
      case Glazing:
        c = glazing(1.0f + v, 0.45f, 0.7f);
        break;
      case Psi:
        c = psi(0.05f + v);
        break;
      case Chi:
        c = chi(0.2f + v);
        break;
      case Floor:
        c = groundFloor(0.3f + v, 4.f + static_cast<float>(j % 3));
        c.GroundType = static_cast<std::int16_t>(j % 3);
        break;
      case EarthWall:
        c = groundWall(0.35f + v, 4.1f + static_cast<float>(j % 3));
        break;
      case Unheated:
        c = layered(0.3f + v, j % 2 ? 0.7f : 0.5f,
                    j % 2 ? "Wand gegen Terrain" : "Decke gegen Keller");
        break;
      case Neighbour:
        c = layered(0.6f + v, 0, "Wand gegen Nachbar");
        break;
    }
  }
  const auto art = [](Kind kind, int j) { return 1 + (j % 15) * 10 + static_cast<int>(kind); };

  int n = 0;
  const auto put = [&](const EnvelopeRow& r) {
    if (n <= envelopeRowMax) d.envelopeRows[n++] = r;
  };
  for (int block = 0; n <= envelopeRowMax; ++block) {
    const int code = 1 + block % oriMax;
    const int zone = 1 + (block / oriMax) % zoneMax;
    const int buffer = 1 + block % bufferMax;
    const int j = block;
    if (code <= 8) {
      // A facade: two windows (one of another size), a door, their wall, the bridges, a wall
      // to ground, one to a heated neighbour and one to a buffer zone.
      const EnvelopeRow w1 = row(code, art(Window, j), 1.2f, 1.5f, 2, zone);
      const EnvelopeRow w2 = row(code, art(Window, j + 1), 1.6f, 1.5f, 1, zone);
      const EnvelopeRow dr = row(code, art(Door, j), 1.1f, 2.1f, 1, zone);
      put(w1);
      put(w2);
      put(dr);
      const float openings = 1.2f * 1.5f * 2 + 1.6f * 1.5f + 1.1f * 2.1f;
      put(row(code, art(Wall, j), 12, 2.8f, 1, zone, openings));
      put(row(code, art(Psi, j), 2 * 1.2f + 1.6f + 1.1f, 0, 1, zone));
      put(row(code, art(Chi, j), 0, 0, 4, zone));
      put(row(code, art(EarthWall, j), 12, 1.2f, 1, zone));
      put(row(code, art(Neighbour, j), 6, 2.8f, 1, zone, 0, 18));
      put(row(code, art(Neighbour, j + 1), 3, 2.8f, 1, zone, 0, 90.f + buffer));
      put(row(code, art(Unheated, j), 4, 2.8f, 1, zone));
      // The buffer zone's own envelope: glazing and a door towards outside.
      put(row(code, art(Glazing, j), 3, 2.5f, 1, 90 + buffer));
      put(row(code, art(Door, j + 1), 1, 2, 1, 90 + buffer));
    } else if (code == oriUp || code > oriDown) {
      // A flat or 45° roof with a roof window of its own size.
      put(row(code, art(Window, j), 1.2f, 1.5f, 1, zone));
      put(row(code, art(Wall, j), 10, 6, 1, zone, 1.8f));
      put(row(code, art(Psi, j), 5.4f, 0, 1, zone));
    } else {
      // Floors: on ground with the floor's own size, and above an unheated cellar.
      const Component& f = d.components[art(Floor, j)];
      put(row(code, art(Floor, j), f.Lbo, f.Bbo, 1, zone));
      put(row(code, art(Unheated, j), 6, 5, 1, zone));
      put(row(code, art(Neighbour, j), 4, 5, 1, zone, 0, 20));
    }
  }
  return state;
}

}  // namespace orva::test
