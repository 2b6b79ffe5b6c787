// The graphs of the graph window: the balance graphs of one zone (codes 6, 7, 12, 14, 16), the
// comparisons of facades and components (18, 50) and the layers of a component (60).
#include "graphs/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "envelope/orientation.h"
#include "model/arith.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva::graphs {

namespace {

// Values are narrowed to float before formatting, so a number is printed as the float the data
// would hold.
std::string F(double x, int w, int d) {
  return FormatField(static_cast<float>(x), w, d);
}
std::string plain(double x) {
  return PlainNumberText(static_cast<float>(x));
}
// Whole numbers of the drawings round halves to the even neighbour.
double whole(double x) {
  return std::nearbyint(x);
}
// A NaN would pass through std::max and std::min unchanged, because both comparisons are false; it
// is sent to the low end instead.
double clampTo(double v, double lo, double hi) {
  if (std::isnan(v)) return lo;
  return std::min(std::max(v, lo), hi);
}

// Months stand 480 twips apart: month 1 at 2640, month 12 at 7920. A 240-wide bar for month 12
// ends at 8160, inside the grid lines that reach 8280.
int monthColumn(int m) {
  return 2160 + 480 * m;
}

// Common reading of the project for one drawing.
struct Ctx {
  const ProgramState& state;
  const ProjectData& d;
  const Project& p;
  Surface& s;
  std::string date;
  const std::string& t(const BiText& b) const { return state.text(b); }
  // Energies are divided by this before they are shown; code 7 and code 12 treat any value other
  // than 1 as kWh.
  double uf() const { return p.UnitFactor; }
  const std::string& unit() const { return p.UnitLabel; }
  const std::string& object() const { return p.Obj[0]; }
};

// Object name, AE, Qh and date at the given height; the zone line below for the zone graphs.
void header(const Ctx& c, int z, double y, bool withAE) {
  const ZoneBalance& zb = c.d.balances[z];
  c.s.text(1080, y, c.object());
  if (withAE) c.s.text(5760, y, "AE=" + plain(whole(c.d.zones[z].AE)) + "m2");
  // An ArithmeticError raised by these helpers while drawing is caught in DrawGraph and becomes
  // the outcome's failure.
  c.s.text(7320, y, "Qh=" + plain(RoundTo(Div(zb.QhStd, c.uf()), 1)) + c.unit());
  c.s.text(9240, y, c.date);
}

void zoneLine(const Ctx& c, int z) {
  c.s.text(1080, 720,
           c.t({"Nutzungszone", "Zone thermique"}) + plain(z) + "      " + c.d.zones[z].Nubez);
}

// Code 6.
void drawProjectAndLimit(const Ctx& c, int z) {
  Surface& s = c.s;
  header(c, z, 360, true);
  zoneLine(c, z);
  s.text(1080, 1080,
         c.t({"Anforderungen gemäss:  ", "Exigences d'après:  "}) + c.d.standard.CategoryName[0] +
             c.t({"     Abweichungen:  ", "     Dérogations:  "}) +
             (c.p.Deviations ? c.t({"vorhanden", "existants"}) : c.t({"keine", "aucune"})));
  const double renovationFli = c.d.standard.Const[3];
  struct Reference {
    double neu = 0, umbau = 0, ziel = 0;
  };
  std::array<Reference, zoneMax + 1> ref{};
  // A zone whose fli is exactly 1 holds the new-building limit in Qhli; any other holds the
  // renovation limit. With Qhli 120 and a factor of 1.5 that gives neu 80, umbau 120 and ziel 48.
  for (int i = 1; i <= c.p.ZoneCount && i <= zoneMax; ++i) {
    const double qhli = c.d.balances[i].Qhli;
    if (c.d.zoneStandards[i].fli == 1.0f) {
      ref[i].neu = qhli;
      ref[i].umbau = qhli * renovationFli;
    } else {
      ref[i].umbau = qhli;
      ref[i].neu = Div(qhli, renovationFli);
    }
    ref[i].ziel = 0.6 * ref[i].neu;
  }
  s.filledBox(5160, 5880 - 4080, 5170, 5880);
  for (int k = 0; k <= 8; ++k) s.line(5100, 5880 - 480 * k, 5220, 5880 - 480 * k);
  s.text(4560, 1560, c.unit());
  s.text(1440, 5760, c.t({"Null Heizwärme", "Chaleur de chauffage zéro"}));
  s.text(4560, 5760, F(0, 5, 0));
  s.text(1440, 4320, c.t({"Zielwert (Neubau)", "Valeur cible (bâtiment neuf)"}));
  s.text(1440, 3360, c.t({"Grenzwert (Neubau)", "Valeur-limite (bâtiment neuf)"}));
  s.text(3960, 4320, "Qh,ta =");
  s.text(4560, 4320, F(ref[z].ziel, 5, 1));
  s.text(3960, 3360, "Qh,li =");
  s.text(4560, 3360, F(ref[z].neu, 5, 1));
  if (c.d.zoneStandards[z].fli > 1) {
    // The tick marks the renovation limit's own height; its texts sit 120 above, as the others.
    const double line = clampTo(5880 - 2400 * renovationFli, 5880 - 4080, 5880);
    s.text(1440, line - 120, c.t({"Grenzwert (Umbau)", "Valeur-limite (transformation)"}));
    s.text(3960, line - 120, "Qh,li =");
    s.text(4560, line - 120, F(ref[z].umbau, 5, 1));
    s.line(5100, line, 5220, line, red);
  }
  // A zero limit would leave the marker without a scale, so no marker is drawn. A value equal to
  // the limit lands at 3480, on the limit tick.
  if (ref[z].neu > 0) {
    const double value = Div(c.d.balances[z].QhStd, c.uf());
    // A project far above its limit points at the top of the axis; the text gives the value.
    const double y = clampTo(5880 - 2400 * value / ref[z].neu, 5880 - 4080, 5880);
    // The marker is a fan of 25 lines from (5220, y) to x 5430, spreading from y − 120 to y + 120.
    for (int k = 0; k <= 24; ++k) s.line(5220, y, 5430, y - 120 + 10 * k);
    s.text(5640, y - 120,
           "Qh =" + F(value, 6, 1) + c.t({"     Projektwert", "     Valeur du projet"}));
  }
}

// A band of the flow picture that ends in an arrowhead pointing right.
void arrowRight(Surface& s, double x1, double x2, double tip, double yTop, double yBottom) {
  s.line(x1, yTop, x2, yTop);
  s.line(x1, yBottom, x2, yBottom);
  const double mid = (yTop + yBottom) / 2;
  s.line(x2, yTop, tip, mid);
  s.line(x2, yBottom, tip, mid);
}

// Code 7.
void drawBalance(const Ctx& c, int z) {
  Surface& s = c.s;
  header(c, z, 360, true);
  zoneLine(c, z);
  const ZoneBalance& b = c.d.balances[z];
  // Index 0 is the entry that code 12 prints in its "a" column.
  const double QT = b.QT[0], Qv = b.Qv[0], Qs = b.Qs[0];
  const double Qg = b.Qg[0], Qug = b.Qug[0], Qh = b.Qh[0];
  const double lossPart = QT + Qv > 0 ? 1920 / (QT + Qv) : 0;
  const double gainPart = 2 * Qg - Qug > 0 ? 2760 / (2 * Qg - Qug) : 0;
  const double sc = std::max(0.0, std::min(lossPart, gainPart));
  // The scale keeps consistent values inside the picture; these keep any others inside too.
  const auto ys = [](double y) { return clampTo(y, 600, 7800); };
  const auto xs = [](double x) { return clampTo(x, 300, surfaceWidth - 300); };

  s.filledBox(3840, 3000, 6840, 5400, {240, 240, 240});
  s.box(3840, 3000, 6840, 5400);
  // Qv hangs down from 3240 and QT rises from 5160; they meet when QT + Qv takes the full 1920.
  arrowRight(s, 6840, 7920, 8160, 3240, ys(3240 + Qv * sc));
  arrowRight(s, 6840, 7920, 8160, ys(5160 - QT * sc), 5160);
  s.text(7080, 3240, "Qv=" + plain(RoundTo(Div(Qv, c.uf()), 1)));
  s.text(7080, 4920, "QT=" + plain(RoundTo(Div(QT, c.uf()), 1)));

  // Gains come down into the box, each closed at its top by a notch pointing down.
  const auto gainBand = [&s](double x1, double x2) {
    s.line(x1, 1680, x1, 3000);
    s.line(x2, 1680, x2, 3000);
    s.line(x1, 1680, (x1 + x2) / 2, 1920);
    s.line(x2, 1680, (x1 + x2) / 2, 1920);
  };
  // The Qs band starts at 3960, and the Qi band continues it up to Qg. The Qi label stands 180
  // left of the gains' right edge.
  gainBand(3960, xs(3960 + Qs * sc));
  gainBand(xs(3960 + Qs * sc), xs(3960 + Qg * sc));
  s.text(3960, 2640, " Qs");
  s.text(xs(3780 + Qg * sc), 2640, "Qi");
  // The unused gains leave upward at the right edge, 6720, with a width of (Qg − Qug) × scale and
  // a notch pointing up.
  const double unusedLeft = xs(6720 - (Qg - Qug) * sc);
  s.line(unusedLeft, 3000, unusedLeft, 1920);
  s.line(6720, 3000, 6720, 1920);
  s.line(unusedLeft, 1920, (unusedLeft + 6720) / 2, 1680);
  s.line(6720, 1920, (unusedLeft + 6720) / 2, 1680);

  // The heat band enters the box from the left with its height Qh × scale above 5160; its
  // arrowhead points right to 2760.
  const double hTop = ys(5160 - Qh * sc);
  s.line(2520, hTop, 3840, hTop);
  s.line(2520, 5160, 3840, 5160);
  s.line(2520, hTop, 2760, (hTop + 5160) / 2);
  s.line(2520, 5160, 2760, (hTop + 5160) / 2);
  s.text(2760, 4920, "Qh,eff=" + plain(RoundTo(Div(Qh, c.uf()), 1)));

  // The reference bar shows 50 kWh as 180 MJ (50 × 3.6) and is capped at surfaceWidth − 1500. With
  // a scale of 2, 100 MJ draws a bar 200 twips long.
  const bool kwh = c.uf() != 1;
  s.text(1080, 1560, kwh ? "50 kWh/m2" : "100 MJ/m2");
  const double length = std::min((kwh ? 50 * 3.6 : 100) * sc, surfaceWidth - 1500);
  s.line(1080, 1860, 1080 + length, 1860);
  s.line(1080, 1800, 1080, 1920);
  s.line(1080 + length, 1800, 1080 + length, 1920);

  if (c.state.french()) {
    s.text(3960, 1200, "Apports");
    s.text(6240, 1200, "Apports");
    s.text(6120, 1380, "non utilisés");
    s.text(2520, 5400, "Chaleur chauffage");
    s.text(4680, 5400, " Volume chauffé");
    s.text(7080, 5400, "Déperditions");
  } else {
    s.text(3960, 1200, "Gewinne");
    s.text(6000, 1200, "nicht genutzte");
    s.text(6240, 1380, "Gewinne");
    s.text(2640, 5400, "Heizwärme");
    s.text(4680, 5400, "beheiztes Volumen");
    s.text(7080, 5400, "Wärmeverluste");
  }
}

// Code 12.
void drawMonthly(const Ctx& c, int z) {
  Surface& s = c.s;
  header(c, z, 360, true);
  zoneLine(c, z);
  const std::string unit = "[" + c.unit() + "]";
  s.box(3720, 1020, 3960, 1380);
  s.filledBox(3720, 1140, 3960, 1380);
  s.text(4080, 960, c.t({"genutzte Gewinne Qug ", "Apports utiles Qug "}) + unit);
  s.text(4080, 1200, c.t({"Heizwärmebedarf Qh,eff ", "Besoins chaleur chauffage Qh,eff "}) + unit);

  double januaryLoss = 0;
  for (int i = 1; i <= c.p.ZoneCount && i <= zoneMax; ++i) {
    januaryLoss = std::max(januaryLoss, double{c.d.balances[i].QT[1]} + c.d.balances[i].Qv[1]);
  }
  const bool fine = januaryLoss < 60;
  const double scale = fine ? 48 : 24;  // twips per MJ/m²
  const double zero = 4800;
  const bool kwh = c.uf() != 1;
  const int lines = kwh ? 8 : 6;
  // With kWh the grid step is 345.6 twips. At 48 per MJ that is 7.2 MJ = 2 kWh, and at 24 it is
  // 14.4 MJ = 4 kWh, which matches the labels below.
  const double step = kwh ? 480 * 0.72 : 480;
  for (int k = 0; k < lines; ++k) {
    const double y = zero - step * k;
    s.line(2520, y, 8280, y);
    const std::string label =
        kwh ? F((fine ? 2 : 4) * k, 2, 0) : (fine ? F(10 * k, 2, 0) : F(20 * k, 3, 0));
    s.text(2040, y - 90, label);
  }
  // Bars stop below the legend whatever the values.
  const double top = 1500;
  const ZoneBalance& b = c.d.balances[z];
  for (int m = 1; m <= 12; ++m) {
    const double x = monthColumn(m);
    // Heat is a filled bar and losses an outlined one in the same column. The clamp holds negative
    // values at the zero line and large ones at 1500.
    s.filledBox(x, zero, x + 240, clampTo(zero - b.Qh[m] * scale, top, zero));
    s.box(x, zero, x + 240, clampTo(zero - (double{b.QT[m]} + b.Qv[m]) * scale, top, zero));
  }
  // The Qi row adds two monthly arrays; the other rows leave the second one null.
  struct Row {
    double y;
    std::string label;
    const Monthly* a;
    const Monthly* b;
  };
  const Row rows[] = {{5220, "QT " + unit, &b.QT, nullptr},
                      {5400, "Qv " + unit, &b.Qv, nullptr},
                      {5700, "Qi  " + unit, &b.Qiel, &b.Qip},
                      {5880, "Qs " + unit, &b.Qs, nullptr},
                      {6360, "Qh,eff" + unit, &b.Qh, nullptr}};
  for (int m = 1; m <= 12; ++m) s.text(monthColumn(m), 4920, F(m, 2, 0));
  s.text(8520, 4920, "   a");
  for (const Row& r : rows) {
    s.text(1080, r.y, r.label);
    // Entry 0 goes to the "a" column at 8520. Months sit 120 left of their bars to leave room for
    // the five-wide field.
    for (int m = 0; m <= 12; ++m) {
      const double v = Div(double{(*r.a)[m]} + (r.b ? double{(*r.b)[m]} : 0.0), c.uf());
      if (m == 0) {
        s.text(8520, r.y, F(v, 6, 1));
      } else {
        s.text(monthColumn(m) - 120, r.y, F(v, 5, 1));
      }
    }
  }
  s.text(1080, 6060, "etag");
  // etag is printed with two decimals and is not divided by the unit factor.
  for (int m = 1; m <= 12; ++m) s.text(monthColumn(m) - 120, 6060, F(b.etag[m], 5, 2));
  s.text(8520, 6060, F(b.etag[0], 6, 2));
}

// Buffer temperatures by the reduction factor, for every buffer zone and month.
void fillTub(const Ctx& c, WorkingArrays& a) {
  for (int q = 1; q <= bufferMax; ++q) {
    const BufferZone& bz = c.d.bufferZones[q];
    const int n = bz.Nupu >= 1 && bz.Nupu <= zoneMax ? bz.Nupu : 0;
    const double ti = n ? c.d.zoneStandards[n].Ti : 0.0;
    a.Tub[q] = {};
    if (q > c.p.BufferCount) continue;
    for (int m = 1; m <= 12; ++m) {
      a.Tub[q][m] = Single(ti - bz.b * (ti - c.d.climate.Te[m]));
    }
  }
}

// Code 14.
void drawMonthlyBuffer(const Ctx& c, int pIndex, WorkingArrays& a, GraphOutcome& out) {
  Surface& s = c.s;
  fillTub(c, a);
  const bool any = c.p.BufferCount > 0;
  if (!any) {
    out.message = {" keine Pufferzone", " aucune zone tampon"};
    out.disablePrint = true;
  }
  const BufferZone& bz = c.d.bufferZones[pIndex];
  const int n = bz.Nupu >= 1 && bz.Nupu <= zoneMax ? bz.Nupu : 0;
  s.text(1080, 360, c.object());
  s.text(5760, 360, "V=" + plain(whole(bz.V)) + "m3");
  s.text(7320, 360, "b=" + plain(RoundTo(bz.b, 2)));
  s.text(9240, 360, c.date);
  s.text(1080, 720,
         c.t({"Pufferzone", "Zone tampon"}) + plain(bufferZoneBase + pIndex) + "      " + bz.Pubez);
  s.text(1080, 960,
         c.t({"Zugehörige Nuzone", "Zone thermique attribuée"}) + plain(n) + "      " +
             c.d.zones[n].Nubez);
  s.text(5760, 960, "nue=" + plain(RoundTo(bz.nue, 2)) + "/h");
  s.text(7320, 960, "niu=" + plain(bz.niu) + "/h");

  // 0 °C lies at 4200 and each degree is 96 twips. The grid runs every 480 = 5 °C, from −5 at 4680
  // to 20 at 2280, and values are clamped to 1200..4760.
  const auto y = [](double t) { return clampTo(4200 - 96 * t, 1200, 4760); };
  for (int k = -1; k <= 4; ++k) {
    const double yl = 4200 - 480 * k;
    s.line(2520, yl, 8280, yl);
    s.text(2040, yl - 90, F(5 * k, 2, 0));
  }
  const double ti = n ? c.d.zoneStandards[n].Ti : 0.0;
  for (int m = 1; m <= 12; ++m) {
    const double x = monthColumn(m);
    s.text(x, 4800, F(m, 2, 0));
    // Ti is a red line and Te a green one. The bars rise from 4680, the −5 line: Tub on the left
    // half and Tu in blue on the right.
    s.line(x, y(ti), x + 240, y(ti), red);
    if (any) {
      s.filledBox(x, 4680, x + 120, y(a.Tub[pIndex][m]));
      s.filledBox(x + 120, 4680, x + 240, y(bz.Tu[m]), blue);
    }
    s.line(x, y(c.d.climate.Te[m]), x + 240, y(c.d.climate.Te[m]), green);
  }
  s.text(1400, 5400, "Te  [°C]");
  s.line(1080, 5520, 1320, 5520, green);
  for (int m = 1; m <= 12; ++m) s.text(monthColumn(m) - 120, 5400, F(c.d.climate.Te[m], 5, 1));
  if (any) {
    s.text(1400, 5640, "Tub[°C]");
    s.filledBox(1080, 5640, 1200, 5820);
    s.text(1400, 5880, "Tu  [°C]");
    s.filledBox(1200, 5880, 1320, 6060, blue);
    for (int m = 1; m <= 12; ++m) {
      s.text(monthColumn(m) - 120, 5640, F(a.Tub[pIndex][m], 5, 1));
      s.text(monthColumn(m) - 120, 5880, F(bz.Tu[m], 5, 1));
    }
  }
}

void cross(Surface& s, double x, double y) {
  s.line(x - 60, y, x + 60, y, red);
  s.line(x, y - 60, x, y + 60, red);
}

// Code 16.
void drawUtilisation(const Ctx& c, int z) {
  Surface& s = c.s;
  header(c, z, 360, false);
  zoneLine(c, z);
  const ZoneStandard& zs = c.d.zoneStandards[z];
  cross(s, 5400, 1440);
  s.text(5520, 1320,
         "eta g  ( a0 = " + NumberText(zs.a0) + ",  tau0 = " + NumberText(zs.tau0) + " h" +
             ",  m = " + NumberText(zs.m) + ",  gamma0 = " + NumberText(zs.gamma0));
  const double x0 = 1800, y0 = 4920;
  for (int k = 0; k <= 5; ++k) {
    s.line(x0, y0 - 600 * k, 10800, y0 - 600 * k);
    s.text(1200, y0 - 600 * k - 90, F(k / 5.0, 3, 1));
    s.line(x0 + 1800 * k, y0, x0 + 1800 * k, y0 - 3000);
    s.text(x0 + 1800 * k - 90, 5040, plain(k));
  }
  s.text(840, 2130, "eta g");
  s.text(9480, 5160, "gamma");
  const auto dot = [&](double gamma, double etag) {
    const double x = x0 + 1800 * gamma, y = y0 - 3000 * etag;
    s.line(x, y, x + 14, y);
  };
  // 1/g is sampled for g from 1 to 5. The two quotient curves are sampled at 0.03 steps up to
  // 4.98, a grid that never hits g = 1 exactly.
  for (int i = 0; i <= 400; ++i) {
    const double g = 1 + 0.01 * i;
    dot(g, 1 / g);
  }
  for (int k = 1; k <= 166; ++k) {
    const double g = 0.03 * k;
    dot(g, (1 - std::pow(g, 2.6)) / (1 - std::pow(g, 3.6)));
    dot(g, (1 - std::pow(g, 1.1429)) / (1 - std::pow(g, 2.1429)));
  }
  s.text(5520, 1920, "tau >>");
  // Each leader line starts on its curve at gamma 1.5 (x 4500). For example, 1/1.5 gives y 4920 −
  // 2000 ≈ 2919.
  s.line(4500, 2919, 5400, 2040);
  s.text(5520, 2100, "tau = 24 h (a0=1, tau0=15h, m=0, gamma0>5)");
  s.line(4500, 3222, 5400, 2220);
  s.text(5520, 2280, "tau = 24 h (a0=0.8, tau0=70h, m=0, gamma0>5)");
  s.line(4500, 3642, 5400, 2400);

  const ZoneBalance& b = c.d.balances[z];
  // Each month is marked by a cross at its gamma and eta g. Labels of months 7 to 12 stand 180
  // higher than those of months 1 to 6.
  for (int m = 1; m <= 12; ++m) {
    const double x = x0 + 1800 * b.gamma[m], y = y0 - 3000 * b.etag[m];
    // A month far beyond the axes stays in the table only.
    if (x < 0 || x > surfaceWidth - 240 || y < 0 || y > surfaceHeight) continue;
    cross(s, x, y);
    NormalWeight normal(s);
    s.text(x, m >= 7 ? y - 180 : y, plain(m));
  }
  s.text(1080, 5760, "mo");
  s.text(1080, 6000, "gamma");
  s.text(1080, 6240, "tau  [h]");
  s.text(1080, 6480, "eta g");
  for (int m = 1; m <= 12; ++m) {
    s.text(2160 + 600 * m, 5760, F(m, 2, 0));
    s.text(2040 + 600 * m, 6000, F(b.gamma[m], 6, 3));
    s.text(2040 + 600 * m, 6240, F(b.tau[m], 5, 0));
    s.text(2040 + 600 * m, 6480, F(b.etag[m], 6, 3));
  }
}

// The left edge of the row bands of code 50: no bar of the comparisons reaches further left.
constexpr double comparisonLeftEdge = 300;

// The base is 96 below 45, 48 below 90 and 24 otherwise; it is then zoomed and rounded. A largest
// value of 60 at zoom 1.5 gives 72.
double comparisonScale(double largest, double zoom) {
  const double base = largest < 45 ? 96 : largest < 90 ? 48 : 24;
  return whole(base * zoom);
}

// Building header of the comparisons: no zone line.
void buildingHeader(const Ctx& c, double y) {
  header(c, 0, y, true);
}

// Code 18.
void drawFacades(const Ctx& c, const GraphView& v, WorkingArrays& a) {
  Surface& s = c.s;
  // The columns move with the square root of the zoom while the bars grow with the zoom itself. At
  // zoom 4 the QT column stands 9600 right of 3960.
  const double z = v.Zoom, r = std::sqrt(v.Zoom);
  a.QTf = {};
  a.Qresf = {};
  for (int k = 1; k <= 10; ++k) {
    a.QTf[k] = c.p.QTori[k];
    a.Qresf[k] = c.p.QTnetOri[k];
  }
  for (int k = 11; k <= 18; ++k) {
    a.QTf[9] = Single(double{a.QTf[9]} + c.p.QTori[k]);
    a.Qresf[9] = Single(double{a.Qresf[9]} + c.p.QTnetOri[k]);
  }
  a.QTf[11] = c.p.QTwb;
  a.Qresf[11] = c.p.QTwb;

  buildingHeader(c, 360);
  s.text(1080, 720,
         c.t({"Transmissions- und resultierender Verlust der Fassaden",
              "Perte par transmission et perte résultante des façades"}));
  s.box(3960, 1380, 4440, 1440);
  s.filledBox(3960, 1440, 4320, 1500);
  {
    NormalWeight normal(s);
    s.text(4560, 1260, "QT= sum QT,mo  [" + c.unit() + "]");
    s.text(4560, 1440, "Qres= sum (QT,mo - etag,mo*Qs,mo)  [" + c.unit() + "]");
  }
  s.text(3960 + 4800 * r, 1440, "QT");
  s.text(3960 + 5400 * r, 1440, "Qres");
  s.line(3960, 1200, 3960, 6240);
  double largest = 0;
  for (int k = 1; k <= 11; ++k) largest = std::max(largest, double{a.QTf[k]});
  const double scale = comparisonScale(largest, z);
  // Bars end before the value columns. A negative resulting loss keeps its scale to the left,
  // across the names if it must: a shortened bar would show a gain smaller than it is.
  const double right = 3960 + 4800 * r - 120, left = comparisonLeftEdge;
  for (int k = 1; k <= 11; ++k) {
    const double y = 1920 + 360 * k;
    s.text(1080, y, k == 11 ? " -" : plain(k));
    if (a.QTf[k] == 0) continue;
    const BiText name =
        k == 11 ? BiText{"Wärmebrücken", "Ponts thermiques"} : OrientationName(k, c.p.Rot22);
    s.text(1560, y, c.t(name));
    s.text(3960 + 4800 * r, y, F(Div(a.QTf[k], c.uf()), 5, 1));
    s.text(3960 + 5400 * r, y, F(Div(a.Qresf[k], c.uf()), 5, 1));
    s.box(3960, y, clampTo(3960 + a.QTf[k] * scale, left, right), y + 60);
    s.filledBox(3960, y + 60, clampTo(3960 + a.Qresf[k] * scale, left, right), y + 120);
  }
}

// This is compared against the rows that fit on a page to decide whether the Next button is shown.
int componentKindsUsed(const Project& p) {
  return p.nAreaComp + p.nPsiComp + p.nChiComp;
}

int rowsPerPage(const GraphView& v) {
  // Row height is rounded first. A height of 9000 at zoom 1 gives 6780 / 240 = 28.25, so 28 rows.
  return static_cast<int>(whole((v.height - 360 - 1020 - 840) / whole(240 * v.Zoom)));
}

// Code 50.
void drawComponents(const Ctx& c, GraphView& v) {
  Surface& s = c.s;
  const double z = v.Zoom, r = std::sqrt(v.Zoom);
  buildingHeader(c, 180);
  s.text(1080, 420,
         c.t({"Transmissions- und resultierender Verlust der Bauteile",
              "Perte par transmission et perte résultante des éléments"}));
  s.box(3960, 780, 4440, 840);
  s.filledBox(3960, 840, 4320, 900);
  {
    NormalWeight normal(s);
    s.text(4560, 660, "QT= sum QT,mo  [" + c.unit() + "]");
    s.text(4560, 840, "Qres= sum (QT,mo - etag,mo*Qs,mo)  [" + c.unit() + "]");
  }
  s.text(3960 + 4560 * r, 840, "U");
  s.text(3960 + 4920 * r, 840, "QT");
  s.text(3960 + 5280 * r, 840, "Qres");
  s.line(3960, 690, 3960, 990);

  v.RowsPerPage = rowsPerPage(v);
  const double h = whole(240 * z);
  double largest = 0;
  for (int i = 1; i <= componentMax; ++i) largest = std::max(largest, double{c.d.components[i].QT});
  const double scale = comparisonScale(largest, z);
  // Bars end before the U column; negative net losses keep their scale to the left, as the
  // facades' do.
  const double right = 3960 + 4320 * r, left = comparisonLeftEdge;
  const auto nameLength = static_cast<std::size_t>(whole(20 * r));
  v.PageLastRow = 0;
  v.PageLastItem = 0;
  int row = 0;
  for (int i = std::max(v.PageStart, 1); i <= componentMax; ++i) {
    const Component& comp = c.d.components[i];
    if (comp.QT == 0) continue;
    // A zoom at which no row fits draws no rows.
    if (v.RowsPerPage < 1) break;
    ++row;
    const double y = 1020 + row * h;
    // Odd rows get a light band.
    if (row % 2 == 1) s.filledBox(300, y - 60, 300 + 10620, y - 60 + h, {245, 245, 245});
    s.text(3960 - 2880 * z, y - 30, plain(i) + " " + Utf8Mid(comp.Bauteilbez, 0, nameLength));
    // U is printed with two decimals from 0.1 up and for Wahl 3 or 4; otherwise it gets three.
    const bool twoDecimals = comp.U >= 0.1 || comp.Wahl == 3 || comp.Wahl == 4;
    s.text(3960 + 4320 * r, y - 30, twoDecimals ? F(comp.U, 5, 2) : F(comp.U, 6, 3));
    s.text(3960 + 4800 * r, y - 30, F(Div(comp.QT, c.uf()), 5, 1));
    s.text(3960 + 5280 * r, y - 30, F(Div(comp.QTnet, c.uf()), 5, 1));
    s.box(3960, y, clampTo(3960 + comp.QT * scale, left, right), y + 60);
    s.filledBox(3960, y + 60, clampTo(3960 + comp.QTnet * scale, left, right), y + 120);
    s.line(3960, y - 60, 3960, y - 60 + 300);
    if (row == v.RowsPerPage) {
      v.PageLastRow = row;
      v.PageLastItem = i;
      break;
    }
  }
}

// There are four colour bands, at Lambda below 0.1, below 0.3, below 1, and above; lower bands are
// lighter.
Rgb layerColour(double lambda) {
  if (lambda < 0.1) return {255, 255, 191};
  if (lambda < 0.3) return {255, 255, 0};
  if (lambda < 1) return {223, 223, 0};
  return {122, 122, 0};
}

// Code 60.
void drawLayers(const Ctx& c, const GraphView& v, const WorkingArrays& a, GraphOutcome& out) {
  Surface& s = c.s;
  const int n = std::clamp(v.GraphItem, 1, componentMax);
  const Component& comp = c.d.components[n];
  // An invalid component is still drawn, with a message and printing turned off.
  if (comp.Valid != flagTrue) {
    out.message = {" Inkorrekter Bauteil", " Elément incorrect"};
    out.disablePrint = true;
  }
  s.text(1080, 180, c.object());
  s.text(5760, 180, "U =" + (comp.U >= 0.1 ? F(comp.U, 7, 2) : F(comp.U, 8, 3)) + " W/m2K");
  s.text(8880, 180, c.date);
  s.text(1080, 420, c.t({"Bauteil ", "Elément "}) + plain(n) + "  " + comp.Bauteilbez);

  s.line(3240, 7680, 8040, 7680);
  for (int k = 0; k <= 7; ++k) {
    s.line(3240 + 600 * k, 7620, 3240 + 600 * k, 7680);
    s.text(3150 + 600 * k, 7740, F(10 * k, 2, 0));
  }
  s.text(7800, 7740, "cm");
  for (int k = 0; k <= 5; ++k) s.line(2520, 3360 - 480 * k, 8040, 3360 - 480 * k);
  s.line(2520, 3360, 2520, 960);
  s.line(8040, 3360, 8040, 960);
  const char* const labels[] = {"1.0", "0.8", "0.6", "0.4", "0.2", " 0"};
  for (int k = 0; k < 6; ++k) s.text(2160, 840 + 480 * k, labels[k]);
  s.text(8160, 840, "Ti");
  s.text(8160, 3240, "Te");
  {
    NormalWeight normal(s);
    s.text(960, 1080, "fR = (T-Te)/(Ti-Te)");
  }
  s.text(960, 2040, c.t({"INNEN", "INTERIEUR"}));
  s.text(8760, 2040, c.t({"AUSSEN", "EXTERIEUR"}));

  const int layers = std::clamp<int>(comp.LayerCount, 0, layerMax);
  // The last layer of a ground component is drawn as a fixed 900-twip block, whatever its depth.
  const bool ground = comp.Wahl == 5;
  const bool split = comp.Fa1 > 0;
  const auto& x = a.x[n];
  // Constructions deeper than the axis end at its last tick rather than over the labels.
  const auto X = [](double depth) { return clampTo(3240 + 6000 * depth, 3240, 8040); };
  // A share outside 0..1 is no valid construction; it is drawn at the nearest end.
  const double share = clampTo(comp.Fa1, 0, 1);
  // Section 1 lies below the boundary and section 2 above it. A share of 0.25 puts the boundary at
  // 6420, a share of 1 at 3720.
  const double boundary = 7320 - share * 3600;
  const auto material = [&](int code) -> const Material& {
    return c.d.materials[std::clamp(code, 0, materialMax)];
  };
  for (int i = 1; i <= layers; ++i) {
    const double x0 = X(x[i - 1]), x1 = X(x[i]);
    if (ground && i == layers) {
      s.filledBox(x0, 3720, std::min(x0 + 900, surfaceWidth), 7320, {255, 160, 160});
      continue;
    }
    const Material& m1 = material(comp.Co[i][0]);
    // A layer is split only when its two section codes differ.
    if (split && comp.Co[i][0] != comp.Co[i][1]) {
      const Material& m2 = material(comp.Co[i][1]);
      s.filledBox(x0, boundary, x1, 7320, layerColour(m1.Lambda));
      s.filledBox(x0, 3720, x1, boundary, layerColour(m2.Lambda));
      s.line(x0, 3720, x1, 3720);
      s.line(x0, boundary, x1, boundary);
      s.line(x0, 7320, x1, 7320);
    } else {
      s.filledBox(x0, 3720, x1, 7320, layerColour(m1.Lambda));
    }
  }
  for (int i = 0; i <= layers; ++i) s.line(X(x[i]), 7320, X(x[i]), 960);

  // Labels: a split layer names section 2 first, then section 1.
  struct Label {
    int code;
    double fromX;
    int section;  // 0 both, 1 section 1, 2 section 2
  };
  std::vector<Label> list;
  for (int i = 1; i <= layers; ++i) {
    const double mid = ground && i == layers ? X(x[i - 1]) + 450 : (X(x[i - 1]) + X(x[i])) / 2;
    if (split && comp.Co[i][0] != comp.Co[i][1]) {
      list.push_back({comp.Co[i][1], mid, 2});
      list.push_back({comp.Co[i][0], mid, 1});
    } else {
      list.push_back({comp.Co[i][0], mid, 0});
    }
  }
  // The labels are spread evenly between 3600 and 7200: three labels land at 4500, 5400 and 6300.
  const double count = static_cast<double>(list.size()) + 1;
  for (std::size_t j = 1; j <= list.size(); ++j) {
    const Label& l = list[j - 1];
    const double y = 3600 + 3600 * j / count;
    s.text(8160, y, plain(l.code) + " " + material(l.code).Name);
    s.line(l.fromX, y, 8040, y);
    // A section label that lands on the other side of the boundary gets a vertical drop to the
    // middle of its own section's band.
    if (l.section == 2 && y > boundary) s.line(l.fromX, y, l.fromX, (3720 + boundary) / 2);
    if (l.section == 1 && y < boundary) s.line(l.fromX, y, l.fromX, (boundary + 7320) / 2);
  }
  if (split) {
    const double f1 = share;
    // The boxes follow the share: at 0.25 the section 2 text stands at 4950 and the section 1 text
    // at 6750. The box colours match the fR lines below.
    s.text(1140, 3600 + (1 - f1) * 1800, c.t({"Abschnitt 2", " Section 2"}) + F(1 - f1, 8, 3));
    s.box(1080, 3540 + (1 - f1) * 1800, 1080 + 1740, 3540 + (1 - f1) * 1800 + 330, blue);
    s.text(1140, 7200 - f1 * 1800, c.t({"Abschnitt 1", " Section 1"}) + F(f1, 8, 3));
    s.box(1080, 7140 - f1 * 1800, 1080 + 1740, 7140 - f1 * 1800 + 330, red);
  }

  // fR is drawn only when B or bEff is positive. Y maps 1 to 960 and 0 to 3360, clamped to
  // 840..3720. Section 1 is red and section 2 blue.
  if (comp.B > 0 || comp.bEff > 0) {
    const auto Y = [](double f) { return clampTo(3360 - 2400 * f, 840, 3720); };
    s.line(2520, Y(1), 3210, Y(1), red);
    // For a ground component the line stops one layer short, since ComputeTemperatureFactors sets
    // that layer's factor directly.
    const int last = ground ? layers - 1 : layers;
    const auto& f = a.fR[n];
    for (int i = 1; i <= last; ++i) {
      s.line(X(x[i - 1]), Y(f[i - 1][0]), X(x[i]), Y(f[i][0]), red);
      if (split) s.line(X(x[i - 1]), Y(f[i - 1][1]), X(x[i]), Y(f[i][1]), blue);
    }
    // The outside level starts past the last layer (900 past the ground block, 30 otherwise) and
    // never beyond 8040.
    const double outer = std::min(X(x[layers]) + (ground ? 900 : 30), 8040.0);
    s.line(outer, Y(f[layers + 1][0]), 8040, Y(f[layers + 1][0]), red);
  }
  NormalWeight normal(s);
  if (comp.Dth != 0) s.text(3270, 1950, c.t({"dTh unberücksichtigt", "dTh non pris en compte"}));
  if (comp.Fabs != 0) {
    s.text(3270, 2130,
           c.t({"Solareinfluss unberücksichtigt", "Influence solaire non pris en compte"}));
  }
}

// The search runs round the table starting after `after`. With after 5 it checks 6 to
// componentMax, then 1 to 5. It returns 0 when no component qualifies.
int firstLayerComponent(const ProjectData& d, int after) {
  for (int k = 1; k <= componentMax; ++k) {
    const int i = (after + k - 1) % componentMax + 1;
    if (IsLayerGraphComponent(d.components[i])) return i;
  }
  return 0;
}

}  // namespace

bool IsGraphKind(int code) {
  switch (code) {
    case kind::projectAndLimit:
    case kind::balance:
    case kind::monthly:
    case kind::monthlyBuffer:
    case kind::utilisation:
    case kind::facades:
    case kind::components:
    case kind::layers:
      return true;
    default:
      return false;
  }
}

std::string GraphDateText(const Date& d) {
  char buf[32];
  // Day and month are zero-padded to two digits and the year to four; ExportDateText pads none of
  // them.
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.year);
  return buf;
}

std::string ExportDateText(const Date& d) {
  return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

BiText GraphTitle(int code) {
  // Both languages get six spaces on each side; an unknown code gives an empty BiText.
  const auto framed = [](const char* de, const char* fr) {
    return BiText{std::string("      ") + de + "      ", std::string("      ") + fr + "      "};
  };
  switch (code) {
    case kind::projectAndLimit:
      return framed("Projekt- und Grenzwert", "Valeur du projet et exigence");
    case kind::balance:
      return framed("Bilanzgrafik", "Graphique du bilan");
    case kind::monthly:
      return framed("Monatsgrafik", "Graphique mensuel");
    case kind::monthlyBuffer:
      return framed("Monatsgrafik Pufferzone", "Graphique mensuel zone tampon");
    case kind::utilisation:
      return framed("Monatlicher Ausnutzungsgrad", "Taux d'utilisation mensuel");
    case kind::facades:
      return framed("Fassaden-Vergleich", "Comparaison des façades");
    case kind::components:
      return framed("Bauteile-Vergleich", "Comparaison des éléments");
    case kind::layers:
      return framed("Bauteil-Schichtaufbau", "Construction de l'élément");
    default:
      return {};
  }
}

std::string GraphCaption(const ProgramState& state, int code) {
  return state.ProgramTag + state.text(GraphTitle(code)) + state.data.project.Obj[0];
}

bool IsLayerGraphComponent(const Component& c) {
  // Only Wahl 0 and 5 qualify, the same two kinds for which ComputeTemperatureFactors builds fR.
  return (c.Wahl == 0 || c.Wahl == 5) && c.Valid == flagTrue && c.U != 0;
}

// For layers, opening jumps to the first component with a layer graph, or to 1 if there is none.
// For the other kinds the item is kept within the count; a count of 0 still gives item 1.
void PrepareView(const ProgramState& state, GraphView& view, bool opening) {
  const Project& p = state.data.project;
  view.PageStart = std::max(view.PageStart, 1);
  if (view.kind == kind::layers) {
    if (opening) {
      const int first = firstLayerComponent(state.data, 0);
      view.GraphItem = first ? first : 1;
    }
    view.GraphItem = std::clamp(view.GraphItem, 1, componentMax);
    return;
  }
  const int count = view.kind == kind::monthlyBuffer ? p.BufferCount : p.ZoneCount;
  view.GraphItem = std::max(1, std::min(view.GraphItem, std::min(count, zoneMax)));
}

// Depths add up layer by layer: x[i] = x[i − 1] + D[i]. b is bEff for a valid project and B
// otherwise. Each section (two when Fa1 > 0) starts at 1 − R[0][0] × b / rt and drops by R[i][s] ×
// b / rt per layer; rt 4, R[0][0] 0.13 and b 1 give 0.9675. A zero rt leaves that section at 0.
void ComputeTemperatureFactors(const ProgramState& state, WorkingArrays& a) {
  const bool valid = state.data.project.Valid == flagTrue;
  for (int n = 1; n <= componentMax; ++n) {
    const Component& c = state.data.components[n];
    auto& x = a.x[n];
    auto& fR = a.fR[n];
    x = {};
    fR = {};
    const int layers = std::clamp<int>(c.LayerCount, 0, layerMax);
    for (int i = 1; i <= layers; ++i) x[i] = Single(double{x[i - 1]} + c.D[i]);
    const double b = valid ? c.bEff : c.B;
    for (int s = 0; s < (c.Fa1 > 0 ? 2 : 1); ++s) {
      const double rt = c.Rtb[s];
      if (rt == 0) continue;
      if (c.Wahl == 0) {
        fR[0][s] = Single(1 - c.R[0][0] * b / rt);
        for (int i = 1; i <= layers; ++i) fR[i][s] = Single(fR[i - 1][s] - c.R[i][s] * b / rt);
      } else if (c.Wahl == 5) {
        // For ground, the layer steps use k instead of b, and the last layer is set to 1 − b
        // directly.
        const double total = c.Fa1 > 0 ? (double{c.Ro} + c.Ru) / 2 : double{c.Rtb[0]};
        const double k = (total - c.R[10][0]) * c.U * b;
        fR[0][s] = Single(1 - c.R[0][0] * k / rt);
        for (int i = 1; i <= layers - 1; ++i) {
          fR[i][s] = Single(fR[i - 1][s] - c.R[i][s] * k / rt);
        }
        if (layers >= 1) fR[layers][s] = Single(1 - b);
      }
      // The level outside the last layer is 1 − b for every kind with a non-zero rt.
      fR[layers + 1][s] = Single(1 - b);
    }
  }
}

// The order is: clamp the item, clear the surface, set the button states, then draw. An
// ArithmeticError becomes the failure text. The final line makes every path that turns off
// printing also turn off export.
GraphOutcome DrawGraph(const ProgramState& state, GraphView& view, WorkingArrays& arrays,
                       Surface& surface, const Date& today) {
  GraphOutcome out;
  const Project& p = state.data.project;
  PrepareView(state, view, false);
  surface.clear();
  surface.setBold(view.ZoomBold);
  const int k = view.kind;
  out.exportAvailable = k != kind::projectAndLimit;
  switch (k) {
    case kind::projectAndLimit:
    case kind::balance:
    case kind::monthly:
    case kind::utilisation:
      out.nextVisible = p.ZoneCount > 1;
      break;
    case kind::monthlyBuffer:
      out.nextVisible = p.BufferCount > 1;
      break;
    case kind::components:
      // The Next button for components shows only when more kinds of component are in use than
      // rows fit on a page.
      out.nextVisible = rowsPerPage(view) < componentKindsUsed(p);
      break;
    case kind::layers:
      out.nextVisible = true;
      out.nextEnabled = p.nAreaComp >= 2;
      out.exportEnabled = p.nAreaComp >= 1;
      break;
    default:
      break;
  }
  if (p.Valid != flagTrue) {
    out.message = {" nicht aktualisierte Bilanz", " Bilan non actuel"};
    out.disablePrint = true;
  }
  const Ctx c{state, state.data, p, surface, GraphDateText(today)};
  // Zone graphs clamp to zoneMax; the buffer graph clamps the same item to bufferMax.
  const int z = std::clamp(view.GraphItem, 1, zoneMax);
  try {
    switch (k) {
      case kind::projectAndLimit:
        drawProjectAndLimit(c, z);
        break;
      case kind::balance:
        drawBalance(c, z);
        break;
      case kind::monthly:
        drawMonthly(c, z);
        break;
      case kind::monthlyBuffer:
        drawMonthlyBuffer(c, std::clamp(view.GraphItem, 1, bufferMax), arrays, out);
        break;
      case kind::utilisation:
        drawUtilisation(c, z);
        break;
      case kind::facades:
        drawFacades(c, view, arrays);
        break;
      case kind::components:
        drawComponents(c, view);
        break;
      case kind::layers:
        // The factors are recomputed on every draw, so they follow the current components and
        // validity.
        ComputeTemperatureFactors(state, arrays);
        drawLayers(c, view, arrays, out);
        break;
      default:
        break;
    }
  } catch (const ArithmeticError& e) {
    out.failure = ArithmeticErrorMessage(e, state.Language);
    out.disablePrint = true;
  }
  if (out.disablePrint) out.exportEnabled = false;
  return out;
}

// Zones and buffers wrap to 1 after the last one. Layers move to the next eligible component round
// the table and stay put when there is none.
void NextItem(const ProgramState& state, GraphView& view) {
  const Project& p = state.data.project;
  switch (view.kind) {
    case kind::projectAndLimit:
    case kind::balance:
    case kind::monthly:
    case kind::utilisation:
      view.GraphItem = view.GraphItem >= p.ZoneCount ? 1 : view.GraphItem + 1;
      break;
    case kind::monthlyBuffer:
      view.GraphItem = view.GraphItem >= p.BufferCount ? 1 : view.GraphItem + 1;
      break;
    case kind::components: {
      bool more = false;
      // Looks for any later component with a loss, starting after the last one drawn.
      for (int i = view.PageLastItem + 1; i <= componentMax && !more; ++i) {
        more = state.data.components[i].QT != 0;
      }
      // A full page that ends with the last component would leave an empty page behind it.
      view.PageStart = view.PageLastRow == view.RowsPerPage && view.PageLastRow > 0 && more
                           ? view.PageLastItem + 1
                           : 1;
      break;
    }
    case kind::layers: {
      const int next = firstLayerComponent(state.data, view.GraphItem);
      if (next) view.GraphItem = next;
      break;
    }
    default:
      break;
  }
}

}  // namespace orva::graphs
