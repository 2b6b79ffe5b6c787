// The balance passes over the envelope rows and component slots that nobody handed out for
// writing since the last balance found them blank, and keeps what it read in names, titles and
// the completed radiation while they stay as they were. Whatever is edited in between, the
// results must be those of a balance that looks at everything afresh.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "balance/balance.h"
#include "balance/run.h"
#include "balancefixture.h"
#include "files/projectfile.h"
#include "files/textfile.h"

namespace orva {
namespace {

constexpr int listLength = 300;

// The largest project with its list cut to 300 rows and every other slot that no row names
// emptied, balanced once: the rows after the list and the empty slots are then forgotten.
std::unique_ptr<ProgramState> balancedOnce() {
  auto s = test::largestProject();
  ProjectData& d = s->data;
  std::array<bool, componentMax + 1> named{};
  for (int r = 0; r < listLength; ++r) named[d.envelopeRows[r].Art] = true;
  for (int r = listLength; r <= envelopeRowMax; ++r) d.envelopeRows[r] = EnvelopeRow{};
  for (int c = 2; c <= componentMax; c += 2) {
    if (!named[c]) d.components[c] = Component{};
  }
  const BalanceOutcome out = NcalcBalance(*s);
  EXPECT_FALSE(out.failure);
  EXPECT_EQ(d.project.Valid, flagTrue);
  return s;
}

int firstForgottenSlot(const ProjectData& d) {
  int c = 1;
  while (c < componentMax && d.components.noted(c)) ++c;
  return c;
}

// A window row whose size differs from its component's.
int resizedWindowRow(const ProjectData& d) {
  int r = 0;
  while (r < listLength - 1 && d.envelopeRows[r].WinResized != flagTrue) ++r;
  return r;
}

std::string written(const ProgramState& s) {
  TextWriter out;
  WriteProject(out, s.data, s.ProgramTag);
  return out.bytes();
}

TEST(EditedProject, BalancesAsWhenEverythingIsLookedAtAfresh) {
  const auto baseline = balancedOnce();
  ASSERT_TRUE(balance::NotesHold(baseline->data));
  const int empty = firstForgottenSlot(baseline->data);
  const int resized = resizedWindowRow(baseline->data);
  ASSERT_LT(resized, listLength - 1) << "the project has a resized window in its list";
  ASSERT_FALSE(baseline->data.components.noted(empty));
  ASSERT_FALSE(baseline->data.envelopeRows.noted(700));

  const struct {
    const char* what;
    std::function<void(ProjectData&)> edit;
  } edits[] = {
      {"a row in use far after the list (a gap)",
       [](ProjectData& d) { d.envelopeRows[700] = d.envelopeRows[0]; }},
      {"a window mark on a row after the list",
       [](ProjectData& d) { d.envelopeRows[650].WinResized = flagTrue; }},
      {"the list cut at a resized window, which keeps its mark",
       [&](ProjectData& d) { d.envelopeRows[resized].Ori = 0; }},
      {"the last row emptied", [](ProjectData& d) { d.envelopeRows[listLength - 1] = {}; }},
      {"an empty slot filled", [&](ProjectData& d) { d.components[empty] = d.components[1]; }},
      {"an empty slot filled and named by a row",
       [&](ProjectData& d) {
         d.components[empty] = d.components[3];
         d.envelopeRows[5].Art = static_cast<std::int16_t>(empty);
       }},
      {"an empty slot given only a name",
       [&](ProjectData& d) { d.components[empty].Bauteilbez = "Türe"; }},
      {"a slot the rows name emptied",
       [](ProjectData& d) { d.components[d.envelopeRows[0].Art] = Component{}; }},
      {"a row named an empty slot",
       [&](ProjectData& d) { d.envelopeRows[7].Art = static_cast<std::int16_t>(empty); }},
      {"the list emptied", [](ProjectData& d) { d.envelopeRows[0].Ori = 0; }},
      {"the station's radiation of one month and facade (even codes are the station's)",
       [](ProjectData& d) { d.climate.G[1][4] *= 1.5f; }},
      {"a completed radiation overwritten", [](ProjectData& d) { d.climate.G[7][11] = 0; }},
      {"the climate's remark", [](ProjectData& d) { d.climate.Bemmet = "Eigene Daten"; }},
      {"the standard's edition",
       [](ProjectData& d) { d.standard.CategoryName[0] = "SIA 380/1:2009"; }},
      {"a component renamed a door",
       [](ProjectData& d) { d.components[d.envelopeRows[2].Art].Bauteilbez = "Haustüre"; }},
  };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    auto edited = std::make_unique<ProgramState>(*baseline);
    edit(edited->data);
    auto scratch = std::make_unique<ProgramState>(*edited);
    scratch->data.components.noteAll();
    scratch->data.envelopeRows.noteAll();
    scratch->doorNames = {};
    scratch->groundNames = {};
    scratch->editions.reset();
    scratch->completedRadiation.reset();
    // Twice: the second balance starts from what the first one forgot.
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      const BalanceOutcome a = NcalcBalance(*edited);
      const BalanceOutcome b = NcalcBalance(*scratch);
      EXPECT_EQ(a.failure, b.failure);
      EXPECT_EQ(a.status, b.status);
      EXPECT_TRUE(edited->data.components == scratch->data.components);
      EXPECT_TRUE(edited->data.envelopeRows == scratch->data.envelopeRows);
      EXPECT_EQ(written(*edited), written(*scratch));
      EXPECT_TRUE(balance::NotesHold(edited->data));
    }
  }
}

}  // namespace
}  // namespace orva
