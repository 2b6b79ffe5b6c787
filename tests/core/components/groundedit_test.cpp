// The editor's ground fields: which case uses which, typing, proposals, leaving, the Uo line.
#include "components/groundedit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

// Each uses string holds one character per ground type 0 to 3, so uses[t] is indexed by the same t
// that the loop passes to GroundFieldUseOf. A 'd' must come out shown but not enabled.
TEST(GroundFields, EachCaseShowsItsFields) {
  using F = GroundField;
  struct Case {
    F field;
    const char* uses;  // per case 6.1..6.4: 's' shown, 'd' shown but disabled, '-' hidden
  };
  // Zue is shown in every type but is enabled only in types 0 and 3. Betam and Famp are enabled in
  // all four types.
  const Case cases[] = {
      {F::Lbo, "sss-"},  {F::Bbo, "sss-"},   {F::Peri, "sss-"},  {F::Wall, "sss-"},
      {F::Deqb, "---s"}, {F::Zue, "sdds"},   {F::Drand, "-ss-"}, {F::Dn, "-ss-"},
      {F::Rn, "-ss-"},   {F::Betam, "ssss"}, {F::Famp, "ssss"},
  };
  for (const Case& k : cases) {
    for (int t = 0; t <= 3; ++t) {
      SCOPED_TRACE(std::to_string(static_cast<int>(k.field)) + " in case " + std::to_string(t));
      const GroundFieldUse use = GroundFieldUseOf(t, k.field);
      EXPECT_EQ(use.shown, k.uses[t] != '-');
      EXPECT_EQ(use.enabled, k.uses[t] == 's');
    }
  }
  // DeqCaption returns the same caption for types 0 and 2 and a different one for type 3.
  EXPECT_EQ(DeqCaption(0), "d f [m]");
  EXPECT_EQ(DeqCaption(2), "d f [m]");
  EXPECT_EQ(DeqCaption(3), "dw [m]");
}

// Every ground field starts nonzero and Valid is true. That makes each value PrepareGroundFields
// clears visible, and it keeps a zero Famp from being replaced by 1.
Component groundComponent(int groundType) {
  Component c;
  c.Wahl = 5;
  c.GroundType = static_cast<std::int16_t>(groundType);
  c.Lbo = 10;
  c.Bbo = 8;
  c.Peri = 36;
  c.Wall = 0.3f;
  c.Deqb = 5.6f;
  c.Zue = 1.5f;
  c.Drand = 1;
  c.Dn = 0.05f;
  c.Rn = 2;
  c.Famp = 0.7f;
  c.Valid = flagTrue;
  return c;
}

TEST(GroundFields, ShowingAComponentClearsWhatItsCaseDoesNotUse) {
  struct Case {
    int groundType;
    float wall, deqb, zue, drand;
  };
  // A zero column marks a field that this type hides, so it must be cleared. Dn and Rn follow
  // Drand: types 1 and 2 keep all three, while types 0 and 3 clear all three. Lbo and Famp are
  // never touched.
  const Case cases[] = {
      {0, 0.3f, 0, 1.5f, 0},
      {1, 0.3f, 0, 0, 1},
      {2, 0.3f, 0, 0, 1},
      {3, 0, 5.6f, 1.5f, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.groundType);
    Component c = groundComponent(k.groundType);
    PrepareGroundFields(c);
    EXPECT_EQ(c.Wall, k.wall);
    EXPECT_EQ(c.Deqb, k.deqb);
    EXPECT_EQ(c.Zue, k.zue);
    EXPECT_EQ(c.Drand, k.drand);
    EXPECT_EQ(c.Dn, k.drand == 0 ? 0 : 0.05f);
    EXPECT_EQ(c.Rn, k.drand == 0 ? 0 : 2);
    EXPECT_EQ(c.Lbo, 10);
    EXPECT_EQ(c.Famp, 0.7f);
  }
}

TEST(GroundFields, PeriodicRatioStartsAtOneUntilTheComponentIsValid) {
  const struct {
    float famp;
    Flag valid;
    float shown;
  } cases[] = {{0, flagFalse, 1}, {0, flagTrue, 0}, {0.4f, flagFalse, 0.4f}};
  for (const auto& k : cases) {
    Component c = groundComponent(0);
    c.Famp = k.famp;
    c.Valid = k.valid;
    PrepareGroundFields(c);
    EXPECT_EQ(c.Famp, k.shown);
  }
}

TEST(GroundFields, TypingStoresAllButTheEvaluatedFields) {
  Component c = groundComponent(0);
  TypeGroundField(c, GroundField::Lbo, "12");
  TypeGroundField(c, GroundField::Rn, "3");
  EXPECT_EQ(c.Lbo, 10);  // L and Rn wait for leaving
  EXPECT_EQ(c.Rn, 2);
  // The last argument is the decimal separator, so with ',' the text "2,5" is stored as 2.5.
  TypeGroundField(c, GroundField::Zue, "2,5", ',');
  EXPECT_EQ(c.Zue, 2.5f);
  // Text with trailing characters is stored as 0, not as its leading number.
  TypeGroundField(c, GroundField::Wall, "0.3x");
  EXPECT_EQ(c.Wall, 0);
  TypeGroundField(c, GroundField::Betam, "2.5");
  EXPECT_EQ(c.Betam, 2);  // halves go to the even neighbour
  TypeGroundField(c, GroundField::Betam, "3.5");
  EXPECT_EQ(c.Betam, 4);
  TypeGroundField(c, GroundField::Betam, "40000");
  EXPECT_EQ(c.Betam, 4);  // too large for the field: it keeps its value
  // Dn gets 0 when the typed value is beyond the float range. The integer Betam instead keeps its
  // old value when the number is too large.
  TypeGroundField(c, GroundField::Dn, "1e40");
  EXPECT_EQ(c.Dn, 0);
}

// A value is proposed only while the field is 0. With Lbo 12.5 and Bbo 0 the perimeter is 2 *
// (12.5 + 0) = 25. After Bbo becomes 7.25 it is 2 * (12.5 + 7.25) = 39.5, written with the given
// separator. Lbo never gets a proposal.
TEST(GroundFields, EnteringAnEmptyWidthOrPerimeterProposesAValue) {
  Component c = groundComponent(0);
  EXPECT_EQ(ProposeGroundField(c, GroundField::Bbo), std::nullopt);
  EXPECT_EQ(ProposeGroundField(c, GroundField::Peri), std::nullopt);
  c.Bbo = 0;
  c.Peri = 0;
  c.Lbo = 12.5f;
  EXPECT_EQ(ProposeGroundField(c, GroundField::Bbo), "1");
  EXPECT_EQ(ProposeGroundField(c, GroundField::Peri), "25");
  c.Bbo = 7.25f;
  EXPECT_EQ(ProposeGroundField(c, GroundField::Peri, ','), "39,5");
  EXPECT_EQ(ProposeGroundField(c, GroundField::Lbo), std::nullopt);
}

TEST(GroundFields, LeavingEvaluatesAndLimits) {
  using F = GroundField;
  struct Case {
    F field;
    const char* typed;
    std::optional<std::string> shown;
    float stored;
  };
  // The optional is the text put back into the field, and nullopt means the typed text stands. Rn
  // is rounded to three decimals: 0.05 / 0.035 = 1.42857 becomes 1.429. Betam outside 0..6 and
  // unreadable text fall back to 0. Famp is limited to 0..1.
  const std::vector<Case> cases = {
      {F::Lbo, "10+2.5", "12.5", 12.5f},
      {F::Bbo, "3*2.5", "7.5", 7.5f},
      {F::Peri, "2*(10+8)", "0", 0},
      {F::Peri, "", "0", 0},
      {F::Rn, "0.05/0.035", "1.429", 1.429f},
      {F::Rn, "abc", "0", 0},
      {F::Betam, "7", "0", 0},
      {F::Betam, "-1", "0", 0},
      {F::Betam, "6", std::nullopt, 6},
      {F::Famp, "1.5", "1", 1},
      {F::Famp, "-0.2", "0", 0},
      {F::Famp, "0.6", std::nullopt, 0.6f},
      {F::Zue, "3", std::nullopt, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.typed));
    Component c = groundComponent(0);
    TypeGroundField(c, k.field, k.typed);
    EXPECT_EQ(LeaveGroundField(c, k.field, k.typed), k.shown);
    // The chain reads the member that belongs to the case's field, with Zue as the last
    // alternative.
    const float stored = k.field == F::Lbo     ? c.Lbo
                         : k.field == F::Bbo   ? c.Bbo
                         : k.field == F::Peri  ? c.Peri
                         : k.field == F::Rn    ? c.Rn
                         : k.field == F::Betam ? static_cast<float>(c.Betam)
                         : k.field == F::Famp  ? c.Famp
                                               : c.Zue;
    EXPECT_EQ(stored, k.stored);
  }
}

// bo = U / Uo * b, with U / Uo = 0.2607 / 0.3802 = 0.6857. While the project is not valid, b is B
// = 1, which gives 0.69. Once it is valid, b is bEff = 0.6, which gives 0.41. With Uo 0 the whole
// line is empty.
TEST(GroundFields, UoLineShowsBoWithTheBalancesBWhileItIsValid) {
  auto state = std::make_unique<ProgramState>();
  Component& c = state->data.components[4];
  c.U = 0.2607f;
  c.Uo = 0.3802f;
  c.B = 1;
  c.bEff = 0.6f;
  // bo = 0.2607 / 0.3802 * b
  EXPECT_EQ(GroundUoLine(*state, 4), " Uo[W/m2K]  0.38    bo  0.69");
  state->data.project.Valid = flagTrue;
  EXPECT_EQ(GroundUoLine(*state, 4), " Uo[W/m2K]  0.38    bo  0.41");
  c.Uo = 0;
  EXPECT_EQ(GroundUoLine(*state, 4), "");
}

}  // namespace
}  // namespace orva
