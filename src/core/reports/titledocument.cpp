// Document 1: the title page with the project and its parties, then the summary of the proof
// kind: the single-component proof, or the system, optimisation or Minergie summary with the
// sections that support it.
#include "envelope/transmission.h"
#include "model/messagelines.h"
#include "reports/documents.h"
#include "reports/docutil.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

using reports::F;
using reports::Ratio;

namespace {

// Shared verdict words for verdictRow and the component lists.
const BiText yes{"Ja", "Oui"};
const BiText no{"Nein", "Non"};

// Prints document 1 onto one Page. print() writes the title block and project data, then branches
// on the job level into one summary. All members are references into the caller's objects, so the
// state, page and thickness array must outlive this object.
class TitleDocument {
 public:
  // uf_ falls back to 1.0 when UnitFactor is zero or negative, so the Qh divisions below never
  // divide by zero. n_ bounds the zone loop of the requirement line.
  TitleDocument(Page& page, ProgramState& state, const std::array<float, componentMax + 1>& isol)
      : p_(page),
        state_(state),
        d_(state.data),
        obj_(state.data.project.Obj),
        isol_(isol),
        n_(reports::ZoneCount(d_)),
        uf_(d_.project.UnitFactor > 0 ? d_.project.UnitFactor : 1.0),
        unit_(d_.project.UnitLabel) {}

  // False when the document had to stop; the failure ("Fehler ...") is then set.
  bool print();
  // Set only when NcalcEnvelope reports an error in the single-component proof; print() returns
  // false exactly then.
  std::optional<std::string> failure;

 private:
  // Index 0 is what every summary prints; indexes 1 to zoneMax are read only by the power check in
  // systemSummary.
  const ZoneBalance& zb(int z) const { return d_.balances[z]; }
  void normalText(int k, const std::string& s) { p_.at(k, s); }
  void groupHead(const BiText& head, const std::string& value);
  void labelled(const BiText& label, const std::string& value);
  void contact(const std::string& phone, const std::string& mail);
  void projectBlock();
  void singleComponentProof();
  void signature();
  void systemSummary();
  void optimisationSummary();
  void minergieSummary();
  void shadingAndBridges(bool minergie);
  void verdictRow(const BiText& label, const BiText& value);

  Page& p_;
  ProgramState& state_;
  const ProjectData& d_;
  // Fixed text slots of the project; slot objMax is printed after the author's date and under the
  // optimisation summary.
  const std::array<std::string, objMax + 1>& obj_;
  const std::array<float, componentMax + 1>& isol_;
  int n_;
  double uf_;
  std::string unit_;
};

// The label is bold. Afterwards bold is set back from the Fobo0 setting rather than simply
// switched off, so the body weight follows the setting. A value over 65 characters moves to its
// own line at column 0; otherwise it sits beside the label at column 25.
void TitleDocument::groupHead(const BiText& head, const std::string& value) {
  p_.bold(true);
  p_.at(0, p_.tr(head));
  p_.bold(p_.state().settings.Fobo0 != flagFalse);
  if (Utf8Length(value) > 65) {
    p_.end();
    p_.at(0, value);
  } else {
    p_.at(25, value);
  }
  p_.end();
}

// A value over 65 characters takes the whole line and the label is left out.
void TitleDocument::labelled(const BiText& label, const std::string& value) {
  if (Utf8Length(value) > 65) {
    p_.at(0, value);
  } else {
    p_.at(0, p_.tr(label));
    p_.at(25, value);
  }
  p_.end();
}

void TitleDocument::contact(const std::string& phone, const std::string& mail) {
  p_.at(0, p_.tr({"Tel  ", "Tél  "}) + phone);
  p_.at(43, " E-mail  " + mail);
  p_.end();
}

// Reads fixed slots of obj_: 0 and 1 for the object, 2 for the file number, 6 to 9 and 11 for the
// owner, 12 to 15 and 17 for the architect, 18 to 21 and 23 for the author, and 24 to 29 for
// remarks.
void TitleDocument::projectBlock() {
  if (!obj_[2].empty()) {
    p_.at(25, p_.tr({"Akten-Nr  ", "No du dossier  "}) + obj_[2]);
  }
  // The line is ended even without a file number, so the block always starts one line lower.
  p_.end();
  p_.empty();
  groupHead({"Objekt", "Projet"}, obj_[0]);
  labelled({"Adresse", "Emplacement du projet"}, obj_[1]);
  p_.empty();
  groupHead({"Bauherrschaft", "Maître de l'ouvrage"}, obj_[6]);
  labelled({"Vertretung", "Représentant"}, obj_[7]);
  labelled({"Adresse", "Adresse"}, obj_[8]);
  contact(obj_[9], obj_[11]);
  p_.empty();
  groupHead({"Architekt", "Auteur du projet"}, obj_[12]);
  labelled({"Sachbearbeitung", "Personne en charge"}, obj_[13]);
  labelled({"Adresse", "Adresse"}, obj_[14]);
  contact(obj_[15], obj_[17]);
  p_.empty();
  groupHead({"Verfasser", "Auteur du justificatif"}, obj_[18]);
  labelled({"Sachbearbeitung", "Personne en charge"}, obj_[19]);
  labelled({"Adresse", "Adresse"}, obj_[20]);
  contact(obj_[21], obj_[23]);
  p_.empty();
  // Remarks count as present only when slot 24 has text. In that case all six slots 24 to 29
  // print, and blank ones become empty lines; otherwise three empty lines stand in.
  const bool remarks = !obj_[24].empty();
  if (remarks) p_.boldLine(p_.tr({"Bemerkung", "Remarque"}));
  const Project& pr = d_.project;
  if (pr.ArtVorhaben > 0) {
    // The clamp keeps the index within 0 to 4; with the check above, values over 4 print entry 4.
    const BiText& kind = state_.ArtVorhabenList[std::size_t(std::clamp<int>(pr.ArtVorhaben, 0, 4))];
    p_.at(0, p_.tr({"Art des Bauvorhabens ..  ", "Nature des travaux ....  "}) + p_.tr(kind));
    p_.end();
  }
  if (remarks) {
    for (int i = 24; i <= 29; ++i) {
      p_.at(0, obj_[std::size_t(i)]);
      p_.end();
    }
  } else {
    p_.empty(3);
  }
  p_.empty(2);
}

// Ends each summary with the confirmation text and two signature lines. It then starts a new page
// with its header, so whatever follows begins on a fresh page.
void TitleDocument::signature() {
  p_.empty(3);
  if (p_.french()) {
    p_.at(0,
          "Les soussignés confirment que les indications figurant ci-dessus et celles utilisées "
          "pour");
    p_.end();
    p_.at(
        0,
        "établir la justification d'une isolation thermique suffisante sont exactes et complètes.");
    p_.end();
  } else {
    p_.at(0, "Die Unterzeichneten bestätigen die Richtigkeit und Vollständigkeit des Nachweises.");
    p_.end();
  }
  // The same gap goes above each signature line; with 11 lines left it is (11 - 3) / 2 = 4 empty
  // lines.
  const int k = SignatureSpacing(p_.linesLeft());
  p_.empty(k);
  p_.at(0, p_.tr({"Der Architekt: .....................................  Datum: ..............",
                  "L'auteur du projet: ..................................  Date: .............."}));
  p_.end();
  p_.empty(k);
  p_.at(0, p_.tr({"Der Verfasser: .....................................  Datum:  ",
                  "L'auteur du justificatif: ............................  Date:  "}) +
               obj_[objMax]);
  p_.end();
  p_.newPage();
  p_.kopf();
}

// Whether some component's limit-code name has `part` as its characters 3 to 5.
bool anyLimitName(const ProjectData& d, std::initializer_list<const char*> parts) {
  // Codes outside 1 to limitCodeMax are skipped; the first match returns true.
  for (int c = 1; c <= componentMax; ++c) {
    const int code = d.components[c].LimitCode;
    if (code <= 0 || code > limitCodeMax) continue;
    const std::string mid = Utf8Mid(d.standard.LimitName[std::size_t(code)], 2, 3);
    for (const char* part : parts) {
      if (mid == part) return true;
    }
  }
  return false;
}

// NcalcEnvelope runs after the header lines and before the component counts and the verdict are
// printed. If it fails, the section stops there, with no signature and no lists.
void TitleDocument::singleComponentProof() {
  const Project& pr = d_.project;
  p_.titleFont(2);
  p_.at(0, p_.tr({"Einzelbauteilnachweis", "Justification ponctuelle"}));
  p_.end();
  p_.normal();
  p_.empty();
  std::string requirement = p_.tr({"Anforderungen gemäss                    ",
                                   "Exigences d'après                            "}) +
                            d_.standard.CategoryName[0];
  // Both suffixes are appended when names with "neu" and names with "umb" or "tra" both occur.
  if (anyLimitName(d_, {"neu"})) requirement += p_.tr({", Neubau", ", bâtiment neuf"});
  if (anyLimitName(d_, {"umb", "tra"})) requirement += p_.tr({", Umbau", ", transformation"});
  p_.at(0, requirement);
  p_.end();
  if (!obj_[3].empty()) {
    p_.at(0, p_.tr({"Kanton                                  ",
                    "Canton                                       "}) +
                 obj_[3]);
    p_.end();
  }
  if (d_.zones[0].AE > 0) {
    p_.at(0, p_.tr({"Energiebezugsfläche                     AE",
                    "Surface de référence énergétique             AE"}) +
                 F(d_.zones[0].AE, 8, 1) + " m2");
    p_.end();
  }
  p_.empty();

  MessageLines lines;
  // On error the message becomes failure and the rest of the section is skipped; print() then
  // returns false.
  if (auto error = NcalcEnvelope(state_, lines)) {
    failure = *error;
    return;
  }
  p_.empty();
  p_.at(0, p_.tr({"Anzahl Bauteilarten", "Nombre d'éléments constituant l'enveloppe"}));
  p_.end();
  p_.at(0, p_.tr({"- flächige Bauteile                     ",
                  "- éléments plans                             "}) +
               F(pr.nAreaComp, 2, 0));
  p_.end();
  p_.at(0, p_.tr({"- linienbezogene Wärmebrücken           ",
                  "- ponts thermiques linéaires                 "}) +
               F(pr.nPsiComp, 2, 0));
  p_.end();
  p_.at(0, p_.tr({"- punktbezogene Wärmebrücken            ",
                  "- ponts thermiques ponctuels                 "}) +
               F(pr.nChiComp, 2, 0));
  p_.end();
  p_.empty(2);

  // The limit is met up to half a unit of the printed second decimal, in single precision.
  const auto fails = [](const Component& c) { return c.U >= float(c.Umax[0] + 0.005f); };
  // Only components with a nonzero U and a positive limit count, whatever their kind. Example: a
  // limit of 0.20 fails at U 0.21, while U 0.204 still passes.
  bool allMet = true;
  for (int c = 1; c <= componentMax; ++c) {
    const Component& k = d_.components[c];
    if (k.U != 0 && k.Umax[0] > 0 && fails(k)) allMet = false;
  }
  verdictRow({"Alle Bauteile erfüllen Anforderungen ?  ",
              "Tous les éléments d'enveloppe respectent les exigences?  "},
             allMet ? yes : no);
  // signature() ends on a new page, so the component register starts at the top of one.
  signature();

  p_.empty();
  p_.title({"Bauteile-Verzeichnis", "Liste des éléments d'enveloppe"});
  p_.empty();
  // Out-of-range codes show "-"; others show the limit name cut to 3.
  const auto code = [&](const Component& k) {
    if (k.LimitCode <= 0 || k.LimitCode > limitCodeMax) return std::string("-");
    return Cut(d_.standard.LimitName[std::size_t(k.LimitCode)], 3);
  };
  // Prints one table: a bold title, two heading lines, then one row per component picked by
  // select, in index order. values fills the middle columns, and met decides the verdict, which
  // appears only for a positive limit. With pageCheck, the first heading line is printed again
  // whenever ensureRoom(1) returns true.
  const auto list = [&](const BiText& title, const BiText& heading1, const BiText& heading2,
                        auto&& select, auto&& values, auto&& met, bool pageCheck) {
    p_.boldLine(p_.tr(title));
    p_.at(0, p_.tr(heading1));
    p_.end();
    p_.at(0, p_.tr(heading2));
    p_.end();
    for (int c = 1; c <= componentMax; ++c) {
      const Component& k = d_.components[c];
      if (!select(k)) continue;
      if (pageCheck && p_.ensureRoom(1)) {
        p_.at(0, p_.tr(heading1));
        p_.end();
      }
      p_.at(0, F(c, 3, 0));
      p_.at(5, Cut(k.Bauteilbez, 25));
      p_.at(32, code(k));
      values(c, k);
      p_.at(65, F(k.Umax[0], 8, 2));
      if (k.Umax[0] > 0) p_.at(82, p_.tr(met(k) ? yes : no));
      p_.end();
    }
  };
  // The Ti of zone standard 1 goes into every area row and into the French correction line.
  const float ti = d_.zoneStandards[1].Ti;
  list(
      {"1 Flächige Bauteile", "1 Eléments d'enveloppe plans"},
      {"     Bezeichnung               Code    Ti  g(90°)  Dämm    U       Grenzwert    Erfüllt?",
       "No   désignation               code    Ti  g(90°)  Isol    U       valeur     respectée?"},
      {"                                       °C           cm     W/m2K",
       "                                       °C           cm     W/m2K   limite"},
      [](const Component& k) {
        // Wahl 0, 1, 2 and 5 form the area list; 3 and 4 go to the linear and point lists below.
        return k.U != 0 && (k.Wahl == 0 || k.Wahl == 1 || k.Wahl == 2 || k.Wahl == 5);
      },
      [&](int c, const Component& k) {
        p_.at(38, F(ti, 3, 0) + F(k.g, 7, 2) + F(isol_[std::size_t(c)], 6, 0) + F(k.U, 10, 2));
      },
      [&](const Component& k) { return !fails(k); }, true);
  // Printed only in French and only with more than three lines left, one font size smaller and
  // then reset. The correction is (20 - Ti) × 5 %, so Ti 22 gives -10 %.
  if (p_.french() && p_.linesLeft() > 3) {
    p_.empty();
    p_.size(state_.settings.Fosi0 - 1);
    p_.at(
        0,
        "Correction des valeurs limite en fonction de la température de consigne intérieure:     " +
            F((20.0 - ti) * 5, 4, 0) + " %");
    p_.end();
    p_.at(0,
          "Selon SIA 380/1, chiffre 2.2.1.4: Pour des façades-rideaux ou lors d'utilisation de "
          "vitrages ayant");
    p_.end();
    p_.at(0, "une valeur g(90°) < 0.3, la justification ponctuelle n'est pas admise.");
    p_.end();
    p_.size(state_.settings.Fosi0);
  }
  // Bridges pass only when U does not exceed the limit, with no rounding margin: a limit of 0.10
  // fails at U 0.104, which an area component would pass.
  const auto bridge = [&](const Component& k) { return !(k.Umax[0] < k.U); };
  p_.gapIfRoom();
  // The linear table needs six lines of room before it starts. The point table reserves its own
  // row count plus six and never repeats its headings.
  p_.ensureRoom(6);
  list(
      {"2 Linienbezogene Wärmebrücken", "2 Ponts thermiques linéaires"},
      {"     Bezeichnung               Code                        Psi     Grenzwert    Erfüllt?",
       "No   désignation               code                        Psi     valeur     respectée?"},
      {"                                                            W/mK",
       "                                                            W/mK   limite"},
      [](const Component& k) { return k.Wahl == 3 && k.U != 0; },
      [&](int, const Component& k) { p_.at(56, F(k.U, 8, 2)); }, bridge, true);
  p_.gapIfRoom();
  p_.ensureRoom(pr.nChiComp + 6);
  list(
      {"3 Punktbezogene Wärmebrücken", "3 Ponts thermiques ponctuels"},
      {"     Bezeichnung               Code                        Chi     Grenzwert    Erfüllt?",
       "No   désignation               code                        Chi     valeur     respectée?"},
      {"                                                            W/K",
       "                                                            W/K    limite"},
      [](const Component& k) { return k.Wahl == 4 && k.U != 0; },
      [&](int, const Component& k) { p_.at(56, F(k.U, 8, 2)); }, bridge, false);
  // Zone area details follow only when AE is positive.
  if (d_.zones[0].AE > 0) PrintZoneAreaDetails(p_);
  p_.ensureRoom(3);
  p_.empty(2);
  p_.at(0, p_.tr({"Ende Zusammenfassung Einzelbauteilnachweis", "Fin du résumé du justificatif"}));
  p_.end();
}

// The value is appended with text() directly after the label, in the body weight set from Fobo0.
void TitleDocument::verdictRow(const BiText& label, const BiText& value) {
  p_.bold(true);
  p_.at(0, p_.tr(label));
  p_.bold(state_.settings.Fobo0 != flagFalse);
  p_.text(p_.tr(value));
  p_.end();
}

// fli equal to 1 gives the new-building word; every other value, zero included, gives the
// renovation word.
const BiText& planningWord(float fli) {
  static const BiText renovation{", Umbau", ", transformation"};
  static const BiText newBuilding{", Neubau", ", bâtiment neuf"};
  return fli != 1 ? renovation : newBuilding;
}

// Shared by the system and Minergie summaries; the minergie flag only changes label padding and
// the wording of the 30°C note. Shading is read at the main orientation clamped into 0 to
// orientationSlots - 1.
void TitleDocument::shadingAndBridges(bool minergie) {
  const Project& pr = d_.project;
  const int mainOri = std::clamp<int>(pr.MainOri, 0, orientationSlots - 1);
  p_.at(
      0,
      p_.tr(
          minergie
              ? BiText{"Verschattungsfaktor der Fassade mit der grössten verglasten Fläche Fs   ",
                       "Facteur d'ombrage de la façade ayant la plus grande surface vitrée Fs   "}
              : BiText{"Verschattungsfaktor der Fassade mit der grössten verglasten Fläche Fs    ",
                       "Facteur d'ombrage de la façade ayant la plus grande surface vitrée Fs   "
                       " "}) +
          F(d_.zones[0].Fsm[std::size_t(mainOri)], 7, 2));
  p_.end();
  // Without any transmission loss there is no share to show.
  const double qt = zb(0).QT[0];
  // Example: QTwb 12 with QT 240 prints 5 %; QT zero prints "  .." instead.
  p_.at(0, p_.tr({"Wärmebrücken                in % von QT",
                  "Ponts thermiques            en % du QT"}) +
               (qt != 0 ? F(100.0 * pr.QTwb / qt, 4, 0) : std::string("  ..")) + " %");
  p_.at(51, p_.tr(minergie ? BiText{"Summe der Länge L    ", "Longueur totale L    "}
                           : BiText{"Summe der Länge L     ", "Longueur totale L     "}) +
                F(pr.Lpsi, 7, 0) + " m");
  p_.end();
  // A supply temperature below 1 counts as no surface heating.
  const int tvl = zb(0).TvlFl;
  p_.at(0, p_.tr({"Flächenheizung?             ", "Chauffage intégré?          "}) +
               p_.tr(tvl < 1 ? no : yes));
  p_.at(p_.french() ? 45 : 49,
        p_.tr({"Vorlauftemperatur Th,max", "Température de départ Th,max"}) + F(tvl, 7, 0) + "°C");
  p_.end();
  const float dTi = d_.zoneStandards[0].dTi;
  std::string control =
      p_.tr({"Regelungszuschlag           dTi   ", "Supplément pour régulation  dTi   "}) +
      F(dTi, 7, 1) + " K ";
  // dTi 1 notes reference-room control, and other nonzero values add no note. With dTi 0, a supply
  // temperature of 1 to 30 gets the 30°C note and any other value gets the individual-room note.
  if (dTi != 0) {
    if (dTi == 1) control += p_.tr({"(Referenzraumregelung)", "(par pièce de référence)"});
  } else if (tvl > 0 && tvl < 31) {
    control += p_.tr(minergie ? BiText{"(Vorlauftemperatur <= 30°C)", "(temp. de départ <= 30°C)"}
                              : BiText{"(Vorlauftemperatur <= 30 C)", "(temp. de départ <= 30 C)"});
  } else {
    control += p_.tr({"(Einzelraumregelung)", "(régulation par pièce)"});
  }
  p_.at(0, control);
  p_.end();
}

// The requirement line names zone 1's planning word. If any zone from 2 to n_ differs, it adds the
// word of the first one that does: zone 1 fli 1 and zone 3 fli 0.8 give ", Neubau, Umbau".
void TitleDocument::systemSummary() {
  p_.titleFont(2);
  p_.at(0, p_.tr({"Systemnachweis", "Justification globale"}));
  p_.end();
  p_.normal();
  p_.empty();
  std::string requirement =
      p_.tr({"Anforderungen gemäss        ", "Exigences d'après           "}) +
      d_.standard.CategoryName[0];
  const float fli1 = d_.zoneStandards[1].fli;
  requirement += p_.tr(planningWord(fli1));
  for (int z = 2; z <= n_; ++z) {
    if (d_.zoneStandards[z].fli != fli1) {
      requirement += p_.tr(planningWord(d_.zoneStandards[z].fli));
      break;
    }
  }
  p_.at(0, requirement);
  p_.end();
  if (!obj_[3].empty()) {
    p_.at(0, p_.tr({"Kanton                      ", "Canton                      "}) + obj_[3]);
    p_.end();
  }
  p_.at(0, p_.tr({"Klimastation                ", "Station météorologique      "}) +
               d_.climate.Station);
  p_.end();
  p_.empty();
  const auto areaLines = [&] {
    p_.at(0, p_.tr({"Energiebezugsfläche         AE    ", "Surface de réf. énergétique AE    "}) +
                 F(d_.zones[0].AE, 9, 1) + " m2");
    p_.end();
    p_.at(0, p_.tr({"Gebäudehüllzahl             Ath/AE", "Facteur d'enveloppe         Ath/AE"}) +
                 F(Ratio(zb(0).Ath, d_.zones[0].AE), 9, 2));
    p_.end();
  };
  areaLines();
  p_.empty();
  shadingAndBridges(false);
  p_.empty();

  const ZoneBalance& b = zb(0);
  p_.bold(true);
  p_.at(0, p_.tr({"Heizwärmebedarf          Projektwert  Qh",
                  "Besoins de chaleur pour le chauffage  Qh"}) +
               F(b.QhStd / uf_, 4, 0) + " " + unit_);
  p_.at(56, p_.tr({"Grenzwert  Qh,li", "Valeur limite  Qh,li"}) + F(b.Qhli, 4, 0) + " " + unit_);
  p_.end();
  p_.at(0, p_.tr({"Heizleistung             Projektwert  Ph",
                  "Puissance de chauffage spécifique     Ph"}) +
               F(b.Phspez, 4, 0) + " W/m2");
  p_.at(56, p_.tr({"Grenzwert  Ph,li", "Valeur limite  Ph,li"}) +
                (b.Phli > 0 ? F(b.Phli, 4, 0) + " W/m2" : std::string("  .. W/m2")));
  p_.end();
  p_.bold(state_.settings.Fobo0 != flagFalse);
  p_.empty(2);
  // Qh passes when it is not above the limit. The building heating power is checked only when its
  // limit is positive; without one, every zone from 1 to zoneMax with a positive limit is checked
  // instead.
  bool met = !(b.QhStd / uf_ > b.Qhli);
  if (b.Phli > 0 && b.Phspez > b.Phli) met = false;
  if (b.Phli == 0) {
    for (int k = 1; k <= zoneMax; ++k) {
      if (zb(k).Phli > 0 && zb(k).Phspez > zb(k).Phli) met = false;
    }
  }
  verdictRow({"Systemanforderung Qh,li und Ph,li erfüllt?    ",
              "Exigence globale Qh,li et Ph,li respectée?    "},
             met ? yes : no);
  signature();
}

// Prints key figures without a verdict or signature lines, then the slot objMax line, the footer
// and a new page with its header.
void TitleDocument::optimisationSummary() {
  const ZoneBalance& b = zb(0);
  const ThermalZone& t = d_.zones[0];
  p_.titleFont(2);
  p_.at(0, p_.tr({"Optimierung / Messwertvergleich", "Optimisation / Comparaison"}));
  p_.end();
  p_.normal();
  p_.empty();
  p_.at(0,
        p_.tr({"Anzahl Nutzungszonen                 ", "Nombre de zones thermiques           "}) +
            F(n_, 1, 0));
  p_.end();
  p_.at(0,
        p_.tr({"Anzahl Pufferzonen                   ", "Nombre de zones tampon               "}) +
            F(reports::BufferCount(d_), 1, 0));
  p_.end();
  p_.at(0,
        p_.tr({"Klimastation                         ", "Station météorologique               "}) +
            d_.climate.Station);
  p_.end();
  p_.empty();
  p_.at(0, p_.tr({"Energiebezugsfläche                  AE         ",
                  "Surface de référence énergétique     AE         "}) +
               F(t.AE, 7, 0) + " m2");
  p_.end();
  p_.at(0, p_.tr({"Fensterfläche gegen aussen           Aw         ",
                  "Surface des fenêtres vers l'ext.     Aw         "}) +
               F(t.Aw[0], 7, 0) + " m2");
  p_.end();
  p_.at(0, p_.tr({"Beheiztes Nettovolumen               V          ",
                  "Volume net chauffé                   V          "}) +
               F(t.V, 7, 0) + " m3");
  p_.end();
  p_.empty();
  p_.at(0, p_.tr({"Heizwärmebedarf                      Qh,eff     ",
                  "Besoins de chaleur pour le chauffage Qh,eff     "}) +
               F(b.Qh[0] / uf_, 7, 0) + " " + unit_);
  // Qh[0] is per m² and multiplied by AE: 180 × 500 = 90000, shown as 25000 kWh or 90.0 GJ.
  if (reports::KWh(d_)) {
    p_.at(65, F(b.Qh[0] / 3.6 * t.AE, 10, 0) + " kWh");
  } else {
    p_.at(65, F(double{b.Qh[0]} * t.AE / 1000, 10, 1) + " GJ");
  }
  p_.end();
  p_.empty();
  p_.at(0, p_.tr({"Norm-Heizlast bei ", "Charge thermique nominale à "}) + Bare(d_.climate.Temin) +
               " °C");
  p_.end();
  p_.at(0, p_.tr({"(Abschätzung)", "(estimation)"}));
  // The per-m² load uses Ratio with AE, and the total is divided by 1000 for kW.
  p_.at(37, "Øh         " + F(Ratio(b.Ph, t.AE), 7, 0) + " W/m2");
  p_.at(65, F(b.Ph / 1000.0, 10, 1) + " kW");
  p_.end();
  p_.empty(2);
  p_.at(0, obj_[objMax]);
  p_.end();
  p_.gapIfRoom();
  p_.footer();
  p_.newPage();
  p_.kopf();
}

// Ends with the footer and a new page like the optimisation summary. The corrected Qh is printed
// in bold, and the unit is appended in body weight.
void TitleDocument::minergieSummary() {
  const ZoneBalance& b = zb(0);
  p_.empty();
  p_.title({"MINERGIE - Heizwärmebedarfs-Berechnung",
            "Calcul de besoins de chaleur pour le chauffage MINERGIE"});
  p_.empty(2);
  p_.at(0, p_.tr({"Norm                        ", "Norme                       "}) +
               d_.standard.CategoryName[0]);
  p_.end();
  p_.at(0, p_.tr({"Klimastation                ", "Station météorologique      "}) +
               d_.climate.Station);
  p_.end();
  p_.empty();
  p_.at(0, p_.tr({"Energiebezugsfläche         AE    ", "Surface de réf. énergétique AE    "}) +
               F(d_.zones[0].AE, 9, 1) + " m2");
  p_.end();
  p_.at(0, p_.tr({"Gebäudehüllzahl             Ath/AE", "Facteur d'enveloppe         Ath/AE"}) +
               F(Ratio(b.Ath, d_.zones[0].AE), 9, 2));
  p_.end();
  p_.empty();
  shadingAndBridges(true);
  p_.empty(2);
  p_.boldLine(p_.tr({"Heizwärmebedarf", "Besoins de chaleur pour le chauffage"}));
  p_.at(0, p_.tr({"- mit Lüftungsanlage", "- avec installation d'aération"}));
  p_.at(45, "Qh,eff");
  p_.at(58, F(b.Qh[0] / uf_, 5, 1) + " " + unit_);
  p_.end();
  p_.at(0, p_.tr({"- mit Lüftungsanlage und Raumhöhenkorrektur",
                  "- avec inst.d'aération et corr.de hauteur"}));
  p_.bold(true);
  p_.at(45, p_.tr({"Qh,korr", "Qh,corr"}));
  p_.at(58, F(b.Qhkorr / uf_, 5, 1));
  p_.bold(state_.settings.Fobo0 != flagFalse);
  p_.text(" " + unit_);
  p_.end();
  p_.gapIfRoom();
  p_.footer();
  p_.newPage();
  p_.kopf();
}

// Levels 2 to 4 print their summary followed by PrintSystemSections; any other level prints only
// the title and the project block.
bool TitleDocument::print() {
  p_.empty(2);
  const std::string rule(90, '_');
  p_.at(0, rule);
  p_.end();
  p_.empty();
  p_.title({"KENNWERTE  ENERGIE  VON  GEBÄUDEN  SIA 380/1:2016",
            "VALEURS ÉNERGÉTIQUES DES BÂTIMENTS  SIA 380/1:2016"});
  p_.at(0, rule);
  p_.end();
  p_.empty(2);
  projectBlock();
  switch (p_.job().Level) {
    case 1:
      singleComponentProof();
      break;
    case 2:
      systemSummary();
      PrintSystemSections(p_, isol_);
      break;
    case 3:
      optimisationSummary();
      PrintSystemSections(p_, isol_);
      break;
    case 4:
      minergieSummary();
      PrintSystemSections(p_, isol_);
      break;
    default:
      break;
  }
  return !failure;
}

}  // namespace

// linesLeft is clamped to ±1000 so it fits the 16-bit conversion, and a failed conversion counts
// as 0. The result stays within 0 to 7: 30 lines left give 13.5, which is clamped to 7.
int SignatureSpacing(double linesLeft) {
  const int left = ToInt16(std::clamp(linesLeft, -1000.0, 1000.0)).value_or(0);
  const int k = ToInt16((left - 3) / 2.0).value_or(0);
  return std::clamp(k, 0, 7);
}

// Index 0 stays 0. For each component, layers up to min(LayerCount, layerMax) count when either of
// their two material codes has 0 < Lambda < 0.1. Their D values are summed times 100, so a layer
// with D 0.16 and Lambda 0.035 adds 16.
std::array<float, componentMax + 1> InsulationThickness(const ProjectData& data) {
  std::array<float, componentMax + 1> isol{};
  const auto insulating = [&](int code) {
    if (code <= 0 || code > materialMax) return false;
    const float lambda = data.materials[std::size_t(code)].Lambda;
    return lambda > 0 && lambda < 0.1f;
  };
  for (int c = 1; c <= componentMax; ++c) {
    const Component& k = data.components[c];
    double cm = 0;
    for (int i = 1; i <= std::min<int>(k.LayerCount, layerMax); ++i) {
      if (insulating(k.Co[std::size_t(i)][0]) || insulating(k.Co[std::size_t(i)][1])) {
        cm += 100.0 * k.D[std::size_t(i)];
      }
    }
    isol[std::size_t(c)] = float(cm);
  }
  return isol;
}

PrintFailure PrintTitleDocument(ProgramState& state, PrintJob& job, PageWriter& writer) {
  // The thickness array is built before the page and lives until the end of this function, since
  // the document holds it by reference; DocNo and PageNo are reset to 1 before the Page is built.
  const auto isol = InsulationThickness(state.data);
  job.DocNo = 1;
  job.PageNo = 1;
  Page page(writer, state, job);
  // A failed header stops before any content and returns the page failure prefixed with "Fehler ".
  if (!page.kopf()) {
    job.HeaderFailed = false;
    return "Fehler " + page.failure().value_or("");
  }
  TitleDocument document(page, state, isol);
  const bool complete = document.print();
  // The footer and the closing step run even when the document stopped early: a batch job
  // continues on a new page, and a single job ends the document.
  page.footer();
  if (job.Batch) {
    page.newPage();
  } else {
    page.endDocument();
  }
  // A document failure is returned as is and takes precedence over a page failure, which gets the
  // "Fehler " prefix.
  if (!complete) return document.failure;
  if (auto failure = page.failure()) return "Fehler " + *failure;
  return std::nullopt;
}

}  // namespace orva
