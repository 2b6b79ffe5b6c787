// Document 3: the heat protocol, every input and result of the heat balance zone by zone.
#include <functional>

#include "envelope/transmission.h"
#include "model/arith.h"
#include "reports/documents.h"
#include "reports/docutil.h"

namespace orva {

using reports::F;
using reports::Ratio;

namespace {

// Prints document 3, the heat protocol: general and climate data, the zones' standard use and
// limit bases, volumes, monthly shading, buffer zones, zone areas, transmission rows, ventilation,
// gains, monthly and annual balances, and an estimate of the heating power. HeatProtocol keeps the
// page, the project data, the clamped zone and buffer counts, the zone column width and the unit
// factor, and its print method runs the sections in a fixed order. Most tables place one column
// per zone at the zone index times the column width plus an offset, with the building total from
// index 0 after the last zone. Energy values are divided by the unit factor before they are shown.
// An arithmetic error raised during printing ends the document with its message instead of the
// footer.
const std::string monthLine16 =
    "                1    2    3    4    5    6    7    8    9   10   11   12    a";
// monthLine16, used by the climate table, ends with an "a" column for the annual value at index 0.
// This header has no annual column and sits three places further right, for the shading and
// balance tables.
const std::string monthLine19 =
    "                   1    2    3    4    5    6    7    8    9   10   11   12";

class HeatProtocol {
 public:
  // A unit factor of 0 or below falls back to 1, so divisions by uf_ never use a zero or negative
  // divisor.
  explicit HeatProtocol(Page& page)
      : p_(page),
        d_(page.state().data),
        n_(reports::ZoneCount(d_)),
        nb_(reports::BufferCount(d_)),
        w_(reports::ZoneWidth(n_)),
        uf_(d_.project.UnitFactor > 0 ? d_.project.UnitFactor : 1.0),
        unit_(d_.project.UnitLabel) {}

  void print();

 private:
  using Value = std::function<double(int z)>;

  // A table row: label, one value per zone, the total when there is more than one zone.
  void row(const BiText& label, int c, int width, int decimals, const Value& value,
           std::optional<double> total = std::nullopt, const std::function<bool(int)>& shown = {});
  void zoneHeading(const std::string& label, int c);
  // With 3 zones ZoneWidth gives 14, so at offset 28 zones 1 to 3 start at columns 42, 56 and 70,
  // and the total starts at 84.
  int zoneColumn(int z, int c) const { return z * w_ + c; }
  int totalColumn(int c) const { return (n_ + 1) * w_ + c; }
  // After a page break the new page gets one blank line below its header, before the section
  // title.
  bool breakWithBlank(double lines) {
    const bool broke = p_.ensureRoom(lines);
    if (broke) p_.empty();
    return broke;
  }
  // Appends the project's unit label and a closing bracket to a label ending in "[", so that row
  // labels show the display unit.
  std::string u(const std::string& head) const { return head + unit_ + "]"; }
  const ZoneStandard& zs(int z) const { return d_.zoneStandards[z]; }
  const ZoneBalance& zb(int z) const { return d_.balances[z]; }
  const ThermalZone& tz(int z) const { return d_.zones[z]; }

  void general();
  void climate();
  void zones();
  void constants();
  void volumes();
  void monthlyShading();
  void buffers();
  void transmission();
  void ventilation();
  void gains();
  void monthlyBalances();
  void annualBalance();
  void heatingPower();

  Page& p_;
  const ProjectData& d_;
  int n_, nb_, w_;
  double uf_;
  std::string unit_;
};

// Zones for which shown returns false get an empty cell. The total prints only when one is passed
// and there are at least two zones, since with one zone it would repeat that zone's value.
void HeatProtocol::row(const BiText& label, int c, int width, int decimals, const Value& value,
                       std::optional<double> total, const std::function<bool(int)>& shown) {
  p_.at(0, p_.tr(label));
  for (int z = 1; z <= n_; ++z) {
    if (shown && !shown(z)) continue;
    p_.at(zoneColumn(z, c), F(value(z), width, decimals));
  }
  if (total && n_ > 1) p_.at(totalColumn(c), F(*total, width, decimals));
  p_.end();
}

void HeatProtocol::zoneHeading(const std::string& label, int c) {
  p_.at(0, label);
  for (int z = 1; z <= n_; ++z) p_.at(zoneColumn(z, c), F(z, 7, 0));
  if (n_ > 1) p_.at(totalColumn(c), "  Total");
  p_.end();
  // Names are cut to one character less than the column width, so adjacent names stay apart.
  for (int z = 1; z <= n_; ++z) p_.at(zoneColumn(z, c), Cut(tz(z).Nubez, std::size_t(w_ - 1)));
  p_.end();
}

void HeatProtocol::general() {
  p_.title({"Allgemeines", "Généralités"});
  p_.at(0, p_.tr({"Klimastation", "Station météorologique"}));
  p_.at(44, d_.climate.Station);
  p_.end();
  p_.at(0, p_.tr({"Höhe über Meer         h   [m]", "Altitude               h   [m]"}));
  p_.at(45, F(d_.climate.H, 7, 0));
  p_.end();
}

void HeatProtocol::climate() {
  const ClimateData& c = d_.climate;
  // If the climate remark contains "unveraendert" in any letter case, the table shrinks to the
  // annual mean temperature and the annual horizontal global radiation. Otherwise all twelve
  // months are printed, followed by the annual value at index 0.
  if (!ContainsNoCase(c.Bemmet, "unveraendert")) {
    p_.at(0, monthLine16);
    p_.end();
    p_.at(0, "Te [°C]     ");
    for (int m = 1; m <= 12; ++m) p_.text(F(c.Te[m], 5, 1));
    p_.text(F(c.Te[0], 6, 1));
    p_.end();
    // The radiation rows pick orientation columns of G: 9 is horizontal, and 2, 4, 6 and 8 are
    // east, south, west and north, the numbering the transmission legend prints for an unrotated
    // project.
    static const std::pair<const char*, int> rows[] = {{"GH [MJ/m2]  ", 9},
                                                       {"GE [MJ/m2]  ", 2},
                                                       {"GS [MJ/m2]  ", 4},
                                                       {"GW [MJ/m2]  ", 6},
                                                       {"GN [MJ/m2]  ", 8}};
    for (const auto& [label, o] : rows) {
      p_.at(0, label);
      for (int m = 1; m <= 12; ++m) p_.text(F(c.G[m][o], 5, 0));
      p_.text(F(c.G[0][o], 6, 0));
      p_.end();
    }
  } else {
    p_.at(0, p_.tr({"Jahresmitteltemperatur Tea [°C]", "Temp.moyenne annuelle  Tea [°C]"}));
    p_.at(45, F(c.Te[0], 7, 1));
    p_.end();
    p_.at(0, p_.tr({"Globalstrahlung        GH  [MJ/m2]", "Rayonnement global     GH  [MJ/m2]"}));
    p_.at(45, F(c.G[0][9], 7, 0));
    p_.end();
  }
  p_.at(0, c.Bemmet);
  p_.end();
  p_.empty(2);
}

void HeatProtocol::zones() {
  const UsageStandard& st = d_.standard;
  p_.title({"Nutzungszonen", "Zones thermiques"});
  if (n_ > 1) zoneHeading("                       Nu", 28);
  p_.at(0, p_.tr({"Standardnutzung", "Standard d'utilisation"}));
  p_.end();
  row({".Gebäudekategorie", ".Catégorie d'ouvrages"}, 28, 7, 0, [&](int z) { return zs(z).Gek; });
  for (int z = 1; z <= n_; ++z) {
    // Gek is clamped into the category range before it indexes the category names and values.
    const int gek = std::clamp<int>(zs(z).Gek, 0, categoryMax);
    p_.at(zoneColumn(z, 28), Cut(st.CategoryName[gek], std::size_t(w_ - 1)));
  }
  p_.end();
  row({".Innentemperatur       Ti  [°C]", ".Temp. intérieure      Ti  [°C]"}, 28, 7, 1,
      [&](int z) { return zs(z).Ti; });
  row({".Personenfläche        Ap  [m2/P]", ".Surface par personne  Ap  [m2/P]"}, 28, 7, 1,
      [&](int z) { return zs(z).Ap; });
  row({".Wärmeabgabe           Qp  [W/P]", ".Chaleur par personne  Qp  [W/P]"}, 28, 7, 0,
      [&](int z) { return zs(z).Qp; });
  row({".Präsenzzeit           tp  [h/d]", ".Temps de présence     tp  [h/d]"}, 28, 7, 1,
      [&](int z) { return zs(z).tp; });
  row({u(".Elektrizitätsbedarf   Eel ["), u(".Besoins d'électricité Eel [")}, 28, 7, 1,
      [&](int z) { return zs(z).Eel[0]; });
  row({".Reduktionsfaktor El.  fel", ".Facteur réduction él. fel"}, 28, 7, 2,
      [&](int z) { return zs(z).fel; });
  row({".Aussenluftvol.strom   q   [m3/hm2]", ".Débit d'air neuf      q   [m3/hm2]"}, 28, 7, 2,
      [&](int z) { return zs(z).q; });
  p_.empty();

  p_.at(0, p_.tr({"Grundlagen zu Grenzwert", "Base pour valeur limite"}));
  p_.end();
  const auto category = [&](int z, int value) {
    return st
        .CategoryValue[std::size_t(value)][std::size_t(std::clamp<int>(zs(z).Gek, 0, categoryMax))];
  };
  row({".Gebäudehüllfläche     Ath [m2]", ".Enveloppe             Ath [m2]"}, 28, 7, 1,
      [&](int z) { return zb(z).Ath; });
  row({".Gebäudehüllzahl       Ath/AE", ".Facteur d'enveloppe   Ath/AE"}, 28, 7, 2,
      [&](int z) { return Ratio(zb(z).Ath, tz(z).AE); });
  // Rows 8 and 9 of CategoryValue, taken at each zone's category, give the base limit value and
  // its slope factor.
  row({u(".Basisgrenzwert      Qh,li0["), u(".Valeur limite base  Qh,li0[")}, 28, 7, 0,
      [&](int z) { return category(z, 8); });
  row({u(".Steigungsfaktor     dQh,li["), u(".Facteur accroissem. dQh,li[")}, 28, 7, 0,
      [&](int z) { return category(z, 9); });
  p_.at(0, p_.tr({".Temperaturfaktor      fcor", ".Facteur de temp.      fcor"}));
  // fcor is a single project value, placed under the only zone or under the total column.
  p_.at(n_ == 1 ? zoneColumn(1, 28) : totalColumn(28), F(d_.project.fcor, 7, 2));
  p_.end();
  row({".Grenzwert-Wahlfaktor  fli", ".Facteur de choix      fli"}, 28, 7, 2,
      [&](int z) { return zs(z).fli; });
  const std::string renovation = Shortest(st.Const[3]);
  p_.at(0, p_.tr({" (1=Neubau," + renovation + "=Umbau)", " (1=neuf," + renovation + "=transfo)"}));
  p_.end();
}

void HeatProtocol::constants() {
  p_.empty();
  row({"Konstanten für         a0", "Constantes pour        a0"}, 28, 7, 2,
      [&](int z) { return zs(z).a0; });
  row({" Ausnutzungsgrad       tau0[h]", " taux d'utilisation    tau0[h]"}, 28, 7, 1,
      [&](int z) { return zs(z).tau0; });
  row({"                       m", "                       m"}, 28, 7, 2,
      [&](int z) { return zs(z).m; });
  row({"                       gamma0", "                       gamma0"}, 28, 7, 2,
      [&](int z) { return zs(z).gamma0; });
  p_.at(0, p_.tr({"Verschattungsfaktor    Fs4", "Facteur d'ombrage      Fs4"}));
  for (int z = 1; z <= n_; ++z) {
    // A zone with month-dependent shading shows a dot here, and its values follow in the monthly
    // shading table; otherwise entry [1][9] of Fs4 is shown.
    p_.at(zoneColumn(z, 28), zs(z).Fs4Var != flagFalse ? "    .  " : F(zs(z).Fs4[1][9], 7, 2));
  }
  p_.end();
}

void HeatProtocol::volumes() {
  p_.blankIfRoom();
  p_.ensureRoom(4);
  row(
      {"Energiebezugsfläche    AE  [m2]", "Surface de référence   AE  [m2]"}, 28, 7, 1,
      [&](int z) { return tz(z).AE; }, tz(0).AE);
  row({"Volumenfaktor          fv", "Facteur volumique      fv"}, 28, 7, 2,
      [&](int z) { return tz(z).Fv; });
  row(
      {"Nettovolumen beheizt   V   [m3]", "Volume net chauffé     V   [m3]"}, 28, 7, 0,
      [&](int z) { return tz(z).V; }, tz(0).V);
  // Buffer volumes appear only when there are two or more buffer zones.
  if (nb_ >= 2) {
    row(
        {"Nettovolumen Pu-Zonen  Vpu [m3]", "Vol.net zones tampon   Vpu [m3]"}, 28, 7, 0,
        [&](int z) { return tz(z).Vpu; }, tz(0).Vpu);
  }
}

void HeatProtocol::monthlyShading() {
  bool any = false;
  // The whole table is skipped when no zone has monthly shading.
  for (int z = 1; z <= n_; ++z) any = any || zs(z).Fs4Var != flagFalse;
  if (!any) return;
  p_.gapIfRoom();
  p_.ensureRoom(13);
  p_.at(0, monthLine19);
  p_.end();
  for (int z = 1; z <= n_; ++z) {
    if (zs(z).Fs4Var == flagFalse) continue;
    p_.ensureRoom(2);
    p_.at(0, p_.tr({"Nutzungszone", "Zone thermique"}) + Bare(z));
    p_.end();
    // The nine orientation rows of one zone are kept on one page.
    p_.ensureRoom(9);
    for (int k = 1; k <= 9; ++k) {
      p_.at(0, "   Fs4 Ori" + Bare(k));
      p_.at(15);
      for (int m = 1; m <= 12; ++m) p_.text(F(zs(z).Fs4[m][k], 5, 2));
      p_.end();
    }
  }
}

void HeatProtocol::buffers() {
  if (nb_ == 0) return;
  p_.gapIfRoom();
  p_.ensureRoom(10);
  p_.title({"Pufferzonen", "Zones tampon"});
  const int w2 = reports::BufferWidth(nb_);
  // Buffer columns use their own width table and offset 27; with 2 buffers the width is 17, so
  // buffers 1 and 2 start at columns 44 and 61.
  const auto column = [&](int b) { return b * w2 + 27; };
  p_.at(0, "                       Pu");
  // Buffer zones are numbered as bufferZoneBase plus their index, which is the same number the
  // envelope and volume rows carry in Nu.
  for (int b = 1; b <= nb_; ++b) p_.at(column(b), F(bufferZoneBase + b, 7, 0));
  p_.end();
  for (int b = 1; b <= nb_; ++b) {
    p_.at(column(b), Cut(d_.bufferZones[b].Pubez, std::size_t(w2 - 1)));
  }
  p_.end();
  const auto bufferRow = [&](const BiText& label, int decimals,
                             const std::function<double(const BufferZone&)>& value) {
    p_.at(0, p_.tr(label));
    for (int b = 1; b <= nb_; ++b) p_.at(column(b), F(value(d_.bufferZones[b]), 7, decimals));
    p_.end();
  };
  bufferRow({"Zugehörige Nuzone      Nupu", "Zone therm. attribuée  Nupu"}, 0,
            [](const BufferZone& b) { return b.Nupu; });
  bufferRow({"Luftwechsel -> aussen  nue [1/h]", "Echange d'air -> ext.  nue [1/h]"}, 2,
            [](const BufferZone& b) { return b.nue; });
  bufferRow({"Luftwechsel -> innen   niu [1/h]", "Echange d'air -> int.  niu [1/h]"}, 2,
            [](const BufferZone& b) { return b.niu; });
  bufferRow({"Volumenfaktor          fv", "Facteur volumique      fv"}, 2,
            [](const BufferZone& b) { return b.Fvpu; });
  bufferRow({"Nettovolumen           V   [m3]", "Volume net             V   [m3]"}, 0,
            [](const BufferZone& b) { return b.V; });
  bufferRow({"Reduktionsfaktor       b", "Facteur de réduction   b"}, 2,
            [](const BufferZone& b) { return b.b; });
}

void HeatProtocol::transmission() {
  p_.gapIfRoom();
  breakWithBlank(10);
  p_.title({"Transmissionswärmeverlust", "Déperditions par transmission"});
  const std::string t1 =
      p_.tr({"N   Ori    Bauteil            L      B,H   Anz    A_    A      U     Tn     QT",
             "N   Ori    élément            L      B,H  Nbre    A_    A      U     Tn     QT"});
  const auto headingT1 = [&] {
    p_.at(0, t1);
    p_.end();
  };
  headingT1();
  p_.at(0, "                               m      m           m2    m2           °C     " + unit_);
  p_.end();
  // Zone headings inside the table appear only when there is more than one zone or any buffer
  // zone.
  const bool zoneLines = n_ > 1 || nb_ > 0;
  const int last = std::clamp<int>(d_.project.LastRow, 0, envelopeRowMax);
  const auto zoneBlock = [&](int i) {
    if (p_.ensureRoom(3)) headingT1();
    p_.empty();
    if (zoneLines) {
      // Indices below bufferZoneBase are thermal zones and get their transmission total. Higher
      // indices are buffer zones, found at index i minus bufferZoneBase, and print without a
      // total.
      if (i < bufferZoneBase) {
        p_.at(0, p_.tr({"Nutzungszone", "Zone thermique"}) + Bare(i) + "  " + tz(i).Nubez);
        p_.at(68, "Total->" + F(zb(i).QT[0] / uf_, 6, 1));
      } else {
        const std::string& name = d_.bufferZones[i - bufferZoneBase].Pubez;
        p_.at(0, p_.french() ? "Zone tampon" + Bare(i) + "  " + name
                             : "Pufferzone" + Bare(i) + "   " + name);
      }
      p_.end();
    }
    for (int r = 0; r <= last; ++r) {
      const EnvelopeRow& row = d_.envelopeRows[r];
      // Rows with orientation 0 are left out.
      if (row.Nu != i || row.Ori == 0) continue;
      if (p_.ensureRoom(1)) {
        headingT1();
        p_.empty();
      }
      const Component& c = RowComponent(d_, row.Art);
      const int t = c.Wahl;
      std::string line = F(r, 3, 0) + F(row.Ori, 4, 0) + F(row.Art, 5, 0);
      // A "]" after the component code marks a window row recalculated with its own dimensions;
      // its U then comes from FUW instead of the component.
      line += row.WinResized != flagFalse ? "]" : " ";
      line += Pad(c.Bauteilbez, 12) + " ";
      // Type 4 rows omit the length, and types 3 and 4 omit breadth and area, printing blanks of
      // the same width so later columns stay aligned.
      line += t == 4 ? std::string(8, ' ') : F(row.Lt, 8, 2);
      line += t == 3 || t == 4 ? std::string(7, ' ') : F(row.Bh, 7, 2);
      // Counts print as whole numbers unless they have a fraction: 2 shows as 2, and 1.5 as 1.50.
      line += F(row.Anz, 5, reports::HasFraction(row.Anz) ? 2 : 0);
      line += row.Aab != 0 ? F(row.Aab, 6, 1) : std::string(6, ' ');
      line += t == 3 || t == 4 ? std::string(7, ' ') : F(row.A, 7, 1);
      line += F(row.WinResized != flagFalse ? FUW(d_, row) : c.U, 7, 2);
      // A neighbour temperature below 91 prints only for components whose B is 0; a value of 91 or
      // above prints in parentheses.
      if (row.Tn < 91) {
        if (c.B == 0) line += F(row.Tn, 5, 0);
      } else {
        line += "  (" + F(row.Tn, 2, 0) + ")";
      }
      p_.at(0, line);
      // The row's annual loss, in the display unit, prints only when its Nu is below 91.
      if (row.Nu < 91) p_.at(74, F(row.QTm[0] / uf_, 7, 1));
      p_.at(83, row.Bemt);
      p_.end();
    }
  };
  for (int i = 1; i <= n_; ++i) zoneBlock(i);
  for (int b = 1; b <= nb_; ++b) zoneBlock(bufferZoneBase + b);

  p_.ensureRoom(4);
  p_.empty();
  p_.at(0, p_.tr({"Flächen des beheizten Volumens mit b>0 in m2",
                  "Surface du volume chauffé avec b>0 en m2"}));
  p_.end();
  std::string legend;
  // A Rot22 of 1 or -1 shifts the names of orientations 1 to 8 by half a step in either direction;
  // any other value uses the eight main directions.
  switch (d_.project.Rot22) {
    case 1:
      legend = "  1=ENE  2=ESE  3=SSE  4=SSW  5=WSW  6=WNW  7=NNW  8=NNE";
      break;
    case -1:
      legend = "  1=NNE  2=ENE  3=ESE  4=SSE  5=SSW  6=WSW  7=WNW  8=NNW";
      break;
    default:
      legend = "   1=NE    2=E   3=SE    4=S   5=SW    6=W   7=NW    8=N";
  }
  p_.at(0, legend + p_.tr({" 9=oben 10=unten", " 9=haut 10=bas"}));
  p_.end();
  p_.at(0);
  for (int k = 1; k <= 10; ++k) p_.text(F(tz(0).AreaOri[k], 7, 0));
  p_.end();
  bool roofs = false;
  // Orientations 11 to 18 of the whole-building areas hold 45° roof surfaces, and their line
  // prints only if one of them is nonzero.
  for (int k = 11; k <= 18; ++k) roofs = roofs || tz(0).AreaOri[k] != 0;
  if (roofs) {
    p_.ensureRoom(3);
    p_.at(0, p_.tr({"Dachflächen 45°", "Surfaces inclinées 45°"}));
    p_.end();
    p_.at(0);
    for (int k = 11; k <= 18; ++k) p_.text(F(tz(0).AreaOri[k], 7, 0));
    p_.end();
  }
  p_.blankIfRoom();
  p_.ensureRoom(2);
  p_.at(0, p_.tr({"A_: abzuzählende Fläche            Tn: Nachbartemperatur beheizt",
                  "A_: surface à soustraire           Tn: température voisine chauffée"}));
  p_.end();
  // Whether the "]" footnote prints depends on the flag of component 0.
  if (d_.components[0].WinResized == 1) {
    p_.at(0, p_.tr({"] : mit obenstehenden Abmessungen neu berechnetes Fenster",
                    "] : fenetre nouvellement calculée avec dimensions susmentionnées"}));
    p_.end();
  }
}

void HeatProtocol::ventilation() {
  p_.gapIfRoom();
  breakWithBlank(9);
  p_.title({"Lüftungswärmeverlust", "Déperditions par renouvellement d'air"});
  p_.at(0, "rho*c =" + F(d_.project.RhoC, 5, 0) + " J/m3K");
  p_.end();
  p_.empty();
  if (n_ > 1 || nb_ > 0)
    zoneHeading(p_.tr({"Nutzungszone         Nu", "Zone thermique       Nu"}), 27);
  row({"Infiltration         qinf [m3/hm2]", "Infiltration         qinf [m3/hm2]"}, 27, 7, 2,
      [&](int z) { return zs(z).qinf; });
  row({"Wärmerückgewinnung   etav", "Récuperation chaleur etav"}, 27, 7, 2,
      [&](int z) { return zs(z).etav; });
  row({"Lüftungseffektivität fv", "Efficacité ventilat. fv"}, 27, 7, 1,
      [&](int z) { return zs(z).fv; });
  row({"Therm.wirks.V.strom  qth  [m3/hm2]", "Débit therm. actif   qth  [m3/hm2]"}, 27, 7, 2,
      [&](int z) { return zs(z).qth; });
  // Only the last row, the ventilation loss, carries a total.
  row(
      {u("Lüftungsverlust      Qv   ["), u("Perte ventilation    Qv   [")}, 27, 7, 1,
      [&](int z) { return zb(z).Qv[0] / uf_; }, zb(0).Qv[0] / uf_);
}

void HeatProtocol::gains() {
  p_.gapIfRoom();
  breakWithBlank(10);
  p_.title({"Wärmeeinträge", "Apports de chaleur"});
  if (n_ > 1 || nb_ > 0)
    zoneHeading(p_.tr({"Nutzungszone         Nu", "Zone thermique       Nu"}), 27);
  p_.at(0, p_.tr({"Interne Gewinne", "Apports internes"}));
  p_.end();
  row(
      {u(".Gewinn Elektrizität Qi,el["), u(".Apports électr.     Qi,el[")}, 27, 7, 1,
      [&](int z) { return zb(z).Qiel[0] / uf_; }, zb(0).Qiel[0] / uf_);
  // Persons are AE divided by Ap, shown only for zones with a positive Ap, e.g. 400 m² at 40 m²/P
  // gives 10.
  row(
      {".Personen            Anz", ".Personnes           Nbre"}, 27, 7, 0,
      [&](int z) { return Ratio(tz(z).AE, zs(z).Ap); }, std::nullopt,
      [&](int z) { return zs(z).Ap > 0; });
  row(
      {u(".Gewinn Personen     Qi,p ["), u(".Apports personnes   Qi,p [")}, 27, 7, 1,
      [&](int z) { return zb(z).Qip[0] / uf_; }, zb(0).Qip[0] / uf_);
  p_.blankIfRoom();
  p_.ensureRoom(4);
  p_.at(0, p_.tr({"Solare Gewinne", "Apports solaires"}));
  p_.end();
  // Aw/AE uses the zone's window area at index 0 and is left blank for zones without AE.
  row(
      {".Aussenfenster       Aw/AE", ".Fenêtres vers l'ext Aw/AE"}, 27, 7, 2,
      [&](int z) { return Ratio(tz(z).Aw[0], tz(z).AE); }, std::nullopt,
      [&](int z) { return tz(z).AE > 0; });
  row(
      {u(".Solargewinn         Qs   ["), u(".Apports solaires    Qs   [")}, 27, 7, 1,
      [&](int z) { return zb(z).Qs[0] / uf_; }, zb(0).Qs[0] / uf_);
  p_.blankIfRoom();
  p_.ensureRoom(1);
  row(
      {u("Gewinne total        Qg   ["), u("Apports totaux       Qg   [")}, 27, 7, 1,
      [&](int z) { return zb(z).Qg[0] / uf_; }, zb(0).Qg[0] / uf_);
  p_.blankIfRoom();
  p_.ensureRoom(6);
  p_.at(0, p_.tr({"Ausnutzbarkeit", "Utilisation des apports"}));
  p_.end();
  row({".Gewinn/Verlust      gamma", ".Apports/pertes      gamma"}, 27, 7, 2,
      [&](int z) { return zb(z).gamma[0]; });
  // tau is read from month 1, while gamma and etag use the annual value at index 0.
  row({".Zeitkonstante       tau  [h]", ".Constante de temps  tau  [h]"}, 27, 7, 0,
      [&](int z) { return zb(z).tau[1]; });
  row({".Ausnutzungsgrad     etag", ".Taux d'utilisation  etag"}, 27, 7, 2,
      [&](int z) { return zb(z).etag[0]; });
  p_.empty();
  row(
      {u("Genutzte Gewinne     Qug  ["), u("Apports utiles       Qug  [")}, 27, 7, 1,
      [&](int z) { return zb(z).Qug[0] / uf_; }, zb(0).Qug[0] / uf_);
}

void HeatProtocol::monthlyBalances() {
  p_.gapIfRoom();
  breakWithBlank(8);
  p_.title({"Monatsenergiebilanzen", "Bilans thermiques mensuels"});
  p_.at(0, monthLine19);
  p_.end();
  for (int z = 1; z <= n_; ++z) {
    p_.ensureRoom(5);
    // With a single zone, a blank line takes the place of the zone heading.
    if (n_ == 1) {
      p_.empty();
    } else {
      p_.at(0, p_.tr({"Nutzungszone", "Zone thermique"}) + Bare(z));
      p_.end();
    }
    const auto monthRow = [&](const std::string& symbol, const Monthly& values) {
      p_.at(0, Pad(symbol, 6) + "[" + unit_ + "]  ");
      // Each month prints in a five-character field with one decimal, after division by the unit
      // factor.
      for (int m = 1; m <= 12; ++m) p_.text(F(values[m] / uf_, 5, 1));
      p_.end();
    };
    monthRow("QT", zb(z).QT);
    monthRow("Qv", zb(z).Qv);
    monthRow("Qug", zb(z).Qug);
    monthRow("Qh,eff", zb(z).Qh);
  }
}

void HeatProtocol::annualBalance() {
  p_.gapIfRoom();
  breakWithBlank(12);
  p_.title({"Jahresenergiebilanz", "Bilan thermique annuel"});
  if (n_ > 1) zoneHeading(p_.tr({"Nutzungszone         Nu", "Zone thermique       Nu"}), 28);
  row(
      {"Energiebezugsfläche  AE    [m2]", "Surface de référence AE    [m2]"}, 28, 7, 1,
      [&](int z) { return tz(z).AE; }, tz(0).AE);
  p_.empty();
  // A pointer to a Monthly member lets one lambda print the annual value at index 0, and its
  // total, for any of the four balance fields.
  const auto energy = [&](const BiText& label, Monthly ZoneBalance::*field) {
    row(
        label, 28, 7, 1, [&](int z) { return (zb(z).*field)[0] / uf_; }, (zb(0).*field)[0] / uf_);
  };
  energy({u("Transmissionsverlust QT    ["), u("Perte transmission   QT    [")}, &ZoneBalance::QT);
  energy({u("Lüftungsverlust      Qv    ["), u("Perte ventilation    Qv    [")}, &ZoneBalance::Qv);
  energy({u("Genutzte Gewinne     Qug   ["), u("Apports utiles       Qug   [")}, &ZoneBalance::Qug);
  energy({u("HEIZWÄRMEBEDARF      Qh,eff["), u("BESOINS CHAL.CHAUFF. Qh,eff[")}, &ZoneBalance::Qh);
  p_.empty();
  p_.at(0, p_.tr({u("Wärmebedarf WW       Qw    ["), u("Besoins chaleur ECS  Qw    [")}));
  // Qw is already in the display unit, so it is not divided by uf_; zone cells show no decimals
  // and the total shows one.
  for (int z = 1; z <= n_; ++z) p_.at(zoneColumn(z, 28), F(zb(z).Qw, 7, 0));
  if (n_ > 1) p_.at(totalColumn(28), F(zb(0).Qw, 7, 1));
  p_.end();
}

void HeatProtocol::heatingPower() {
  p_.gapIfRoom();
  breakWithBlank(9);
  p_.title({"Wärmeleistungsbedarf (Abschätzung)", "Puissance thermique requise (estimation)"});
  p_.at(0, "Temin =" + F(d_.climate.Temin, 4, 0) + " °C");
  p_.end();
  row(
      {"Spezifische Heizlast Øh/AE [W/m2]", "Charge therm.spécif. Øh/AE [W/m2]"}, 28, 7, 1,
      [&](int z) { return Ratio(zb(z).Ph, tz(z).AE); }, Ratio(zb(0).Ph, tz(0).AE));
  // Building totals go under zone 1 when there is only one zone, and into the total column
  // otherwise.
  const int single = n_ == 1 ? zoneColumn(1, 28) : totalColumn(28);
  p_.at(0, p_.tr({"Norm-Heizlast        Øh    [kW]", "Charge therm.nomin.  Øh    [kW]"}));
  p_.at(single, F(zb(0).Ph / 1000.0, 7, 1));
  p_.end();
  // Heating plus hot-water power is summed in double and shown only when Pw is positive, e.g. Ph
  // 12000 W and Pw 3000 W give 15.0 kW.
  if (zb(0).Pw > 0) {
    p_.at(0, p_.tr({"Leistungsbedarf H+WW Øhw   [kW]", "Puissance chauff+ECS Øhw   [kW]"}));
    p_.at(single, F((double{zb(0).Ph} + zb(0).Pw) / 1000.0, 7, 1));
    p_.end();
  }
}

void HeatProtocol::print() {
  p_.empty();
  p_.title({"HEIZWÄRME-PROTOKOLL", "REGISTRE ÉNERGÉTIQUE"});
  p_.empty(2);
  general();
  climate();
  zones();
  // The constants of the utilisation rate print only at level 3, and at level 3 the closing line
  // below is left out.
  if (p_.job().Level == 3) constants();
  volumes();
  monthlyShading();
  buffers();
  PrintZoneAreaDetails(p_);
  transmission();
  ventilation();
  gains();
  monthlyBalances();
  annualBalance();
  heatingPower();
  p_.blankIfRoom();
  p_.blankIfRoom();
  if (p_.job().Level != 3) {
    breakWithBlank(1);
    p_.at(0, p_.tr({"Ende Heizwärme-Protokoll", "Fin du registre énergétique"}));
    p_.end();
  }
}

// With area set, the count shows decimals only if it has a fraction, and the row adds its area
// L·B·count, e.g. 10 × 8 × 2 gives 160.0. Buffer rows pass false and show the count only.
void volumeRow(Page& page, int r, bool area) {
  const VolumeRow& v = page.state().data.volumeRows[r];
  page.at(0, F(r, 2, 0) + "   " + v.Gesch);
  page.at(22, F(v.L, 8, 2) + F(v.B, 8, 2) + F(v.H, 8, 2));
  if (area) {
    page.text(F(v.Anz, 6, reports::HasFraction(v.Anz) ? 2 : 0) +
              F(double{v.L} * v.B * v.Anz, 11, 1));
  } else {
    page.text(F(v.Anz, 6, 0));
  }
  page.end();
}

}  // namespace

// Lists the volume rows grouped by Nu: first thermal zones 1 to n with their AE total, then,
// except at level 1, each buffer zone without areas. The column headings repeat after every page
// break.
void PrintZoneAreaDetails(Page& page) {
  const ProjectData& d = page.state().data;
  const int n = reports::ZoneCount(d);
  const int nb = reports::BufferCount(d);
  const int last = std::clamp<int>(d.project.nVolumeRows, 0, volumeRowMax);
  page.gapIfRoom();
  page.ensureRoom(8);
  page.title({"Details Zonenflächen", "Détails des zones thermiques"});
  const std::string lineD =
      page.tr({"N    Geschoss             L[m]    B[m]    H[m]   Anz     AE[m2]",
               "N    étage                L[m]    B[m]    H[m]   Nbre    AE[m2]"});
  page.at(0, lineD);
  page.end();
  const auto rows = [&](int nu, bool area) {
    for (int r = 0; r <= last; ++r) {
      // Rows are matched on Nu, so a row that belongs to none of the listed zones is never
      // printed.
      if (d.volumeRows[r].Nu != nu) continue;
      if (page.ensureRoom(1)) {
        page.at(0, lineD);
        page.end();
        page.empty();
      }
      volumeRow(page, r, area);
    }
  };
  for (int z = 1; z <= n; ++z) {
    if (page.ensureRoom(3)) {
      page.at(0, lineD);
      page.end();
    }
    page.empty();
    if (n > 1 || nb > 0) {
      page.at(0, page.tr({"Nutzungszone", "Zone thermique"}) + Bare(z) + "  " + d.zones[z].Nubez);
      page.at(48, "Total->" + F(d.zones[z].AE, 8, 1));
      page.end();
    }
    rows(z, true);
  }
  if (page.job().Level == 1) return;
  for (int b = 1; b <= nb; ++b) {
    if (page.ensureRoom(3)) {
      page.at(0, lineD);
      page.end();
    }
    page.empty();
    const int nu = bufferZoneBase + b;
    const std::string& name = d.bufferZones[b].Pubez;
    page.at(0, page.french() ? "Zone tampon" + Bare(nu) + "  " + name
                             : "Pufferzone" + Bare(nu) + "   " + name);
    page.end();
    rows(nu, false);
  }
}

// Unlike the component protocol, this document always ends with endDocument, even in a batch, so
// it never continues onto a new page of the same job.
PrintFailure PrintHeatProtocol(const ProgramState& state, PrintJob& job, PageWriter& writer) {
  job.DocNo = 3;
  job.PageNo = 1;
  Page page(writer, state, job);
  if (!page.kopf()) {
    job.HeaderFailed = false;
    return "Fehler " + page.failure().value_or("");
  }
  try {
    HeatProtocol(page).print();
  } catch (const ArithmeticError& error) {
    page.endDocument();
    return ArithmeticErrorMessage(error, state.Language);
  }
  page.footer();
  page.endDocument();
  if (auto failure = page.failure()) return "Fehler " + *failure;
  return std::nullopt;
}

}  // namespace orva
