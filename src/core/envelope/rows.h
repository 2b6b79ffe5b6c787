// The rules of the envelope list: what its fields store and offer, which fields are locked, the
// row sums, and the row operations (insert, delete, copy, turn, mirror, rotate, scroll).
#pragma once

#include <optional>
#include <string>

#include "model/messagelines.h"
#include "model/program.h"
#include "shell/question.h"
#include "text/bitext.h"

namespace orva {

enum class RowField { Ori, Art, Lt, Bh, Anz, Aab, Nu, Tn, Bemt };

// The envelope window's own state besides the project.
struct EnvelopeCursor {
  int row = 0;              // current row 0..900
  bool advance = false;     // the last field of the row was left normally: Ori moves on
  bool autoDeduct = false;  // the row was empty or inserted: entering A_ sums the deduction
  bool copyPanel = false;   // N0, N1 and "Kopieren" are shown (F7)
  double checksum = 0;      // EnvelopeChecksum when the window was activated
};

// What an edit that recomputes the envelope leaves for a message box: the "Fehler ..." text of
// an arithmetic failure of the recomputation.
using EnvelopeFailure = std::optional<std::string>;

// ---- Window life cycle and the modification check

// Caption of the envelope window (form Trans); window captions begin with the program tag.
std::string EnvelopeCaption(const ProgramState& state);

// On load: the current row is LastRow and the copy panel is hidden.
void LoadEnvelope(const ProgramState& state, EnvelopeCursor& cursor);

// On activation: takes the checksum and recomputes when row 0 has an orientation.
EnvelopeFailure ActivateEnvelope(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines);

// Σ of Ori, Art, L, B,H, Anz, A_, Zone and Tn over all rows, plus the rotation state.
double EnvelopeChecksum(const ProjectData& data);

// ---- Fields

// Leaving a field: stores the typed text by the field's rule into the current row, recomputes
// the envelope and marks the project modified (and the balance not valid) when the checksum
// moved away from the one taken on activation.
EnvelopeFailure EnterField(ProgramState& state, EnvelopeCursor& cursor, RowField field,
                           const std::string& typed, MessageLines& lines);

// A typed text that the field cannot read at all: no number (for L, B,H and A_ no sum or product
// either, for Ori no direction word). The window then stores nothing, keeps the text for
// correcting and says so on the warning line, instead of turning a slip of the finger into 0;
// a blank field stays a 0 as the storing rules say. nullopt when the text is readable.
std::optional<BiText> UnreadableInput(const ProgramState& state, RowField field,
                                      const std::string& typed);

// The storing rule of a field alone, without recomputing.
void StoreField(ProgramState& state, int row, RowField field, const std::string& typed);

// Entering an empty (0) field of a row with an orientation offers a default for L, B,H, Anz
// and Zone; the other fields and filled fields stay. True when a value was offered.
bool OfferDefault(ProgramState& state, int row, RowField field);

// Fields that do not apply to the row's component are locked (grey) and emptied: A_ of
// windows, B,H and A_ of Psi rows, L, B,H and A_ of Chi rows; Tn is locked (not emptied) when
// the component's b is not 0.
struct RowLocks {
  bool Lt = false, Bh = false, Aab = false, Tn = false;
};
RowLocks LockFields(ProgramState& state, int row);

// The help line while the field has the focus.
BiText FieldHelp(const ProgramState& state, int row, RowField field);
inline const BiText copyHelp{" F1 = Hilfe      F7 = Zeilen hierher kopieren",
                             " F1 = Aide      F7 = Copier lignes par ici"};

// Entering a field of the current row: Ori moves on after a row was finished, A_ takes the
// automatic deduction, L, B,H, Anz and Zone offer their default. True when a value of the row
// changed, which the caller then recomputes with RecomputeList.
bool EnterRowField(ProgramState& state, EnvelopeCursor& cursor, RowField field);

// The envelope recompute and modification check that every edit of the list ends with.
EnvelopeFailure RecomputeList(ProgramState& state, const EnvelopeCursor& cursor,
                              MessageLines& lines);

// ---- Row sums (they throw ArithmeticError where a sum does not fit a single)

// The length of a Psi row (not row 0) from the windows and doors above it with the same b, up
// to a remark beginning with "_" or a row of the same component; Anz becomes 1. False when the
// row is no Psi row.
enum class BridgeSum { Widths /* F2: L */, Heights /* F3: 2H */, Perimeters /* F4: 2L+2H */ };
bool SumBridgeLength(ProgramState& state, int row, BridgeSum kind);

// The area of the windows and doors listed above a wall on the same orientation, up to the
// previous wall, as the wall's A_.
bool DeductionApplies(const ProjectData& data, int row);
bool SumDeduction(ProgramState& state, int row);

// Entering A_: on a row marked for the automatic deduction the sum is taken (once).
void EnterDeductionField(ProgramState& state, EnvelopeCursor& cursor);

// ---- Row operations; each recomputes the envelope and runs the modification check

EnvelopeFailure InsertRow(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines);
EnvelopeFailure DeleteRow(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines);

// Copies rows N0..N1 (as typed) to the rows from the current one on; refusals and the question
// before overwriting go through `asker`. The copy panel stays open when nothing was copied.
EnvelopeFailure CopyRows(ProgramState& state, EnvelopeCursor& cursor, Asker& asker,
                         const std::string& n0, const std::string& n1, MessageLines& lines);

EnvelopeFailure TurnAllRows(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines);
EnvelopeFailure MirrorAllRows(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines);

// Ori+½ (step +1) and Ori-½ (step -1); nothing happens where the button is disabled.
EnvelopeFailure RotateHalfStep(ProgramState& state, EnvelopeCursor& cursor, int step,
                               MessageLines& lines);

// ---- Moving between rows

enum class Scroll { First, TenUp, Up, Down, TenDown, Last };

// The scroll buttons; false when the cursor cannot move that way.
bool ScrollRows(ProgramState& state, EnvelopeCursor& cursor, Scroll scroll);

// Down in the orientation field: to the next row when the current one has an orientation.
bool OriFieldDown(ProgramState& state, EnvelopeCursor& cursor);

// Leaving the remark field; `normally` is false when a mouse click or a scroll button moved the
// focus, which must not advance the list.
void LeaveLastField(EnvelopeCursor& cursor, bool normally);

// Entering the orientation field after the last field was left normally moves to the next row.
void EnterOriField(const ProgramState& state, EnvelopeCursor& cursor);

// ---- Display of a row

// U of the row's component; for windows the U for the row's own size (FUW, which throws
// ArithmeticError only where the envelope computation has failed the same way).
float RowU(const ProjectData& data, const EnvelopeRow& row);

// " ]" beside a window recomputed for its own size, else empty.
std::string ResizedMark(const EnvelopeRow& row);

// Tooltips of the component name and of the U column of a list line.
std::string ComponentTip(const ProjectData& data, const EnvelopeRow& row);
std::string UTip(const ProjectData& data, const EnvelopeRow& row);

// An orientation area under the list: 6 wide without decimals, empty when 0.
std::string AreaOriText(float area);

// One row as the edit line and the list lines show it. Values that are 0 stay empty, so that an
// empty field offers its default when entered; A is 7 wide with 1 decimal and U 5 wide with 2
// decimals. A row index above the list's start (below 0) shows " ." as its number only.
struct EnvelopeLineTexts {
  std::string N, Ori, Art, Bau, Lt, Bh, Anz, Aab, A, Ku, Nu, Tn, Bemt, Fneu;
};
EnvelopeLineTexts EnvelopeLine(const ProgramState& state, int row);

}  // namespace orva
