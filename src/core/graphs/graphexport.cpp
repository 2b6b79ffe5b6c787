// Export texts of the graph kinds 7, 12, 14, 16, 18, 50 and 60.
#include "graphs/graphexport.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "envelope/orientation.h"
#include "text/evalinput.h"
#include "text/utf8.h"

namespace orva::graphs {

namespace {

// Every record, blank lines included, ends with a lone carriage return and no line feed.
constexpr char cr = '\r';

// Narrows the value to float before formatting, so the export shows the same precision as a float
// field; w is the field width and d the number of decimals.
std::string F(double x, int w, int d) {
  return FormatField(static_cast<float>(x), w, d);
}

// Rounded numbers of the title lines: half up, no blanks.
std::string halfUp(double x) {
  // Rounding is half up, toward positive infinity: 2.5 gives 3 and -2.5 gives -2.
  const double r = std::floor(x + 0.5);
  // Non-finite results and magnitudes above 1e15 print as "0", which keeps the cast to long long
  // within its range.
  if (!std::isfinite(r) || std::fabs(r) > 1e15) return "0";
  return std::to_string(static_cast<long long>(r));
}

// Collects the export text: each call writes one record of tab-separated fields.
class Lines {
 public:
  void line(std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& f : fields) {
      if (!first) text_ += '\t';
      text_ += f;
      first = false;
    }
    text_ += cr;
  }
  // Same as line, but for a field list built at run time; an empty vector writes just the carriage
  // return.
  void fields(const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i) text_ += '\t';
      text_ += fields[i];
    }
    text_ += cr;
  }
  void raw(const std::string& title) { text_ += title + cr; }
  void empty(int n) { text_.append(static_cast<std::size_t>(n), cr); }
  // Moves the text out, so the collector is meant to be read once, at the end of an export.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Clamping keeps the zone loops inside the zone arrays; a negative count yields no zone rows.
int zoneCount(const Project& p) {
  return std::clamp<int>(p.ZoneCount, 0, zoneMax);
}

// Index 0 of the zones and balances holds the figures of the whole building, and Qh[0] is its
// yearly value.
std::string buildingTitle(const ProgramState& s, const char* what, const std::string& date) {
  const ProjectData& d = s.data;
  return d.project.Obj[0] + what + "  AE=" + halfUp(d.zones[0].AE) +
         "m2  Qh=" + halfUp(d.balances[0].Qh[0]) + "MJ/m2  " + date;
}

// The utilisation export passes withAE false and leaves out the area.
std::string zoneTitle(const ProgramState& s, int z, bool withAE, const std::string& date) {
  const ProjectData& d = s.data;
  std::string t =
      d.project.Obj[0] + "  Nutzungszone " + std::to_string(z) + "  " + d.zones[z].Nubez;
  if (withAE) t += "  AE=" + halfUp(d.zones[z].AE) + "m2";
  return t + "  Qh=" + halfUp(d.balances[z].Qh[0]) + "MJ/m2  " + date;
}

void balanceRows(const ProgramState& s, Lines& out, const std::string& date) {
  const ProjectData& d = s.data;
  out.raw(buildingTitle(s, "  Jahresbilanz", date));
  out.line({"Nu", "Nutzungszone", "AE[m2]", "QT[MJ/m2]", "Qv[MJ/m2]", "Qi[MJ/m2]", "Qs[MJ/m2]",
            "etag", "Qh[MJ/m2]"});
  // Index 0 of each balance array is the yearly total, and that is the column this table shows.
  const auto row = [&](int z, const std::string& name) {
    const ZoneBalance& b = d.balances[z];
    out.line({std::to_string(z), name, F(d.zones[z].AE, 8, 1), F(b.QT[0], 7, 2), F(b.Qv[0], 7, 2),
              F(double{b.Qiel[0]} + b.Qip[0], 7, 2), F(b.Qs[0], 7, 2), F(b.etag[0], 7, 4),
              F(b.Qh[0], 7, 2)});
  };
  for (int z = 1; z <= zoneCount(d.project); ++z) row(z, d.zones[z].Nubez);
  // The building row (index 0, named after the object) follows the zone rows.
  row(0, d.project.Obj[0]);
}

void monthlyRows(const ProgramState& s, Lines& out, const std::string& date) {
  const ProjectData& d = s.data;
  for (int z = 1; z <= zoneCount(d.project); ++z) {
    out.raw(zoneTitle(s, z, true, date));
    out.line({"Monat", "QT[MJ/m2]", "Qv[MJ/m2]", "QiE[MJ/m2]", "Qip[MJ/m2]", "Qs[MJ/m2]", "etag",
              "Qug[MJ/m2]", "Qh[MJ/m2]"});
    const ZoneBalance& b = d.balances[z];
    // k runs 1..13 and k % 13 maps 13 to 0, so months 1..12 are written first and the yearly row 0
    // comes last.
    for (int k = 1; k <= 13; ++k) {
      const int m = k % 13;
      out.line({std::to_string(m), F(b.QT[m], 7, 2), F(b.Qv[m], 7, 2), F(b.Qiel[m], 7, 2),
                F(b.Qip[m], 7, 2), F(b.Qs[m], 7, 2), F(b.etag[m], 7, 4), F(b.Qug[m], 7, 2),
                F(b.Qh[m], 7, 2)});
    }
    out.empty(2);
  }
}

void bufferRows(const ProgramState& s, const WorkingArrays& a, Lines& out,
                const std::string& date) {
  const ProjectData& d = s.data;
  // Buffer zones keep their local index p here, but the title shows bufferZoneBase + p.
  for (int p = 1; p <= std::clamp<int>(d.project.BufferCount, 0, bufferMax); ++p) {
    const BufferZone& bz = d.bufferZones[p];
    out.raw(d.project.Obj[0] + "  Pufferzone " + std::to_string(bufferZoneBase + p) + "  " +
            bz.Pubez + "  " + date);
    out.line({"Monat", "Te [C]", "Tub[C]", "Tu[C]", "Qpus[MJ/m2]", "Qsres[MJ/m2]"});
    for (int m = 1; m <= 12; ++m) {
      // Tub comes from the working arrays, so this table reflects the last drawing of the graph.
      out.line({std::to_string(m), F(d.climate.Te[m], 5, 1), F(a.Tub[p][m], 5, 1),
                F(bz.Tu[m], 5, 1), F(bz.Qpus[m], 5, 1), F(bz.Qsres[m], 5, 1)});
    }
    out.empty(2);
  }
}

void utilisationRows(const ProgramState& s, Lines& out, const std::string& date) {
  const ProjectData& d = s.data;
  for (int z = 1; z <= zoneCount(d.project); ++z) {
    out.raw(zoneTitle(s, z, false, date));
    out.line({"M", "gamma", "tau[h]", "etag"});
    const ZoneBalance& b = d.balances[z];
    for (int m = 1; m <= 12; ++m) {
      out.line({std::to_string(m), F(b.gamma[m], 6, 3), F(b.tau[m], 6, 1), F(b.etag[m], 7, 4)});
    }
    out.empty(2);
  }
}

void facadeRows(const ProgramState& s, const WorkingArrays& a, Lines& out,
                const std::string& date) {
  out.raw(buildingTitle(s, "  Fassaden", date));
  out.line({"Ori", " ", "QT[MJ/m2]", "Qres[MJ/m2]"});
  // Rows 1..10 are the orientations, named according to Rot22, and row 11 is the thermal bridges.
  for (int k = 1; k <= 11; ++k) {
    const BiText name = k == 11 ? BiText{"Wärmebrücken", "Ponts thermiques"}
                                : OrientationName(k, s.data.project.Rot22);
    out.line({std::to_string(k), s.text(name), F(a.QTf[k], 6, 1), F(a.Qresf[k], 6, 1)});
  }
}

void componentRows(const ProgramState& s, Lines& out, const std::string& date) {
  out.raw(buildingTitle(s, "  Bauteile", date));
  out.line(
      {"Art", "Bez", "U", "b", "g(90°)", "A[m2]", "QT[MJ/m2]", "Qres[MJ/m2]", "Fsmin", "Fsmax"});
  for (int i = 1; i <= componentMax; ++i) {
    const Component& c = s.data.components[i];
    // Components with no transmission loss are left out of the table.
    if (c.QT == 0) continue;
    out.line({std::to_string(i), Utf8Mid(c.Bauteilbez, 0, 36), F(c.U, 7, 4), F(c.bEff, 7, 4),
              F(c.g, 7, 4), F(c.Asum, 8, 1), F(c.QT, 7, 2), F(c.QTnet, 6, 1)});
  }
}

void layerRows(const ProgramState& s, const WorkingArrays& a, Lines& out, const std::string& date) {
  const ProjectData& d = s.data;
  // An out-of-range material code is clamped into 0..materialMax, so the lookup stays inside the
  // table.
  const auto material = [&](int code) -> const Material& {
    return d.materials[std::clamp(code, 0, materialMax)];
  };
  for (int n = 1; n <= componentMax; ++n) {
    const Component& c = d.components[n];
    // Only valid components with Wahl 0 or 5 are exported; Wahl 5 adds the Uo and B' fields.
    if (!((c.Wahl == 0 || c.Wahl == 5) && c.Valid == flagTrue)) continue;
    out.raw(d.project.Obj[0] + "   Bauteil " + std::to_string(n) + "   " +
            Utf8Mid(c.Bauteilbez, 0, 36) + "   " + date);
    std::vector<std::string> first{"U[W/m2K]=", F(c.U, 6, 3)};
    if (c.Wahl == 5) {
      first.insert(first.end(), {"Uo[W/m2K]=", F(c.Uo, 6, 3), ""});
      if (c.Peri > 0) {
        // B' = 2·Lbo·Bbo/Peri; for example Lbo 10, Bbo 8 and Peri 36 give 160/36 = 4.44 m.
        first.insert(first.end(), {"B'[m]=", F(2.0 * c.Lbo * c.Bbo / c.Peri, 8, 2)});
      } else {
        // With no perimeter, an empty field replaces B' and the row keeps its width.
        first.emplace_back();
      }
    }
    out.fields(first);
    // A positive Fa1 means two sections: section 1 has share Fa1 and section 2 the rest, so Fa1
    // 0.15 gives Anteil2 0.850.
    const bool two = c.Fa1 > 0;
    std::vector<std::string> area{"A[m2]=", F(c.Asum, 8, 1)};
    if (two) {
      area.insert(area.end(),
                  {"", "Anteil1=", F(c.Fa1, 6, 3), "", "", "Anteil2=", F(1 - c.Fa1, 6, 3)});
    }
    out.fields(area);
    out.line({"Schicht", "d[m]", "x[m]", "Code1", "Baustoff1", "rho1[kg/m3]", "fR1", "Code2",
              "Baustoff2", "rho2[kg/m3]", "fR2"});
    const int layers = std::clamp<int>(c.LayerCount, 0, layerMax);
    // Row 0 is the inner surface and carries only its fR values; rows 1..layers are the layers.
    for (int i = 0; i <= layers; ++i) {
      const auto section = [&](int sct) -> std::vector<std::string> {
        // Three blank fields stand in for code, material and density, which keeps the fR column
        // aligned.
        if (i == 0) return {"", "", "", F(a.fR[n][0][sct], 6, 3)};
        const Material& m = material(c.Co[i][sct]);
        return {F(c.Co[i][sct], 3, 0), m.Name, F(m.Rho, 5, 0), F(a.fR[n][i][sct], 6, 3)};
      };
      // Row 0 has no thickness, and its x is the zero depth of the inner face.
      std::vector<std::string> row{std::to_string(i), i == 0 ? "" : F(c.D[i], 6, 3),
                                   F(a.x[n][i], 6, 3)};
      for (const std::string& f : section(0)) row.push_back(f);
      if (two) {
        for (const std::string& f : section(1)) row.push_back(f);
      }
      out.fields(row);
    }
    out.empty(2);
  }
}

}  // namespace

bool HasGraphExport(int code) {
  // Every graph kind except the project-and-limit graph (code 6) has an export.
  return IsGraphKind(code) && code != kind::projectAndLimit;
}

std::string GraphExportText(const ProgramState& state, int code, const WorkingArrays& arrays,
                            const Date& today) {
  // The export writes the date as d.m.yyyy, unlike the padded form on the graphs.
  const std::string date = ExportDateText(today);
  Lines out;
  switch (code) {
    case kind::balance:
      balanceRows(state, out, date);
      break;
    case kind::monthly:
      monthlyRows(state, out, date);
      break;
    case kind::monthlyBuffer:
      bufferRows(state, arrays, out, date);
      break;
    case kind::utilisation:
      utilisationRows(state, out, date);
      break;
    case kind::facades:
      facadeRows(state, arrays, out, date);
      break;
    case kind::components:
      componentRows(state, out, date);
      break;
    case kind::layers:
      layerRows(state, arrays, out, date);
      break;
    // An unknown code produces an empty text.
    default:
      break;
  }
  return out.take();
}

}  // namespace orva::graphs
