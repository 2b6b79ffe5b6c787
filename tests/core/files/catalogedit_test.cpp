// The catalog window's rules: list lines, OK with a code, copying from catalog B, Del and Ins.
#include "files/catalogedit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "scriptedasker.h"
#include "tempdir.h"

namespace orva {
namespace {

using test::ScriptedAsker;

// Builds a state whose catalog holds only the given codes; every other code keeps an empty name.
std::unique_ptr<ProgramState> stateWith(std::initializer_list<std::pair<int, Material>> entries) {
  auto s = std::make_unique<ProgramState>();
  for (const auto& [code, material] : entries) s->data.materials[code] = material;
  return s;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(CatalogList, HeadingsMaterialsAndLongNamesAndTheCodeOfEachLine) {
  const std::string longName = repeat("ä", 50) + "Ö123456789";  // 60 characters, 110 bytes
  const std::string fifty = repeat("Ziegel", 8) + "xy";
  auto s = stateWith({{1, {"MAUERWERK", 0, 0, ""}},
                      {7, {"Backstein", 1100, 0.44f, "SIA"}},
                      {12, {longName, 30, 0.035f, "Bemerkung"}},
                      {13, {fifty, 9000, 200, ""}},
                      {20, {"ISOLANTS À BASE", -1, 0.5f, "nicht gezeigt"}},
                      {1200, {"Luftschicht", 1, 0, "R=0.18"}}});
  // Each line is a four-place code, a space and the name. A material with values pads its name
  // with a space and dots to 50 characters, then adds density in six places, lambda in eight with
  // three decimals, two spaces and the remark. Entries with density 0 or below are headings
  // without values, each after an empty line.
  const std::vector<std::string> expected = {
      "",
      "   1 MAUERWERK",
      "   7 Backstein " + std::string(40, '.') + "  1100   0.440  SIA",
      "  12 " + repeat("ä", 50) + "    30   0.035  Bemerkung",
      "     Ö123456789",
      "  13 " + fifty + "  9000 200.000  ",
      "",
      "  20 ISOLANTS À BASE",
      "1200 Luftschicht " + std::string(38, '.') + "     1   0.000  R=0.18",
  };
  // The 60-character name breaks after 50 characters, not 50 bytes, onto a line indented by five
  // spaces. A name of exactly 50 characters gets neither dots nor the space.
  const std::vector<std::string> lines = CatalogListLines(s->data.materials);
  EXPECT_EQ(lines, expected);

  // Empty lines and continuation lines carry no code and give 0.
  const int codes[] = {0, 1, 7, 12, 0, 13, 0, 20, 1200};
  ASSERT_EQ(lines.size(), std::size(codes));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(CodeOfListLine(lines[i]), codes[i]);
  }
}

// Fields are code, name, density, lambda and remark; the density 1234.5 is stored as 1234.
const MaterialFields brick{7, "Backstein neu", 1234.5, 0.5, "eigene Messung"};

TEST(CatalogDefine, BadFieldsAreRefusedWithAMessageAndChangeNothing) {
  struct Case {
    const char* what;
    MaterialFields fields;
    BiText message;
  };
  const BiText badCode{"Code unzulässig", "Code incorrect"};
  const BiText quotes{"Anführungsstriche unzulässig", "Guillemets inadmissibles"};
  const BiText values{"unmögliche Stoffwerte", "Valeur impossible"};
  // Checks run in the order code, quotes, values, so a case with two faults shows the first one's
  // message. Valid ranges are code 1 to 1200, lambda 0 to 400 and density 0 to 9000.
  const Case cases[] = {
      {"code 0", {0, "X", 1, 1, ""}, badCode},
      {"code 1201", {1201, "X", 1, 1, ""}, badCode},
      {"code 0 and a quote", {0, "X\"", 1, 1, ""}, badCode},
      {"quote in the name", {5, "15\" Platte", 1, 1, ""}, quotes},
      {"quote in the remark", {5, "Platte", 1, 1, "\"alt\""}, quotes},
      {"quote and impossible values", {5, "Platte", -1, 1, "\""}, quotes},
      {"lambda below 0", {5, "Platte", 1, -0.001, ""}, values},
      {"lambda above 400", {5, "Platte", 1, 400.001, ""}, values},
      {"rho below 0", {5, "Platte", -0.5, 1, ""}, values},
      {"rho above 9000", {5, "Platte", 9000.5, 1, ""}, values},
  };
  // In both languages the title follows the language, while the text always carries both.
  for (std::int16_t language : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      auto s = stateWith({{5, {"alt", 10, 1, ""}}});
      s->Language = language;
      ScriptedAsker asker;
      EXPECT_FALSE(DefineMaterial(*s, c.fields, asker));
      ASSERT_EQ(asker.asked.size(), 1u);
      EXPECT_EQ(asker.asked[0].title, language == 0 ? "Modifizieren Baustoffkatalog"
                                                    : "Modifier le catalogue des matériaux");
      EXPECT_EQ(asker.asked[0].text, c.message);
      EXPECT_EQ(asker.asked[0].buttons, Buttons::Ok);
      // A refused definition leaves the existing material 5 untouched.
      EXPECT_EQ(s->data.materials[5].Name, "alt");
    }
  }
}

TEST(CatalogDefine, FreeCodeIsStoredAtOnceWithWholeDensity) {
  struct Case {
    double rho, lambda;
    std::int16_t storedRho;
  };
  // Densities round to whole numbers with halves going to the even neighbour: 1234.5 to 1234 and
  // 1235.5 to 1236. The bounds lambda 0, lambda 400 and density 9000 are accepted.
  const Case cases[] = {{1234.5, 0.035, 1234}, {1235.5, 400, 1236}, {9000, 0, 9000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rho);
    auto s = stateWith({});
    ScriptedAsker asker;
    EXPECT_TRUE(DefineMaterial(*s, {50, "Dämmung", c.rho, c.lambda, "Test"}, asker));
    // A free code needs no confirmation.
    EXPECT_TRUE(asker.asked.empty());
    const Material& m = s->data.materials[50];
    EXPECT_EQ(m.Name, "Dämmung");
    EXPECT_EQ(m.Rho, c.storedRho);
    EXPECT_EQ(m.Lambda, static_cast<float>(c.lambda));
    EXPECT_EQ(m.Remark, "Test");
  }
}

TEST(CatalogDefine, OverwritingAsksAndInvalidatesEveryComponentUsingTheCode) {
  for (Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    auto s = stateWith({{7, {"Backstein", 1100, 0.44f, "SIA"}}});
    auto& components = s->data.components;
    for (int i = 1; i <= 5; ++i) {
      components[i].Valid = flagTrue;
      components[i].LayerCount = 3;
      components[i].Co[1] = {101, 101};
    }
    // Code 7 in either column of a layer within LayerCount marks a component as using it.
    // Component 3 has it only beyond its count, component 4 only in 70 and 8, and component 5 not
    // at all.
    components[1].Co[2][0] = 7;
    components[2].Co[1][1] = 7;
    components[3].Co[4][0] = 7;  // beyond its three layers
    components[4].Co[3] = {8, 70};
    ScriptedAsker asker({answer});
    EXPECT_EQ(DefineMaterial(*s, brick, asker), answer == Answer::Yes);
    ASSERT_EQ(asker.asked.size(), 1u);
    const Question& q = asker.asked[0];
    EXPECT_EQ(q.title, "Modifizieren Baustoffkatalog");
    EXPECT_EQ(q.text, (BiText{"Sie überschreiben einen vorhandenen Baustoff! Wollen Sie das?",
                              "Vous remplacez un matériau existant! Voulez vous faire cela?"}));
    EXPECT_EQ(q.buttons, Buttons::YesNo);
    EXPECT_EQ(q.defaultAnswer, Answer::No);
    EXPECT_TRUE(q.errorIcon);
    const bool yes = answer == Answer::Yes;
    // Yes clears the validity of components 1 and 2 and replaces the material; No changes nothing
    // and returns false.
    EXPECT_EQ(components[1].Valid, toFlag(!yes));
    EXPECT_EQ(components[2].Valid, toFlag(!yes));
    EXPECT_EQ(components[3].Valid, flagTrue);
    EXPECT_EQ(components[4].Valid, flagTrue);
    EXPECT_EQ(s->data.materials[7].Name, yes ? "Backstein neu" : "Backstein");
    EXPECT_EQ(s->data.materials[7].Rho, yes ? 1234 : 1100);
  }
}

TEST(CatalogDefine, EmptyNameAsksWhetherToDeleteTheMaterial) {
  struct Case {
    const char* what;
    int code;
    std::deque<Answer> answers;
    std::size_t questions;
    bool stored;
  };
  // For a free code, OK stores the empty entry. For a used code, OK leads to a second question,
  // and only Yes then clears the name of code 7.
  const Case cases[] = {
      {"free code, cancelled", 50, {Answer::Cancel}, 1, false},
      {"free code, OK", 50, {Answer::Ok}, 1, true},
      {"used code, OK and Yes", 7, {Answer::Ok, Answer::Yes}, 2, true},
      {"used code, OK and No", 7, {Answer::Ok, Answer::No}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = stateWith({{7, {"Backstein", 1100, 0.44f, "SIA"}}});
    ScriptedAsker asker(c.answers);
    EXPECT_EQ(DefineMaterial(*s, {c.code, "", 0, 0, ""}, asker), c.stored);
    ASSERT_EQ(asker.asked.size(), c.questions);
    const Question& q = asker.asked[0];
    EXPECT_EQ(q.text,
              (BiText{"Keine Baustoffbezeichnung: Der Baustoff wird gelöscht/nicht aufgenommen.",
                      "Designation du matériau manque: Le matériau sera supprimé/non "
                      "enregistré."}));
    EXPECT_EQ(q.buttons, Buttons::OkCancel);
    EXPECT_EQ(q.defaultAnswer, Answer::Cancel);
    EXPECT_EQ(s->data.materials[7].Name, c.code == 7 && c.stored ? "" : "Backstein");
  }
}

TEST(CatalogCopy, RangeOfCatalogBFillsFreeCodes) {
  auto b = std::make_unique<Catalog>();
  // Catalog B holds codes 9 to 13, so the range 10 to 12 lies inside it.
  for (int code = 9; code <= 13; ++code) (*b)[code] = {"B" + std::to_string(code), 100, 1, "b"};
  (*b)[11].Remark = "Mitte";
  struct Case {
    CatalogRange range;
    int last;
  };
  // The last target is the first target plus the range's length minus one: 500 + 12 − 10 = 502,
  // and 1198 + 2 = 1200 reaches the catalog's end.
  for (const Case& c : {Case{{10, 12, 500}, 502}, Case{{10, 12, 1198}, 1200}}) {
    SCOPED_TRACE(c.last);
    auto s = stateWith({});
    ScriptedAsker asker;
    EXPECT_EQ(LastTargetCode(c.range), c.last);
    EXPECT_TRUE(CopyCatalogRange(*s, *b, c.range, asker));
    EXPECT_TRUE(asker.asked.empty());
    const Catalog& a = s->data.materials;
    EXPECT_EQ(a[c.last - 2].Name, "B10");
    EXPECT_EQ(a[c.last - 1].Remark, "Mitte");
    EXPECT_EQ(a[c.last].Name, "B12");
    // Codes before and after the copied block stay empty; past 1200 there is nothing to check.
    EXPECT_EQ(a[c.last - 3].Name, "");
    if (c.last < materialMax) {
      EXPECT_EQ(a[c.last + 1].Name, "");
    }
  }
}

TEST(CatalogCopy, ImpossibleRangesAndUsedTargetsCopyNothing) {
  struct Case {
    const char* what;
    CatalogRange range;
    std::vector<int> used;
    BiText message;
  };
  const BiText badRange{"Code ??", "Code ??"};
  // Ranges outside 1 to 1200, reversed ranges, targets of 0 or below and a last target past 1200
  // all give the same message. A used target is named by the first occupied code of the block,
  // 501, even when 502 is set first.
  const Case cases[] = {
      {"B to above 1200", {10, 1201, 500}, {}, badRange},
      {"B from below 1", {-1, 12, 500}, {}, badRange},
      {"B range reversed", {12, 10, 500}, {}, badRange},
      {"no target", {10, 12, 0}, {}, badRange},
      {"target negative", {10, 12, -5}, {}, badRange},
      {"last target 1201", {10, 12, 1199}, {}, badRange},
      {"501 used", {10, 12, 500}, {501}, {"Bereits belegter Code 501", "Code occupé 501"}},
      {"first of two used",
       {10, 12, 500},
       {502, 501},
       {"Bereits belegter Code 501", "Code occupé 501"}},
  };
  auto b = std::make_unique<Catalog>();
  for (int code = 1; code <= 20; ++code) (*b)[code] = {"B", 100, 1, ""};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = stateWith({});
    for (int code : c.used) s->data.materials[code] = {"belegt", 1, 1, ""};
    const Catalog before = s->data.materials;
    ScriptedAsker asker;
    EXPECT_FALSE(CopyCatalogRange(*s, *b, c.range, asker));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, c.message);
    EXPECT_EQ(asker.asked[0].title, "Modifizieren Baustoffkatalog");
    // No case copies part of the range: every code keeps its name.
    for (int code = 1; code <= materialMax; ++code) {
      ASSERT_EQ(s->data.materials[code].Name, before[code].Name) << code;
    }
  }

  auto s = stateWith({});
  ScriptedAsker asker;
  // A start code of 0 ends without any message and copies nothing.
  EXPECT_FALSE(CopyCatalogRange(*s, *b, {0, 12, 500}, asker));  // "Code(B) von" empty
  EXPECT_TRUE(asker.asked.empty());
  EXPECT_EQ(s->data.materials[500].Name, "");
}

// Line of `code` in the list of `s`.
std::string lineOf(const ProgramState& s, int code) {
  for (const std::string& line : CatalogListLines(s.data.materials)) {
    if (CodeOfListLine(line) == code) return line;
  }
  // The empty line returned after the failure reaches Del or Ins as a line without code.
  ADD_FAILURE() << "no line for code " << code;
  return {};
}

TEST(CatalogRenumber, DeleteMovesTheFollowingCodesDownAndEmpties1200) {
  auto s = stateWith({{7, {"Sieben", 700, 1, ""}},
                      {8, {"Acht", 800, 1, ""}},
                      {9, {"Neun", 900, 1, "n"}},
                      {1199, {"Vorletzter", 1, 1, ""}},
                      {1200, {"Letzter", 2, 2, "L"}}});
  ScriptedAsker asker({Answer::Yes, Answer::Yes});
  // Deleting 1199 moves 1200 down and leaves 1200 entirely empty, density included.
  EXPECT_TRUE(DeleteMaterial(*s, lineOf(*s, 1199), asker, false));
  const Catalog& a = s->data.materials;
  EXPECT_EQ(a[1199].Name, "Letzter");
  EXPECT_EQ(a[1199].Remark, "L");
  EXPECT_EQ(a[1200].Name, "");
  EXPECT_EQ(a[1200].Rho, 0);

  // Each deletion returns true even with saving disabled. Every code after the deleted one moves
  // down by one, so 1200's entry ends at 1198.
  EXPECT_TRUE(DeleteMaterial(*s, lineOf(*s, 7), asker, true));
  EXPECT_EQ(a[7].Name, "Acht");
  EXPECT_EQ(a[8].Name, "Neun");
  EXPECT_EQ(a[8].Remark, "n");
  EXPECT_EQ(a[9].Name, "");
  EXPECT_EQ(a[1198].Name, "Letzter");

  // There is one Yes/No question per deletion, with no title, default No and the error icon.
  ASSERT_EQ(asker.asked.size(), 2u);
  const Question& q = asker.asked[0];
  EXPECT_EQ(q.title, "");
  EXPECT_EQ(q.text, (BiText{"Sie löschen den markierten Baustoff und reduzieren die Codes aller "
                            "folgenden Baustoffe um 1.",
                            "Supprimer le matériau marqué et réduire les codes de tous les "
                            "matériaux suivants de 1."}));
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  EXPECT_EQ(q.defaultAnswer, Answer::No);
  EXPECT_TRUE(q.errorIcon);
}

TEST(CatalogRenumber, InsertMovesTheFollowingCodesUpAndLosesThe1200th) {
  // The material at the chosen code and all after it move up by one, and the entry at 1200 falls
  // off. Code 7 gets the placeholder ">" with density 1 and lambda 0.
  for (bool saveEnabled : {false, true}) {
    auto s = stateWith({{7, {"Sieben", 700, 1, "s"}},
                        {8, {"Acht", 800, 1, ""}},
                        {1199, {"Vorletzter", 1, 1, ""}},
                        {1200, {"Letzter", 2, 2, ""}}});
    ScriptedAsker asker({Answer::Yes});
    // An insertion alone does not make the catalog worth saving.
    EXPECT_EQ(InsertMaterial(*s, lineOf(*s, 7), asker, saveEnabled), saveEnabled);
    const Catalog& a = s->data.materials;
    EXPECT_EQ(a[7].Name, ">");
    EXPECT_EQ(a[7].Rho, 1);
    EXPECT_EQ(a[7].Lambda, 0);
    EXPECT_EQ(a[7].Remark, "");
    EXPECT_EQ(a[8].Name, "Sieben");
    EXPECT_EQ(a[8].Remark, "s");
    EXPECT_EQ(a[9].Name, "Acht");
    EXPECT_EQ(a[1200].Name, "Vorletzter");
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text,
              (BiText{"Sie fügen einen Baustoff ein und erhöhen die Codes dieses und  der "
                      "folgenden Baustoffe um 1.",
                      "Insertion d'un matériau et majoration des codes de tous les matériaux "
                      "suivants de 1."}));
    EXPECT_EQ(asker.asked[0].buttons, Buttons::YesNo);
    EXPECT_EQ(asker.asked[0].defaultAnswer, Answer::No);
    EXPECT_TRUE(asker.asked[0].errorIcon);
  }
}

TEST(CatalogRenumber, RefusedSilentlyWithAProjectOrALineWithoutCodeAndOnNo) {
  struct Case {
    const char* what;
    std::string shortName;
    std::string line;
    std::size_t questions;
  };
  const std::string line7 = "   7 Sieben";
  // With a project loaded, or on a line without code, Del and Ins ask nothing. Otherwise they ask
  // once, and No keeps codes 7 to 9 as they were. In each case the save flag comes back as passed
  // in.
  const Case cases[] = {
      {"project loaded", "haus", line7, 0},
      {"empty line before a heading", "", "", 0},
      {"continuation of a long name", "", "     Ö123456789", 0},
      {"answered No", "", line7, 1},
  };
  for (const Case& c : cases) {
    for (bool insert : {false, true}) {
      for (bool saveEnabled : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (insert ? ", Ins" : ", Del"));
        auto s = stateWith({{7, {"Sieben", 700, 1, ""}}, {8, {"Acht", 800, 1, ""}}});
        s->data.project.ShortName = c.shortName;
        ScriptedAsker asker({Answer::No});
        const bool enabled = insert ? InsertMaterial(*s, c.line, asker, saveEnabled)
                                    : DeleteMaterial(*s, c.line, asker, saveEnabled);
        EXPECT_EQ(enabled, saveEnabled);
        EXPECT_EQ(asker.asked.size(), c.questions);
        EXPECT_EQ(s->data.materials[7].Name, "Sieben");
        EXPECT_EQ(s->data.materials[8].Name, "Acht");
        EXPECT_EQ(s->data.materials[9].Name, "");
      }
    }
  }
}

TEST(CatalogSave, AsksThenWritesTheProgramCatalogOfTheLanguage) {
  test::TempDir dir;
  for (std::int16_t language : {0, 1}) {
    SCOPED_TRACE(language);
    auto s = stateWith({{4, {"Beton", 2400, 1.8f, "armiert"}}});
    s->Language = language;
    s->programFolder = dir.path().string();
    // Language 0 writes Baukat.txt and language 1 writes Catmat.txt into the program folder.
    const std::string file = language == 0 ? "Baukat.txt" : "Catmat.txt";
    const std::string path = s->programFolder + "/" + file;

    ScriptedAsker no({Answer::No});
    // No leaves the file unwritten; the German question names Baukat.txt in both languages.
    CatalogSaveResult r = SaveProgramCatalog(*s, no);
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(no.asked.size(), 1u);
    EXPECT_EQ(no.asked[0].title, language == 0 ? "Baustoffkatalog definitiv ändern"
                                               : "Modification definitive du catalogue");
    EXPECT_EQ(no.asked[0].text.de,
              "Sie überschreiben die bestehende Baustoffdatei Baukat.txt. Ueberschreiben ?");
    EXPECT_EQ(no.asked[0].defaultAnswer, Answer::No);
    EXPECT_TRUE(no.asked[0].errorIcon);

    ScriptedAsker yes({Answer::Yes});
    r = SaveProgramCatalog(*s, yes);
    EXPECT_TRUE(r.saved);
    // Yes writes the file and reports its path. Reading it back with ReadCatalog, whose nullopt
    // means no error, gives the stored material.
    EXPECT_EQ(r.message, path + (language == 0 ? " gespeichert" : " enregistré"));
    Catalog back{};
    EXPECT_EQ(ReadCatalog(path, back), std::nullopt);
    EXPECT_EQ(back[4].Name, "Beton");
    EXPECT_EQ(back[4].Rho, 2400);
  }
}

TEST(CatalogSave, AFailedWriteNamesThePathAndTheError) {
  auto s = stateWith({{4, {"Beton", 2400, 1.8f, ""}}});
  // A folder that does not exist makes the write fail. The message starts with the full path and a
  // space and carries more text after them.
  s->programFolder = "/nonexistent-orva-folder";
  ScriptedAsker yes({Answer::Yes});
  const CatalogSaveResult r = SaveProgramCatalog(*s, yes);
  EXPECT_FALSE(r.saved);
  EXPECT_EQ(r.message.rfind("/nonexistent-orva-folder/Baukat.txt ", 0), 0u);
  EXPECT_GT(r.message.size(), std::string("/nonexistent-orva-folder/Baukat.txt ").size());
}

TEST(CatalogB, OpenReplacesCatalogBAndReportsFailures) {
  test::TempDir dir;
  auto s = stateWith({{4, {"Beton", 2400, 1.8f, ""}}});
  const std::string path = (dir.path() / "Fremdkat.txt").string();
  // WriteCatalog, like ReadCatalog, returns nullopt when it succeeds.
  ASSERT_EQ(WriteCatalog(path, s->data.materials), std::nullopt);
  auto b = std::make_unique<Catalog>();
  (*b)[9] = {"alt", 1, 1, ""};
  ScriptedAsker asker;
  // Opening replaces catalog B as a whole: the old entry at 9 is gone, and success returns the
  // status text without asking.
  EXPECT_EQ(OpenCatalogB(*s, path, *b, asker), "Datei  " + path + "  geöffnet");
  EXPECT_EQ((*b)[4].Name, "Beton");
  EXPECT_EQ((*b)[9].Name, "");
  EXPECT_TRUE(asker.asked.empty());

  // A missing file returns nullopt, asks once with the path and the error, and still leaves
  // catalog B empty.
  EXPECT_EQ(OpenCatalogB(*s, path + ".fehlt", *b, asker), std::nullopt);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0].text.de.rfind("Fehler beim Oeffnen von " + path + ".fehlt: ", 0), 0u);
  EXPECT_EQ((*b)[4].Name, "");
}

}  // namespace
}  // namespace orva
