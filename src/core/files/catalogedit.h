// The catalog window's rules: the list, defining a material, copying from catalog B, renumbering.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/catalogfile.h"
#include "model/program.h"
#include "shell/question.h"
#include "text/bitext.h"

namespace orva {

inline const BiText catalogEditTitle{"Modifizieren Baustoffkatalog",
                                     "Modifier le catalogue des matériaux"};

// The lines of lstBaukat: a heading (ρ <= 0) after an empty line, a material with its columns,
// and a name longer than 50 characters continued on a line of its own.
std::vector<std::string> CatalogListLines(const Catalog& catalog);

// The code in the first four characters of a list line; 0 when the line carries none.
int CodeOfListLine(const std::string& line);

// The edit fields as OK reads them.
struct MaterialFields {
  int Co = 0;  // 0 = empty field
  std::string Mat;
  double Rho = 0;  // kg/m³, as typed
  double La = 0;   // W/mK
  std::string Matbem;
};

// OK with a code: checks the fields, asks where a material would be lost, and stores it. True
// when the catalog changed (the window empties the fields and enables saving).
bool DefineMaterial(ProgramState& state, const MaterialFields& fields, Asker& asker);

// The range fields of catalog B; 0 = empty field.
struct CatalogRange {
  int CoBvon = 0;
  int CoBbis = 0;
  int CoAvon = 0;
};

// The last code the copy fills (lblCoAbis).
int LastTargetCode(const CatalogRange& range);

// OK with an empty code: copies catalog B's codes CoBvon..CoBbis to CoAvon onwards when every
// target code is free. True when copied; nothing happens while CoBvon is empty.
bool CopyCatalogRange(ProgramState& state, const Catalog& catalogB, const CatalogRange& range,
                      Asker& asker);

// Del and Ins on the selected list line. Components keep their codes, so both work only while
// no project file is loaded; otherwise, and on a line without a code, nothing happens. Return
// whether the save button is enabled afterwards.
bool DeleteMaterial(ProgramState& state, const std::string& selectedLine, Asker& asker,
                    bool saveEnabled);
bool InsertMaterial(ProgramState& state, const std::string& selectedLine, Asker& asker,
                    bool saveEnabled);

// cmdSave: asks whether the program's catalog file of the language may be overwritten and, on
// Yes, writes the catalog in use to it.
struct CatalogSaveResult {
  bool asked = false;
  bool saved = false;
  std::string message;  // for the window's message label; "" when the user said No
};
CatalogSaveResult SaveProgramCatalog(const ProgramState& state, Asker& asker);

// cmdOpen after the file dialog: reads `path` into catalog B (emptied first, so that B holds
// that file only). On failure the message box names the file and the error, and B stays empty.
// Returns the text of lblDatei, or nullopt when reading failed.
std::optional<std::string> OpenCatalogB(const ProgramState& state, const std::string& path,
                                        Catalog& catalogB, Asker& asker);

}  // namespace orva
