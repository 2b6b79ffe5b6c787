// libFuzzer target: any value a project file could hold, edited into an example project, leaves
// the full recompute without a crash, with "Fehler ..." as its only failure and no inf or NaN.
//
// Random bytes rarely get through the project reader, so the recompute behind it sees little of
// them. Here the input is a list of edits to a project that opens: each edit names a record, an
// index, a field and a value from the set the reader lets through (any finite single, any int16,
// the counts within their capacity).
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "building/standarduse.h"
#include "building/volumes.h"
#include "fuzzfiles.h"
#include "model/messagelines.h"
#include "shell/summary.h"

using namespace orva;

namespace {

// The rest of the input, read from the front; once used up, every read gives 0.
class Edits {
 public:
  // Keeps only a pointer into the fuzzer's buffer, so the input must outlive the reader; pos_
  // starts at the first edit byte.
  Edits(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // The edit loop stops on this; each edit reads at least its selector byte, so the loop always
  // ends.
  bool more() const { return pos_ < size_; }
  // Past the end, the position no longer moves and every further read gives 0, so a short input
  // still finishes its last edit.
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint16_t word() {
    // The low byte is read in its own statement because the two operands of | are unsequenced;
    // bytes 0x34 then 0x12 give 0x1234.
    const std::uint16_t low = byte();
    return static_cast<std::uint16_t>(low | byte() << 8);
  }
  // Inclusive range, with last >= first as a precondition: index(0, 3) with word 10 gives 0 + 10 %
  // 4 = 2.
  int index(int first, int last) { return first + word() % (last - first + 1); }

  // Mostly the values where arithmetic breaks, otherwise any bit pattern that is a finite float.
  float real() {
    // Selector 0 to 29 picks one of these 30 values directly.
    static constexpr float special[] = {
        0.0f,    -0.0f,    1.0f,   -1.0f,   0.5f,     2.0f,      0.8f,    20.0f, 100.0f, 1000.0f,
        1e-6f,   -1e-6f,   1e-38f, -1e-38f, 1.4e-45f, -1.4e-45f, 1e6f,    -1e6f, 3e38f,  -3e38f,
        FLT_MAX, -FLT_MAX, 1e19f,  -1e19f,  1e-19f,   0.01f,     -273.0f, 91.0f, 1.21f,  3.6f};
    constexpr int specials = sizeof special / sizeof special[0];
    const std::uint8_t sel = byte();
    if (sel < specials) return special[sel];
    // Selector 30 to 127 gives small half steps from -25 to 23.5, e.g. selector 100 gives (100 -
    // 80) * 0.5 = 10.
    if (sel < 128) return static_cast<float>(sel - 80) * 0.5f;
    // Two words, low half first in separate statements, make the 32 bits that are reinterpreted as
    // a float.
    const std::uint32_t low = word();
    const std::uint32_t bits = low | std::uint32_t{word()} << 16;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinity and NaN patterns become FLT_MAX with their sign bit, so every value stays finite as
    // the reader requires.
    return std::isfinite(value) ? value : std::copysign(FLT_MAX, value);
  }

  std::int16_t int16() {
    const std::uint8_t sel = byte();
    // Selector below 128 gives -32 to 95; otherwise a full 16-bit word is taken as the signed
    // value.
    if (sel < 128) return static_cast<std::int16_t>(sel - 32);
    return static_cast<std::int16_t>(word());
  }

  // Gives 0 to max inclusive, but one byte cannot reach beyond 255.
  std::int16_t count(int max) { return static_cast<std::int16_t>(byte() % (max + 1)); }
  int month() { return byte() % monthSlots; }
  int orientation() { return byte() % orientationSlots; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The fields of one kind of record: plain singles, plain int16 and those that need more.
template <typename T>
struct Fields {
  // Member pointers let one edit routine write any listed field of any record of type T.
  std::vector<float T::*> reals;
  std::vector<std::int16_t T::*> ints;
  // Edits that need an array index or a count limit, each reading its own further bytes.
  std::vector<void (*)(T&, Edits&)> others;

  void edit(T& record, Edits& in) const {
    // One byte picks a field over the three lists in order, e.g. volumeFields has 4 + 1 + 0 = 5,
    // so byte 7 gives 2, which is H, and byte 4 gives Nu; every Fields defined below has at least
    // one entry, so the modulus is never zero.
    std::size_t f = in.byte() % (reals.size() + ints.size() + others.size());
    if (f < reals.size()) {
      record.*reals[f] = in.real();
      return;
    }
    f -= reals.size();
    if (f < ints.size()) {
      record.*ints[f] = in.int16();
      return;
    }
    others[f - ints.size()](record, in);
  }
};

// Layers 1 to layerMax; index 0 of D and R is edited by its own entries.
int layer(Edits& in) {
  return 1 + in.byte() % layerMax;
}

const Fields<Component> componentFields{
    {&Component::Fa1,   &Component::Fabs,  &Component::Re,    &Component::Lbo,   &Component::Bbo,
     &Component::Peri,  &Component::Wall,  &Component::Deq,   &Component::Deqb,  &Component::Zue,
     &Component::Drand, &Component::Dn,    &Component::Rn,    &Component::Fs1,   &Component::Fs2,
     &Component::Fs3,   &Component::Famp,  &Component::Bmau,  &Component::Hmau,  &Component::Uglas,
     &Component::Bglas, &Component::Hglas, &Component::Urah,  &Component::Farah, &Component::Psivrb,
     &Component::Lvrb,  &Component::U,     &Component::g,     &Component::B,     &Component::Asum,
     &Component::QT,    &Component::Uo,    &Component::QTnet, &Component::bEff,  &Component::Dth,
     &Component::Lsum,  &Component::Ro,    &Component::Ru},
    {&Component::Valid, &Component::Wahl, &Component::GroundType, &Component::WinResized,
     &Component::Betam, &Component::Anzglas, &Component::IsDoor, &Component::LimitCode},
    {[](Component& c, Edits& in) { c.LayerCount = in.count(layerMax); },
     [](Component& c, Edits& in) { c.R[0][0] = in.real(); },
     [](Component& c, Edits& in) { c.R[10][0] = in.real(); },
     [](Component& c, Edits& in) { c.Rtb[in.byte() % 2] = in.real(); },
     [](Component& c, Edits& in) { c.Umax[0] = in.real(); },
     [](Component& c, Edits& in) { c.D[0] = in.real(); },
     [](Component& c, Edits& in) { c.D[layer(in)] = in.real(); },
     [](Component& c, Edits& in) {
       // The layer is read before the column byte, in separate statements, so the order of input
       // bytes is fixed.
       const int j = layer(in);
       c.R[j][in.byte() % 2] = in.real();
     },
     [](Component& c, Edits& in) {
       const int j = layer(in);
       c.Co[j][in.byte() % 2] = in.int16();
     }}};

// QTm takes a month slot, the only envelope array edited.
const Fields<EnvelopeRow> envelopeFields{
    {&EnvelopeRow::Lt, &EnvelopeRow::Bh, &EnvelopeRow::Anz, &EnvelopeRow::Aab, &EnvelopeRow::A,
     &EnvelopeRow::Tn, &EnvelopeRow::H},
    {&EnvelopeRow::Ori, &EnvelopeRow::Art, &EnvelopeRow::Nu, &EnvelopeRow::WinResized},
    {[](EnvelopeRow& r, Edits& in) { r.QTm[in.month()] = in.real(); }}};

const Fields<VolumeRow> volumeFields{
    {&VolumeRow::L, &VolumeRow::B, &VolumeRow::H, &VolumeRow::Anz}, {&VolumeRow::Nu}, {}};

const Fields<ZoneStandard> standardUseFields{
    {&ZoneStandard::Ti, &ZoneStandard::Ap, &ZoneStandard::Qp, &ZoneStandard::tp, &ZoneStandard::fel,
     &ZoneStandard::q, &ZoneStandard::qinf, &ZoneStandard::etav, &ZoneStandard::fv,
     &ZoneStandard::qth, &ZoneStandard::dTi, &ZoneStandard::CAE, &ZoneStandard::fli,
     &ZoneStandard::a0, &ZoneStandard::tau0, &ZoneStandard::gamma0, &ZoneStandard::m},
    {&ZoneStandard::Gek, &ZoneStandard::Fs4Var},
    {[](ZoneStandard& s, Edits& in) { s.Eel[in.month()] = in.real(); },
     [](ZoneStandard& s, Edits& in) {
       // Month first, then orientation; inside one expression the two reads could happen in either
       // order.
       const int month = in.month();
       s.Fs4[month][in.orientation()] = in.real();
     }}};

const Fields<ThermalZone> zoneFields{
    {&ThermalZone::Fv, &ThermalZone::Vbrutto, &ThermalZone::V, &ThermalZone::AE,
     &ThermalZone::AEkorr, &ThermalZone::Vpu},
    {},
    {[](ThermalZone& t, Edits& in) {
      // One byte picks which of these 13 per-orientation arrays is edited, a further byte picks
      // the orientation.
      PerOrientation* stored[] = {&t.AreaOri, &t.Aw,       &t.Fs1m,    &t.Fs2m,    &t.Fs3m,
                                  &t.Fsm,     &t.AreaOpak, &t.AreaUnh, &t.AreaErd, &t.AreaHeat,
                                  &t.AreaWin, &t.AreaTot,  &t.WinShare};
      PerOrientation& values = *stored[in.byte() % (sizeof stored / sizeof stored[0])];
      values[in.orientation()] = in.real();
    }}};

// The results a project file keeps with each zone; the balance starts from some of them.
const Fields<ZoneBalance> balanceFields{
    {&ZoneBalance::QvStd, &ZoneBalance::etagStd, &ZoneBalance::QhStd, &ZoneBalance::Qhli,
     &ZoneBalance::Qhkorr, &ZoneBalance::Ath, &ZoneBalance::Qw, &ZoneBalance::PT, &ZoneBalance::PV,
     &ZoneBalance::Ph, &ZoneBalance::Pw, &ZoneBalance::H, &ZoneBalance::Phspez, &ZoneBalance::Phli},
    {&ZoneBalance::HeatingMonths, &ZoneBalance::TvlFl, &ZoneBalance::TvlHk},
    {[](ZoneBalance& b, Edits& in) { b.bOri[in.orientation()] = in.real(); },
     [](ZoneBalance& b, Edits& in) {
       // Fourteen monthly results; the modulus below follows the array's size, so adding an entry
       // needs no other change.
       Monthly* stored[] = {&b.gamma, &b.tau,   &b.etag,   &b.QT, &b.QvPu, &b.Qv,  &b.Qiel,
                            &b.Qip,   &b.Qsres, &b.QsOpak, &b.Qs, &b.Qg,   &b.Qug, &b.Qh};
       Monthly& values = *stored[in.byte() % (sizeof stored / sizeof stored[0])];
       values[in.month()] = in.real();
     }}};

const Fields<BufferZone> bufferFields{
    {&BufferZone::Fvpu, &BufferZone::V, &BufferZone::nue, &BufferZone::niu, &BufferZone::HTiu,
     &BufferZone::Hviu, &BufferZone::HTue, &BufferZone::Hvue, &BufferZone::b, &BufferZone::gPu},
    {&BufferZone::Nupu},
    {[](BufferZone& u, Edits& in) {
      // The literal 4 must match the number of entries here.
      Monthly* stored[] = {&u.QvPu, &u.Qsres, &u.Tu, &u.Qpus};
      Monthly& values = *stored[in.byte() % 4];
      values[in.month()] = in.real();
    }}};

const Fields<ClimateData> climateFields{
    {},
    {&ClimateData::H, &ClimateData::Temin},
    {[](ClimateData& m, Edits& in) { m.Te[in.month()] = in.real(); },
     [](ClimateData& m, Edits& in) {
       // The file stores the radiation of these five orientations; the others follow from them.
       static constexpr int stored[] = {9, 4, 2, 6, 8};
       // Month read before the orientation choice for the same fixed byte order.
       const int month = in.month();
       m.G[month][stored[in.byte() % 5]] = in.real();
     }}};

const Fields<Project> projectFields{
    {&Project::RhoC, &Project::fcor, &Project::QTwb, &Project::Lpsi},
    {&Project::ArtVorhaben, &Project::nVentilation, &Project::VolumValid, &Project::TransValid,
     &Project::Flag3, &Project::Valid, &Project::Deviations, &Project::MainOri, &Project::Rot22,
     &Project::nAreaComp, &Project::nPsiComp, &Project::nChiComp},
    {[](Project& p, Edits& in) { p.ZoneCount = in.count(zoneMax); },
     [](Project& p, Edits& in) { p.BufferCount = in.count(bufferMax); },
     [](Project& p, Edits& in) { p.nVolumeRows = in.count(volumeRowMax); },
     [](Project& p, Edits& in) {
       // LastRow takes a word-based index up to envelopeRowMax rather than a one-byte count.
       p.LastRow = static_cast<std::int16_t>(in.index(0, envelopeRowMax));
     },
     [](Project& p, Edits& in) { p.nHorizons = in.count(horizonMax); },
     [](Project& p, Edits& in) { p.QTori[in.orientation()] = in.real(); },
     [](Project& p, Edits& in) { p.QTnetOri[in.orientation()] = in.real(); }}};

const Fields<UsageStandard> usageStandardFields{
    {},
    {},
    {[](UsageStandard& s, Edits& in) { s.Const[in.byte() % constantCount] = in.real(); },
     [](UsageStandard& s, Edits& in) {
       // The category index starts at 1, so slot 0 of CategoryValue is never written here.
       const int v = in.byte() % categoryValues;
       s.CategoryValue[v][1 + in.byte() % categoryMax] = in.real();
     },
     [](UsageStandard& s, Edits& in) {
       const int which = in.byte() % 2;
       // Limit values include code 0, unlike the names the standard reader fills.
       s.LimitValue[which][in.byte() % (limitCodeMax + 1)] = in.real();
     },
     [](UsageStandard& s, Edits& in) { s.nLimitCodes = in.count(limitCodeMax); }}};

const Fields<HorizonProfile> horizonFields{
    {&HorizonProfile::AlphaMean, &HorizonProfile::Fs},
    {&HorizonProfile::Ori},
    {[](HorizonProfile& h, Edits& in) {
      // One byte picks the profile array, then a word picks the azimuth point.
      std::array<float, azimuthPoints>* stored[] = {&h.DistHor, &h.Hhor, &h.Alpha};
      std::array<float, azimuthPoints>& values = *stored[in.byte() % 3];
      values[in.index(0, azimuthPoints - 1)] = in.real();
    }}};

void edit(ProjectData& d, Edits& in) {
  // Eleven record kinds plus materials; e.g. selector 2 followed by the word 5 edits volumeRows[5
  // % (volumeRowMax + 1)]; components, horizons and materials start at index 1, the other tables
  // at 0.
  switch (in.byte() % 12) {
    case 0:
      componentFields.edit(d.components[in.index(1, componentMax)], in);
      break;
    case 1:
      envelopeFields.edit(d.envelopeRows[in.index(0, envelopeRowMax)], in);
      break;
    case 2:
      volumeFields.edit(d.volumeRows[in.index(0, volumeRowMax)], in);
      break;
    case 3:
      standardUseFields.edit(d.zoneStandards[in.index(0, zoneMax)], in);
      break;
    case 4:
      zoneFields.edit(d.zones[in.index(0, zoneMax)], in);
      break;
    case 5:
      balanceFields.edit(d.balances[in.index(0, zoneMax)], in);
      break;
    case 6:
      bufferFields.edit(d.bufferZones[in.index(0, bufferMax)], in);
      break;
    case 7:
      climateFields.edit(d.climate, in);
      break;
    case 8:
      projectFields.edit(d.project, in);
      break;
    case 9:
      usageStandardFields.edit(d.standard, in);
      break;
    case 10:
      horizonFields.edit(d.horizons[in.index(1, horizonMax)], in);
      break;
    default: {
      Material& m = d.materials[in.index(1, materialMax)];
      // An even byte writes Lambda, an odd one Rho.
      if (in.byte() % 2 == 0) {
        m.Lambda = in.real();
      } else {
        m.Rho = in.int16();
      }
    }
  }
}

// The repository's root, two folders above this file; its data folder is the program folder.
const std::filesystem::path& repoRoot() {
  // Built once from the path this file was compiled from: its folder, then that folder's parent.
  static const std::filesystem::path root =
      std::filesystem::path(__FILE__).parent_path().parent_path();
  return root;
}

// Opens an example as the program does, with the data folder as program folder and every question
// answered Yes; an example that does not open is reported as a broken property.
std::unique_ptr<ProgramState> example(const char* name) {
  auto state = std::make_unique<ProgramState>();
  state->ProgramTag = programTag;
  state->MonthDays = monthDaysOfYear;
  state->programFolder = (repoRoot() / "data").string();
  fuzz::FixedAsker asker(Answer::Yes);
  const std::string path = (repoRoot() / "examples" / name).string();
  const FileOutcome outcome = ReadProjectHead(*state, path, asker);
  fuzz::require(outcome.ok, "an example project opens", path + " " + outcome.message);
  return state;
}

const ProgramState& exampleOf(std::uint8_t choice) {
  // Both examples are read once, on the first call, and kept for all later runs.
  static const std::unique_ptr<ProgramState> examples[] = {example("Einfamilienhaus.do"),
                                                           example("Mehrfamilienhaus_Puffer.do")};
  // An even choice takes the single-family house, an odd one the one with buffer zones.
  return *examples[choice % 2];
}

// No failure passes; a failure passes only if its text starts with "Fehler ".
void requireFehler(const std::optional<std::string>& failure, const char* property) {
  fuzz::require(!failure || failure->rfind("Fehler ", 0) == 0, property, failure.value_or(""));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // With no byte there is no example choice to make.
  if (size == 0) return 0;
  // The edits go to a copy, so the cached example stays unchanged for the next input.
  auto state = std::make_unique<ProgramState>(exampleOf(data[0]));
  Edits in(data + 1, size - 1);
  while (in.more()) edit(state->data, in);

  // As orva-cli compute: the summary refresh of opening, then volumes, qth and the balance, each
  // run whatever the one before ended with, so that every step sees the edited values.
  RefreshSummary(*state);
  MessageLines lines;
  // The message lines are only a sink for volume messages; no check reads them.
  requireFehler(NcalcVolumes(*state, lines), "volumes fail with Fehler");
  requireFehler(NcalcQth(*state), "qth fails with Fehler");
  const BalanceOutcome outcome = NcalcBalance(*state);
  requireFehler(outcome.failure, "the balance fails with Fehler");
  // A balance that ends with a failure must not mark the project valid.
  fuzz::require(!outcome.failure || state->data.project.Valid != flagTrue,
                "a failed balance is not valid");
  // Counts are checked after the recompute too, since it works on counts the edits set.
  fuzz::requireCountsInCapacity(state->data);
  fuzz::requireFinite(state->data, "the recompute stores no inf or NaN");
  return 0;
}
