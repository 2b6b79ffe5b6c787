// New's questions, Exit's confirmation, the print refusal and the autosave clock.
#include "shell/newexit.h"

#include <gtest/gtest.h>

#include <memory>

#include "scriptedasker.h"

namespace orva {
namespace {

// Builds a named project with one component whose U is 0.2, a climate station, file and open paths
// and a status line. Only the Modified flag varies. The tests read components[1].U to see whether
// components survived New, and Station to see data that New leaves in place.
std::unique_ptr<ProgramState> projectWithComponent(Flag modified) {
  auto s = std::make_unique<ProgramState>();
  s->ProgramTag = "ORVA-S-55";
  s->data.project.ShortName = "haus";
  s->data.project.Obj[0] = "Haus Muster";
  s->data.components[1].Bauteilbez = "Wand";
  s->data.components[1].U = 0.2f;
  s->data.project.nAreaComp = 1;
  s->data.climate.Station = "Davos";
  s->app.FilePath = "/p/haus.do";
  s->app.OpenPath = "/p/haus.do";
  s->app.StatusLine = "Datei  /p/haus.do  geöffnet";
  s->app.Modified = modified;
  return s;
}

// Modified is false here, so the keep question is the only one asked. Yes keeps U at 0.2, No
// clears it to 0, and Cancel refuses New. Only a completed New clears the short name, both paths
// and the status line.
TEST(NewProject, KeepComponentsQuestionDecidesWhatStays) {
  struct Case {
    Answer keep;
    bool done;
    float componentU;
  };
  const Case cases[] = {
      {Answer::Yes, true, 0.2f}, {Answer::No, true, 0}, {Answer::Cancel, false, 0.2f}};
  for (const Case& c : cases) {
    auto s = projectWithComponent(flagFalse);
    test::ScriptedAsker asker({c.keep});
    // The answer is traced as its number, so a failure names its case.
    SCOPED_TRACE(static_cast<int>(c.keep));
    EXPECT_EQ(NewProject(*s, asker, NewMode::Menu), c.done);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].title, "Neues Projekt");
    EXPECT_EQ(asker.asked[0].text.de, "Bauteile behalten ?");
    EXPECT_EQ(asker.asked[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(asker.asked[0].defaultAnswer, Answer::No);
    EXPECT_EQ(s->data.components[1].U, c.componentU);
    // On Cancel, every value from the helper must still be in place.
    EXPECT_EQ(s->data.project.ShortName, c.done ? "" : "haus");
    EXPECT_EQ(s->app.FilePath, c.done ? "" : "/p/haus.do");
    EXPECT_EQ(s->app.OpenPath, c.done ? "" : "/p/haus.do");
    EXPECT_EQ(s->app.StatusLine.empty(), c.done);
    EXPECT_EQ(s->data.climate.Station, "Davos");
  }
}

// With unsaved changes, a second question about deleting resident data follows the keep question,
// which is answered Yes here. The second answer alone decides whether New goes ahead.
TEST(NewProject, UnsavedChangesAskBeforeDeletingResidentData) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    auto s = projectWithComponent(flagTrue);
    test::ScriptedAsker asker({Answer::Yes, answer});
    const bool done = NewProject(*s, asker, NewMode::Menu);
    ASSERT_EQ(asker.asked.size(), 2u);
    const Question& q = asker.asked[1];
    // The project's short name is built into the question in both languages.
    EXPECT_EQ(q.text.de, "Residente Daten haus löschen?");
    EXPECT_EQ(q.text.fr, "Supprimer les données résidentes haus ?");
    EXPECT_EQ(q.buttons, Buttons::YesNo);
    EXPECT_EQ(q.defaultAnswer, Answer::No);
    EXPECT_TRUE(q.errorIcon);
    EXPECT_EQ(done, answer == Answer::Yes);
    // Modified is cleared only when New goes ahead; a refusal keeps the unsaved state.
    EXPECT_EQ(s->app.Modified, done ? flagFalse : flagTrue);
    EXPECT_EQ(s->data.project.Obj[0], done ? "" : "Haus Muster");
    // The keep answer is remembered even when New is refused afterwards.
    EXPECT_EQ(s->app.KeepComponents, flagTrue);
    // The components stay in both rounds, because the keep answer was Yes.
    EXPECT_EQ(s->data.components[1].U, 0.2f);
  }
}

// A default-constructed state lets New succeed without a single question.
TEST(NewProject, EmptyProjectAsksNothing) {
  auto s = std::make_unique<ProgramState>();
  test::ScriptedAsker asker;
  EXPECT_TRUE(NewProject(*s, asker, NewMode::Menu));
  EXPECT_TRUE(asker.asked.empty());
}

// ForOpen skips the keep question and uses the stored KeepComponents. Set to Yes here, it keeps U
// at 0.2.
TEST(NewProject, ForOpenAsksOnlyAboutResidentDataAndUsesTheLastKeepAnswer) {
  auto s = projectWithComponent(flagFalse);
  s->app.KeepComponents = flagTrue;
  test::ScriptedAsker asker({Answer::Yes});
  EXPECT_TRUE(NewProject(*s, asker, NewMode::ForOpen));
  ASSERT_EQ(asker.asked.size(), 1u);  // Obj[0] is not empty
  EXPECT_EQ(asker.asked[0].text.de, "Residente Daten haus löschen?");
  EXPECT_EQ(s->data.components[1].U, 0.2f);

  // With Obj[0] empty, no question is asked at all. The stored keep flag is left at its default,
  // so the component is cleared.
  auto unnamed = projectWithComponent(flagFalse);
  unnamed->data.project.Obj[0].clear();
  test::ScriptedAsker silent;
  EXPECT_TRUE(NewProject(*unnamed, silent, NewMode::ForOpen));
  EXPECT_TRUE(silent.asked.empty());
  EXPECT_EQ(unnamed->data.components[1].U, 0);  // KeepComponents starts as No
}

// Modified picks the text and the error icon. Yes on a modified project saves to autosave before
// quitting instead of plainly quitting, and No stays in every case.
TEST(AskExit, UnsavedChangesWarnAndSaveToAutosave) {
  struct Case {
    Flag modified;
    Answer answer;
    ExitChoice choice;
    BiText question;
  };
  // The warning's two lines are joined by a carriage return, as every message of the core.
  const BiText warning{"Achtung, nicht gespeicherte Daten gehen verloren.\rBeenden ?",
                       "Attention, les données non enregistrées seront perdues.\rFermer ?"};
  const BiText plain{"Beenden ?", "Fermer ?"};
  const Case cases[] = {
      {flagTrue, Answer::Yes, ExitChoice::SaveAutosaveAndQuit, warning},
      {flagTrue, Answer::No, ExitChoice::Stay, warning},
      {flagFalse, Answer::Yes, ExitChoice::Quit, plain},
      {flagFalse, Answer::No, ExitChoice::Stay, plain},
  };
  for (const Case& c : cases) {
    auto s = projectWithComponent(c.modified);
    // Language 1 selects the French title word, which follows the program tag after six blanks.
    s->Language = 1;
    test::ScriptedAsker asker({c.answer});
    EXPECT_EQ(AskExit(*s, asker), c.choice);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].title, "ORVA-S-55      Fermer");
    // The whole BiText is compared, so both language texts must match.
    EXPECT_EQ(asker.asked[0].text, c.question);
    EXPECT_EQ(asker.asked[0].errorIcon, c.modified == flagTrue);
  }
}

// The name is refused when it equals "autosave" in any case. A longer name, such as "autosave1",
// or an empty name is allowed.
TEST(PrintRefused, AProjectStillNamedAutosaveMustBeSavedFirst) {
  auto s = std::make_unique<ProgramState>();
  for (const char* name : {"autosave", "AutoSave", "AUTOSAVE"}) {
    s->data.project.ShortName = name;
    EXPECT_TRUE(PrintRefused(*s)) << name;
  }
  for (const char* name : {"", "autosave1", "haus"}) {
    s->data.project.ShortName = name;
    EXPECT_FALSE(PrintRefused(*s)) << name;
  }
  EXPECT_EQ(printRefusedText.de, "Objekt zuerst speichern !");
}

// A save happens only when the project is modified and now minus the last minute is above ten; the
// minute then becomes now. Every other check stores 0. For example, 1435 to 3 gives a negative
// difference, so there is no save and the minute is set to 0.
TEST(CheckAutosave, SavesModifiedProjectsAfterTenMinutesAndOtherwiseResetsTheClock) {
  struct Case {
    Flag modified;
    int lastMinute;
    int now;
    bool saves;
    int minuteAfter;
  };
  const Case cases[] = {
      {flagTrue, 600, 611, true, 611},
      {flagTrue, 600, 610, false, 0},  // exactly ten minutes is not enough
      {flagFalse, 600, 700, false, 0},
      {flagTrue, 0, 11, true, 11},
      {flagTrue, 1435, 3, false, 0},  // past midnight the clock starts again
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<ProgramState>();
    s->app.Modified = c.modified;
    s->app.AutosaveMinute = static_cast<std::int16_t>(c.lastMinute);
    int saves = 0;
    // Within the save callback, AutosaveMode reads -1, and after every check it is back at 0.
    CheckAutosave(*s, c.now, [&](ProgramState& st) {
      ++saves;
      EXPECT_EQ(st.app.AutosaveMode, -1);
    });
    SCOPED_TRACE(testing::Message() << c.lastMinute << " -> " << c.now);
    EXPECT_EQ(saves, c.saves ? 1 : 0);
    EXPECT_EQ(s->app.AutosaveMode, 0);
    EXPECT_EQ(s->app.AutosaveMinute, c.minuteAfter);
    EXPECT_EQ(s->app.Modified, c.modified);  // an autosave leaves the project unsaved
  }
}

// At 605 the difference is 5, so there is no save and the minute drops to 0. At 606 the difference
// is 606 minus 0, which saves.
TEST(CheckAutosave, ACheckWithinTenMinutesMakesTheNextOneSave) {
  auto s = std::make_unique<ProgramState>();
  s->app.Modified = flagTrue;
  s->app.AutosaveMinute = 600;
  int saves = 0;
  const auto save = [&](ProgramState&) { ++saves; };
  CheckAutosave(*s, 605, save);
  EXPECT_EQ(saves, 0);
  CheckAutosave(*s, 606, save);
  EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace orva
