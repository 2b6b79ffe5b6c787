// Project identification: offered address texts, change detection and the kind of project.
#include "building/identification.h"

#include <gtest/gtest.h>

#include <memory>

#include "building/standarduse.h"

namespace orva {
namespace {

// The renovation choice factor, which the fixture puts into Const[3] of the usage standard.
constexpr float renovation = 1.4f;

class Identification : public ::testing::Test {
 protected:
  Identification() : state(std::make_unique<ProgramState>()) {
    // Offers "Vorgabe 0" to "Vorgabe 11", one for each of Obj[12] to Obj[23].
    for (int i = 0; i < 12; ++i) state->settings.Arpv[i] = "Vorgabe " + std::to_string(i);
    state->data.standard.Const[3] = renovation;
  }

  Project& project() { return state->data.project; }

  std::unique_ptr<ProgramState> state;
};

TEST_F(Identification, OpeningFillsOnlyEmptyArchitectAndAuthorStrings) {
  project().Obj[13] = "Frau Keller";
  project().Obj[11] = "";  // the owner's block is never offered anything
  OpenIdentification(*state);
  for (int i = 12; i <= 23; ++i) {
    SCOPED_TRACE(i);
    // Obj[i] receives offer i − 12 unless it already held text, as Obj[13] does.
    const std::string expected = i == 13 ? "Frau Keller" : "Vorgabe " + std::to_string(i - 12);
    EXPECT_EQ(project().Obj[i], expected);
  }
  EXPECT_EQ(project().Obj[11], "");
  EXPECT_EQ(project().Obj[24], "");
}

TEST_F(Identification, OfferedDefaultsCountAsChangesOnlyAfterAFieldChanged) {
  // The window holds the strings as they stood after opening, offers included, as the baseline
  // that DetectIdentificationChange compares against.
  const IdentificationWindow window = OpenIdentification(*state);
  DetectIdentificationChange(*state, window);
  EXPECT_EQ(state->app.Modified, flagFalse) << "opening and closing changes nothing";

  // Typing a text and then restoring the opening value leaves nothing to detect.
  TypeObjField(*state, 24, "Ersatzneubau");
  TypeObjField(*state, 24, "");
  DetectIdentificationChange(*state, window);
  EXPECT_EQ(state->app.Modified, flagFalse) << "a text typed and taken back";

  TypeObjField(*state, 12, "Atelier Nord");
  EXPECT_EQ(project().Obj[12], "Atelier Nord") << "stored with every change";
  DetectIdentificationChange(*state, window);
  EXPECT_EQ(state->app.Modified, flagTrue);
}

TEST_F(Identification, ReferenceIsTheKindFollowedByTheWindowStrings) {
  project().ArtVorhaben = artConversion;
  project().Obj[0] = "MFH Lindenweg";
  project().Obj[29] = "Ende";
  project().Obj[30] = "alt";
  // The kind 3 comes first, followed by Obj[0] and Obj[29]; Obj[30] is not part of the reference.
  EXPECT_EQ(IdentificationReference(project()), "3MFH LindenwegEnde");

  // Strings without a window field, the save date among them, are not the window's changes.
  const IdentificationWindow window = OpenIdentification(*state);
  // Obj[35] and Obj[31] have no window field, so they are not compared.
  project().Obj[35] = "01.02.2024";
  project().Obj[31] = "x";
  DetectIdentificationChange(*state, window);
  EXPECT_EQ(state->app.Modified, flagFalse);
}

TEST_F(Identification, TheKindIsStoredAsTheListIndex) {
  struct Case {
    std::int16_t before;
    int chosen;
    std::int16_t stored;
    bool modified;
  };
  // Index −1 stores artNone. Index 7 also ends as artNone, which equals the former kind and so
  // marks nothing.
  const Case cases[] = {
      {artNone, 3, artConversion, true},
      {artConversion, 3, artConversion, false},
      {artNewBuilding, -1, artNone, true},  // nothing chosen
      {artNone, 7, artNone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    state = std::make_unique<ProgramState>();
    project().ArtVorhaben = c.before;
    const IdentificationWindow window = OpenIdentification(*state);
    StoreArtVorhaben(*state, window, c.chosen);
    EXPECT_EQ(project().ArtVorhaben, c.stored);
    EXPECT_EQ(state->app.Modified, toFlag(c.modified));
  }
}

TEST_F(Identification, TheKindDecidesTheDefaultFactorAndWhichFactorsMisfit) {
  struct Case {
    std::int16_t kind;
    float defaultFli;
    bool oneMisfits;
    bool renovationMisfits;
  };
  const Case cases[] = {
      {artNone, 1, false, false},
      {artNewBuilding, 1, false, true},
      {artExtension, 1, false, true},
      {artConversion, renovation, true, false},
      {artChangeOfUse, renovation, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    project().ArtVorhaben = c.kind;
    // Conversion and change of use default to the renovation value; every other kind defaults to
    // 1.
    EXPECT_EQ(DefaultFli(*state), c.defaultFli);
    EXPECT_EQ(FliMisfitsKind(*state, 1), c.oneMisfits);
    EXPECT_EQ(FliMisfitsKind(*state, renovation), c.renovationMisfits);
    // 1.4009 lies within 0.001 of 1.4 and counts as the renovation value. 1.402 is neither value,
    // so no kind finds it a misfit.
    EXPECT_EQ(FliMisfitsKind(*state, 1.4009f), c.renovationMisfits) << "within 0.001";
    EXPECT_FALSE(FliMisfitsKind(*state, 1.402f)) << "neither 1 nor the renovation value";
  }
}

TEST_F(Identification, ChoosingConversionGivesAZoneWithoutFliTheRenovationFactor) {
  project().ZoneCount = 1;
  state->data.zoneStandards[1].Gek = 13;
  const IdentificationWindow window = OpenIdentification(*state);
  StoreArtVorhaben(*state, window, artConversion);

  StandardWindow standard;
  MessageLines lines;
  ActivateStandard(*state, standard, lines);
  // Zone 1 starts with the fresh state's fli. Activation after choosing conversion gives it 1.4.
  EXPECT_EQ(state->data.zoneStandards[1].fli, renovation);
}

TEST_F(Identification, ComboItemsAndCaptionFollowTheLanguage) {
  state->ProgramTag = "ORVA-S-55";
  state->ArtVorhabenList = {{{"", ""},
                             {"Neubau", "nouvelle construction"},
                             {"Anbau", "extension"},
                             {"Umbau", "transformation"},
                             {"Umnutzung", "changement d'affectation"}}};
  project().ShortName = "Linde";
  // The caption is the tag, then "Objekt" or "Objet" by Language, then the short name, each
  // separated by six spaces.
  EXPECT_EQ(IdentificationCaption(*state), "ORVA-S-55      Objekt      Linde");
  // Entry 0 of the list is an empty pair, so index 3 is the conversion's text.
  EXPECT_EQ(ArtVorhabenItems(*state)[3], "Umbau");
  state->Language = 1;
  EXPECT_EQ(IdentificationCaption(*state), "ORVA-S-55      Objet      Linde");
  EXPECT_EQ(ArtVorhabenItems(*state)[4], "changement d'affectation");
}

}  // namespace
}  // namespace orva
