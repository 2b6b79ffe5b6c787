// The component editor's rules for the ground fields: which a case uses, typing, proposals,
// ranges on leaving, and the Uo line.
#pragma once

#include <optional>
#include <string>

#include "model/component.h"
#include "model/program.h"

namespace orva {

enum class GroundField { Lbo, Bbo, Peri, Wall, Deqb, Zue, Drand, Dn, Rn, Betam, Famp };

struct GroundFieldUse {
  bool shown = false;
  bool enabled = false;
};

// How ground case 0..3 (6.1..6.4) presents a field. The read-only Deq is shown for every case.
GroundFieldUse GroundFieldUseOf(int groundType, GroundField field);

// Caption of txtDeq: the floor's dt or the wall's dw.
std::string DeqCaption(int groundType);

// Showing a ground component: the fields its case does not use are cleared, and Hpe/Hg of a
// component that has not been computed successfully starts at 1.
void PrepareGroundFields(Component& c);

// L, B, P and Rn store their value when left; every other ground field on each change.
bool StoresWhileTyping(GroundField field);

// A change of a field's text that stores while typing; text that is no number stores 0.
void TypeGroundField(Component& c, GroundField field, const std::string& text,
                     char decimalSeparator = '.');

// The text offered when a field is entered with value 0: B proposes 1, P the perimeter of the
// L × B rectangle; nullopt when nothing is proposed.
std::optional<std::string> ProposeGroundField(const Component& c, GroundField field,
                                              char decimalSeparator = '.');

// Leaving a field: L, B, P are evaluated to 2 decimals, Rn to 3 (0 when that fails); beta
// outside 0..6 becomes 0; Hpe/Hg is limited to 0..1. Stores the value and returns the field's
// new text, or nullopt when the text stays as typed.
std::optional<std::string> LeaveGroundField(Component& c, GroundField field,
                                            const std::string& text, char decimalSeparator = '.');

// lblKukon: Uo and bo = U / Uo · b, with the balance's effective b while the balance is valid;
// "" when Uo is 0.
std::string GroundUoLine(const ProgramState& state, int i);

}  // namespace orva
