// Rules of the component editor that the window applies to the model.
#include "components/componentedit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "components/compute.h"
#include "components/groundedit.h"
#include "components/lookup.h"
#include "text/cp1252.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// Row of `R` that holds the outside surface resistance, one past the last layer row. Row 0 holds
// the inside one, so `R` spans rows 0..layerMax+1.
constexpr int rseLayer = layerMax + 1;
// The limit passed to Utf8Mid when CleanComponentName cuts a typed name.
constexpr std::size_t nameMax = 81;

// A value offered as a default goes into a single only when it fits one.
bool storeDefault(float& field, double value) {
  // Rejects NaN, infinities and magnitudes beyond FLT_MAX, so the cast below cannot overflow. On
  // false the field keeps its previous value.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
  field = static_cast<float>(value);
  return true;
}

// carried() reads and OfferCarryOver writes through this pointer-to-member, so both always address
// the same slot. Psivrb, and any value outside the enum, falls through to Psivrb.
float Component::*carriedMember(CarriedValue which) {
  switch (which) {
    case CarriedValue::g:
      return &Component::g;
    case CarriedValue::U:
      return &Component::U;
    case CarriedValue::Uglas:
      return &Component::Uglas;
    case CarriedValue::Urah:
      return &Component::Urah;
    case CarriedValue::Psivrb:
      break;
  }
  return &Component::Psivrb;
}

float carried(const Component& c, CarriedValue which) {
  return c.*carriedMember(which);
}

// The float slot a field writes, or nullptr for Code, Anzglas and a D row outside 1..layerMax.
// store tries shortField first, so a field must be claimed by only one of the two maps.
float* realField(Component& c, const FieldId& id) {
  switch (id.field) {
    case EditField::B:
      return &c.B;
    case EditField::Dth:
      return &c.Dth;
    case EditField::Fabs:
      return &c.Fabs;
    case EditField::Re:
      return &c.Re;
    case EditField::g:
      return &c.g;
    case EditField::Fs1:
      return &c.Fs1;
    case EditField::Fs2:
      return &c.Fs2;
    case EditField::Fs3:
      return &c.Fs3;
    case EditField::Fa1:
      return &c.Fa1;
    case EditField::U:
      return &c.U;
    case EditField::Rsi:
      // Rsi and Rse live in column 0 of row 0 and of row rseLayer.
      return &c.R[0][0];
    case EditField::Rse:
      return &c.R[rseLayer][0];
    case EditField::D:
      return id.layer >= 1 && id.layer <= layerMax ? &c.D[id.layer] : nullptr;
    case EditField::Bmau:
      return &c.Bmau;
    case EditField::Hmau:
      return &c.Hmau;
    case EditField::Uglas:
      return &c.Uglas;
    case EditField::Bglas:
      return &c.Bglas;
    case EditField::Hglas:
      return &c.Hglas;
    case EditField::Urah:
      return &c.Urah;
    case EditField::Psivrb:
      return &c.Psivrb;
    case EditField::Lvrb:
      return &c.Lvrb;
    case EditField::Code:
    case EditField::Anzglas:
      break;
  }
  return nullptr;
}

// The int16 slot for a material code (Co row, section 0 or 1) or for Anzglas. Any other field, or
// a layer or section out of range, gives nullptr.
std::int16_t* shortField(Component& c, const FieldId& id) {
  switch (id.field) {
    case EditField::Code:
      if (id.layer < 1 || id.layer > layerMax || id.section < 0 || id.section > 1) return nullptr;
      return &c.Co[id.layer][id.section];
    case EditField::Anzglas:
      return &c.Anzglas;
    default:
      return nullptr;
  }
}

// Writes a number into the field's record slot; a short takes it only below 32000 in magnitude,
// a single only when it fits one. False when the record was left as it was.
bool store(Component& c, const FieldId& id, double value) {
  if (std::int16_t* s = shortField(c, id)) {
    // The negated comparison also rejects NaN. For example, 40000 or NaN returns false and the
    // short keeps its old value.
    if (!(std::fabs(value) < 32000)) return false;
    *s = *ToInt16(value);
    return true;
  }
  if (float* f = realField(c, id)) return storeDefault(*f, value);
  return false;
}

// A typed number; one that a single cannot hold counts as no number.
std::optional<double> typedNumber(const std::string& text, char decimalSeparator) {
  // Text above float range is treated like unparsable text, so LeaveField handles it as a failed
  // conversion.
  const std::optional<double> v = ParseNumber(text, decimalSeparator);
  if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
  return v;
}

// The decimals of the fields whose text EvalInput evaluates; -1 for the others.
int evalDecimals(EditField field) {
  // Only Fa1 (4 decimals) and Lvrb (3 decimals) pass through EvalInput. All other fields are
  // parsed directly.
  switch (field) {
    case EditField::Fa1:
      return 4;
    case EditField::Lvrb:
      return 3;
    default:
      return -1;
  }
}

// Fields that show nothing, rather than 0, after a failed conversion.
bool blanksOnFailure(EditField field) {
  // Used only by LeaveField when the text gave no number. The other fields show "0" instead.
  return field == EditField::D || field == EditField::U || field == EditField::Fa1 ||
         field == EditField::Code;
}

double clamp(double v, double low, double high) {
  return std::min(std::max(v, low), high);
}

// The range rule a field applies when it is left.
double rangeRule(const Component& c, EditField field, double v) {
  // Rules differ per field. For B, Fabs and Fs3, 1.2 becomes 1. For g, 1.2 becomes 0. For Fs1 and
  // Fs2, anything outside 0..90 becomes 0 and values strictly between 1 and 2 snap to 1 (1.5 gives
  // 1, 2.5 stays).
  switch (field) {
    case EditField::B:
    case EditField::Fabs:
    case EditField::Fs3:
      return clamp(v, 0, 1);
    case EditField::g:
      return v < 0 || v > 1 ? 0 : v;
    case EditField::Fa1: {
      // A fraction of 1 is a single section, which 0 stands for.
      const double f = clamp(v, 0, 1);
      return f == 1 ? 0 : f;
    }
    case EditField::Re:
      return clamp(v, 0, 25);
    case EditField::Fs1:
    case EditField::Fs2:
      if (v < 0 || v > 90) return 0;
      return v > 1 && v < 2 ? 1 : v;
    case EditField::U:
      return clamp(v, -9, 99);
    case EditField::Code:
      // Negative codes become 0, and codes above materialMax are capped at it.
      return v < 0 ? 0 : std::min(v, static_cast<double>(materialMax));
    case EditField::Lvrb:
      // A zero length is replaced by the glass perimeter. For example, Bg 1.15, Hg 1.36 and two
      // panes give 2·2.51·2 = 10.04.
      return v == 0 ? GlassPerimeter(c) : v;
    default:
      return v;
  }
}

// Fills Bglas or Hglas only while it is 0 and a default exists, so a typed non-zero value is never
// replaced. Both LeaveField and EnterField rely on this.
void offerGlassDefaults(Component& c, EditField field) {
  if (field == EditField::Bglas && c.Bglas == 0) {
    if (const std::optional<double> bg = DefaultGlassWidth(c)) storeDefault(c.Bglas, *bg);
  }
  if (field == EditField::Hglas && c.Hglas == 0) {
    if (const std::optional<double> hg = DefaultGlassHeight(c)) storeDefault(c.Hglas, *hg);
  }
}

// Indexed by the CarriedValue's underlying value, so the order must match the enum: g, U, Uglas,
// Urah, Psivrb.
const std::array<BiText, 5> carryTitles{{
    {"Glas-g-Werte ersetzen", "Remplacer valeurs g des vitrages"},
    {"Fenster-U-Werte ersetzen", "Remplacer valeurs U des fenêtres"},
    {"Glas-Ug-Werte ersetzen", "Remplacer valeurs Ug des vitrages"},
    {"Rahmen-Uf-Werte ersetzen", "Remplacer valeurs Uf des cadres"},
    {"Glas-Psig-Werte ersetzen", "Remplacer valeurs Psig des vitrages"},
}};
// Same index as carryTitles. This is the prefix written before the old value in the question, e.g.
// "Ug=".
const std::array<const char*, 5> carrySymbols{"g=", "U=", "Ug=", "Uf=", "Psig="};

}  // namespace

// ---- Copying and change detection

void CopyComponent(ProjectData& data, int target, int source) {
  // Indices out of range, or copying a component onto itself, leave the data untouched.
  if (source < 0 || source > componentMax || target < 0 || target > componentMax) return;
  if (source == target) return;
  const Component& s = data.components[source];
  Component& t = data.components[target];
  // Only the members listed here are copied. Balance results such as Asum and QT stay on the
  // target, which is why DeleteUnusedComponents zeroes them itself.
  t.Wahl = s.Wahl;
  t.GroundType = s.GroundType;
  t.Bauteilbez = s.Bauteilbez;
  t.B = s.B;
  t.Dth = s.Dth;
  t.g = s.g;
  t.Fabs = s.Fabs;
  t.Re = s.Re;
  t.Fs1 = s.Fs1;
  t.Fs2 = s.Fs2;
  t.Fs3 = s.Fs3;
  t.Fa1 = s.Fa1;
  t.LayerCount = s.LayerCount;
  t.R[0][0] = s.R[0][0];
  t.R[rseLayer][0] = s.R[rseLayer][0];
  t.Rtb = s.Rtb;
  t.U = s.U;
  t.LimitCode = s.LimitCode;
  t.Umax = s.Umax;
  t.IsDoor = s.IsDoor;
  t.Ro = s.Ro;
  t.Ru = s.Ru;
  t.Uo = s.Uo;
  t.Bmau = s.Bmau;
  t.Hmau = s.Hmau;
  t.Bglas = s.Bglas;
  t.Hglas = s.Hglas;
  t.Anzglas = s.Anzglas;
  t.Uglas = s.Uglas;
  t.Urah = s.Urah;
  t.Psivrb = s.Psivrb;
  t.Lvrb = s.Lvrb;
  t.Farah = s.Farah;
  t.Lbo = s.Lbo;
  t.Bbo = s.Bbo;
  t.Peri = s.Peri;
  t.Wall = s.Wall;
  t.Deq = s.Deq;
  t.Deqb = s.Deqb;
  t.Zue = s.Zue;
  t.Drand = s.Drand;
  t.Dn = s.Dn;
  t.Rn = s.Rn;
  t.Betam = s.Betam;
  t.Famp = s.Famp;
  // Layer rows 1..layerMax are copied whole, including every column of their R row. Rows 0 and
  // rseLayer copy only column 0, above.
  for (int layer = 1; layer <= layerMax; ++layer) {
    t.Co[layer] = s.Co[layer];
    t.D[layer] = s.D[layer];
    t.R[layer] = s.R[layer];
  }
  t.Valid = s.Valid;
}

double ComponentChecksum(const Component& c) {
  // This is a plain sum: Wahl minus U, plus each value in the list, one character code of the
  // name, and the thickness and both codes of each counted layer.
  double sum = static_cast<double>(c.Wahl) - c.U;
  for (double v : {static_cast<double>(c.Dth),     static_cast<double>(c.Fa1),
                   static_cast<double>(c.g),       static_cast<double>(c.B),
                   static_cast<double>(c.R[0][0]), static_cast<double>(c.R[rseLayer][0]),
                   static_cast<double>(c.Fabs),    static_cast<double>(c.Re),
                   static_cast<double>(c.Fs1),     static_cast<double>(c.Fs2),
                   static_cast<double>(c.Fs3),     static_cast<double>(c.Bmau),
                   static_cast<double>(c.Hmau),    static_cast<double>(c.Uglas),
                   static_cast<double>(c.Bglas),   static_cast<double>(c.Hglas),
                   static_cast<double>(c.Anzglas), static_cast<double>(c.Urah),
                   static_cast<double>(c.Farah),   static_cast<double>(c.Psivrb),
                   static_cast<double>(c.Lvrb),    static_cast<double>(c.GroundType),
                   static_cast<double>(c.Lbo),     static_cast<double>(c.Bbo),
                   static_cast<double>(c.Peri),    static_cast<double>(c.Wall),
                   static_cast<double>(c.Deqb),    static_cast<double>(c.Zue),
                   static_cast<double>(c.Drand),   static_cast<double>(c.Dn),
                   static_cast<double>(c.Rn),      static_cast<double>(c.Betam),
                   static_cast<double>(c.Famp),    static_cast<double>(c.LimitCode),
                   static_cast<double>(c.Umax[0])}) {
    sum += v;
  }
  if (!c.Bauteilbez.empty()) {
    // The character code as the data files write the name.
    const std::string first = Utf8ToCp1252(Utf8Mid(c.Bauteilbez, 0, 1));
    // Only the name's first character contributes, as its CP1252 byte value.
    sum += static_cast<unsigned char>(first[0]);
  }
  // Layers beyond LayerCount, which is capped at layerMax, do not contribute.
  const int layers = std::min<int>(c.LayerCount, layerMax);
  for (int layer = 1; layer <= layers; ++layer) {
    sum += static_cast<double>(c.D[layer]) + c.Co[layer][0] + c.Co[layer][1];
  }
  return sum;
}

void NoteComponentChange(ProgramState& state, int i, double shownChecksum) {
  if (i < 1 || i > componentMax) return;
  // A difference of at most 0.001, or a NaN difference through the negated comparison, counts as
  // no change and leaves every flag alone.
  if (!(std::fabs(ComponentChecksum(state.data.components[i]) - shownChecksum) > 0.001)) return;
  state.app.Modified = flagTrue;
  // Rows 0..LastRow, capped at envelopeRowMax, are searched. The first row whose Art names
  // component i is enough to invalidate the balance.
  const int last = std::min<int>(state.data.project.LastRow, envelopeRowMax);
  for (int row = 0; row <= last; ++row) {
    if (state.data.envelopeRows[row].Art == i) {
      state.data.project.Valid = flagFalse;
      return;
    }
  }
}

// Overshooting either end jumps to the far end rather than wrapping by the remainder. From 1 with
// step -1 the result is componentMax, and from 3 with step -5 it is also componentMax.
int StepComponent(int i, int step) {
  const int next = i + step;
  if (next < 1) return componentMax;
  if (next > componentMax) return 1;
  return next;
}

// ---- Names

std::string CleanComponentName(const std::string& typed) {
  // Without a quote, find returns npos and substr keeps the whole text before the length cut.
  return Utf8Mid(typed.substr(0, typed.find('"')), 0, nameMax);
}

bool IsDoorName(const std::string& name) {
  const UpperText upper(name);
  const std::string_view u = upper.view();
  if (u.starts_with("AT") || u.starts_with("-AT") || u.starts_with("IT") || u.starts_with("-IT")) {
    return true;
  }
  // One pass over the name for every word that can be part of it.
  bool tor = false, stor = false;
  // TÜR, TUER, PORT and DOOR decide at once. TOR only counts when STOR appears nowhere in the
  // name, so "STORE TOR" is false while "TORBOGEN" is true.
  for (std::size_t at = 0; at < u.size(); ++at) {
    const std::string_view rest = u.substr(at);
    switch (u[at]) {
      case 'T':
        if (rest.starts_with("TÜR") || rest.starts_with("TUER")) return true;
        tor = tor || rest.starts_with("TOR");
        break;
      case 'P':
        if (rest.starts_with("PORT")) return true;
        break;
      case 'D':
        if (rest.starts_with("DOOR")) return true;
        break;
      case 'S':
        stor = stor || rest.starts_with("STOR");
        break;
      default:
        break;
    }
  }
  return tor && !stor;
}

bool IsWindowName(const std::string& name) {
  const UpperText u(name);
  // FEN counts anywhere in the name, while the other three count only at its start.
  return u.startsWith("FE") || u.startsWith("AF") || u.startsWith("DF") || u.contains("FEN");
}

// ---- Type list

const std::array<BiText, 9>& TypeListLines() {
  // The table is built once on first call and returned by reference.
  static const std::array<BiText, 9> lines{{
      {"1  U homogen/inhomogen rechnen", "1  U homogène/inhomogène calcul"},
      {"2  U Fenster rechnen", "2  U fenêtre calcul"},
      {"3  U  eingeben", "3  U  entrée"},
      {"4  Psi  eingeben", "4  Psi  entrée"},
      {"5  Chi  eingeben", "5  Chi  entrée"},
      {"6.1 U Boden/Erde", "6.1 U plancher/terre"},
      {"6.2 U Boden/Erde,waagr.Randdämmung", "6.2 U plancher/terre,isol.périph.horizont."},
      {"6.3 U Boden/Erde,senkr.Randdämmung", "6.3 U plancher/terre,isol.périph.verticale"},
      {"6.4 U Wand /Erde", "6.4 U mur / terre"},
  }};
  return lines;
}

TypeChoice TypeOfListPosition(int position) {
  // Positions 0..5 map to Wahl 0..5 with ground case 0. Positions 6..8 map to Wahl 5 with ground
  // cases 1..3, so position 7 gives {5, 2}. Positions out of range are clamped first.
  const int p = std::clamp(position, 0, 8);
  if (p <= 5) return {static_cast<std::int16_t>(p), 0};
  return {5, static_cast<std::int16_t>(p - 5)};
}

int ListPositionOfType(const Component& c) {
  // Maps the other way from TypeOfListPosition: Wahl 5 with GroundType 2 gives 7, and Wahl 2 with
  // GroundType 0 gives 2.
  return std::clamp(c.Wahl + c.GroundType, 0, 8);
}

// ---- What the editor shows

TypeView ViewOfType(const Component& c) {
  // Every flag starts off with the default captions. Each Wahl switches on only what it shows, and
  // an unknown Wahl shows none of the parts.
  TypeView v;
  v.fa1Caption = {" Anteil", "Fraction"};
  v.uCaption = {"U [W/m2K]", "U [W/m2K]"};
  switch (c.Wahl) {
    case 0:
      v.layerTable = v.totalThickness = v.fabsRe = v.fs = v.fa1 = true;
      // The second section is shown only while Fa1 is positive. The same rule applies for ground
      // types.
      v.section2 = c.Fa1 > 0;
      break;
    case 1:
      v.windowFields = v.g = v.fs = true;
      break;
    case 2:
      v.fabsRe = v.g = v.fs = v.fa1 = v.uEntered = true;
      v.fa1Caption = {"     Ff", "     Ff"};
      break;
    case 3:
      v.uEntered = true;
      v.uCaption = {"Psi [W/mK]", "Psi [W/mK]"};
      break;
    case 4:
      v.uEntered = true;
      v.uCaption = {"Chi [W/K]", "Chi [W/K]"};
      break;
    case 5:
      v.layerTable = v.groundFields = v.fabsRe = v.fs = v.fa1 = true;
      v.section2 = c.Fa1 > 0;
      break;
    default:
      break;
  }
  return v;
}

void PrepareComponentForShow(ProgramState& state, int i) {
  if (i < 1 || i > componentMax) return;
  Component& c = state.data.components[i];
  const TypeView v = ViewOfType(c);
  // This clears Fabs and Re for Wahl 1, 3, 4 and any unknown type, and g for every type except 1
  // and 2.
  if (!v.fabsRe) c.Fabs = c.Re = 0;
  if (!v.g) c.g = 0;
  if (c.Wahl == 3 || c.Wahl == 4) c.Fs1 = c.Fs2 = c.Fs3 = c.Fa1 = 0;
  // Entered U, Psi and Chi types keep no surface resistances and no layer count.
  if (c.Wahl >= 2 && c.Wahl <= 4) {
    c.R[0][0] = 0;
    c.R[rseLayer][0] = 0;
    c.LayerCount = 0;
  }
  if (c.Wahl == 5) PrepareGroundFields(c);
  // Codes outside 0..nLimitCodes are reset to 0.
  if (c.LimitCode < 0 || c.LimitCode > state.data.standard.nLimitCodes) c.LimitCode = 0;
}

// ---- Layers

int EnabledLayerRows(const Component& c) {
  int n = 0;
  while (n < layerMax && c.Co[n + 1][0] != 0) ++n;
  return std::min(n + 1, layerMax);
}

void InsertLayer(Component& c, int k) {
  if (k < 1 || k > layerMax) return;
  // Shifting from the bottom up reads each row before it is overwritten. Only Co and D move; R
  // rows stay where they are.
  for (int row = layerMax; row > k; --row) {
    c.Co[row] = c.Co[row - 1];
    c.D[row] = c.D[row - 1];
  }
  c.Co[k] = {0, 0};
  c.D[k] = 0;
}

void DeleteLayer(Component& c, int k) {
  if (k < 1 || k > layerMax) return;
  // Only Co and D move up. The last row is then cleared, since nothing can move into it.
  for (int row = k; row < layerMax; ++row) {
    c.Co[row] = c.Co[row + 1];
    c.D[row] = c.D[row + 1];
  }
  c.Co[layerMax] = {0, 0};
  c.D[layerMax] = 0;
}

// ---- Copy list

std::vector<std::string> CopyListLines(const ProgramState& state, int current) {
  // The delete entry comes first. Component 0 can appear as well, and any component whose U is
  // exactly 0 is skipped.
  std::vector<std::string> lines{state.text({" Löschen", " Supprimer"})};
  for (int i = 0; i <= componentMax; ++i) {
    const Component& c = state.data.components[i];
    if (i == current || c.U == 0) continue;
    // Each line begins with its component number, which CopySourceOfLine reads back.
    lines.push_back(std::to_string(i) + "  " + c.Bauteilbez);
  }
  return lines;
}

int CopySourceOfLine(const std::string& line) {
  // Only the first three characters are read. For "12  Wand" it evaluates "12 ".
  return static_cast<int>(LeadingValue(Utf8Mid(line, 0, 3)));
}

bool CopyIntoComponent(ProgramState& state, int current, int source, Asker& asker) {
  // A source of 0 is accepted, but a current of 0 is not.
  if (current < 1 || current > componentMax || source < 0 || source > componentMax) return false;
  if (state.data.components[current].U != 0) {
    const Question q{state.ProgramTag,
                     {"Diesen Bauteil überschreiben?", "Supprimer cet élément?"},
                     Buttons::OkCancel,
                     Answer::Ok,
                     false};
    // Any answer other than Ok cancels without copying.
    if (asker.ask(q) != Answer::Ok) return false;
  }
  CopyComponent(state.data, current, source);
  return true;
}

// ---- Fields

bool StoresOnChange(EditField field) {
  // The listed fields write the record on each text change. All others write only through
  // LeaveField.
  switch (field) {
    case EditField::Dth:
    case EditField::Fs1:
    case EditField::Fs2:
    case EditField::Fs3:
    case EditField::Bmau:
    case EditField::Hmau:
    case EditField::Uglas:
    case EditField::Bglas:
    case EditField::Hglas:
    case EditField::Anzglas:
    case EditField::Urah:
    case EditField::Psivrb:
      return true;
    default:
      return false;
  }
}

void TypeIntoField(Component& c, FieldId id, const std::string& text, char decimalSeparator) {
  // While typing, text that is not a number stores 0. store still applies its own limits to what
  // is written.
  if (StoresOnChange(id.field)) store(c, id, typedNumber(text, decimalSeparator).value_or(0));
}

std::string LeaveField(Component& c, FieldId id, const std::string& text, char decimalSeparator) {
  const int decimals = evalDecimals(id.field);
  std::optional<double> typed;
  std::string shown = text;
  // For Fa1 and Lvrb an empty EvalInput result means failure, and the shown text becomes the
  // evaluated text.
  if (decimals >= 0) {
    shown = EvalInput(text, decimals, decimalSeparator);
    if (!shown.empty()) typed = typedNumber(shown, decimalSeparator);
  } else {
    typed = typedNumber(text, decimalSeparator);
  }

  if (!typed) {
    // On failure the record gets 0. The field then shows nothing for D, U, Fa1 and Code, and "0"
    // for the others.
    store(c, id, 0);
    shown.clear();
    if (!blanksOnFailure(id.field)) shown.push_back('0');
  } else {
    const double value = rangeRule(c, id.field, *typed);
    store(c, id, value);
    // The text is rewritten only when the range rule changed the number, e.g. B typed as 1.5 is
    // stored and shown as the clamped 1.
    if (value != *typed) {
      shown = id.field == EditField::Lvrb ? NumberText(RoundTo(value, 3), decimalSeparator)
                                          : NumberText(static_cast<float>(value), decimalSeparator);
    }
    // A zero Fa1, including a typed 1 that the rule turned into 0, shows blank, as does a zero
    // code.
    if ((id.field == EditField::Fa1 || id.field == EditField::Code) && value == 0) shown.clear();
  }

  // A glass width or height left at 0 is replaced by its default when one exists, and the field
  // then shows that default.
  if (id.field == EditField::Bglas || id.field == EditField::Hglas) {
    const float before = *realField(c, id);
    offerGlassDefaults(c, id.field);
    if (*realField(c, id) != before) shown = NumberText(*realField(c, id), decimalSeparator);
  }
  // Setting B to exactly 1 on a layered or ground type fills a still-empty Rse with the outside
  // value 0.04, the same value EnterField offers.
  if (id.field == EditField::B && c.B == 1 && (c.Wahl == 0 || c.Wahl == 5) &&
      c.R[rseLayer][0] == 0) {
    c.R[rseLayer][0] = 0.04f;
  }
  return shown;
}

bool EnterField(Component& c, FieldId id) {
  float& rse = c.R[rseLayer][0];
  // Each case offers its default only while the field is still 0 and its precondition holds. The
  // return value says whether the field must redisplay.
  switch (id.field) {
    case EditField::Rse:
      // Inside (b 0) and outside air (b 1) have norm values; a buffer zone's b has none.
      if (rse != 0 || (c.B != 0 && c.B != 1)) return false;
      rse = c.B == 0 ? 0.13f : 0.04f;
      return true;
    case EditField::Fa1:
      // 0.75 is offered only for Wahl 2 with a positive g.
      if (c.Wahl != 2 || !(c.g > 0) || c.Fa1 != 0) return false;
      c.Fa1 = 0.75f;
      return true;
    case EditField::Fs2:
    case EditField::Fs3: {
      float& fs = id.field == EditField::Fs2 ? c.Fs2 : c.Fs3;
      // Fs2 and Fs3 default to 1 only once Fs1 is positive.
      if (!(c.Fs1 > 0) || fs != 0) return false;
      fs = 1;
      return true;
    }
    case EditField::Anzglas:
      if (c.Anzglas != 0) return false;
      c.Anzglas = 1;
      return true;
    case EditField::Bglas:
    case EditField::Hglas: {
      const float before = id.field == EditField::Bglas ? c.Bglas : c.Hglas;
      offerGlassDefaults(c, id.field);
      return (id.field == EditField::Bglas ? c.Bglas : c.Hglas) != before;
    }
    case EditField::Psivrb:
      if (c.Psivrb != 0) return false;
      c.Psivrb = 0.05f;
      return true;
    case EditField::Lvrb:
      // Reports a change only when the perimeter fits a float and is non-zero. Without glass sizes
      // nothing is offered.
      return c.Lvrb == 0 && storeDefault(c.Lvrb, GlassPerimeter(c)) && c.Lvrb != 0;
    default:
      return false;
  }
}

// ---- Window fields

std::optional<double> DefaultGlassWidth(const Component& c) {
  // The negated comparisons also reject NaN. For example, Bmau 2.5 with 2 panes gives (2.5 − 0.08
  // − 0.12)/2 = 1.15.
  if (!(c.Bmau > 0) || !(c.Anzglas > 0)) return std::nullopt;
  const double ng = c.Anzglas;
  return RoundTo((c.Bmau - 0.08 - (ng - 1) * 0.12) / ng, 3);
}

std::optional<double> DefaultGlassHeight(const Component& c) {
  if (!(c.Hmau > 0)) return std::nullopt;
  // For example, Hmau 1.5 gives 1.36.
  return RoundTo(c.Hmau - 0.14, 3);
}

double GlassPerimeter(const Component& c) {
  return 2 * (static_cast<double>(c.Bglas) + c.Hglas) * c.Anzglas;
}

std::vector<SketchRect> WindowSketch(const Component& c) {
  const double bw = c.Bmau, hw = c.Hmau, bg = c.Bglas, hg = c.Hglas;
  const int ng = c.Anzglas;
  // Nothing is drawn for a non-window type, for fewer than one pane, or for glass larger than the
  // opening.
  if (c.Wahl != 1 || ng < 1 || hg > hw || bg * ng > bw) return {};
  constexpr double scale = 800;  // twips per metre
  constexpr double right = 11280, bottom = 6900;
  // Half the frame material per pane, in twips. With bw 2.5, bg 1.15 and ng 2 this is (2.5 −
  // 2.3)/4·800 = 40.
  const double frame = (bw - bg * ng) / (2 * ng) * scale;
  const double band = (hw - hg) / 2 * scale;
  const double width = bw * scale, height = hw * scale;
  // The opening is anchored at a fixed bottom-right corner, so a larger window grows left and up.
  const double left = right - width, top = bottom - height;
  std::vector<SketchRect> rects{
      {left, bottom - band, width, band},
      {left, top, width, band},
      {right - frame, top, frame, height},
      {left, top, frame, height},
  };
  // Inner mullion k sits k/ng of the width from the right and is two frames wide. With 2 panes
  // there is one mullion, 80 twips wide, at the centre.
  for (int k = 1; k < ng; ++k) {
    const double centre = right - width * k / ng;
    rects.push_back({centre - frame, top, 2 * frame, height});
  }
  return rects;
}

// ---- Carrying values over

float RememberedValue(const Component& c, CarriedValue which) {
  // g is remembered only for Wahl 1 and 2, and U only for Wahl 2. Ug, Uf and Psig are remembered
  // for every type; CarryOverTargets filters them later.
  if (which == CarriedValue::g && c.Wahl != 1 && c.Wahl != 2) return 0;
  if (which == CarriedValue::U && c.Wahl != 2) return 0;
  return carried(c, which);
}

std::vector<int> CarryOverTargets(const ProgramState& state, int i, CarriedValue which,
                                  float oldValue) {
  if (i < 1 || i > componentMax) return {};
  const Component& c = state.data.components[i];
  const float newValue = carried(c, which);
  // Nothing is offered when the remembered value was not positive, or when the new value equals
  // it.
  if (!(oldValue > 0) || newValue == oldValue) return {};
  switch (which) {
    case CarriedValue::g:
      if ((c.Wahl != 1 && c.Wahl != 2) || !(newValue > 0)) return {};
      break;
    case CarriedValue::U:
      if (c.Wahl != 2 || !(c.g > 0)) return {};
      break;
    default:
      if (c.Wahl != 1) return {};
      break;
  }
  std::vector<int> targets;
  // Candidates are components 1..componentMax other than i whose value is within 0.001 of the old
  // one. For U, only candidates with a positive g count.
  for (int j = 1; j <= componentMax; ++j) {
    const Component& other = state.data.components[j];
    if (j == i || !(std::fabs(static_cast<double>(carried(other, which)) - oldValue) < 0.001)) {
      continue;
    }
    if (which == CarriedValue::U && !(other.g > 0)) continue;
    targets.push_back(j);
  }
  return targets;
}

Question CarryOverQuestion(const ProgramState& state, CarriedValue which, float oldValue,
                           float newValue) {
  // The enum value indexes both carrySymbols and carryTitles.
  const std::size_t k = static_cast<std::size_t>(which);
  const std::string x = carrySymbols[k];
  const std::string a = PlainNumberText(oldValue);
  const std::string b = PlainNumberText(newValue);
  BiText text{"Sie haben den bisherigen Wert " + x + a + " durch " + b + " ersetzt.  " +
                  "Bei den anderen Fenstern " + x + a + " ebenfalls durch " + b + " ersetzen ?",
              "Vous avez remplacé l'ancienne valeur " + x + a + " par " + b + ".  " +
                  "Remplacer les valeurs des autres fenêtres " + x + a + " également par " + b +
                  " ?"};
  // Yes is the default button. Only Yes carries the value over.
  return {state.text(carryTitles[k]), std::move(text), Buttons::YesNoCancel, Answer::Yes, false};
}

CarryOverResult OfferCarryOver(ProgramState& state, int i, CarriedValue which, float oldValue,
                               Asker& asker) {
  CarryOverResult result;
  const std::vector<int> targets = CarryOverTargets(state, i, which, oldValue);
  if (targets.empty()) return result;
  const float newValue = carried(state.data.components[i], which);
  if (asker.ask(CarryOverQuestion(state, which, oldValue, newValue)) != Answer::Yes) return result;
  // g and U are simply written. Ug, Uf and Psig also recompute each target.
  const bool recompute = which != CarriedValue::g && which != CarriedValue::U;
  for (int j : targets) {
    state.data.components[j].*carriedMember(which) = newValue;
    if (recompute) {
      // The other component's messages are not the editor's: they are not shown.
      MessageLines unseen;
      std::optional<std::string> failure = ComputeComponent(state, j, unseen);
      // Only the first failure text is kept. Later targets still receive the value and are listed
      // in changed.
      if (failure && !result.failure) result.failure = std::move(failure);
    }
    result.changed.push_back(j);
  }
  return result;
}

// ---- Display helpers

std::string UFieldText(const Component& c, char decimalSeparator) {
  if (c.Wahl == 0 || c.Wahl == 1 || c.Wahl == 5) {
    // For example, U 1.2 is shown 5 wide with 2 decimals, and U 0.25 is shown 6 wide with 3
    // decimals.
    return c.U >= 0.3 ? FormatField(c.U, 5, 2) : FormatField(c.U, 6, 3);
  }
  // Every other type, including unknown ones, is rounded to 4 decimals and written with the given
  // separator.
  return NumberText(static_cast<float>(RoundTo(c.U, 4)), decimalSeparator);
}

double Section2Fraction(const Component& c) {
  // The rounding removes float noise. Fa1 0.7, stored as 0.699999988, gives 0.3.
  return RoundTo(1 - static_cast<double>(c.Fa1), 4);
}

std::string RoRuText(const Component& c) {
  if (c.Ro == 0) return "";
  return " Ro[m2K/W]" + FormatField(c.Ro, 7, 3) + "    Ru[m2K/W]" + FormatField(c.Ru, 7, 3);
}

}  // namespace orva
