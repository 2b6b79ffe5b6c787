// Project identification: field table, offered address texts, change detection, kind of project.
#include "building/identification.h"

#include <cmath>

namespace orva {

namespace {

// Character limits carried in ObjField.maxLength: 90 for names, addresses and remarks, 38 for file
// number, canton, telephone and e-mail.
constexpr int longText = 90;
constexpr int shortText = 38;
constexpr int firstAddressIndex = 12;  // architect; the author's block follows at 18
// OfferDefaultAddresses walks 12..23, so settings.Arpv is read at 0..11.
constexpr int lastAddressIndex = 23;
constexpr int lastWindowIndex = 29;  // remark lines end here; 30..35 are carried along
// Used by FliMisfitsKind: with a renovation value of 0.8, a new building's fli of 0.8005 lies
// within it and misfits, while 0.85 does not.
constexpr double fliTolerance = 0.001;

// Shared by the architect's and the author's blocks, so both blocks show the same labels.
const BiText address{"Adresse", "Adresse"};
const BiText telephone{"Tel", "Tel"};
const BiText email{"E-mail", "E-mail"};
const BiText personInCharge{"Sachbearbeitung", "Personne en charge"};
const BiText remark{"Bemerkung", "Remarque"};

}  // namespace

bool IsRenovation(std::int16_t artVorhaben) {
  return artVorhaben == artConversion || artVorhaben == artChangeOfUse;
}

float DefaultFli(const ProgramState& state) {
  return IsRenovation(state.data.project.ArtVorhaben) ? state.data.standard.Const[3] : 1.0f;
}

bool FliMisfitsKind(const ProgramState& state, float fli) {
  const std::int16_t kind = state.data.project.ArtVorhaben;
  const double renovation = state.data.standard.Const[3];
  // A renovation is flagged only for exactly 1; any other factor passes here.
  if (IsRenovation(kind)) return fli == 1;
  if (kind == artNewBuilding || kind == artExtension) {
    return std::fabs(fli - renovation) <= fliTolerance;
  }
  return false;
}

std::vector<std::string> ArtVorhabenItems(const ProgramState& state) {
  std::vector<std::string> items;
  for (const BiText& item : state.ArtVorhabenList) items.push_back(state.text(item));
  return items;
}

// Indices 4, 5, 10, 16 and 22 have no entry; the table is built once on the first call and
// returned by reference.
const std::array<ObjField, 25>& ObjFields() {
  static const std::array<ObjField, 25> fields{{
      {0, {"Objekt", "Projet"}, longText},
      {1, {"Adresse", "Emplacement"}, longText},
      {2, {"Akten - Nr.", "No dossier"}, shortText},
      {3, {"Kanton", "Canton"}, shortText},
      {6, {"Bauherrschaft", "Maître de l'ouvrage"}, longText},
      {7, {"Vertretung", "Représentant"}, longText},
      {8, address, longText},
      {9, telephone, shortText},
      {11, email, shortText},
      {12, {"Architekt", "Auteur du projet"}, longText},
      {13, personInCharge, longText},
      {14, address, longText},
      {15, telephone, shortText},
      {17, email, shortText},
      {18, {"Verfasser", "Auteur du justificatif"}, longText},
      {19, personInCharge, longText},
      {20, address, longText},
      {21, telephone, shortText},
      {23, email, shortText},
      {24, remark, longText},
      {25, remark, longText},
      {26, remark, longText},
      {27, remark, longText},
      {28, remark, longText},
      {29, remark, longText},
  }};
  return fields;
}

std::string IdentificationCaption(const ProgramState& state) {
  static const BiText title{"      Objekt      ", "      Objet      "};
  return state.ProgramTag + state.text(title) + state.data.project.ShortName;
}

void OfferDefaultAddresses(ProgramState& state) {
  Project& p = state.data.project;
  for (int i = firstAddressIndex; i <= lastAddressIndex; ++i) {
    // The offset pairs Obj[12] with Arpv[0] and Obj[23] with Arpv[11]; only empty strings are
    // filled, typed text stays.
    if (p.Obj[i].empty()) p.Obj[i] = state.settings.Arpv[i - firstAddressIndex];
  }
}

std::string IdentificationReference(const Project& project) {
  std::string text = std::to_string(project.ArtVorhaben);
  // Obj[30..35] lie outside this loop, so editing them never counts as a change.
  for (int i = 0; i <= lastWindowIndex; ++i) text += project.Obj[i];
  return text;
}

IdentificationWindow OpenIdentification(ProgramState& state) {
  OfferDefaultAddresses(state);
  // The reference already holds the offered defaults, so opening alone never differs from it.
  return {IdentificationReference(state.data.project)};
}

void TypeObjField(ProgramState& state, int index, const std::string& text) {
  // Indices outside 0..objMax are dropped without a message.
  if (index < 0 || index > objMax) return;
  state.data.project.Obj[index] = text;
}

void DetectIdentificationChange(ProgramState& state, const IdentificationWindow& window) {
  if (IdentificationReference(state.data.project) != window.reference) {
    // The flag is only set, never cleared: typing the first text back leaves the project modified.
    state.app.Modified = flagTrue;
  }
}

void StoreArtVorhaben(ProgramState& state, const IdentificationWindow& window, int listIndex) {
  // No selection (-1) and an index past 4 both store artNone.
  const bool inList = listIndex >= 0 && listIndex <= artVorhabenMax;
  state.data.project.ArtVorhaben = static_cast<std::int16_t>(inList ? listIndex : artNone);
  DetectIdentificationChange(state, window);
}

}  // namespace orva
