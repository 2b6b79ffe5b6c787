// The U-value of a window component: frame, glazing and glass edge weighted by their share of the
// wall opening.
#include "components/window.h"

#include <cmath>

#include "components/failure.h"
#include "model/arith.h"

namespace orva {

namespace {

namespace texts {
const BiText noOpening{" kein Mauerlicht", " aucune ouverture mur"};
const BiText gMissing{" g ?  ", " g ?  "};
const BiText fsMissing{" Fs ?  ", " Fs ?  "};
const BiText frameImpossible{" Rahmenanteil unmöglich", " Fraction du cadre impossible"};
const BiText ugMissing{" Ug ?  ", " Ug ?  "};
const BiText ufMissing{" Uf ?  ", " Uf ?  "};
const BiText lgMismatch{" Lg ?  ", " Lg ?  "};
}  // namespace texts

}  // namespace

bool ComputeWindow(ProgramState& state, int i, MessageLines& lines) {
  Component& c = state.data.components[i];
  // The opening area is computed in double. A zero area fails the component before any division by
  // it.
  const double aw = static_cast<double>(c.Bmau) * c.Hmau;
  if (aw == 0) {
    FailComponent(c, lines, texts::noOpening);
    return false;
  }
  const double ag = static_cast<double>(c.Bglas) * c.Hglas * c.Anzglas;
  // Fa1 is the glazed share and Farah the frame share, so the two add up to 1. Example: a 1.2 ×
  // 1.5 opening of 1.8 m² with one 1.0 × 1.2 pane gives 0.667 and 0.333.
  c.Fa1 = Single(Div(ag, aw));
  const double af = aw - ag;
  c.Farah = Single(Div(af, aw));
  // U = (Urah·Af + Uglas·Ag + Psivrb·Lvrb) / Aw, with the glass-edge term added over the whole
  // opening.
  c.U = Single(Div(static_cast<double>(c.Urah) * af + static_cast<double>(c.Uglas) * ag +
                       static_cast<double>(c.Psivrb) * c.Lvrb,
                   aw));

  if (c.g == 0) lines.addWarning(texts::gMissing);
  if (static_cast<double>(c.Fs1) * c.Fs2 * c.Fs3 == 0) lines.addWarning(texts::fsMissing);
  // FailComponent is called here, but the remaining checks still run and the function returns
  // true.
  if (af <= 0 || af >= aw) FailComponent(c, lines, texts::frameImpossible);
  if (c.Uglas <= 0) lines.addWarning(texts::ugMissing);
  if (c.Urah <= 0) lines.addWarning(texts::ufMissing);
  const double perimeter = 2 * (static_cast<double>(c.Bglas) + c.Hglas) * c.Anzglas;
  // The edge length is compared with the summed pane perimeters, for example 2·(1.0+1.2)·1 = 4.4
  // m. A difference above 0.1 m warns, but only when there is glass.
  if (std::fabs(c.Lvrb - perimeter) > 0.1 && ag > 0) lines.addWarning(texts::lgMismatch);
  return true;
}

}  // namespace orva
