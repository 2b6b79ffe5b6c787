// Import of predecessor projects: rooms and their surfaces become one envelope row per
// orientation and component.
#include "files/predecessor.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "text/number.h"

namespace orva {

namespace {

struct Surface {
  std::int16_t ori = 0;
  std::int16_t art = 0;
  float r1 = 0, r2 = 0, r3 = 0, r4 = 0;  // two dimensions, count, area to subtract
};

constexpr int maxRooms = 5000;

// A sum as the row's single-precision field keeps it; one that does not fit is a bad value of the
// file, reported like any other read error.
float stored(double x) {
  if (!(std::fabs(x) <= FLT_MAX)) throw FileError{fileErrors::overflow};
  return static_cast<float>(x);
}

void skipValues(TextReader& in, int n) {
  for (int i = 0; i < n; ++i) in.skipValue();
}

std::vector<std::vector<Surface>> readRooms(TextReader& in) {
  in.skipLines(2);
  for (int i = 0; i < 1001; ++i) {
    if (in.readLine() == "===") break;
  }
  in.skipLines(3);
  skipValues(in, 2 + 9 * 8);
  const std::int16_t n = in.readInt();
  for (int i = 0; i < n; ++i) {
    in.readLine();
    skipValues(in, 3 * 8);
  }
  in.skipLines(2);
  std::vector<std::vector<Surface>> rooms;
  while (static_cast<int>(rooms.size()) < maxRooms && !in.atEnd()) {
    if (in.readInt() < 0) break;
    in.readLine();
    skipValues(in, 1 + 10 * 8);
    const std::int16_t count = in.readInt();
    std::vector<Surface>& surfaces = rooms.emplace_back();
    for (int s = 0; s <= count; ++s) {
      Surface surface;
      surface.ori = in.readInt();
      surface.art = in.readInt();
      surface.r1 = in.readReal();
      surface.r2 = in.readReal();
      surface.r3 = in.readReal();
      surface.r4 = in.readReal();
      skipValues(in, 2 + 8);
      surfaces.push_back(surface);
    }
  }
  return rooms;
}

bool hasSurfaces(const std::vector<std::vector<Surface>>& rooms, int l, int m) {
  for (const std::vector<Surface>& surfaces : rooms) {
    // Surface 0 of every room is read but carries nothing.
    for (std::size_t s = 1; s < surfaces.size(); ++s) {
      if (surfaces[s].ori == l && surfaces[s].art == m) return true;
    }
  }
  return false;
}

// False when the rows ran out before every surface found its row.
bool buildRows(ProjectData& d, const std::vector<std::vector<Surface>>& rooms) {
  int k = 0;
  EnvelopeRow& first = d.envelopeRows[0];
  first.Lt = first.Bh = first.Anz = first.Aab = 0;
  for (int l = 1; l <= 10; ++l) {
    for (int m = 1; m <= componentMax; ++m) {
      const Component& c = d.components[m];
      if (c.B <= 0 || !hasSurfaces(rooms, l, m)) continue;
      // Only a row that is needed and has no place is an overflow: 901 rows all fit.
      if (k > envelopeRowMax) return false;
      EnvelopeRow& row = d.envelopeRows[k++];
      for (const std::vector<Surface>& surfaces : rooms) {
        for (std::size_t s = 1; s < surfaces.size(); ++s) {
          const Surface& f = surfaces[s];
          if (f.ori != l || f.art != m) continue;
          row.Ori = static_cast<std::int16_t>(l);
          row.Art = static_cast<std::int16_t>(m);
          row.Aab = 0;
          // The sum is stored in the row first and rounded from there, as the single it became.
          switch (c.Wahl) {
            case 0:
            case 1:
            case 2:
            case 5:
              row.Lt = stored(double{row.Lt} + double{f.r1} * f.r2 * f.r3 - f.r4);
              row.Bh = 1;
              row.Anz = 1;
              break;
            case 3:
              row.Lt = stored(double{row.Lt} + double{f.r1} * f.r3);
              row.Bh = 0;
              row.Anz = 1;
              break;
            case 4:
              row.Lt = 0;
              row.Bh = 0;
              row.Anz = stored(double{row.Anz} + f.r3);
              break;
            default:
              break;
          }
          row.Lt = stored(RoundTo(row.Lt, 1));
        }
      }
    }
  }
  return true;
}

}  // namespace

void ReadPredecessorRest(TextReader& in, ProgramState& state, const std::string& path,
                         Asker& asker) {
  ProjectData& d = state.data;
  const Question surfacesWanted{
      state.text({"Oeffnen SOVIK", "Ouvrir SOVIK"}),
      {"Objekt- und Bauteildaten sind geöffnet.  Transmissionsflächen ebenfalls öffnen ?",
       "Les données de l'objet et des éléments sont ouverts. Ouvrir aussi surfaces de "
       "transmission?"},
      Buttons::YesNo,
      Answer::No,
      false};
  if (asker.ask(surfacesWanted) == Answer::Yes) {
    if (buildRows(d, readRooms(in))) {
      d.project.ZoneCount = 1;
    } else {
      asker.ask({state.ProgramTag,
                 {"Max. Zeilenzahl überschritten", "Max. Zeilenzahl überschritten"},
                 Buttons::Ok,
                 Answer::Ok,
                 false});
    }
  }
  for (int i = 1; i <= componentMax; ++i) {
    Component& c = d.components[i];
    if (c.g > 0 || ((c.Wahl == 0 || c.Wahl == 5) && c.R[0][0] == 0)) c.Valid = flagFalse;
    if (c.Wahl == 5 && c.U != 0) c.Famp = 1;
  }
  d.project.VolumValid = d.project.TransValid = d.project.Valid = flagFalse;
  state.app.StatusLine = state.text({"Datei  ", "Fichier  "}) + path +
                         state.text({"  geöffnet      ", "  ouvert      "}) + d.project.Obj[0];
}

}  // namespace orva
