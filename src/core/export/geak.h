// The envelope export for the cantonal building energy certificate (GEAK / CECB): the template
// "SIAImportPlus.txt" filled with the building, its areas, openings and thermal bridges.
#pragma once

#include <optional>
#include <string>

#include "export/exportfile.h"
#include "export/linestore.h"
#include "model/program.h"
#include "shell/question.h"
#include "text/bitext.h"

namespace orva {

inline const std::string geakTemplateName = "SIAImportPlus.txt";

namespace geakMessages {
inline const BiText oneZone{
    "Der Gebäudeenergieausweis der Kantone kann nur Gebäude mit EINER Zone verarbeiten",
    "Le Certificat énergétique cantonal des bâtiments ne traite que UNE zone"};
inline const BiText orientations{
    "Der Gebäudeenergieausweis der Kantone kann nur Orientierung 1-10 verarbeiten",
    "Le Certificat énergétique cantonal des bâtiments ne traite que les Orientations 1-10"};
inline const BiText ampersand{"Zeichen & (kaufmännisches Und) ist nicht zulässig",
                              "Le caractère & n'est pas admis"};
inline const BiText category{"Unzulässige Gebäudekategorie", "Categorie du batiment inadmissible"};
}  // namespace geakMessages

// The first check the project fails, in the order one zone, orientations, "&", category.
std::optional<BiText> GeakRefusal(const ProgramState& state);

// "Heavy", "Middle", "Light" or "VeryLight" from C/AE of zone 1 in the display unit.
std::string ConstructionType(float cae, float unitFactor);

// Fills the template in `store` for a project that passed the checks. Openings that belong to
// no wall are reported through `asker` one by one. false when the elements do not fit the
// store; the store is then incomplete.
bool FillGeak(const ProgramState& state, LineStore& store, Asker& asker);

// The menu command: checks, template from the program folder, the file "<project>.xml" next to
// the project file (or `target`), and the status line (with the time "hh:mm").
ExportResult ExportGeak(ProgramState& state, Asker& asker, const std::string& time,
                        const std::string& target = {});

}  // namespace orva
