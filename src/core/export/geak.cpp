// The GEAK / CECB export: the template's header, usage blocks and element blocks.
#include "export/geak.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "envelope/shading.h"
#include "envelope/transmission.h"
#include "export/xmltext.h"
#include "model/arith.h"
#include "text/evalinput.h"
#include "text/number.h"

namespace orva {

namespace {

// Wraps a value in an n1-prefixed element without escaping it, which is why text fields pass
// through XmlText first: tagged("Area", "120") gives "<n1:Area>120</n1:Area>".
std::string tagged(const std::string& name, const std::string& value) {
  return "<n1:" + name + ">" + value + "</n1:" + name + ">";
}

std::string field(float value) {
  return FormatField(value, 10, 7);
}

// Indices 1..8 run clockwise from NorthEast to North, and 9 and 10 both map to Horizontal;
// anything else, 0 included, gives "".
std::string orientationName(int o) {
  static const char* const names[] = {"",      "NorthEast",  "East",      "SouthEast",
                                      "South", "SouthWest",  "West",      "NorthWest",
                                      "North", "Horizontal", "Horizontal"};
  return o >= 1 && o <= 10 ? names[o] : "";
}

// The order of the kinds is the order of the blocks array and the order in which run removes and
// repeats blocks.
enum Kind {
  WallExterior,
  FloorExterior,
  Roof,
  WallOther,
  FloorOther,
  Ceiling,
  Door,
  DoorTowardsAttachedRoom,
  Window,
  WindowTowardsAttachedRoom,
  TowardsHeated,
  ThermalBridgeLinear,
  ThermalBridgeDotLike,
  kindCount
};

// tag finds the block's first line in the template; length is how many lines removeBlock deletes
// and openCopy duplicates.
struct Block {
  const char* tag;
  int length;  // lines
};

// Indexed by Kind, so the entries must stay in enum order; each length has to match the template's
// block, or removals and copies reach into the neighbouring block.
constexpr std::array<Block, kindCount> blocks{{
    {"<n1:WallExterior>", 18},
    {"<n1:FloorExterior>", 16},
    {"<n1:Roof>", 18},
    {"<n1:WallOther>", 19},
    {"<n1:FloorOther>", 19},
    {"<n1:Ceiling>", 18},
    {"<n1:Door>", 21},
    {"<n1:DoorTowardsAttachedRoom>", 21},
    {"<n1:Window>", 21},
    {"<n1:WindowTowardsAttachedRoom>", 21},
    {"<n1:TowardsHeated>", 21},
    {"<n1:ThermalBridgeLinear>", 16},
    {"<n1:ThermalBridgeDotLike>", 15},
}};

// The lines an element sets in its copy of the block, by offset from the block's first line.
using Element = std::vector<std::pair<int, std::string>>;

using PerComponent = std::array<float, componentMax + 1>;

// Fills the loaded template in place: fixed header lines, usage blocks, then one repeated block
// per element. The per-component area sums are filled once by sumAreas and read by walls and
// areas, so run must call sumAreas before them.
class GeakFiller {
 public:
  // last_ clamps LastRow into 0..envelopeRowMax, so every row loop stays inside envelopeRows even
  // for a negative or oversized LastRow.
  GeakFiller(const ProgramState& state, LineStore& store, Asker& asker)
      : state_(state),
        d_(state.data),
        store_(store),
        asker_(asker),
        last_(std::clamp<int>(d_.project.LastRow, 0, envelopeRowMax)) {}

  bool run() {
    header();
    usageBlocks();
    sumAreas();
    // All elements first (with their messages in the order of the blocks), then the blocks
    // without element go, and only then the others grow: the store never holds more lines
    // than the finished file.
    std::array<std::vector<Element>, kindCount> elements;
    elements[WallExterior] = walls(wallExterior_, false);
    elements[FloorExterior] = areas(FloorExterior, floorExterior_);
    elements[Roof] = areas(Roof, roof_);
    elements[WallOther] = walls(wallOther_, true);
    elements[FloorOther] = areas(FloorOther, floorOther_);
    elements[Ceiling] = areas(Ceiling, ceiling_);
    for (Kind kind : {Door, DoorTowardsAttachedRoom, Window, WindowTowardsAttachedRoom}) {
      elements[kind] = openings(kind);
    }
    // Its messages follow those of the openings, in block order.
    reportTowardsHeated();
    elements[ThermalBridgeLinear] = bridges(3);
    elements[ThermalBridgeDotLike] = bridges(4);
    for (int kind = 0; kind < kindCount; ++kind) {
      if (elements[kind].empty()) removeBlock(blocks[kind]);
    }
    for (int kind = 0; kind < kindCount; ++kind) {
      if (!elements[kind].empty() && !repeatBlock(blocks[kind], elements[kind])) return false;
    }
    return true;
  }

 private:
  const EnvelopeRow& row(int i) const { return d_.envelopeRows[i]; }
  const Component& component(int art) const { return RowComponent(d_, art); }
  static bool hasComponent(const EnvelopeRow& r) { return r.Art >= 1 && r.Art <= componentMax; }
  // Rows whose Nu is 91 or more are left out of every sum and opening.
  static bool inThermalZone(const EnvelopeRow& r) { return r.Nu < 91; }

  // Writes fixed template lines by number; set ignores numbers outside the store. The e-mail line
  // keeps the template's text when Obj[11] is empty, and any Gek other than 1 yields SingleHome.
  void header() {
    const Project& p = d_.project;
    store_.set(5, "<n1:General ProjectName=\"" + XmlText(p.ShortName) + "\">");
    store_.set(8, tagged("Name1", XmlText(p.Obj[6])));
    store_.set(9, tagged("Name2", XmlText(p.Obj[7])));
    store_.set(10, tagged("Address", XmlText(p.Obj[8])));
    if (!p.Obj[11].empty()) store_.set(15, tagged("EMail", XmlText(p.Obj[11])));
    store_.set(16, tagged("Phone1", XmlText(p.Obj[9])));
    store_.set(25, tagged("BuildingName", XmlText(p.Obj[0])));
    store_.set(31, tagged("BuildingCategory",
                          d_.zoneStandards[1].Gek == 1 ? "ApartmentHouse" : "SingleHome"));
    store_.set(42, tagged("EnergyReferenceArea", WholeText(d_.zones[0].AE)));
    store_.set(47, tagged("ConstructionType",
                          ConstructionType(d_.zoneStandards[1].CAE, d_.project.UnitFactor)));
  }

  void usageBlocks() {
    const std::string area = tagged("Area", WholeText(d_.zones[1].AE));
    constexpr const char* apartment = "<n1:ApartmentHouseBuildingUsage>";
    constexpr const char* singleHome = "<n1:SingleHomeBuildingUsage>";
    if (d_.zoneStandards[1].Gek == 2) {
      // The single home block follows the apartment block, which gives way to it.
      for (int k = store_.find(singleHome); k != 0; k = store_.find(singleHome, k + 1)) {
        if (k <= 21) continue;
        store_.remove(k - 21, 21);
        k -= 21;
        store_.set(k + 1, area);
      }
    } else {
      for (int k = store_.find(apartment); k != 0; k = store_.find(apartment, k + 1)) {
        store_.set(k + 1, area);
      }
      // Each removal pulls the following line up to k, so the search restarts at k rather than k +
      // 1.
      for (int k = store_.find(singleHome); k != 0; k = store_.find(singleHome, k)) {
        store_.remove(k, 22);
      }
    }
    constexpr const char* hotel = "<n1:HotelBuildingUsage>";
    // Hotel blocks are removed for either category, with the same restart at k.
    for (int k = store_.find(hotel); k != 0; k = store_.find(hotel, k)) store_.remove(k, 22);
  }

  static void add(float& sum, double area) { sum = Single(sum + area); }

  void sumAreas() {
    for (int i = 0; i <= last_; ++i) {
      const EnvelopeRow& r = row(i);
      if (!hasComponent(r) || !inThermalZone(r) || !(r.A > 0)) continue;
      const Component& c = component(r.Art);
      // Windows (g not 0) and doors go to the openings instead, so only opaque components are
      // summed.
      if (c.g != 0 || c.IsDoor != 0) continue;
      // The gross size, not the net A: Bh 2.5, Lt 4 and Anz 2 add 20 whatever the row deducts.
      const double gross = static_cast<double>(r.Bh) * r.Lt * r.Anz;
      const int o = r.Ori;
      if (o >= 1 && o <= 8) {
        // A component with B 1 and bEff below 1 counts in both sums; orientations 0 and above 10
        // add nowhere.
        if (c.B == 1) add(wallExterior_[o][r.Art], gross);
        if (c.bEff < 1) add(wallOther_[o][r.Art], gross);
      } else if (o == 9) {
        if (c.B == 1) add(roof_[r.Art], gross);
        if (c.bEff < 1) add(ceiling_[r.Art], gross);
      } else if (o == 10) {
        // A floor that deducts an area right after a floor row counts with its net area.
        const bool net = i > 0 && r.Aab > 0 && row(i - 1).Ori == o;
        const double area = net ? r.A : gross;
        if (c.B == 1) add(floorExterior_[r.Art], area);
        if (c.bEff < 1) add(floorOther_[r.Art], area);
      }
    }
  }

  // Offsets count from the block's first line; walls, areas and their extras push further offsets
  // onto the same element.
  Element areaElement(int m, const std::string& code, float area) const {
    const Component& c = component(m);
    return {{1, tagged("ExpertCode", code)},
            {2, tagged("ExpertDescription", XmlText(c.Bauteilbez))},
            {3, tagged("Quantity", "1")},
            {11, tagged("Area", NumberText(area))},
            {12, tagged("UValue", field(c.U))}};
  }

  // The lines of an element towards an unheated or heated space: b, its kind and the
  // neighbour's temperature at their offsets.
  void towardsOther(Element& e, const Component& c, int bOffset, int typeOffset,
                    const char* unheatedType) const {
    // A nonzero bEff marks a neighbour that is not heated and writes b with temperature 0; bEff 0
    // means a heated neighbour at 18 with an empty BFactor.
    if (c.bEff != 0) {
      e.push_back({bOffset, tagged("BFactor", NumberText(c.bEff))});
      e.push_back({typeOffset, tagged("Type", unheatedType)});
      e.push_back({typeOffset + 1, tagged("TemperatureNextRoom", "0")});
    } else {
      e.push_back({bOffset, tagged("BFactor", "")});
      e.push_back({typeOffset, tagged("Type", "TowardsHeated")});
      e.push_back({typeOffset + 1, tagged("TemperatureNextRoom", "18")});
    }
  }

  // One element per orientation 1..8 and component with a positive sum, orientation first; the
  // code joins component and orientation, so component 12 facing 5 (South) is "12-5", the form
  // openings use for their parent.
  std::vector<Element> walls(const std::array<PerComponent, 9>& sums, bool other) const {
    std::vector<Element> out;
    for (int o = 1; o <= 8; ++o) {
      for (int m = 1; m <= componentMax; ++m) {
        if (!(sums[o][m] > 0)) continue;
        Element e = areaElement(m, std::to_string(m) + "-" + std::to_string(o), sums[o][m]);
        e.push_back({14, tagged("Orientation", orientationName(o))});
        if (other) towardsOther(e, component(m), 13, 15, "TowardsUnheatedWithIsolation");
        out.push_back(std::move(e));
      }
    }
    return out;
  }

  // Codes are the bare component number; only Roof, FloorOther and Ceiling get extra lines,
  // Ceiling with its type one line higher than FloorOther.
  std::vector<Element> areas(Kind kind, const PerComponent& sums) const {
    std::vector<Element> out;
    for (int m = 1; m <= componentMax; ++m) {
      if (!(sums[m] > 0)) continue;
      Element e = areaElement(m, std::to_string(m), sums[m]);
      const Component& c = component(m);
      if (kind == Roof) e.push_back({14, tagged("Orientation", "Horizontal")});
      if (kind == FloorOther) towardsOther(e, c, 13, 15, "TowardsUnheatedWithIsolation");
      if (kind == Ceiling) towardsOther(e, c, 13, 14, "CeilingUnheated");
      out.push_back(std::move(e));
    }
    return out;
  }

  BiText unassigned(bool door, int i) const {
    const std::string n = std::to_string(i);
    return door ? BiText{"Tür Zeile N=" + n + " kann nicht zugeordnet werden",
                         "Porte ligne N=" + n + " ne peut pas être attribuée"}
                : BiText{"Fenster Zeile N=" + n + " kann nicht zugeordnet werden",
                         "Fenêtre ligne N=" + n + " ne peut pas être attribuée"};
  }

  // The component of the wall an opening in row i sits in: the first of the next ten rows
  // that deducts an area, when it faces the same way; 0 (after the message) otherwise.
  int parentOf(int i, int o, bool door) const {
    // The search ends at the first row with a deduction even when it faces another way, and never
    // passes last_: an opening at row 4 facing 5 gets row 6's component when row 5 deducts nothing
    // and row 6 deducts and faces 5.
    for (int j = i + 1; j <= std::min(i + 10, last_); ++j) {
      if (row(j).Aab > 0) {
        if (row(j).Ori == o) return row(j).Art;
        break;
      }
    }
    // The message comes first; 0 then stands as the parent code.
    Tell(state_, asker_, unassigned(door, i));
    return 0;
  }

  bool isOpening(const EnvelopeRow& r, int o, bool door) const {
    if (!hasComponent(r) || !inThermalZone(r) || r.Ori != o || !(r.A > 0)) return false;
    const Component& c = component(r.Art);
    // Doors are recognised by IsDoor and windows by a positive g; rows outside the thermal zone,
    // facing another way or without a positive A count as neither.
    return door ? c.IsDoor != 0 : c.g > 0;
  }

  bool belongsTo(Kind kind, const EnvelopeRow& r) const {
    const Component& c = component(r.Art);
    switch (kind) {
      case Door:
      case Window:
        return c.B == 1;
      case DoorTowardsAttachedRoom:
        return c.B < 1;
      case WindowTowardsAttachedRoom:
        return (c.B > 0 && c.B < 1) || r.Tn > 90;
      default:
        return false;
    }
  }

  std::vector<Element> openings(Kind kind) const {
    const bool door = kind == Door || kind == DoorTowardsAttachedRoom;
    const bool attached = kind == DoorTowardsAttachedRoom || kind == WindowTowardsAttachedRoom;
    std::vector<Element> out;
    // Elements follow orientation 1..9, then row order, so the messages about unassigned openings
    // arrive in that order too.
    for (int o = 1; o <= 9; ++o) {
      for (int i = 0; i <= last_; ++i) {
        const EnvelopeRow& r = row(i);
        if (!isOpening(r, o, door) || !belongsTo(kind, r)) continue;
        const Component& c = component(r.Art);
        const std::string m = std::to_string(r.Art);
        const std::string parent = std::to_string(parentOf(i, o, door));
        const std::string orientation = std::to_string(o);
        // The count of earlier elements of this kind is appended to the component number without a
        // separator: component 7 as the third element gives "72".
        Element e{{1, tagged("ExpertCode", m + std::to_string(out.size()))},
                  {2, tagged("ExpertDescription", XmlText(c.Bauteilbez))},
                  {3, tagged("Quantity", "1")},
                  {11, tagged("Area", NumberText(r.A))},
                  {12, tagged("UValue", field(c.U))}};
        if (door) {
          e.push_back({13, tagged("GValue", "0")});
          e.push_back({14, tagged("FF", "0")});
          e.push_back({15, tagged("FS", "0")});
        } else {
          e.push_back({13, tagged("GValue", field(c.g))});
          e.push_back({14, tagged("FF", field(c.Fa1))});
          // The shading factor is FS1c × FS2c for this orientation and Rot22, times Fs3, worked in
          // double and written as a single.
          const double fs = static_cast<double>(FS1c(c.Fs1, o, d_.project.Rot22)) *
                            FS2c(c.Fs2, o, d_.project.Rot22) * c.Fs3;
          // An attached-room window inside the thermal zone (Tn below 91) gets FS 0.
          const bool dark = attached && r.Tn < 91;
          e.push_back({15, tagged("FS", dark ? "0" : field(static_cast<float>(fs)))});
        }
        if (!attached) {
          e.push_back({16, tagged("BFactor", "1")});
        } else if (door && !(c.bEff > 0)) {
          Tell(state_, asker_, unassigned(true, i));
        } else {
          e.push_back({16, tagged("BFactor", NumberText(c.bEff))});
        }
        e.push_back({17, tagged("Orientation", orientationName(o))});
        // Roof openings to the outside name the roof's bare code from areas(); the others append
        // the orientation, as in "12-5", the form walls() gives its codes.
        e.push_back({18, tagged("ExpertCodeParent",
                                o == 9 && !attached ? parent : parent + "-" + orientation)});
        out.push_back(std::move(e));
      }
    }
    return out;
  }

  // Windows of a thermal zone with b = 0 look into a heated space, which the certificate has no
  // element for; without a buffer zone they can only be an error of the envelope.
  void reportTowardsHeated() const {
    if (d_.project.BufferCount != 0) return;
    for (int o = 1; o <= 9; ++o) {
      for (int i = 1; i <= last_; ++i) {
        if (isOpening(row(i), o, false) && component(row(i).Art).B == 0) {
          Tell(state_, asker_, unassigned(false, i));
        }
      }
    }
  }

  // Only the first two characters of the limit name count: "L2..." gives "CeilingOrWall", while an
  // empty or unknown code gives "Shade".
  static const char* bridgeType(const std::string& limitName) {
    const std::string code = limitName.substr(0, 2);
    if (code == "L1") return "Balcony";
    if (code == "L2") return "CeilingOrWall";
    if (code == "L3") return "BuildingBase";
    if (code == "L5") return "WindowStop";
    return "Shade";
  }

  // Wahl 3 writes linear bridges (psi, with Lsum as length), Wahl 4 point bridges (chi, with Lsum
  // as quantity); a component with U 0 is skipped, and each remaining one is one element.
  std::vector<Element> bridges(int wahl) const {
    std::vector<Element> out;
    for (int m = 1; m <= componentMax; ++m) {
      const Component& c = d_.components[m];
      if (c.Wahl != wahl || c.U == 0) continue;
      Element e{{1, tagged("ExpertCode", std::to_string(m))},
                {2, tagged("ExpertDescription", XmlText(c.Bauteilbez))},
                {11, tagged("BFactor", NumberText(c.bEff))}};
      if (wahl == 3) {
        // A LimitCode outside 0..limitCodeMax is not looked up and counts as an empty name, hence
        // "Shade".
        const bool coded = c.LimitCode >= 0 && c.LimitCode <= limitCodeMax;
        e.push_back({3, tagged("Quantity", "1")});
        e.push_back({12, tagged("PsiValue", field(c.U))});
        e.push_back({13, tagged("Length", NumberText(c.Lsum))});
        e.push_back(
            {14, tagged("Type", bridgeType(coded ? d_.standard.LimitName[c.LimitCode] : ""))});
      } else {
        e.push_back({3, tagged("Quantity", NumberText(c.Lsum))});
        e.push_back({12, tagged("ChiValue", field(c.U))});
      }
      out.push_back(std::move(e));
    }
    return out;
  }

  // A kind without element loses its block.
  void removeBlock(const Block& block) {
    if (const int p = store_.find(block.tag)) store_.remove(p, block.length);
  }

  // Each further element repeats the block.
  bool repeatBlock(const Block& block, const std::vector<Element>& elements) {
    // A template without the block drops the kind's elements and still succeeds.
    const int p = store_.find(block.tag);
    if (p == 0) return true;
    for (std::size_t l = 0; l < elements.size(); ++l) {
      // Element 0 fills the template block itself; each later copy is taken from the one before,
      // already filled, so lines an element leaves unset carry the previous element's text. A 0
      // from openCopy means no room, and run then returns false.
      const int g = l == 0 ? p : store_.openCopy(p, static_cast<int>(l), block.length);
      if (g == 0) return false;
      for (const auto& [offset, text] : elements[l]) store_.set(g + offset, text);
    }
    return true;
  }

  const ProgramState& state_;
  const ProjectData& d_;
  LineStore& store_;
  Asker& asker_;
  const int last_;
  std::array<PerComponent, 9> wallExterior_{}, wallOther_{};  // [orientation 1..8][component]
  PerComponent floorExterior_{}, floorOther_{}, roof_{}, ceiling_{};
};

bool hasAmpersand(const std::string& s) {
  return s.find('&') != std::string::npos;
}

}  // namespace

std::optional<BiText> GeakRefusal(const ProgramState& state) {
  const ProjectData& d = state.data;
  const Project& p = d.project;
  // The checks return in a fixed order, so only the first one that fails is shown.
  if (p.ZoneCount > 1) return geakMessages::oneZone;
  const int last = std::clamp<int>(p.LastRow, 0, envelopeRowMax);
  for (int i = 0; i <= last; ++i) {
    // The row range is clamped as in GeakFiller, so rows past it are not checked.
    if (d.envelopeRows[i].Ori > 10) return geakMessages::orientations;
  }
  // Any & in the short name, in Obj 0..9 or in a component name refuses the export.
  bool ampersand = hasAmpersand(p.ShortName);
  for (int k = 0; k <= 9; ++k) ampersand = ampersand || hasAmpersand(p.Obj[k]);
  for (int m = 1; m <= componentMax; ++m) {
    ampersand = ampersand || hasAmpersand(d.components[m].Bauteilbez);
  }
  if (ampersand) return geakMessages::ampersand;
  const std::int16_t gek = d.zoneStandards[1].Gek;
  // The header and usageBlocks rely on Gek being 1 or 2.
  if (gek != 1 && gek != 2) return geakMessages::category;
  return std::nullopt;
}

std::string ConstructionType(float cae, float unitFactor) {
  // The bounds as singles, like the value they are compared with: C/AE typed as 0.08 is stored
  // as a single just below the double 0.08 and must still count as light.
  const double f = unitFactor;
  const auto bound = [f](double value) { return static_cast<float>(value / f); };
  // Tested from heavy down, so a value on a shared bound takes the heavier class; with unitFactor
  // 1, 0.3 is Middle and anything outside 0.08..2 is VeryLight.
  if (bound(0.4) <= cae && cae <= bound(2)) return "Heavy";
  if (bound(0.2) <= cae && cae <= bound(0.4)) return "Middle";
  if (bound(0.08) <= cae && cae <= bound(0.2)) return "Light";
  return "VeryLight";
}

bool FillGeak(const ProgramState& state, LineStore& store, Asker& asker) {
  // Each call builds a fresh filler, so area sums never carry over from an earlier export.
  return GeakFiller(state, store, asker).run();
}

ExportResult ExportGeak(ProgramState& state, Asker& asker, const std::string& time,
                        const std::string& target) {
  const ExportResult refused{false, true, ""};
  if (const std::optional<BiText> refusal = GeakRefusal(state)) {
    // Unlike Tell, the refusal box has an empty title.
    asker.ask({"", *refusal, Buttons::Ok, Answer::Ok, false});
    return refused;
  }
  // An explicit target lets an unsaved project export; without one, the path comes from the
  // project file.
  if (target.empty() && state.app.FilePath.empty()) {
    Tell(state, asker, saveProjectFirst);
    return refused;
  }
  auto store = std::make_unique<LineStore>();
  try {
    if (!store->load(ReadTemplate(ProgramFile(state, geakTemplateName)))) {
      Tell(state, asker, exportTooLong);
      return refused;
    }
  } catch (const FileError& error) {
    // A template that cannot be read is reported with an empty path, and the result is marked
    // neither written nor refused.
    TellSaveError(state, asker, "", error.description);
    return {};
  }
  try {
    if (!FillGeak(state, *store, asker)) {
      Tell(state, asker, exportTooLong);
      return refused;
    }
  } catch (const ArithmeticError& error) {
    Tell(state, asker, {ArithmeticErrorMessage(error, 0), ArithmeticErrorMessage(error, 1)});
    return {};
  }
  const std::string path = target.empty() ? ExportPath(state, ".xml") : target;
  // A failed write still returns the path, marked neither written nor refused.
  if (const FileStatus error = WriteLines(store->document(), path)) {
    TellSaveError(state, asker, path, error->description);
    return {false, false, path};
  }
  ReportSaved(state, path, time);
  return {true, false, path};
}

}  // namespace orva
