// The component editor's rules: copying, checksum and change detection, names, the type list,
// what each type shows, layers, the copy list, field defaults and range rules, display texts.
#include "components/componentedit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "projectgen.h"
#include "scriptedasker.h"
#include "text/utf8.h"

namespace orva {
namespace {

using test::ScriptedAsker;

// What CopyComponent takes over; layers 1..9 are compared separately.
auto copiedFields(const Component& c) {
  // The tie holds references, so == on two results compares the fields one by one. R[0][0] and
  // R[10][0] are the only R entries here; the layer rows 1 to 9 are compared by expectSameLayers
  // instead.
  return std::tie(c.Wahl, c.GroundType, c.Bauteilbez, c.B, c.Dth, c.g, c.Fabs, c.Re, c.Fs1, c.Fs2,
                  c.Fs3, c.Fa1, c.LayerCount, c.R[0][0], c.R[10][0], c.Rtb, c.U, c.LimitCode,
                  c.Umax, c.IsDoor, c.Ro, c.Ru, c.Uo, c.Bmau, c.Hmau, c.Bglas, c.Hglas, c.Anzglas,
                  c.Uglas, c.Urah, c.Psivrb, c.Lvrb, c.Farah, c.Lbo, c.Bbo, c.Peri, c.Wall, c.Deq,
                  c.Deqb, c.Zue, c.Drand, c.Dn, c.Rn, c.Betam, c.Famp, c.Valid);
}

// The balance's results and the total thickness stay with the target.
auto keptFields(const Component& c) {
  // D[0] stays with the target while D[1..9] are copied (see expectSameLayers). So the total in
  // slot 0 must survive even though the per-layer thicknesses behind it change.
  return std::tie(c.Asum, c.Lsum, c.QT, c.QTnet, c.bEff, c.WinResized, c.D[0]);
}

// Walks rows 1 to layerMax only, since row 0 of D belongs to keptFields. SCOPED_TRACE puts the row
// number on any failing comparison.
void expectSameLayers(const Component& a, const Component& b) {
  for (int layer = 1; layer <= layerMax; ++layer) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(a.Co[layer], b.Co[layer]);
    EXPECT_EQ(a.D[layer], b.D[layer]);
    EXPECT_EQ(a.R[layer], b.R[layer]);
  }
}

TEST(CopyComponent, TakesEveryEditorFieldAndLeavesTheBalanceResults) {
  auto state = test::ProjectGenerator(3).largest();
  auto& c = state->data.components;
  // Every layer of the source gets codes {5, 6}, so the layer check after the copy cannot pass
  // merely because both sides hold empty rows.
  for (int layer = 1; layer <= layerMax; ++layer) c[7].Co[layer] = {5, 6};
  // Copy of the target taken before both copies below, against which the kept balance results are
  // checked each time.
  const Component before = c[8];

  // The argument order is data, target, source: component 8 receives the editor fields of
  // component 7.
  CopyComponent(state->data, 8, 7);
  EXPECT_TRUE(copiedFields(c[8]) == copiedFields(c[7]));
  EXPECT_TRUE(keptFields(c[8]) == keptFields(before));
  expectSameLayers(c[8], c[7]);

  // Source 0 behaves as an empty component: every copied field and layer of 8 ends equal to a
  // default Component. That is why IsComponentPresent then reports 8 as absent, while the balance
  // results still match the snapshot.
  CopyComponent(state->data, 8, 0);
  EXPECT_TRUE(copiedFields(c[8]) == copiedFields(Component{}));
  EXPECT_TRUE(keptFields(c[8]) == keptFields(before));
  expectSameLayers(c[8], Component{});
  EXPECT_FALSE(IsComponentPresent(state->data, 8));

  const Component nine = c[9];
  // Sources 151 and -1 lie outside 1 to 150, the range StepComponent wraps within. After both
  // calls the copied fields of 9 must be unchanged, so such sources leave the target alone.
  CopyComponent(state->data, 9, 151);
  CopyComponent(state->data, 9, -1);
  EXPECT_TRUE(copiedFields(c[9]) == copiedFields(nine));
}

TEST(ComponentChecksum, SumsTheEditedFieldsAndTheLayersInUse) {
  Component c;
  c.Wahl = 2;
  c.U = 0.5f;
  c.B = 1;
  c.Bauteilbez = "Ärker";
  // Only layers 1 to LayerCount enter the sum. Layer 3 is filled below with large values solely to
  // show that it is ignored.
  c.LayerCount = 2;
  c.D[1] = 0.25f;
  c.D[2] = 0.5f;
  c.D[3] = 7;
  c.Co[1] = {3, 0};
  c.Co[2] = {4, 5};
  c.Co[3] = {100, 100};
  // 2 - 0.5 + 1, Ä as 196, layers 1 and 2.
  EXPECT_DOUBLE_EQ(ComponentChecksum(c), 2.5 + 196 + 0.25 + 3 + 0.5 + 9);

  // Each case changes exactly one field on a copy of c. Because the checksum is a plain sum, two
  // changes could cancel and hide each other. U counts with a minus sign, so 0.5 to 0.4 raises the
  // sum by 0.1.
  struct Case {
    const char* what;
    std::function<void(Component&)> change;
    bool counts;
  };
  const Case cases[] = {
      {"Uglas", [](Component& x) { x.Uglas = 1.1f; }, true},
      {"Betam", [](Component& x) { x.Betam = 2; }, true},
      {"Umax", [](Component& x) { x.Umax[0] = 0.2f; }, true},
      {"LimitCode", [](Component& x) { x.LimitCode = 3; }, true},
      {"Rse", [](Component& x) { x.R[10][0] = 0.04f; }, true},
      {"section-2 code in use", [](Component& x) { x.Co[2][1] = 9; }, true},
      {"first letter", [](Component& x) { x.Bauteilbez = "Erker"; }, true},
      {"layer beyond the count", [](Component& x) { x.D[3] = 1; }, false},
      {"resistance of a layer", [](Component& x) { x.R[1][0] = 4; }, false},
      {"later letters", [](Component& x) { x.Bauteilbez = "Ärmel"; }, false},
      {"Deq", [](Component& x) { x.Deq = 5; }, false},
      {"Asum", [](Component& x) { x.Asum = 5; }, false},
      {"U", [](Component& x) { x.U = 0.4f; }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Component changed = c;
    k.change(changed);
    // Comparing the inequality with counts checks both directions: a counted field must move the
    // sum and an uncounted one must not. For example, Ärmel keeps Ä, and R[1][0] is computed
    // rather than entered.
    EXPECT_EQ(ComponentChecksum(changed) != ComponentChecksum(c), k.counts);
  }
}

// A row uses component n when its Art equals n, and only rows up to LastRow count. In these cases
// row 3 and component 5 decide both results.
TEST(ComponentChange, MarksModifiedAndTheBalanceStaleWhereTheComponentIsUsed) {
  struct Case {
    const char* what;
    float newU;
    int rowArt;  // Art of row 3
    int lastRow;
    bool modified;
    bool stale;
  };
  // U moves from 0.3 by 0.0005 in the first case and by 0.002 in the others. The checksum then
  // differs by the same amount, so only differences of 0.001 or more mark the project modified.
  const Case cases[] = {
      {"change within 0.001", 0.3005f, 5, 3, false, false},
      {"change used by a row", 0.302f, 5, 3, true, true},
      {"change not used", 0.302f, 6, 3, true, false},
      {"used only beyond the last row", 0.302f, 5, 2, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto state = std::make_unique<ProgramState>();
    Component& c = state->data.components[5];
    c.Wahl = 2;
    c.U = 0.3f;
    // The checksum taken when the component was shown is the reference that NoteComponentChange
    // compares the edited component against.
    const double shown = ComponentChecksum(c);
    // Valid starts true so that a stale balance is visible as Valid turning false.
    state->data.project.Valid = flagTrue;
    state->data.project.LastRow = static_cast<std::int16_t>(k.lastRow);
    state->data.envelopeRows[3].Art = static_cast<std::int16_t>(k.rowArt);
    c.U = k.newU;
    NoteComponentChange(*state, 5, shown);
    EXPECT_EQ(state->app.Modified, toFlag(k.modified));
    EXPECT_EQ(state->data.project.Valid, toFlag(!k.stale));
  }
}

TEST(ComponentEditor, PreviousAndNextWrapAround) {
  // Numbers wrap at both ends of 1 to 150; inside the range the step is a plain ±1.
  EXPECT_EQ(StepComponent(1, -1), 150);
  EXPECT_EQ(StepComponent(150, 1), 1);
  EXPECT_EQ(StepComponent(7, 1), 8);
  EXPECT_EQ(StepComponent(7, -1), 6);
}

TEST(ComponentNames, CutBeforeTheQuoteAndUpperCaseWithUmlauts) {
  // Everything from the first double quote on is dropped, including the space-free tail; a quote
  // at position 0 leaves an empty name.
  EXPECT_EQ(CleanComponentName("Fenster \"alt\" Süd"), "Fenster ");
  EXPECT_EQ(CleanComponentName("\"x"), "");
  const std::string long90 = std::string(80, 'a') + "äbcdefghij";
  // 80 'a' plus ä makes 81 characters, and the remaining "bcdefghij" is cut. The limit counts ä as
  // one character, not as its two UTF-8 bytes.
  EXPECT_EQ(CleanComponentName(long90), std::string(80, 'a') + "ä");
  // Lower-case umlauts and accented letters such as ü and é become upper case, while ÷ and ÿ pass
  // through unchanged.
  EXPECT_EQ(UpperCase("Innentür café ÷ ÿ 1"), "INNENTÜR CAFÉ ÷ ÿ 1");
  // Only a to z change among ASCII: the neighbours ` { @ [ and the lone bytes 0x7f and 0xa0 are
  // copied as they are.
  EXPECT_EQ(UpperCase("abcxyz`{@[AZ09 q\x7f\xa0"), "ABCXYZ`{@[AZ09 Q\x7f\xa0");
  EXPECT_TRUE(IsDoorName("Innentür"));
  EXPECT_FALSE(IsDoorName("Storen"));
  EXPECT_TRUE(IsWindowName("Af 2"));
  EXPECT_TRUE(IsWindowName("Dachfenster"));
  EXPECT_FALSE(IsWindowName("Aussenwand"));
}

// Recognition runs on the name as UpperCase gives it, whatever its length or letters.
TEST(ComponentNames, DoorsWindowsAndGroundByTheirWords) {
  struct Case {
    std::string name;
    bool door, window;
  };
  const std::string longName = std::string(300, 'x') + " haustür";
  // A name can be both door and window (Fenstertür). "Tor mit Storen" is no door although
  // "Garagentor" is, and "stor" alone is neither. The two 300-character names put the word at the
  // very end, so no length limit may hide it.
  const Case cases[] = {
      {"Innentür", true, false},    {"Aussentuer", true, false},
      {"at Eingang", true, false},  {"-it 2", true, false},
      {"Garagentor", true, false},  {"Tor mit Storen", false, false},
      {"Storen", false, false},     {"Portal", true, false},
      {"Back door", true, false},   {"Fenstertür", true, true},
      {"Dachfenster", false, true}, {"af 3", false, true},
      {"DF Süd", false, true},      {"Aussenwand", false, false},
      {"", false, false},           {"TÜR", true, false},
      {"tor", true, false},         {"stor", false, false},
      {longName, true, false},      {std::string(300, 'y') + "fen", false, true},
  };
  for (const Case& c : cases) {
    // The first 40 characters keep the trace readable for the 300-character names.
    SCOPED_TRACE(c.name.substr(0, 40));
    EXPECT_EQ(IsDoorName(c.name), c.door);
    EXPECT_EQ(IsWindowName(c.name), c.window);
  }
  // UpperText is checked on a short and a long input, so its view must equal UpperCase whatever
  // the length.
  const UpperText shortText("Tür ä"), longText(longName);
  EXPECT_EQ(shortText.view(), "TÜR Ä");
  EXPECT_EQ(longText.view(), UpperCase(longName));
}

TEST(ComponentTypeList, LinesAndTheMappingOfPositions) {
  const auto& lines = TypeListLines();
  EXPECT_EQ(lines[0],
            (BiText{"1  U homogen/inhomogen rechnen", "1  U homogène/inhomogène calcul"}));
  EXPECT_EQ(lines[2], (BiText{"3  U  eingeben", "3  U  entrée"}));
  EXPECT_EQ(lines[6], (BiText{"6.2 U Boden/Erde,waagr.Randdämmung",
                              "6.2 U plancher/terre,isol.périph.horizont."}));
  EXPECT_EQ(lines[8], (BiText{"6.4 U Wand /Erde", "6.4 U mur / terre"}));

  // List positions 0 to 4 map to Wahl 0 to 4 with GroundType 0; positions 5 to 8 all have Wahl 5
  // and carry GroundType 0 to 3.
  const std::pair<int, int> types[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                       {5, 0}, {5, 1}, {5, 2}, {5, 3}};
  for (int p = 0; p < 9; ++p) {
    SCOPED_TRACE(p);
    const TypeChoice t = TypeOfListPosition(p);
    EXPECT_EQ(t.Wahl, types[p].first);
    EXPECT_EQ(t.GroundType, types[p].second);
    Component c;
    c.Wahl = t.Wahl;
    c.GroundType = t.GroundType;
    // ListPositionOfType must invert TypeOfListPosition for every position, so the list selection
    // and the stored type stay in step.
    EXPECT_EQ(ListPositionOfType(c), p);
  }
}

TEST(ComponentShow, HiddenFieldsBecomeZeroForEachType) {
  struct Case {
    std::int16_t Wahl, GroundType;
    // Names refer to the entries of reals below, plus Rsi, Rse and LayerCount, which are checked
    // separately.
    std::vector<const char*> zero;  // every other field keeps its value
  };
  const Case cases[] = {
      {0, 0, {"g"}},
      {1, 0, {"Fabs", "Re"}},
      {2, 0, {"Rsi", "Rse", "LayerCount"}},
      {3, 0, {"Fabs", "Re", "g", "Fs1", "Fs2", "Fs3", "Fa1", "Rsi", "Rse", "LayerCount"}},
      {4, 0, {"Fabs", "Re", "g", "Fs1", "Fs2", "Fs3", "Fa1", "Rsi", "Rse", "LayerCount"}},
      {5, 0, {"g", "Deqb", "Drand", "Dn", "Rn"}},
      {5, 1, {"g", "Deqb", "Zue"}},
      {5, 2, {"g", "Deqb", "Zue"}},
      {5, 3, {"g", "Wall", "Drand", "Dn", "Rn"}},
  };
  const std::vector<std::pair<const char*, float Component::*>> reals = {
      {"Fabs", &Component::Fabs}, {"Re", &Component::Re},       {"g", &Component::g},
      {"Fs1", &Component::Fs1},   {"Fs2", &Component::Fs2},     {"Fs3", &Component::Fs3},
      {"Fa1", &Component::Fa1},   {"Wall", &Component::Wall},   {"Deqb", &Component::Deqb},
      {"Zue", &Component::Zue},   {"Drand", &Component::Drand}, {"Dn", &Component::Dn},
      {"Rn", &Component::Rn},     {"B", &Component::B},         {"U", &Component::U},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << k.Wahl << "." << k.GroundType);
    auto state = std::make_unique<ProgramState>();
    // With four limit codes, LimitCode 4 is in range and must survive; the next test shows 5 being
    // reset.
    state->data.standard.nLimitCodes = 4;
    Component& c = state->data.components[2];
    c.Wahl = k.Wahl;
    c.GroundType = k.GroundType;
    // Every listed float starts at 0.5, so any zero afterwards can only come from
    // PrepareComponentForShow. B and U are in no zero list, so each type keeps them.
    for (const auto& [name, field] : reals) c.*field = 0.5f;
    c.R[0][0] = 0.13f;
    c.R[10][0] = 0.04f;
    c.LayerCount = 3;
    c.LimitCode = 4;
    // A non-zero Famp is expected back unchanged for every type, including the ground types.
    c.Famp = 0.4f;
    PrepareComponentForShow(*state, 2);

    // Names are matched by string content, because two equal literals need not share one address.
    auto zeroed = [&](const char* name) {
      return std::find_if(k.zero.begin(), k.zero.end(),
                          [&](const char* z) { return std::string(z) == name; }) != k.zero.end();
    };
    for (const auto& [name, field] : reals) {
      EXPECT_EQ(c.*field, zeroed(name) ? 0.f : 0.5f) << name;
    }
    EXPECT_EQ(c.R[0][0], zeroed("Rsi") ? 0.f : 0.13f);
    EXPECT_EQ(c.R[10][0], zeroed("Rse") ? 0.f : 0.04f);
    EXPECT_EQ(c.LayerCount, zeroed("LayerCount") ? 0 : 3);
    EXPECT_EQ(c.LimitCode, 4);
    EXPECT_EQ(c.Famp, 0.4f);
  }
}

TEST(ComponentShow, GroundRatioAndLimitCodeOnShowing) {
  auto state = std::make_unique<ProgramState>();
  state->data.standard.nLimitCodes = 4;
  Component& c = state->data.components[2];
  c.Wahl = 5;
  // LimitCode 5 exceeds the four codes of the standard and is shown as 0; -1 below is reset the
  // same way.
  c.LimitCode = 5;
  PrepareComponentForShow(*state, 2);
  // A ground component that is not marked Valid shows Famp as 1.
  EXPECT_EQ(c.Famp, 1);  // never computed: Hpe/Hg starts at 1
  EXPECT_EQ(c.LimitCode, 0);

  c.Famp = 0;
  c.Valid = flagTrue;
  c.LimitCode = -1;
  // Once Valid is true, a Famp of 0 is taken as computed and kept.
  PrepareComponentForShow(*state, 2);
  EXPECT_EQ(c.Famp, 0);
  EXPECT_EQ(c.LimitCode, 0);
}

TEST(ComponentShow, ViewOfEachType) {
  Component c;
  c.Fa1 = 0.3f;
  c.Wahl = 0;
  TypeView v = ViewOfType(c);
  // Wahl 0 with a non-zero Fa1 shows the layer table, both sections, Fabs/Re, Fa1 and Fs, and
  // captions Fa1 as a share (" Anteil").
  EXPECT_TRUE(v.layerTable && v.totalThickness && v.section2 && v.fabsRe && v.fa1 && v.fs);
  EXPECT_FALSE(v.g || v.windowFields || v.groundFields || v.uEntered);
  EXPECT_EQ(v.fa1Caption.de, " Anteil");

  c.Fa1 = 0;
  c.Wahl = 5;
  v = ViewOfType(c);
  // Wahl 5 shows the ground fields next to the layer table. Fa1 is 0 here, and section2 and the
  // total thickness stay hidden.
  EXPECT_TRUE(v.layerTable && v.groundFields && v.fabsRe && v.fs && v.fa1);
  EXPECT_FALSE(v.section2 || v.totalThickness || v.g || v.uEntered);

  c.Wahl = 2;
  v = ViewOfType(c);
  // For Wahl 2 the same Fa1 field is captioned as Ff and sits beside g and the entered U.
  EXPECT_TRUE(v.g && v.fa1 && v.uEntered && v.fabsRe);
  EXPECT_EQ(v.fa1Caption.fr, "     Ff");

  c.Wahl = 1;
  v = ViewOfType(c);
  EXPECT_TRUE(v.windowFields && v.g && v.fs);
  // Wahl 1 shows the window fields with g and Fs, but no layer table, Fa1 or Fabs/Re.
  EXPECT_FALSE(v.fa1 || v.fabsRe || v.layerTable || v.uEntered);

  c.Wahl = 4;
  v = ViewOfType(c);
  EXPECT_TRUE(v.uEntered);
  EXPECT_FALSE(v.g || v.fs || v.fa1 || v.fabsRe);
  // Wahl 4 enters a value captioned Chi in W/K instead of a U in W/m²K, and hides every solar
  // field.
  EXPECT_EQ(v.uCaption.de, "Chi [W/K]");
}

// Rows with codes c and thicknesses c/10, to follow where each row went.
Component layers(std::initializer_list<int> codes) {
  // Rows start at 1: code k goes in section 1 and k + 100 in section 2, with thickness k/10. Each
  // row's origin can therefore be read back after a shift.
  Component c;
  int row = 1;
  for (int code : codes) {
    c.Co[row] = {static_cast<std::int16_t>(code), static_cast<std::int16_t>(code + 100)};
    c.D[row] = static_cast<float>(code) / 10;
    ++row;
  }
  return c;
}

void expectRows(const Component& c, std::initializer_list<int> codes) {
  int row = 1;
  for (int code : codes) {
    SCOPED_TRACE(row);
    EXPECT_EQ(c.Co[row][0], code);
    // Code 0 marks a cleared row, whose section-2 code and thickness must be 0 as well, not 100
    // and 0.
    EXPECT_EQ(c.Co[row][1], code == 0 ? 0 : code + 100);
    EXPECT_EQ(c.D[row], static_cast<float>(code) / 10);
    ++row;
  }
}

TEST(ComponentLayers, InsertAndDelete) {
  Component c = layers({1, 2, 3});
  // Deleting row 1 moves rows 2 and 3 up by one and clears what was row 3.
  DeleteLayer(c, 1);
  expectRows(c, {2, 3, 0, 0, 0, 0, 0, 0, 0});

  c = layers({1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Inserting at 2 opens an empty row there and pushes rows 2 to 8 down; the code 9 in the last
  // row falls off.
  InsertLayer(c, 2);
  expectRows(c, {1, 0, 2, 3, 4, 5, 6, 7, 8});
  DeleteLayer(c, 9);
  expectRows(c, {1, 0, 2, 3, 4, 5, 6, 7, 0});
  // Inserting at the last row clears only that row, which is already empty, so nothing moves.
  InsertLayer(c, 9);
  expectRows(c, {1, 0, 2, 3, 4, 5, 6, 7, 0});
  // Deleting row 2 closes the gap, and every row from 8 on ends empty.
  DeleteLayer(c, 2);
  expectRows(c, {1, 2, 3, 4, 5, 6, 7, 0, 0});
}

TEST(ComponentLayers, RowsUpToTheFirstEmptyCodeAreEnabled) {
  // The count is the filled rows before the first empty code plus one for the next row to type
  // into, capped at 9. So {} gives 1, {1, 2} gives 3, {1, 0, 3} gives 2 and nine rows give 9.
  EXPECT_EQ(EnabledLayerRows(layers({})), 1);
  EXPECT_EQ(EnabledLayerRows(layers({1, 2})), 3);
  EXPECT_EQ(EnabledLayerRows(layers({1, 0, 3})), 2);
  EXPECT_EQ(EnabledLayerRows(layers({1, 2, 3, 4, 5, 6, 7, 8, 9})), 9);
}

class CopyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = std::make_unique<ProgramState>();
    // The program tag is what the confirmation dialog below must show as its title.
    state->ProgramTag = "ORVA-S-55";
    auto& c = state->data.components;
    // Component 3 is reset first so only the name and U set here decide its list line.
    c[3] = {};
    c[3].Bauteilbez = "Wand";
    c[3].U = 0.25f;
    c[12].Bauteilbez = "Fenster";
    c[12].U = 1.3f;
    c[125].Bauteilbez = "Ψ Balkon";
    c[125].U = 0.2f;
    // Component 7 gets a name but no U, which keeps it out of the copy list.
    c[7].Bauteilbez = "ohne U";
  }
  std::unique_ptr<ProgramState> state;
};

TEST_F(CopyListTest, LinesAndTheSourceOfEach) {
  // The list for target 12 omits 12 itself, and 7 lacks a U. Lines read "number, two spaces,
  // name"; the multi-byte Ψ passes through unchanged.
  EXPECT_EQ(CopyListLines(*state, 12),
            (std::vector<std::string>{" Löschen", "3  Wand", "125  Ψ Balkon"}));
  // Language 1 switches only the first line, the delete entry, to French.
  state->Language = 1;
  const std::vector<std::string> lines = CopyListLines(*state, 1);
  EXPECT_EQ(lines,
            (std::vector<std::string>{" Supprimer", "3  Wand", "12  Fenster", "125  Ψ Balkon"}));
  const int sources[] = {0, 3, 12, 125};
  // CopySourceOfLine reads the leading number of a line and gives 0 for the delete entry, so
  // choosing it copies the empty component.
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(CopySourceOfLine(lines[k]), sources[k]);
}

TEST_F(CopyListTest, CopyAsksBeforeOverwritingAComponentWithU) {
  auto& c = state->data.components;
  // The asker hands out its answers in order and records every question it is asked.
  ScriptedAsker asker({Answer::Cancel, Answer::Ok});
  // Target 3 has a U, so the copy asks first. Cancel returns false and leaves the component
  // untouched.
  EXPECT_FALSE(CopyIntoComponent(*state, 3, 12, asker));
  EXPECT_EQ(c[3].Bauteilbez, "Wand");
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0].title, "ORVA-S-55");
  EXPECT_EQ(asker.asked[0].text,
            (BiText{"Diesen Bauteil überschreiben?", "Supprimer cet élément?"}));
  EXPECT_EQ(asker.asked[0].buttons, Buttons::OkCancel);

  // The scripted Ok lets the copy through; the second question shows that every overwrite asks
  // again.
  EXPECT_TRUE(CopyIntoComponent(*state, 3, 12, asker));
  EXPECT_EQ(c[3].Bauteilbez, "Fenster");
  EXPECT_EQ(asker.asked.size(), 2u);

  // Component 7 has no U: copying onto it, here the empty line, asks nothing.
  EXPECT_TRUE(CopyIntoComponent(*state, 7, 0, asker));
  EXPECT_EQ(asker.asked.size(), 2u);
  EXPECT_EQ(c[7].Bauteilbez, "");
}

// Where the cases below find what a field wrote.
double recordOf(const Component& c, const FieldId& id) {
  // Maps a FieldId to the member LeaveField writes. Code uses layer and section, D only layer; any
  // other field fails the test rather than being read wrongly.
  switch (id.field) {
    case EditField::Code:
      return c.Co[id.layer][id.section];
    case EditField::D:
      return c.D[id.layer];
    case EditField::B:
      return c.B;
    case EditField::Dth:
      return c.Dth;
    case EditField::Fabs:
      return c.Fabs;
    case EditField::g:
      return c.g;
    case EditField::Fa1:
      return c.Fa1;
    case EditField::Re:
      return c.Re;
    case EditField::Fs1:
      return c.Fs1;
    case EditField::Fs2:
      return c.Fs2;
    case EditField::Fs3:
      return c.Fs3;
    case EditField::U:
      return c.U;
    case EditField::Rsi:
      return c.R[0][0];
    case EditField::Lvrb:
      return c.Lvrb;
    default:
      ADD_FAILURE() << "no record for field " << static_cast<int>(id.field);
      return 0;
  }
}

TEST(ComponentFields, LeavingAFieldAppliesItsRangeRule) {
  struct Case {
    FieldId id;
    const char* typed;
    double stored;
    const char* shown;
  };
  // In the cases: B is clamped to 0 to 1, U to -9 to 99, Re to at most 25 and codes to at most
  // 1200. g above 1 and Fa1 of 1 or more become 0 rather than the bound. Unreadable text gives 0,
  // shown as "0" or as empty depending on the field.
  const Case cases[] = {
      {{EditField::B}, "1.5", 1, "1"},
      {{EditField::B}, "-1", 0, "0"},
      {{EditField::B}, ".5", 0.5, ".5"},
      {{EditField::B}, "b", 0, "0"},
      {{EditField::Fabs}, "2", 1, "1"},
      {{EditField::g}, "1.2", 0, "0"},
      {{EditField::g}, "-0.1", 0, "0"},
      {{EditField::g}, "0.6", 0.6, "0.6"},
      {{EditField::Fa1}, "1", 0, ""},
      {{EditField::Fa1}, "2", 0, ""},
      {{EditField::Fa1}, "0.33336", 0.3334, "0.3334"},
      {{EditField::Fa1}, ".25*2", 0.5, "0.5"},
      {{EditField::Fa1}, "x", 0, ""},
      {{EditField::Re}, "30", 25, "25"},
      {{EditField::Fs1}, "-1", 0, "0"},
      {{EditField::Fs1}, "95", 0, "0"},
      {{EditField::Fs1}, "1.5", 1, "1"},
      {{EditField::Fs1}, "45", 45, "45"},
      {{EditField::Fs2}, "1.99", 1, "1"},
      {{EditField::Fs2}, "2", 2, "2"},
      {{EditField::Fs3}, "3", 1, "1"},
      {{EditField::U}, "150", 99, "99"},
      {{EditField::U}, "-20", -9, "-9"},
      {{EditField::U}, "x", 0, ""},
      {{EditField::Code, 2, 1}, "-3", 0, ""},
      {{EditField::Code, 2, 1}, "1500", 1200, "1200"},
      {{EditField::Code, 2, 1}, "12", 12, "12"},
      {{EditField::D, 3}, "x", 0, ""},
      {{EditField::Rsi}, "x", 0, "0"},
      {{EditField::Dth}, "1e40", 0, "0"},
      {{EditField::Dth}, "-30", -30, "-30"},
      {{EditField::Lvrb}, "5.1234", 5.123, "5.123"},
      {{EditField::Lvrb}, "0", 4.96, "4.96"},
      {{EditField::Lvrb}, "?", 0, "0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(k.id.field) << " '" << k.typed << "'");
    Component c;
    // Glass sizes and count give Lvrb 0 something to be derived from.
    c.Bglas = 1.12f;
    c.Hglas = 1.36f;
    c.Anzglas = 1;
    // The decimal separator is passed in, and the return value is the text the field shows after
    // its rule was applied.
    EXPECT_EQ(LeaveField(c, k.id, k.typed, '.'), k.shown);
    const double stored = recordOf(c, k.id);
    EXPECT_FLOAT_EQ(static_cast<float>(stored), static_cast<float>(k.stored));
  }
}

TEST(ComponentFields, CommaLocaleAndShortFields) {
  Component c;
  // With ',' as separator, "0,4" is read as 0.4 and shown again with the comma.
  EXPECT_EQ(LeaveField(c, {EditField::Fa1}, "0,4", ','), "0,4");
  EXPECT_FLOAT_EQ(c.Fa1, 0.4f);
  TypeIntoField(c, {EditField::Dth}, "3,5", ',');
  EXPECT_FLOAT_EQ(c.Dth, 3.5f);
  // Under the comma locale "3.5" is not a number and Dth becomes 0; unlike B, Dth is written while
  // typing.
  TypeIntoField(c, {EditField::Dth}, "3.5", ',');
  EXPECT_EQ(c.Dth, 0);
  TypeIntoField(c, {EditField::B}, "0,5", ',');  // B waits for leaving the field
  EXPECT_EQ(c.B, 0);

  // The count is stored as 2 for 2.5.
  TypeIntoField(c, {EditField::Anzglas}, "2.5", '.');
  EXPECT_EQ(c.Anzglas, 2);
  // 40000 leaves the previous count, and -3 is stored as typed.
  TypeIntoField(c, {EditField::Anzglas}, "40000", '.');
  EXPECT_EQ(c.Anzglas, 2);
  TypeIntoField(c, {EditField::Anzglas}, "-3", '.');
  EXPECT_EQ(c.Anzglas, -3);
}

TEST(ComponentFields, BOfOneGivesLayeredComponentsTheOutsideRse) {
  struct Case {
    std::int16_t Wahl;
    float rseBefore;
    const char* typed;
    float rse;
  };
  // Rse becomes 0.04 when B reaches 1 (1.2 is clamped first) for Wahl 0 and 5, and only if Rse was
  // still 0. Wahl 2, B below 1 and an existing Rse of 0.13 are left alone.
  const Case cases[] = {{0, 0, "1", 0.04f},
                        {5, 0, "1.2", 0.04f},
                        {0, 0.13f, "1", 0.13f},
                        {2, 0, "1", 0},
                        {0, 0, "0.9", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << k.Wahl << " B " << k.typed);
    Component c;
    c.Wahl = k.Wahl;
    c.R[10][0] = k.rseBefore;
    LeaveField(c, {EditField::B}, k.typed, '.');
    EXPECT_EQ(c.R[10][0], k.rse);
  }
}

TEST(ComponentFields, DefaultsOfferedOnEntering) {
  struct Case {
    const char* what;
    std::function<void(Component&)> setup;
    FieldId id;
    std::function<float(const Component&)> value;
    float expected;
  };
  auto rse = [](const Component& c) { return c.R[10][0]; };
  // Rse follows B: 0 gives 0.13, 1 gives 0.04 and values between give 0. An Rse already set is
  // kept.
  const Case cases[] = {
      {"Rse inside", [](Component& c) { c.B = 0; }, {EditField::Rse}, rse, 0.13f},
      {"Rse outside", [](Component& c) { c.B = 1; }, {EditField::Rse}, rse, 0.04f},
      {"Rse against a buffer", [](Component& c) { c.B = 0.7f; }, {EditField::Rse}, rse, 0},
      {"Rse given", [](Component& c) { c.R[10][0] = 0.1f; }, {EditField::Rse}, rse, 0.1f},
      {"Ff of an entered window",
       [](Component& c) {
         c.Wahl = 2;
         c.g = 0.5f;
       },
       {EditField::Fa1},
       [](const Component& c) { return c.Fa1; },
       0.75f},
      {"Ff without g",
       [](Component& c) { c.Wahl = 2; },
       {EditField::Fa1},
       [](const Component& c) { return c.Fa1; },
       0},
      {"section share of a layered component",
       [](Component& c) { c.g = 0.5f; },
       {EditField::Fa1},
       [](const Component& c) { return c.Fa1; },
       0},
      {"Fs2 after Fs1",
       [](Component& c) { c.Fs1 = 0.8f; },
       {EditField::Fs2},
       [](const Component& c) { return c.Fs2; },
       1},
      {"Fs3 after Fs1",
       [](Component& c) { c.Fs1 = 30; },
       {EditField::Fs3},
       [](const Component& c) { return c.Fs3; },
       1},
      {"Fs3 without Fs1",
       [](Component&) {},
       {EditField::Fs3},
       [](const Component& c) { return c.Fs3; },
       0},
      {"Fs2 given",
       [](Component& c) {
         c.Fs1 = 1;
         c.Fs2 = 0.5f;
       },
       {EditField::Fs2},
       [](const Component& c) { return c.Fs2; },
       0.5f},
      {"ng",
       [](Component&) {},
       {EditField::Anzglas},
       [](const Component& c) { return static_cast<float>(c.Anzglas); },
       1},
      {"Psig",
       [](Component&) {},
       {EditField::Psivrb},
       [](const Component& c) { return c.Psivrb; },
       0.05f},
      {"Lg",
       [](Component& c) {
         c.Bglas = 0.9f;
         c.Hglas = 1.36f;
         c.Anzglas = 2;
       },
       {EditField::Lvrb},
       [](const Component& c) { return c.Lvrb; },
       9.04f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Component c;
    k.setup(c);
    const float before = k.value(c);
    const bool changed = EnterField(c, k.id);
    // changed must match whether the value moved, so offering a value equal to the current one
    // counts as no change.
    EXPECT_EQ(changed, k.value(c) != before);
    EXPECT_FLOAT_EQ(k.value(c), k.expected);
  }
}

TEST(ComponentDisplay, UFieldSectionTwoAndLimits) {
  Component c;
  c.U = 0.25f;
  // 0.25 keeps three decimals (" 0.250") while 0.3 is shown with two (" 0.30").
  EXPECT_EQ(UFieldText(c), " 0.250");
  c.U = 0.3f;
  EXPECT_EQ(UFieldText(c), " 0.30");
  c.Wahl = 5;
  c.U = 0.2607f;
  EXPECT_EQ(UFieldText(c), " 0.261");
  c.Wahl = 2;
  c.U = 0.12345f;
  // For Wahl 2 the text has four decimals without a leading space: 0.12345 becomes "0.1235".
  EXPECT_EQ(UFieldText(c), "0.1235");
  c.Wahl = 3;
  c.U = 0.05f;
  EXPECT_EQ(UFieldText(c, ','), "0,05");

  c.Fa1 = 0.85f;
  // The second section's share is 1 - Fa1, rounded to four places: 1 - 0.33333 = 0.66667 gives
  // 0.6667.
  EXPECT_DOUBLE_EQ(Section2Fraction(c), 0.15);
  c.Fa1 = 0.33333f;
  EXPECT_DOUBLE_EQ(Section2Fraction(c), 0.6667);

  // Both limits at 0 mean no two-section computation, and the text is empty.
  EXPECT_EQ(RoRuText(c), "");
  c.Ro = 3.375f;
  c.Ru = 2.25f;
  // Both limits are printed with three decimals in fixed-width columns.
  EXPECT_EQ(RoRuText(c), " Ro[m2K/W]  3.375    Ru[m2K/W]  2.250");
}

}  // namespace
}  // namespace orva
