// Ground-field rules of the component editor.
#include "components/groundedit.h"

#include <cfloat>
#include <cmath>

#include "text/evalinput.h"
#include "text/number.h"

namespace orva {

namespace {

// In the editor, every case other than the wall case 3 counts as a floor, including values outside
// 0..3.
constexpr int wallCase = 3;

bool isFloorCase(int groundType) {
  return groundType != wallCase;
}
bool hasEdgeInsulation(int groundType) {
  return groundType == 1 || groundType == 2;
}

// Betam is a whole number and has no float field here, so each caller handles it before using this
// pointer.
float* valueOf(Component& c, GroundField field) {
  switch (field) {
    case GroundField::Lbo:
      return &c.Lbo;
    case GroundField::Bbo:
      return &c.Bbo;
    case GroundField::Peri:
      return &c.Peri;
    case GroundField::Wall:
      return &c.Wall;
    case GroundField::Deqb:
      return &c.Deqb;
    case GroundField::Zue:
      return &c.Zue;
    case GroundField::Drand:
      return &c.Drand;
    case GroundField::Dn:
      return &c.Dn;
    case GroundField::Rn:
      return &c.Rn;
    case GroundField::Famp:
      return &c.Famp;
    case GroundField::Betam:
      return nullptr;
  }
  return nullptr;
}

// A typed value that a single cannot hold counts like text that is no number.
float typedValue(const std::string& text, char decimalSeparator) {
  // Text that does not parse stores 0, and so does a number beyond single range: "1e40" gives 0.
  const double v = ParseNumber(text, decimalSeparator).value_or(0);
  return std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.0f;
}

std::optional<std::string> evaluated(float& target, const std::string& text, int decimals,
                                     char decimalSeparator) {
  // An empty evaluation result stores 0 and sets the field's text to "0".
  const std::string result = EvalInput(text, decimals, decimalSeparator);
  if (result.empty()) {
    target = 0;
    return "0";
  }
  target = typedValue(result, decimalSeparator);
  return result;
}

}  // namespace

GroundFieldUse GroundFieldUseOf(int groundType, GroundField field) {
  const bool floor = isFloorCase(groundType);
  switch (field) {
    case GroundField::Lbo:
    case GroundField::Bbo:
    case GroundField::Peri:
    case GroundField::Wall:
      // Each pair is {shown, enabled}. Zue is always shown but locked in the edge-insulation cases
      // 1 and 2, where PrepareGroundFields has set it to 0.
      return {floor, floor};
    case GroundField::Deqb:
      return {!floor, !floor};
    case GroundField::Zue:
      return {true, !hasEdgeInsulation(groundType)};
    case GroundField::Drand:
    case GroundField::Dn:
    case GroundField::Rn: {
      const bool edge = hasEdgeInsulation(groundType);
      return {edge, edge};
    }
    case GroundField::Betam:
    case GroundField::Famp:
      return {true, true};
  }
  return {};
}

std::string DeqCaption(int groundType) {
  return isFloorCase(groundType) ? "d f [m]" : "dw [m]";
}

void PrepareGroundFields(Component& c) {
  const int t = c.GroundType;
  // Fields the case does not use are zeroed so that stale values cannot enter the ground
  // computation. Hpe/Hg becomes 1 only when it is 0 and the component is not validly computed.
  if (!isFloorCase(t)) c.Wall = 0;
  if (isFloorCase(t)) c.Deqb = 0;
  if (hasEdgeInsulation(t)) {
    c.Zue = 0;
  } else {
    c.Drand = 0;
    c.Dn = 0;
    c.Rn = 0;
  }
  if (c.Famp == 0 && c.Valid != flagTrue) c.Famp = 1;
}

bool StoresWhileTyping(GroundField field) {
  // L, B, P and Rn are evaluated as expressions when left, so typing alone must not store them.
  return field != GroundField::Lbo && field != GroundField::Bbo && field != GroundField::Peri &&
         field != GroundField::Rn;
}

void TypeGroundField(Component& c, GroundField field, const std::string& text,
                     char decimalSeparator) {
  if (!StoresWhileTyping(field)) return;
  const float v = typedValue(text, decimalSeparator);
  if (field == GroundField::Betam) {
    // A whole-number field keeps its value while the typed number is far out of its range.
    if (std::fabs(v) < 32000) c.Betam = ToInt16(v).value_or(c.Betam);
    return;
  }
  *valueOf(c, field) = v;
}

std::optional<std::string> ProposeGroundField(const Component& c, GroundField field,
                                              char decimalSeparator) {
  // Example: L = 10 and B = 6 with P still 0 propose "32".
  if (field == GroundField::Bbo && c.Bbo == 0) return "1";
  if (field == GroundField::Peri && c.Peri == 0) {
    const double perimeter = 2 * (static_cast<double>(c.Lbo) + c.Bbo);
    return NumberText(static_cast<float>(perimeter), decimalSeparator);
  }
  return std::nullopt;
}

std::optional<std::string> LeaveGroundField(Component& c, GroundField field,
                                            const std::string& text, char decimalSeparator) {
  switch (field) {
    case GroundField::Lbo:
    case GroundField::Bbo:
    case GroundField::Peri:
      return evaluated(*valueOf(c, field), text, 2, decimalSeparator);
    case GroundField::Rn:
      return evaluated(c.Rn, text, 3, decimalSeparator);
    case GroundField::Betam:
      // A beta outside 0..6 is reset to 0 and its text rewritten; a value in range keeps the text
      // as typed.
      if (c.Betam < 0 || c.Betam > 6) {
        c.Betam = 0;
        return "0";
      }
      return std::nullopt;
    case GroundField::Famp:
      // Hpe/Hg is clamped into 0..1, and the field's text changes to match.
      if (c.Famp < 0) {
        c.Famp = 0;
        return "0";
      }
      if (c.Famp > 1) {
        c.Famp = 1;
        return "1";
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::string GroundUoLine(const ProgramState& state, int i) {
  const Component& c = state.data.components[i];
  if (c.Uo == 0) return "";
  // Example: U = 0.3, Uo = 0.5 and b = 1 give bo = 0.6. The early return on Uo = 0 keeps the
  // division from running.
  const double b = state.data.project.Valid == flagTrue ? c.bEff : c.B;
  const double bo = static_cast<double>(c.U) / c.Uo * b;
  return " Uo[W/m2K]" + FormatField(c.Uo, 6, 2) + "    bo" +
         FormatField(static_cast<float>(bo), 6, 2);
}

}  // namespace orva
