// The material extract.
#include "export/materials.h"

#include <algorithm>

#include "envelope/shading.h"
#include "envelope/transmission.h"
#include "export/exportfile.h"
#include "files/fileerror.h"
#include "model/arith.h"
#include "text/evalinput.h"

namespace orva {

namespace {

// Adds a volume to the sum for one material code. A code outside 0..materialMax throws FileError,
// which stops the whole computation. Code 0 is accepted, but no loop below reads it back, so its
// volume is never weighed or listed.
void add(std::array<float, materialMax + 1>& v, int code, double volume) {
  if (code < 0 || code > materialMax) throw FileError{fileErrors::outOfRange};
  v[code] = Single(v[code] + volume);
}

}  // namespace

MaterialQuantities ComputeMaterialQuantities(const ProjectData& data) {
  MaterialQuantities q;
  for (int j = 1; j <= componentMax; ++j) {
    const Component& c = data.components[j];
    // Layers are counted only for components with U other than 0 and Wahl 0 or 5. All other
    // components add no volume.
    if (c.U == 0 || (c.Wahl != 0 && c.Wahl != 5)) continue;
    const double a = c.Asum;
    // LayerCount is clamped so that a corrupt count cannot index past D and Co. A negative count
    // gives no layers.
    const int layers = std::clamp<int>(c.LayerCount, 0, layerMax);
    for (int k = 1; k <= layers; ++k) {
      const double d = c.D[k];
      // With a non-zero Fa1, each layer is split between two materials. Example: Asum 10 m², Fa1
      // 0.2 and D 0.1 m put 0.2 m³ on Co[k][0] and 0.8 m³ on Co[k][1].
      if (c.Fa1 != 0) {
        add(q.V, c.Co[k][0], a * c.Fa1 * d);
        add(q.V, c.Co[k][1], a * (1 - static_cast<double>(c.Fa1)) * d);
      } else {
        add(q.V, c.Co[k][0], a * d);
      }
    }
  }
  // Mass is volume times the Rho of that code in the project's own catalog.
  for (int code = 1; code <= materialMax; ++code) {
    q.M[code] = Single(static_cast<double>(q.V[code]) * data.materials[code].Rho);
  }
  // LastRow is clamped to 0..envelopeRowMax, so row 0 is always visited, even when LastRow is
  // negative.
  const int last = std::clamp<int>(data.project.LastRow, 0, envelopeRowMax);
  for (int i = 0; i <= last; ++i) {
    const EnvelopeRow& r = data.envelopeRows[i];
    const Component& c = RowComponent(data, r.Art);
    // Only rows whose component has g greater than 0 count as glazing. The negated test also skips
    // a NaN g.
    if (!(c.g > 0)) continue;
    // For Wahl 1, FFF gives the share from the row's own dimensions; any other Wahl uses Fa1.
    // Example: A 2 m² with share 0.7 adds 1.4 to Ag and 0.6 to Af.
    const double fraction =
        c.Wahl == 1 ? FFF(r.Art, c.Bmau, c.Hmau, c.Bglas, c.Hglas, c.Anzglas, r.Lt, r.Bh) : c.Fa1;
    q.Ag = Single(q.Ag + r.A * fraction);
    q.Af = Single(q.Af + r.A * (1 - fraction));
  }
  return q;
}

std::string MaterialExtractText(const ProjectData& data, const MaterialQuantities& q,
                                const std::string& date, char decimalSeparator) {
  // Pads the value with FormatField and then swaps the point for the locale's separator, so the
  // field width is unchanged.
  const auto number = [decimalSeparator](float value, int width, int decimals) {
    std::string text = FormatField(value, width, decimals);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
  };
  std::string out;
  // Each line ends in a lone carriage return, with no line feed.
  const auto line = [&out](const std::string& text) { out += text + '\r'; };
  line(data.project.ShortName + "   MATERIALAUSZUG   AE=" + WholeText(data.zones[0].AE) +
       "m2   Qh=" + WholeText(data.balances[0].Qh[0]) + "MJ/m2   " + date);
  line("");
  line("Baustoffe");
  line("Code\tBezeichnung\trho[kg/m3]\tV[m3]\tM[kg]");
  for (int code = 1; code <= materialMax; ++code) {
    // Codes without a positive volume, including NaN, are left out of the list.
    if (!(q.V[code] > 0)) continue;
    const Material& m = data.materials[code];
    line(std::to_string(code) + '\t' + m.Name + '\t' + std::to_string(m.Rho) + '\t' +
         number(q.V[code], 8, 1) + '\t' + number(q.M[code], 8, 0));
  }
  line("");
  line("Bauteile ohne Schichtaufbau");
  line("Art\tBezeichnung\tA[m2]");
  line("   Ag\tFenster-Glas\t" + number(q.Ag, 8, 1));
  line("   Af\tFenster-Rahmen\t" + number(q.Af, 8, 1));
  for (int i = 1; i <= componentMax; ++i) {
    const Component& c = data.components[i];
    // Lists components with U other than 0, Wahl 1 or 2 and g exactly 0. These show up neither in
    // the layer volumes (Wahl 0 or 5 only) nor in Ag/Af (g > 0 only).
    if (c.U == 0 || (c.Wahl != 1 && c.Wahl != 2) || c.g != 0) continue;
    line(std::to_string(i) + '\t' + c.Bauteilbez + '\t' + number(c.Asum, 8, 1));
  }
  return out;
}

std::optional<std::string> MaterialExtract(ProgramState& state, Asker& asker,
                                           const std::string& date, const std::string& time) {
  MaterialQuantities q;
  // Only the quantity computation is guarded. Either failure returns before any text is built or
  // the status line changes.
  try {
    q = ComputeMaterialQuantities(state.data);
  } catch (const ArithmeticError& error) {
    state.data.project.Valid = flagFalse;
    Tell(state, asker, {ArithmeticErrorMessage(error, 0), ArithmeticErrorMessage(error, 1)});
    return std::nullopt;
  } catch (const FileError& error) {
    state.data.project.Valid = flagFalse;
    Tell(state, asker, {"Fehler " + error.description.de, "Fehler " + error.description.fr});
    return std::nullopt;
  }
  // The separator comes from the program state, so the pasted numbers match what the user's
  // spreadsheet expects.
  std::string text = MaterialExtractText(state.data, q, date, state.decimalSeparator);
  state.app.StatusLine = state.text({"Materialauszug in Zwischenablage kopiert  ",
                                     "Relevé des matériaux copié vers mémoire intermédiaire  "}) +
                         time;
  return text;
}

}  // namespace orva
