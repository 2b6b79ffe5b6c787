// The sections 1 to 8 of the title document at levels 2 to 4: areas and limit values, the
// envelope by orientation, the component list, special inputs, balances and heating power.
#include "reports/documents.h"
#include "reports/docutil.h"

namespace orva {

using reports::F;
using reports::Ratio;

namespace {

// Prints sections 1 to 8 of the summary in the title document through one Page.
// PrintSystemSections builds a Sections object over the page's project data and runs the sections
// in a fixed order, adds the Minergie table only at level 4, and ends with a closing line. Each
// section keeps its block together with ensureRoom and prints its column headings again when a new
// page begins. Energies are divided by the unit factor uf_ before printing, and limit values
// appear only at levels 2 and 4. Zone 0 holds the building totals, printed as an extra Total row
// or block when there are several zones.
class Sections {
 public:
  // A UnitFactor of zero or less is replaced by 1, so every division by uf_ has a positive
  // divisor; n_ is taken once and bounds all zone loops.
  Sections(Page& page, const std::array<float, componentMax + 1>& isol)
      : p_(page),
        d_(page.state().data),
        isol_(isol),
        n_(reports::ZoneCount(d_)),
        uf_(d_.project.UnitFactor > 0 ? d_.project.UnitFactor : 1.0),
        unit_(d_.project.UnitLabel),
        level_(page.job().Level) {}

  // Each section adds its own spacing and page checks, so the order here is the order on paper.
  void print() {
    areasAndLimits();
    distribution();
    components();
    specialInputs();
    standardBalance();
    effectiveBalance();
    heatingPower();
    if (level_ == 4) minergie();
    p_.empty(2);
    p_.at(0, p_.tr({"Ende Zusammenfassung", "Fin du résumé"}));
    p_.end();
  }

 private:
  const ZoneStandard& zs(int z) const { return d_.zoneStandards[z]; }
  const ZoneBalance& zb(int z) const { return d_.balances[z]; }
  const ThermalZone& tz(int z) const { return d_.zones[z]; }
  // Gek is clamped to 0..categoryMax so any category value indexes a valid column; value picks the
  // row, as 12 and 13 do in the heating power table.
  float category(int z, int value) const {
    return d_.standard
        .CategoryValue[std::size_t(value)][std::size_t(std::clamp<int>(zs(z).Gek, 0, categoryMax))];
  }
  const std::string& categoryName(int z) const {
    return d_.standard.CategoryName[std::size_t(std::clamp<int>(zs(z).Gek, 0, categoryMax))];
  }
  // Levels 2 and 4 print limit values; the others print dots in their place.
  bool officialLimits() const { return level_ == 2 || level_ == 4; }
  // A new page gets one blank line after its header before the section goes on.
  void breakWithBlank(double lines) {
    if (p_.ensureRoom(lines)) p_.empty();
  }
  void zoneLabel(int z) { p_.at(0, F(z, 1, 0) + "  " + tz(z).Nubez); }
  // Prints a gap if two lines fit, starts a new page if the whole table of the given lines would
  // not fit, and then the title, heading and unit lines.
  void tableFrame(double lines, const BiText& title, const BiText& heading,
                  const std::string& units) {
    p_.gapIfRoom();
    breakWithBlank(lines);
    p_.title(title);
    p_.at(0, p_.tr(heading));
    p_.end();
    p_.at(0, units);
    p_.end();
  }
  // One zone needs 5 lines; several need one per zone plus 5, so 3 zones give 8.
  double frameLines() const { return n_ == 1 ? 5 : n_ + 5; }

  void areasAndLimits();
  void orientationRow(const std::string& label, const PerOrientation& values, double scale,
                      int decimals);
  void distribution();
  void components();
  void specialInputs();
  void standardBalance();
  void effectiveBalance();
  void heatingPower();
  void minergie();

  Page& p_;
  const ProjectData& d_;
  const std::array<float, componentMax + 1>& isol_;
  int n_;
  double uf_;
  std::string unit_;
  int level_;
};

void Sections::areasAndLimits() {
  p_.empty();
  p_.title({"1 Energiebezugsfläche und Grenzwert",
            "1 Surface de référence énergétique et valeur-limite"});
  p_.at(
      0,
      p_.tr({"Nutzungszone         Gebäudekat.         AE[m2]    Ath/AE    Qh,li[" + unit_ + "]",
             "Zone thermique      cat.d'ouvrages       AE[m2]    Ath/AE    Qh,li[" + unit_ + "]"}));
  p_.end();
  // Shared by the zone rows and the Total row of zone 0; the values start at column 37, and
  // without official limits the Qh,li column shows dots.
  const auto values = [&](int z) {
    p_.at(37, F(tz(z).AE, 10, 1) + F(Ratio(zb(z).Ath, tz(z).AE), 10, 2));
    p_.text(officialLimits() ? F(zb(z).Qhli, 10, 1) : "       ...");
    p_.end();
  };
  for (int z = 1; z <= n_; ++z) {
    p_.at(0, Bare(z) + " " + tz(z).Nubez);
    p_.at(21, categoryName(z));
    values(z);
  }
  if (n_ > 1) {
    p_.at(0, "Total");
    values(0);
  }
  if (officialLimits()) {
    p_.empty();
    // fcor is shown as a percent deviation, so an fcor of 1.05 prints 5.0 %.
    const std::string value = F((double{d_.project.fcor} - 1) * 100, 6, 1) + " %";
    // The French sentence is printed one point smaller, and the size then returns to normal.
    if (p_.french()) {
      p_.size(p_.state().settings.Fosi0 - 1);
      p_.at(0,
            "Correction de Qh,li en fonction de la température extérieure moyenne annuelle Tea:" +
                value);
      p_.end();
      p_.size(p_.state().settings.Fosi0);
    } else {
      p_.at(0, "Temperaturkorrektur:" + value);
      p_.end();
    }
  }
  p_.empty(2);
}

// Stores the eleven scaled values in the job's RowValues, which keep the last row printed, and
// then prints them one point smaller; a scale of 100 turns a share of 0.25 into 25.0, and a zero
// prints as a dot.
void Sections::orientationRow(const std::string& label, const PerOrientation& values, double scale,
                              int decimals) {
  PrintJob& job = p_.job();
  for (int k = 0; k <= 10; ++k)
    job.RowValues[std::size_t(k)] = float(values[std::size_t(k)] * scale);
  p_.size(p_.state().settings.Fosi0 - 1);
  p_.at(0, label);
  // The ten indexes print in the column order of the headings, and index 0 follows in the Total
  // column.
  static constexpr int order[] = {9, 8, 1, 2, 3, 4, 5, 6, 7, 10};
  for (int k : order) {
    const float v = job.RowValues[std::size_t(k)];
    p_.text(v == 0 ? "     . " : F(v, 7, decimals));
  }
  // Only rows with one decimal print the Total column; the two-decimal shading and b rows leave it
  // out.
  if (decimals == 1) p_.text(job.RowValues[0] == 0 ? "      . " : F(job.RowValues[0], 8, 1));
  p_.end();
  p_.size(p_.state().settings.Fosi0);
}

void Sections::distribution() {
  p_.title({"2 Aufteilung Fenster&Tür-Flächen", "2 Distribution des éléments d'enveloppe"});
  const std::string lineA =
      p_.tr({"                           Dach       Wand . . . . . . . . . . . . . . . . . . . . . "
             "    Boden   Total",
             "                           toit      façades . . . . . . . . . . . . . . . . . . . . "
             "   plancher total"});
  std::string lineB;
  // Rot22 of 1 or -1 selects headings turned by half a sector, matching the 22.5 * Rot22 term of
  // the angles in components(); any other value gives the plain compass headings.
  switch (d_.project.Rot22) {
    case 1:
      lineB =
          p_.tr({"Bauteile [m2]                      NNE    ENE    ESE    SSE    SSW    WSW    WNW "
                 "   NNW               ",
                 "éléments [m2]            plafond   NNE    ENE    ESE    SSE    SSW    WSW    WNW "
                 "   NNW               "});
      break;
    case -1:
      lineB =
          p_.tr({"Bauteile [m2]                      NNW    NNE    ENE    ESE    SSE    SSW    WSW "
                 "   WNW               ",
                 "Eléments [m2]            plafond   NNW    NNE    ENE    ESE    SSE    SSW    WSW "
                 "   WNW               "});
      break;
    default:
      lineB =
          p_.tr({"Bauteile [m2]                       N      NE     E      SE     S      SW     W  "
                 "    NW               ",
                 "éléments [m2]            plafond    N      NE     E      SE     S      SW     W  "
                 "    NW               "});
  }
  const auto headings = [&] {
    p_.size(p_.state().settings.Fosi0 - 1);
    p_.at(0, lineA);
    p_.end();
    p_.at(0, lineB);
    p_.end();
    p_.size(p_.state().settings.Fosi0);
  };
  headings();
  const auto block = [&](int z) {
    // A zone block needs up to 18 lines; on a new page both heading lines are printed again.
    if (p_.ensureRoom(18)) headings();
    p_.empty();
    // With several zones, the summary block of zone 0 comes first, then each zone; a single zone
    // prints only zone 1, without a label.
    if (n_ > 1) {
      p_.boldLine(z == 0 ? p_.tr({"Zusammenfassung der Zonen", "Résumé des zones thermiques"})
                         : p_.tr({"Nutzungszone", "Zone thermique"}) + Bare(z) + " " + tz(z).Nubez);
    }
    const ThermalZone& t = tz(z);
    orientationRow(p_.tr({"Opake -> aussen (a)     ", "opaques -> ext (a)      "}), t.AreaOpak, 1,
                   1);
    orientationRow(p_.tr({"Fenster&Türen->aussen(b)", "fenêtres&portes->ext (b)"}), t.AreaWin, 1,
                   1);
    orientationRow(p_.tr({"Bauteile -> unbeheizt   ", "éléments -> non chauffé "}), t.AreaUnh, 1,
                   1);
    orientationRow(p_.tr({"Bauteile -> Erde        ", "éléments -> terrain     "}), t.AreaErd, 1,
                   1);
    orientationRow(p_.tr({"Bauteile -> beheizt     ", "éléments -> mitoyens    "}), t.AreaHeat, 1,
                   1);
    orientationRow(p_.tr({"Total                   ", "total                   "}), t.AreaTot, 1,
                   1);
    p_.at(0, p_.tr({"Anteil Fenster&Türen    ", "Rapport fenêtres&portes "}));
    p_.end();
    orientationRow("   (b)/(a+b) [%]        ", t.WinShare, 100, 1);
    p_.at(0, p_.tr({"Verschattungsfaktor (Fenster gegen aussen)",
                    "Facteur d'ombrage (fenêtres vers l'extérieur)"}));
    p_.end();
    orientationRow(p_.tr({"   Fs1 (Horizont)       ", "   Fs1 (horizon)        "}), t.Fs1m, 1, 2);
    orientationRow(p_.tr({"   Fs2 (Überhang)       ", "   Fs2 (surplomb)       "}), t.Fs2m, 1, 2);
    orientationRow(p_.tr({"   Fs3 (Seitenblende)   ", "   Fs3 (écran latéral)  "}), t.Fs3m, 1, 2);
    orientationRow("   Fs= Fs1*Fs2*Fs3      ", t.Fsm, 1, 2);
    p_.at(0, p_.tr({"b-Wert der Konstruktion zu Erde & unbeheizt",
                    "Valeur b de la construction vers terrain & non chauffé"}));
    p_.end();
    orientationRow("   bo                   ", zb(z).bOri, 1, 2);
    p_.size(p_.state().settings.Fosi0 - 1);
    p_.at(0, p_.tr({"Verhältnis Fenster&Türen / AE:", "Rapport fenêtres&portes / AE: "}) +
                 F(Ratio(t.AreaWin[0], t.AE) * 100, 6, 1) + " %");
    p_.end();
    p_.size(p_.state().settings.Fosi0);
  };
  if (n_ > 1) {
    for (int z = 0; z <= n_; ++z) block(z);
  } else {
    block(1);
  }
}

void Sections::components() {
  p_.gapIfRoom();
  breakWithBlank(10);
  p_.title({"3 Bauteile-Verzeichnis", "3 Eléments d'enveloppe"});
  const Project& pr = d_.project;
  // Only in French, with official limits and outside a batch print are the rows split by
  // orientation; the areas and losses then come from the envelope rows instead of the component's
  // totals.
  const bool byOrientation = p_.french() && officialLimits() && !p_.job().Batch;

  p_.boldLine(p_.tr({"3.1 Flächige Bauteile (", "3.1 Eléments d'enveloppe plans ("}) +
              Bare(pr.nAreaComp) + ")");
  const std::string heading1 =
      byOrientation
          ? "No   désignation               code    U        b    g(90°)     A    QT     Isol Incl "
            " Ori"
          : p_.tr(
                {"                                       U        b    g(90°)     A    QT     Dämm",
                 "No   désignation               code    U        b    g(90°)     A    QT     "
                 "Isol"});
  std::string heading2 =
      "                                       W/m2K                    m2   " + unit_ + "   cm";
  if (byOrientation) heading2 += "    °    °";
  const auto firstHeading = [&] {
    p_.at(0, heading1);
    p_.end();
  };
  firstHeading();
  p_.at(0, heading2);
  p_.end();

  // Prints the number, the name cut to 25 characters and, for a code in range, the limit code name
  // cut to 3. The marks are # for Wahl 5, only where groundMark is set as in 3.1, and § when bEff
  // differs from B by more than 0.001.
  const auto head = [&](int c, bool groundMark) {
    const Component& k = d_.components[c];
    p_.at(0, F(c, 3, 0));
    p_.at(5, Cut(k.Bauteilbez, 25));
    if (k.LimitCode > 0 && k.LimitCode <= limitCodeMax) {
      p_.at(32, Cut(d_.standard.LimitName[std::size_t(k.LimitCode)], 3));
    }
    std::string marks;
    if (groundMark && k.Wahl == 5) marks += "#";
    if (std::abs(double{k.bEff} - k.B) > 0.001) marks += "§";
    if (!marks.empty()) p_.at(36, marks);
  };
  bool ground = false, absorbing = false, buffer = false;
  // LastRow is clamped so the envelope row loop stays inside the array.
  const int lastRow = std::clamp<int>(pr.LastRow, 0, envelopeRowMax);
  for (int c = 1; c <= componentMax; ++c) {
    const Component& k = d_.components[c];
    // Section 3.1 takes components of Wahl 0, 1, 2 and 5 with nonzero U; 3.2 takes Wahl 3 and 3.3
    // Wahl 4.
    if (k.U == 0 || !(k.Wahl == 0 || k.Wahl == 1 || k.Wahl == 2 || k.Wahl == 5)) continue;
    // A new page repeats only the first heading line.
    if (p_.ensureRoom(1)) firstHeading();
    head(c, true);
    ground = ground || k.Wahl == 5;
    buffer = buffer || std::abs(double{k.bEff} - k.B) > 0.001;
    // Below 0.1, U gets three decimals in a wider field and b a narrower one, so both forms take
    // 13 columns: 5+8 and 6+7.
    if (k.U >= 0.1f) {
      p_.at(38, F(k.U, 5, 2) + F(k.bEff, 8, 2));
    } else {
      p_.at(38, F(k.U, 6, 3) + F(k.bEff, 7, 2));
    }
    // g prints only when positive, and * marks an opaque component with absorbed radiation for the
    // legend.
    if (k.g > 0) p_.text(F(k.g, 7, 2));
    if (k.Fabs > 0) {
      p_.text("   *");
      absorbing = true;
    }
    if (!byOrientation) {
      p_.at(58, F(k.Asum, 8, 1) + F(k.QT / uf_, 8, 1) + F(isol_[std::size_t(c)], 6, 0));
      p_.end();
      continue;
    }
    // A row's loss is held per m2 of its own zone's AE; the column, like the summary form and
    // the component's QT, is per m2 of the building's AE, so that the rows of a component in
    // several zones add up to its QT.
    std::array<double, 10> area{}, loss{};
    // Rows of this component with orientation 1 to 18 are summed; orientations 9 to 18 all go to
    // index 9, printed as horizontal.
    for (int r = 0; r <= lastRow; ++r) {
      const EnvelopeRow& row = d_.envelopeRows[r];
      if (row.Art != c || row.Ori < 1 || row.Ori > 18) continue;
      const int k9 = row.Ori >= 9 ? 9 : row.Ori;
      area[std::size_t(k9)] += row.A;
      // For a row of QTm 10 in a zone of 200 m2 AE in a 400 m2 building, the column gains 5; a row
      // whose zone is out of range adds area but no loss.
      if (row.Nu >= 1 && row.Nu <= n_) {
        loss[std::size_t(k9)] += row.QTm[0] * Ratio(tz(row.Nu).AE, tz(0).AE);
      }
    }
    bool first = true;
    // Each orientation with area gets its own row: the first goes on the component's head line,
    // and later ones start a new line with their own page check.
    for (int o = 1; o <= 9; ++o) {
      if (area[std::size_t(o)] <= 0) continue;
      if (!first) {
        p_.end();
        if (p_.ensureRoom(1)) firstHeading();
      }
      first = false;
      p_.at(58, F(area[std::size_t(o)], 8, 1) + F(loss[std::size_t(o)] / uf_, 8, 1) +
                    F(isol_[std::size_t(c)], 6, 0));
      if (o <= 8) {
        // The angle is 45 * o + 22.5 * Rot22, so o = 2 with Rot22 of -1 gives 67.5 before
        // formatting; the 90 stands under the Incl heading.
        p_.text("   90" + F(45.0 * o + 22.5 * pr.Rot22, 5, 0));
      } else {
        p_.text("    0    h");
      }
    }
    p_.end();
  }
  p_.blankIfRoom();
  // A legend line prints only when its mark occurred in the rows above.
  const auto legend = [&](bool occurred, const BiText& text) {
    if (!occurred) return;
    p_.ensureRoom(1);
    p_.at(0, p_.tr(text));
    p_.end();
  };
  legend(ground, {"#: nach SN EN ISO 13370, U-/b-Werte der Konstruktion -> S. 2.1",
                  "#: selon SN EN ISO 13370, valeurs U,b de la construction -> p.2.1"});
  legend(absorbing, {"*: absorbierte Strahlung auf opaker Fläche",
                     "*: rayonnement absorbé sur surface opaque"});
  legend(buffer, {"§: Bauteil gegen Pufferzone", "§: élément contre zone tampon"});
  if (ground || absorbing || buffer) p_.blankIfRoom();

  // Five lines are kept free so the 3.2 title stays with its two heading lines and a first row.
  p_.ensureRoom(5);
  p_.boldLine(p_.tr({"3.2 Linienbezogene Wärmebrücken (", "3.2 Ponts thermiques linéaires ("}) +
              Bare(pr.nPsiComp) + ")");
  const std::string psiHeading =
      p_.tr({"                                       Psi      b               L    QT",
             "No   désignation               code    Psi      b               L    QT"});
  const auto psiFirst = [&] {
    p_.at(0, psiHeading);
    p_.end();
  };
  psiFirst();
  p_.at(0, "                                       W/mK                      m   " + unit_);
  p_.end();
  for (int c = 1; c <= componentMax; ++c) {
    const Component& k = d_.components[c];
    // For Wahl 3 the U column holds Psi and Lsum the length, printed under L.
    if (k.Wahl != 3 || k.U == 0) continue;
    if (p_.ensureRoom(1)) psiFirst();
    head(c, false);
    p_.at(38, F(k.U, 5, 2) + F(k.bEff, 8, 2));
    p_.at(58, F(k.Lsum, 8, 1) + F(k.QT / uf_, 8, 1));
    p_.end();
  }

  p_.blankIfRoom();
  p_.ensureRoom(4);
  p_.boldLine(p_.tr({"3.3 Punktbezogene Wärmebrücken (", "3.3 Ponts thermiques ponctuels ("}) +
              Bare(pr.nChiComp) + ")");
  const std::string chiHeading =
      p_.tr({"                                       Chi      b              Anz   QT",
             "                                       Chi      b             Nbre   QT"});
  const auto chiFirst = [&] {
    p_.at(0, chiHeading);
    p_.end();
  };
  chiFirst();
  p_.at(0, "                                        W/K                          " + unit_);
  p_.end();
  for (int c = 1; c <= componentMax; ++c) {
    const Component& k = d_.components[c];
    if (k.Wahl != 4 || k.U == 0) continue;
    if (p_.ensureRoom(1)) chiFirst();
    head(c, false);
    p_.at(38, F(k.U, 5, 2) + F(k.bEff, 8, 2));
    // For Wahl 4 Lsum is printed without decimals under the count heading.
    p_.at(58, F(k.Lsum, 8, 0) + F(k.QT / uf_, 8, 1));
    p_.end();
  }
}

void Sections::specialInputs() {
  p_.gapIfRoom();
  // Needs room for the title, the three heading lines and one row per zone.
  breakWithBlank(n_ + 4);
  p_.title({"4 Spezielle Eingaben", "4 Données d'entrée spéciales"});
  const std::string capacity = reports::KWh(d_) ? "C/AE[kWh/m2K]   " : "C/AE[MJ/m2K]    ";
  const std::string lines[2][3] = {
      {"Nutzungszone        Wärmespeicher-  Regelungs-   Vorlauftemp. Th,max[°C]     Aussenluft-",
       "                    fähigkeit       zuschlag     Flächen-   Heizkörper       volumenstrom",
       "                    " + capacity + "dTi [K]      heizung    vor Fenster      q -> 5, 6, 7"},
      {"Zone thermique      Capacité        Supplément   Temp. départ Th,max[°C]     Débit d'air",
       "                    thermique       régulation   chauffage  corps de ch.     neuf",
       "                    " + capacity +
           "dTi [K]      intégré    devant fenêtre   q -> 5, 6, 7"}};
  // The German or French set of three heading lines is chosen by the page's language.
  for (const std::string& line : lines[p_.french() ? 1 : 0]) {
    p_.at(0, line);
    p_.end();
  }
  for (int z = 1; z <= n_; ++z) {
    zoneLabel(z);
    p_.at(22, F(zs(z).CAE, 7, 2) + F(zs(z).dTi, 13, 1));
    // A flow temperature below 1 prints "..", so a zero input shows no temperature.
    p_.at(52, zb(z).TvlFl < 1 ? " .." : Bare(zb(z).TvlFl));
    p_.at(63, zb(z).TvlHk < 1 ? " .." : Bare(zb(z).TvlHk));
    p_.end();
  }
}

void Sections::standardBalance() {
  const bool kwh = reports::KWh(d_);
  tableFrame(frameLines(),
             {"5 Energiebilanz mit Standard-Luftvolumenstrom",
              "5 Bilan thermique avec débit d'air standard"},
             {"Nutzungszone        q       QT      Qv      Qi      Qs      etag   Qh      Qh,li   "
              "Qh/Qh,li",
              "Zone thermique      q       QT      Qv      Qi      Qs      etag   Qh      Qh,li   "
              "Qh/Qh,li"},
             kwh ? "                    m3/hm2  kWh/m2  kWh/m2  kWh/m2  kWh/m2         kWh/m2  "
                   "kWh/m2      %"
                 : "                    m3/hm2  MJ/m2   MJ/m2   MJ/m2   MJ/m2          MJ/m2   "
                   "MJ/m2       %");
  // Qi is Qiel plus Qip; every energy is divided by uf_, while Qhli is printed as it is held.
  const auto tail = [&](int z) {
    const ZoneBalance& b = zb(z);
    p_.text(F(b.QT[0] / uf_, 8, 1) + F(b.QvStd / uf_, 8, 1) +
            F((double{b.Qiel[0]} + b.Qip[0]) / uf_, 8, 1) + F(b.Qs[0] / uf_, 8, 1) +
            F(b.etagStd, 7, 2) + F(b.QhStd / uf_, 8, 1));
    if (officialLimits()) {
      p_.text(F(b.Qhli, 8, 1));
      // Without a limit value there is no share to show.
      p_.text(b.Qhli != 0 ? F(b.QhStd / uf_ / b.Qhli * 100, 9, 0) : "       ..");
    } else {
      p_.text("      ..       ..");
    }
    p_.end();
  };
  for (int z = 1; z <= n_; ++z) {
    zoneLabel(z);
    p_.at(19, F(zs(z).q, 6, 2));
    tail(z);
  }
  if (n_ > 1) {
    p_.at(0, "Total");
    // at with no text only moves to column 25, so the Total row leaves the q column blank.
    p_.at(25);
    tail(0);
  }
}

void Sections::effectiveBalance() {
  const bool kwh = reports::KWh(d_);
  tableFrame(frameLines(),
             {"6 Energiebilanz mit thermisch wirksamem Luftvolumenstrom",
              "6 Bilan thermique avec débit d'air thermiquement actif"},
             {"Nutzungszone        qth     QT      Qv      Qi      Qs      etag   Qh,eff  ",
              "Zone thermique      qth     QT      Qv      Qi      Qs      etag   Qh,eff  "},
             kwh ? "                    m3/hm2  kWh/m2  kWh/m2  kWh/m2  kWh/m2         kWh/m2  "
                 : "                    m3/hm2  MJ/m2   MJ/m2   MJ/m2   MJ/m2          MJ/m2   ");
  const auto tail = [&](int z) {
    const ZoneBalance& b = zb(z);
    p_.text(F(b.QT[0] / uf_, 8, 1) + F(b.Qv[0] / uf_, 8, 1) +
            F((double{b.Qiel[0]} + b.Qip[0]) / uf_, 8, 1) + F(b.Qs[0] / uf_, 8, 1) +
            F(b.etag[0], 7, 2) + F(b.Qh[0] / uf_, 8, 1));
    p_.end();
  };
  for (int z = 1; z <= n_; ++z) {
    zoneLabel(z);
    p_.at(19, F(zs(z).qth, 6, 2));
    tail(z);
  }
  if (n_ > 1) {
    p_.at(0, "Total");
    p_.at(25);
    tail(0);
  }
}

void Sections::heatingPower() {
  tableFrame(
      frameLines(),
      {"7 Amtliche spezifische Heizleistung", "7 Puissance de chauffage spécifique officielle"},
      {"Nutzungszone        qth      H       Te      Øg,ev   Ph,li0    Ph      Ph,li",
       "Zone thermique      qth      H       Te      Øg,ev   Ph,li0    Ph      Ph,li"},
      "                    m3/hm2   W/K     °C      W/m2    W/m2      W/m2    W/m2");
  // A limit of zero or less prints dots.
  const auto limit = [&](int z) { return zb(z).Phli > 0 ? F(zb(z).Phli, 8, 1) : "      .."; };
  for (int z = 1; z <= n_; ++z) {
    zoneLabel(z);
    // Te is the climate's Temin for every zone; rows 13 and 12 of the zone's category fill Øg,ev
    // and Ph,li0.
    p_.at(19, F(zs(z).qth, 6, 2) + F(zb(z).H, 8, 0) + F(d_.climate.Temin, 8, 0) +
                  F(category(z, 13), 8, 1) + F(category(z, 12), 8, 0) + F(zb(z).Phspez, 10, 1) +
                  limit(z));
    p_.end();
  }
  if (n_ > 1) {
    p_.at(0, "Total");
    // The 24 blanks stand in the three 8-wide columns Te, Øg,ev and Ph,li0, which have no total.
    p_.at(25, F(zb(0).H, 8, 0) + std::string(24, ' ') + F(zb(0).Phspez, 10, 1) + limit(0));
    p_.end();
  }
}

void Sections::minergie() {
  const bool kwh = reports::KWh(d_);
  // The Minergie table keeps 8 lines for one zone and zones plus 8 for several.
  tableFrame(n_ == 1 ? 8 : n_ + 8, {"8 Minergie", "8 Minergie"},
             {"Nutzungszone           qth         Qh,eff     Qh,korr",
              "Zone thermique         qth         Qh,eff     Qh,corr"},
             kwh ? "                       m3/hm2      kWh/m2      kWh/m2"
                 : "                       m3/hm2       MJ/m2       MJ/m2");
  for (int z = 1; z <= n_; ++z) {
    zoneLabel(z);
    p_.at(20, F(zs(z).qth, 9, 2) + F(zb(z).Qh[0] / uf_, 12, 1) + F(zb(z).Qhkorr / uf_, 12, 1));
    p_.end();
  }
  if (n_ > 1) {
    p_.at(0, "Total");
    p_.at(29, F(zb(0).Qh[0] / uf_, 12, 1) + F(zb(0).Qhkorr / uf_, 12, 1));
    p_.end();
  }
}

}  // namespace

// isol holds one value per component number, printed in the cm column of 3.1; index 0 is not read.
void PrintSystemSections(Page& page, const std::array<float, componentMax + 1>& isol) {
  Sections(page, isol).print();
}

}  // namespace orva
