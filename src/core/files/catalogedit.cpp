// Rules of the catalog window.
#include "files/catalogedit.h"

#include <optional>
#include <utility>

#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// Measured in characters, not bytes, because the name is cut with Utf8Mid.
constexpr std::size_t nameColumn = 50;

// A double quote anywhere in the name or remark rejects the fields.
bool hasQuote(const std::string& s) {
  return s.find('"') != std::string::npos;
}

void tell(const ProgramState& state, Asker& asker, const BiText& text) {
  asker.ask({state.text(catalogEditTitle), text, Buttons::Ok, Answer::Ok, false});
}

// Each layer has two material slots, and both are checked. Layers past layerMax are ignored even
// if LayerCount is larger.
bool usesMaterial(const Component& c, int code) {
  for (int layer = 1; layer <= c.LayerCount && layer <= layerMax; ++layer) {
    if (c.Co[layer][0] == code || c.Co[layer][1] == code) return true;
  }
  return false;
}

// Renumbering needs a code on the line and no project whose components the new codes would
// silently redirect.
int renumberableCode(const ProgramState& state, const std::string& line) {
  // A non-empty ShortName counts as a loaded project and returns 0, so renumbering is refused.
  if (!state.data.project.ShortName.empty()) return 0;
  return CodeOfListLine(line);
}

// The default answer is No; only an explicit Yes renumbers.
bool confirmRenumber(Asker& asker, BiText text) {
  return asker.ask({"", std::move(text), Buttons::YesNo, Answer::No, true}) == Answer::Yes;
}

}  // namespace

std::vector<std::string> CatalogListLines(const Catalog& catalog) {
  std::vector<std::string> lines;
  for (int i = 1; i <= materialMax; ++i) {
    const Material& m = catalog[i];
    if (m.Name.empty()) continue;
    // The code is right-aligned in four characters plus a blank; CodeOfListLine reads it back from
    // those four characters.
    const std::string code = FormatField(static_cast<float>(i), 4, 0) + " ";
    // A Rho of 0 or less marks a heading. It is preceded by an empty line and shows only the code
    // and name.
    if (m.Rho <= 0) {
      lines.emplace_back();
      lines.push_back(code + m.Name);
      continue;
    }
    // The name gets a blank and 49 dots and is cut to 50 characters. Example: a 10-character name
    // is followed by a blank and 39 dots; a name of 50 or more gets no dots. Then come Rho (6
    // wide), Lambda (8 wide, 3 decimals), two blanks and the remark.
    lines.push_back(code + Utf8Mid(m.Name + " " + std::string(49, '.'), 0, nameColumn) +
                    FormatField(m.Rho, 6, 0) + FormatField(m.Lambda, 8, 3) + "  " + m.Remark);
    // The remainder of a long name goes on its own line, indented five to sit under the name
    // column.
    if (Utf8Length(m.Name) > nameColumn) lines.push_back("     " + Utf8Mid(m.Name, nameColumn));
  }
  return lines;
}

int CodeOfListLine(const std::string& line) {
  // Values below 1 or above materialMax give 0. A fractional value is truncated, so 3.5 reads as
  // 3.
  const std::optional<double> code = ParseNumber(Utf8Mid(line, 0, 4));
  if (!code || *code < 1 || *code > materialMax) return 0;
  return static_cast<int>(*code);
}

bool DefineMaterial(ProgramState& state, const MaterialFields& fields, Asker& asker) {
  // The checks run in a fixed order, and the first failure stops with its message before anything
  // is asked or stored.
  if (fields.Co < 1 || fields.Co > materialMax) {
    tell(state, asker, {"Code unzulässig", "Code incorrect"});
    return false;
  }
  if (hasQuote(fields.Mat) || hasQuote(fields.Matbem)) {
    tell(state, asker, {"Anführungsstriche unzulässig", "Guillemets inadmissibles"});
    return false;
  }
  if (fields.La < 0 || fields.La > 400 || fields.Rho < 0 || fields.Rho > 9000) {
    tell(state, asker, {"unmögliche Stoffwerte", "Valeur impossible"});
    return false;
  }
  const std::string title = state.text(catalogEditTitle);
  // An empty name is stored anyway after OK. Because the list, the file writer and the copy all
  // treat an unnamed code as free, this removes the material.
  if (fields.Mat.empty()) {
    const Question q{title,
                     {"Keine Baustoffbezeichnung: Der Baustoff wird gelöscht/nicht aufgenommen.",
                      "Designation du matériau manque: Le matériau sera supprimé/non "
                      "enregistré."},
                     Buttons::OkCancel,
                     Answer::Cancel,
                     false};
    if (asker.ask(q) == Answer::Cancel) return false;
  }
  Material& material = state.data.materials[fields.Co];
  // Overwriting needs Yes. After that, every component with a layer on this code is marked
  // invalid, since its results were computed with the old values.
  if (!material.Name.empty()) {
    const Question q{title,
                     {"Sie überschreiben einen vorhandenen Baustoff! Wollen Sie das?",
                      "Vous remplacez un matériau existant! Voulez vous faire cela?"},
                     Buttons::YesNo,
                     Answer::No,
                     true};
    if (asker.ask(q) != Answer::Yes) return false;
    for (int i = 1; i <= componentMax; ++i) {
      Component& c = state.data.components[i];
      if (usesMaterial(c, fields.Co)) c.Valid = flagFalse;
    }
  }
  material.Name = fields.Mat;
  material.Rho = ToInt16(fields.Rho).value_or(0);  // within 0..9000 after the check
  material.Lambda = static_cast<float>(fields.La);
  material.Remark = fields.Matbem;
  return true;
}

// Example: copying B codes 10..14 to 100 ends at 100 + 14 − 10 = 104.
int LastTargetCode(const CatalogRange& range) {
  return range.CoAvon + range.CoBbis - range.CoBvon;
}

bool CopyCatalogRange(ProgramState& state, const Catalog& catalogB, const CatalogRange& range,
                      Asker& asker) {
  // An empty from-field means there is no copy and no message.
  if (range.CoBvon == 0) return false;
  const int last = LastTargetCode(range);
  // The bounds are checked together, so an over-long target range is refused before any code is
  // examined.
  if (range.CoBbis > materialMax || range.CoBvon <= 0 || range.CoBbis < range.CoBvon ||
      range.CoAvon <= 0 || last > materialMax) {
    tell(state, asker, {"Code ??", "Code ??"});
    return false;
  }
  Catalog& catalog = state.data.materials;
  // Every target code is checked before anything is copied, so a single occupied code leaves the
  // catalog unchanged.
  for (int code = range.CoAvon; code <= last; ++code) {
    if (!catalog[code].Name.empty()) {
      const std::string n = std::to_string(code);
      tell(state, asker, {"Bereits belegter Code " + n, "Code occupé " + n});
      return false;
    }
  }
  // Entries are copied as they stand, so unnamed codes of B arrive unnamed.
  for (int k = 0; k <= range.CoBbis - range.CoBvon; ++k) {
    catalog[range.CoAvon + k] = catalogB[range.CoBvon + k];
  }
  return true;
}

bool DeleteMaterial(ProgramState& state, const std::string& selectedLine, Asker& asker,
                    bool saveEnabled) {
  const int code = renumberableCode(state, selectedLine);
  if (code == 0) return saveEnabled;
  if (!confirmRenumber(asker, {"Sie löschen den markierten Baustoff und reduzieren die Codes "
                               "aller folgenden Baustoffe um 1.",
                               "Supprimer le matériau marqué et réduire les codes de tous les "
                               "matériaux suivants de 1."})) {
    return saveEnabled;
  }
  Catalog& catalog = state.data.materials;
  // Every later code moves down one; example: deleting 5 moves 6 to 5 and 7 to 6. The last code is
  // then emptied so that it is not held twice.
  for (int i = code; i < materialMax; ++i) catalog[i] = catalog[i + 1];
  catalog[materialMax] = Material{};
  return true;
}

bool InsertMaterial(ProgramState& state, const std::string& selectedLine, Asker& asker,
                    bool saveEnabled) {
  const int code = renumberableCode(state, selectedLine);
  if (code == 0) return saveEnabled;
  if (!confirmRenumber(asker, {"Sie fügen einen Baustoff ein und erhöhen die Codes dieses und  "
                               "der folgenden Baustoffe um 1.",
                               "Insertion d'un matériau et majoration des codes de tous les "
                               "matériaux suivants de 1."})) {
    return saveEnabled;
  }
  Catalog& catalog = state.data.materials;
  // Entries shift up from the end, so the entry held at materialMax is overwritten.
  for (int i = materialMax; i > code; --i) catalog[i] = catalog[i - 1];
  catalog[code] = Material{">", 1, 0, ""};
  // An inserted placeholder is not yet worth saving.
  return saveEnabled;
}

// Asked before every write; No returns with asked set and an empty message.
CatalogSaveResult SaveProgramCatalog(const ProgramState& state, Asker& asker) {
  CatalogSaveResult result;
  const Question q{
      state.text({"Baustoffkatalog definitiv ändern", "Modification definitive du catalogue"}),
      {"Sie überschreiben die bestehende Baustoffdatei Baukat.txt. Ueberschreiben ?",
       "Vous modifiez définitivement le fichier existant Catmat.txt. Modifier ?"},
      Buttons::YesNo,
      Answer::No,
      true};
  result.asked = true;
  if (asker.ask(q) != Answer::Yes) return result;
  // The file is the language's catalog (Baukat.txt or Catmat.txt) in the program folder.
  const std::string path = state.programFolder + "/" + state.text(catalogFileName);
  if (const FileStatus error = WriteCatalog(path, state.data.materials)) {
    result.message = path + " " + state.text(error->description);
    return result;
  }
  result.saved = true;
  result.message = path + state.text({" gespeichert", " enregistré"});
  return result;
}

std::optional<std::string> OpenCatalogB(const ProgramState& state, const std::string& path,
                                        Catalog& catalogB, Asker& asker) {
  // B is emptied first because ReadCatalog keeps entries the file does not list.
  catalogB.fill(Material{});
  if (const FileStatus error = ReadCatalog(path, catalogB)) {
    // B is emptied again so that a read that fails halfway leaves no partial entries.
    catalogB.fill(Material{});
    const std::string text = FileErrorMessage(openErrorPrefixAscii, path, *error, state.Language);
    asker.ask({state.ProgramTag, {text, text}, Buttons::Ok, Answer::Ok, true});
    return std::nullopt;
  }
  return state.text({"Datei  " + path + "  geöffnet", "Fichier  " + path + "  ouvert"});
}

}  // namespace orva
