// Computing one component: the checks, the U-value of layered constructions, and the calls into
// the window, ground and limit-value computations.
#include "components/compute.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "components/componentedit.h"
#include "components/failure.h"
#include "components/ground.h"
#include "components/limits.h"
#include "components/window.h"
#include "model/arith.h"
#include "text/number.h"

namespace orva {

namespace {

namespace texts {
const BiText noName{" Bez.?  ", " Nom ?  "};
const BiText dth{" dTh ???", " dTh ???"};
const BiText fabsG{" Fabs <--> g ???", " Fabs <--> g ???"};
const BiText fabsFs{" Fabs <--> Fs ???", " Fabs <--> Fs ???"};
const BiText reFabs{" Re <--> Fabs ???", " Re <--> Fabs ???"};
const BiText fsMixed{" Fs1,2,3 müssen alle =0, oder alle >0 sein", " Fs1,2,3 incompatibles"};
const BiText fsUnused{" Fs ?  ", " Fs ?  "};
const BiText dthRsi{" dTh <--> Rsi ?  ", " dTh <--> Rsi ?  "};
const BiText gFf{" g <--> Ff ???", " g <--> Ff ???"};
const BiText gZero{" g = 0 ?  ", " g = 0 ?  "};
const BiText fsZero{" Fs = 0 ?  ", " Fs = 0 ?  "};
const BiText bZero{" B = 0 ?  ", " B = 0 ?  "};
const BiText badU{" unzulässiger Wert Wärmedurchgangskoeffizient",
                  " Valeur inadmissible du coefficient de transmission"};
const BiText gNeedsFf{" Wenn g>0 ist, muss Ff>0 sein.", " Si g>0, il faut que Ff>0"};
const BiText comfort{" Komfort/Feuchteschutz?  ", " Confort/humidité?  "};
const BiText bRse{" B <--> Rse ???", " B <--> Rse ???"};
const BiText rsiNorm{" Kein Norm-Rsi  ", " Rsi non conforme  "};
const BiText rseNorm{" Kein Norm-Rse  ", " Rse non conforme  "};
const BiText thickness{" d ???", " d ???"};
const BiText badCode{" unzulässiger Code ", " Code inadmissible "};
const BiText airCode{" Definition Code ", " Definition Code "};
const BiText roRu{" Rechenmethode ungeeignet (Ro>>Ru)  ", " Méthode de calcul inapte (Ro>>Ru)  "};
}  // namespace texts

// A code as Basic's Str() writes it: a blank in place of the sign of a positive number.
std::string codeText(int code) {
  // For code 12 the text gains a leading blank before NumberText's digits; a negative code gets no
  // blank, so its sign stands first.
  std::string text = NumberText(static_cast<double>(code));
  if (code >= 0) text.insert(text.begin(), ' ');
  return text;
}

// Appends the code, and any tail, to both language forms alike, so the message names the offending
// code in either language.
BiText withCode(const BiText& head, int code, const std::string& tail = "") {
  const std::string c = codeText(code) + tail;
  return {head.de + c, head.fr + c};
}

bool contains(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

// Null stands for an undefined code: one outside 0..materialMax, or a catalog entry whose name is
// empty.
const Material* materialOf(const ProgramState& state, int code) {
  if (code < 0 || code > materialMax) return nullptr;
  const Material& m = state.data.materials[code];
  return m.Name.empty() ? nullptr : &m;
}

// The film coefficient of an air layer of thickness d: conduction 0.025/d, raised to the
// convection minimum of its heat-flow direction, which the material name states.
double airLayerHc(const std::string& name, double d, bool& marked) {
  // Example: d = 0.02 gives 0.025/0.02 = 1.25; a "-'-" name raises it to 1.95, a "<->" name leaves
  // it at 1.25. Each marker only raises hc, so with several markers the largest minimum wins. A
  // name with no marker leaves `marked` false, which the caller reports.
  double hc = Div(0.025, d);
  marked = false;
  if (contains(name, "-'-")) {
    marked = true;
    if (hc < 1.95) hc = 1.95;
  }
  if (contains(name, "<->")) {
    marked = true;
    if (hc < 1.25) hc = 1.25;
  }
  if (contains(name, "-.-")) {
    marked = true;
    const double minimum = Div(0.12, Pow(d, 0.44));
    if (hc < minimum) hc = minimum;
  }
  return hc;
}

void computeLayers(ProgramState& state, Component& c, MessageLines& lines) {
  // Row 0 holds Rsi and row layerMax+1 holds Rse; the layers lie in rows 1..layerMax between them.
  // Column 0 is the first section.
  const double rsi = c.R[0][0];
  const double rse = c.R[layerMax + 1][0];
  if (c.B == 1 && rse < 0.03) FailComponent(c, lines, texts::bRse);
  // Rsi must lie in 0.125..0.1301. Rse may lie in that band or about 0.04 (0.0399..0.0401). A zero
  // value counts as unset and draws no warning.
  if (rsi != 0 && (rsi < 0.125 || rsi > 0.1301)) lines.addWarning(texts::rsiNorm);
  if (rse != 0 && (rse < 0.125 || rse > 0.1301) && (rse < 0.0399 || rse > 0.0401)) {
    lines.addWarning(texts::rseNorm);
  }

  // Layers are counted from row 1 up to the first zero code in section 0; rows filled after that
  // gap are ignored.
  int n = 0;
  while (n < layerMax && c.Co[n + 1][0] != 0) ++n;
  c.LayerCount = static_cast<std::int16_t>(n);
  double total = 0;
  for (int i = 1; i <= n; ++i) {
    // A thickness outside 0..9.9 fails the component but is still added to the total stored in
    // D[0].
    if (c.D[i] < 0 || c.D[i] > 9.9) FailComponent(c, lines, texts::thickness);
    total += c.D[i];
  }
  c.D[0] = Single(total);

  // Conductivity of each layer and section, for the lower limit of two sections.
  std::array<std::array<double, 2>, layerMax + 1> lambda{};
  // Fa1 > 0 adds a second section, with Fa1 as the area fraction of section 0 (see the Ro
  // formula).
  const int sections = c.Fa1 > 0 ? 2 : 1;
  for (int s = 0; s < sections; ++s) {
    // The section total is the field itself, a single after every layer it takes in.
    c.Rtb[s] = Single(rsi + rse);
    for (int i = 1; i <= n; ++i) {
      const int code = c.Co[i][s];
      const double d = c.D[i];
      const Material* m = materialOf(state, code);
      // An undefined code adds no resistance and leaves the layer's conductivity at 0, which also
      // voids the lower limit Ru.
      if (m == nullptr) {
        FailComponent(c, lines, withCode(texts::badCode, code));
        c.R[i][s] = 0;
        continue;
      }
      if (m->Lambda > 0) {
        // Example: d = 0.2 with lambda 0.04 gives R = 5.
        c.R[i][s] = Single(Div(d, m->Lambda));
        lambda[i][s] = m->Lambda;
      } else if (d > 0) {
        // A material without conductivity but with a thickness is an air layer: R = 1/(hc +
        // 4.173). For hc = 1.25 this gives 1/5.423 ≈ 0.184; d/R then serves as its conductivity.
        bool marked = false;
        const double hc = airLayerHc(m->Name, d, marked);
        if (!marked) FailComponent(c, lines, withCode(texts::airCode, code, " ??"));
        c.R[i][s] = Single(Div(1, hc + 4.173));
        lambda[i][s] = Div(d, c.R[i][s]);
      } else {
        // A layer with no thickness and no conductivity adds nothing, and its zero conductivity
        // voids Ru.
        c.R[i][s] = 0;
      }
      c.Rtb[s] = Single(static_cast<double>(c.Rtb[s]) + c.R[i][s]);
    }
  }

  if (sections == 1) {
    // With one section, U is simply 1/Rtb; it is 0 when there is no resistance at all.
    c.U = c.Rtb[0] > 0 ? Single(Div(1, c.Rtb[0])) : 0.f;
    return;
  }
  const double f = c.Fa1;
  const double r0 = c.Rtb[0], r1 = c.Rtb[1];
  // The upper limit treats the sections as parallel paths. Example: f = 0.8, r0 = 4 and r1 = 1
  // give 1/(0.2 + 0.2) = 2.5.
  c.Ro = r0 > 0 && r1 > 0 ? Single(Div(1, Div(f, r0) + Div(1 - f, r1))) : 0.f;
  // Like the section totals, the lower limit is summed in its single field.
  c.Ru = Single(rsi + rse);
  for (int i = 1; i <= n; ++i) {
    const double mixed = f * lambda[i][0] + (1 - f) * lambda[i][1];
    // A layer without conductivity in both sections voids the limit; later layers still add.
    if (mixed > 0) {
      c.Ru = Single(c.Ru + Div(c.D[i], mixed));
    } else {
      c.Ru = 0;
    }
  }
  const double sum = static_cast<double>(c.Ro) + c.Ru;
  // U is the reciprocal of the mean of Ro and Ru. Example: Ro = 2.5 and Ru = 2.0 give 2/4.5 ≈
  // 0.444, and Ro/Ru = 1.25 draws no warning. With Ru at 0 the ratio check is skipped.
  c.U = sum > 0 ? Single(Div(2, sum)) : 0.f;
  if (c.Ru > 0 && Div(c.Ro, c.Ru) > 1.5) lines.setWarning(texts::roRu);
}

void computeSteps(ProgramState& state, int i, MessageLines& lines, bool editorActive) {
  Component& c = state.data.components[i];
  // Valid starts true, and only FailComponent or a U outside its range turns it false. Clearing
  // the lines first keeps the messages of an earlier run from lingering.
  c.Valid = flagTrue;
  lines.clear();

  // The product is 0 as soon as any one factor is 0.
  const double fs = static_cast<double>(c.Fs1) * c.Fs2 * c.Fs3;
  if (c.Bauteilbez.empty() && c.U != 0) lines.addWarning(texts::noName);
  if (std::fabs(c.Dth) > 25) FailComponent(c, lines, texts::dth);
  if (c.Fabs > 0 && c.g > 0) FailComponent(c, lines, texts::fabsG);
  if (c.Fabs > 0 && fs == 0) FailComponent(c, lines, texts::fabsFs);
  if (c.Re != 0 && c.Fabs == 0) FailComponent(c, lines, texts::reFabs);
  // Fails when a positive factor stands beside a zero one, so the factors must be all zero or all
  // nonzero.
  if ((c.Fs1 > 0 && static_cast<double>(c.Fs2) * c.Fs3 == 0) ||
      (c.Fs2 > 0 && static_cast<double>(c.Fs1) * c.Fs3 == 0) ||
      (c.Fs3 > 0 && static_cast<double>(c.Fs1) * c.Fs2 == 0)) {
    FailComponent(c, lines, texts::fsMixed);
  }
  if (fs > 0 && c.Fabs == 0 && c.g == 0) lines.addWarning(texts::fsUnused);
  // Wahl 0 and 5 are summed layer by layer; for Wahl 5 the ground step then starts from that
  // layered U.
  const bool layered = c.Wahl == 0 || c.Wahl == 5;
  if (c.Dth == 0 && c.R[0][0] == 0 && layered && (!c.Bauteilbez.empty() || c.U != 0)) {
    lines.addWarning(texts::dthRsi);
  }
  // Reset here so that values left by an earlier computation do not survive on paths that never
  // set them.
  c.Uo = 0;
  c.Ro = 0;
  c.Ru = 0;

  // A window computation that returns false ends the steps here: no U-range check, door flag or
  // limit value follows.
  if (c.Wahl == 1 && !ComputeWindow(state, i, lines)) return;
  if (c.Wahl == 2) {
    if ((c.g == 0 && c.Fa1 > 0) || (c.g > 0 && c.Fa1 == 0)) FailComponent(c, lines, texts::gFf);
    if (c.g == 0 && IsWindowName(c.Bauteilbez)) lines.addWarning(texts::gZero);
    if (c.g > 0 && fs == 0) lines.addWarning(texts::fsZero);
  }
  if ((c.Wahl == 3 || c.Wahl == 4) && c.B == 0) lines.addWarning(texts::bZero);
  if (layered) computeLayers(state, c, lines);
  if (c.Wahl == 5 && !ComputeGround(state, i, lines)) return;

  // U must lie in -9..99 and not be 0. The error text appears only in the active editor, but Valid
  // turns false either way.
  if (c.U < -9 || c.U > 99 || c.U == 0) {
    c.Valid = flagFalse;
    if (editorActive) lines.setError(texts::badU);
  }
  if (c.g > 0 && c.Fa1 <= 0) FailComponent(c, lines, texts::gNeedsFf);
  // Only Wahl 0..2 without a g-value can be a door; the door list entry for slot i decides whether
  // it is one.
  c.IsDoor = (c.Wahl == 0 || c.Wahl == 1 || c.Wahl == 2) && c.g == 0 &&
                     ReadName(state.doorNames[i], c.Bauteilbez, IsDoorName)
                 ? 1
                 : 0;
  // Comfort warning: U above 2.405 with any B, or an opaque non-door component with B = 1 and U
  // above 0.405; both apply only while 0 < U < 25.
  const bool opaqueAgainstAir =
      c.B == 1 && c.Wahl != 3 && c.Wahl != 4 && c.IsDoor == 0 && c.g == 0 && c.U > 0.405;
  if (((c.B > 0 && c.U > 2.405) || opaqueAgainstAir) && c.U > 0 && c.U < 25) {
    lines.addWarning(texts::comfort);
  }
  // The limit value comes last, after every check that may still mark the component invalid.
  NcalcGrenzwert(state, i, lines);
}

// Nothing in such a slot can give it a U-value, a door, a window or a limit value; what the
// checks find only marks it invalid, which its U of 0 does in any case.
bool isEmptySlot(const Component& c) {
  // !(Fa1 > 0) also holds for a NaN Fa1, just as in IsClearSlot.
  return c.Wahl == 0 && c.Bauteilbez.empty() && c.Co[1][0] == 0 && c.LimitCode == 0 && c.g == 0 &&
         !(c.Fa1 > 0) && c.R[0][0] == 0 && c.R[layerMax + 1][0] == 0;
}

}  // namespace

// Every field isEmptySlot reads is +0 (Fa1 not above 0): its bits tell that without a comparison
// per field.
bool IsClearSlot(const Component& c) {
  // A float is +0 only when all its bits are 0, so the OR below is zero only if every term is. A
  // -0 field, though, leaves the sign bit set: such a slot is not clear, and it goes on to the
  // isEmptySlot test.
  const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
  const std::uint32_t set = static_cast<std::uint16_t>(c.Wahl) |
                            static_cast<std::uint16_t>(c.Co[1][0]) |
                            static_cast<std::uint16_t>(c.LimitCode) | bits(c.g) | bits(c.R[0][0]) |
                            bits(c.R[layerMax + 1][0]);
  return set == 0 && c.Bauteilbez.empty() && !(c.Fa1 > 0);
}

// What computeSteps leaves in an empty slot, field for field.
void SetEmptyResult(Component& c, float rtb) {
  // Umax is cleared as NcalcGrenzwert clears it for limit code 0.
  c.Uo = 0;
  c.Ro = 0;
  c.Ru = 0;
  c.LayerCount = 0;
  c.D[0] = 0;
  c.Rtb[0] = rtb;
  c.U = 0;
  c.Valid = flagFalse;
  c.IsDoor = 0;
  c.Umax = {0, 0};
}

// Messages are discarded, and a clear slot gets section total 0. An empty but not clear slot gets
// Rsi + Rse, the starting value computeLayers would give it, and is listed nowhere in `computed`.
std::optional<std::string> ComputeAllComponents(ProgramState& state, ComputedSlots* computed) {
  std::optional<std::string> failure;
  MessageLines discarded;
  if (computed != nullptr) computed->clear();
  ComponentTable& slots = state.data.components;
  slots.forEachNoted(1, componentMax + 1, [&](std::size_t slot, Component& c) {
    const int i = static_cast<int>(slot);
    if (IsClearSlot(c)) {
      SetEmptyResult(c, 0);
      if (computed != nullptr) computed->addClear(i);
      return;
    }
    if (isEmptySlot(c)) {
      SetEmptyResult(c, Single(static_cast<double>(c.R[0][0]) + c.R[layerMax + 1][0]));
      return;
    }
    const auto f = ComputeComponent(state, i, discarded);
    // Only the first failure is kept; later slots are still computed.
    if (f && !failure) failure = f;
    if (computed != nullptr) computed->add(i);
  });
  return failure;
}

std::optional<std::string> ComputeComponent(ProgramState& state, int i, MessageLines& lines,
                                            bool editorActive) {
  // An index outside 1..150 leaves every component untouched and reports no failure.
  if (i < 1 || i > componentMax) return std::nullopt;
  try {
    computeSteps(state, i, lines, editorActive);
  } catch (const ArithmeticError& error) {
    state.data.components[i].Valid = flagFalse;
    return ArithmeticErrorMessage(error, state.Language);
  }
  return std::nullopt;
}

}  // namespace orva
