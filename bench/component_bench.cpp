// The heat balance recomputes all 150 components before every run; that must stay cheap.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "components/compute.h"
#include "projectgen.h"

namespace {

using namespace orva;

// Every capacity filled with random values: many codes and values are out of range, so the
// error paths run as often as the computations.
void BM_ComputeGeneratedComponents(benchmark::State& st) {
  auto state = test::ProjectGenerator(7).largest();
  MessageLines lines;
  for (auto _ : st) {
    for (int i = 1; i <= componentMax; ++i) {
      benchmark::DoNotOptimize(ComputeComponent(*state, i, lines));
    }
  }
  st.SetItemsProcessed(st.iterations() * componentMax);
}
BENCHMARK(BM_ComputeGeneratedComponents);

// Conductivities are typical design values (EN ISO 10456 tables, SIA 279 catalogue ranges); the
// air layers follow the film rule of the layered computation.
void addMaterials(ProjectData& d) {
  d.materials[1] = {"Innenputz", 1400, 0.7f, ""};
  d.materials[2] = {"Stahlbeton", 2400, 2.3f, ""};
  d.materials[3] = {"Backstein", 1100, 0.44f, ""};
  d.materials[4] = {"Mineralwolle", 30, 0.036f, ""};
  d.materials[5] = {"EPS", 20, 0.038f, ""};
  d.materials[6] = {"Aussenputz", 1600, 0.87f, ""};
  d.materials[7] = {"Nadelholz", 500, 0.13f, ""};
  d.materials[8] = {"Gipskartonplatte", 900, 0.25f, ""};
  d.materials[9] = {"Luftschicht <-> belüftet", 1, 0, ""};
  d.materials[10] = {"Luftschicht -'- Dach", 1, 0, ""};
  d.materials[11] = {"XPS", 30, 0.034f, ""};
  d.materials[12] = {"Zementüberzug", 2000, 1.4f, ""};
  d.materials[13] = {"Erdreich (Lehm)", 1800, 2.0f, ""};
}

struct Row {
  std::int16_t code, code2;
  float d;  // m
};

void layers(Component& c, std::initializer_list<Row> rows) {
  int k = 1;
  for (const Row& r : rows) {
    c.Co[k] = {r.code, r.code2};
    c.D[k] = r.d;
    ++k;
  }
}

// 150 components as a large project has them: massive and timber walls, roofs, windows with
// computed and entered U, doors, floors on ground, linear and point thermal bridges.
std::unique_ptr<ProgramState> realisticProject() {
  auto state = std::make_unique<ProgramState>();
  ProjectData& d = state->data;
  addMaterials(d);
  d.standard.CategoryName[0] = "SIA 380/1:2016";
  d.standard.nLimitCodes = 4;
  d.standard.LimitName = {"", "U Wand, Dach gegen aussen", "U Fenster, Türen", "L Balkon",
                          "P Stütze"};
  d.standard.LimitValue[0][1] = 0.17f;
  d.standard.LimitValue[0][2] = 1.0f;
  d.standard.LimitValue[0][3] = 0.3f;
  d.standard.LimitValue[0][4] = 0.3f;
  d.standard.Const[8] = 0.05f;
  d.standard.Const[9] = 0.02f;
  d.climate.Station = "Zürich-MeteoSchweiz";
  d.climate.Te[0] = 9.4f;
  d.project.ZoneCount = 1;
  d.zoneStandards[1].Ti = 20;

  for (int i = 1; i <= componentMax; ++i) {
    Component& c = d.components[i];
    c.Bauteilbez = "Bauteil " + std::to_string(i);
    c.B = i % 7 == 0 ? 0.7f : 1;
    c.R[0][0] = 0.13f;
    c.R[10][0] = c.B == 1 ? 0.04f : 0.13f;
    const float extra = static_cast<float>(i % 5) * 0.02f;
    switch (i % 10) {
      case 0:
      case 1:  // plastered brick with external insulation
        c.LimitCode = 1;
        layers(c, {{1, 0, 0.015f}, {3, 0, 0.15f}, {5, 0, 0.16f + extra}, {6, 0, 0.01f}});
        break;
      case 2:  // timber frame, 85 % insulation
        c.Fa1 = 0.85f;
        layers(c, {{8, 8, 0.015f}, {4, 7, 0.2f + extra}, {9, 9, 0.03f}, {7, 7, 0.024f}});
        break;
      case 3:  // concrete roof
        c.LimitCode = 1;
        layers(c, {{1, 0, 0.01f}, {2, 0, 0.22f}, {11, 0, 0.2f + extra}, {10, 0, 0.05f}});
        break;
      case 4:
      case 5:  // computed window
        c.Wahl = 1;
        c.LimitCode = 2;
        c.R[0][0] = c.R[10][0] = 0;
        c.g = 0.5f;
        c.Fs1 = c.Fs2 = c.Fs3 = 0.9f;
        c.Bmau = 1.2f + extra;
        c.Hmau = 1.5f;
        c.Anzglas = static_cast<std::int16_t>(1 + i % 2);
        c.Bglas = static_cast<float>((c.Bmau - 0.08 - (c.Anzglas - 1) * 0.12) / c.Anzglas);
        c.Hglas = 1.36f;
        c.Uglas = 0.6f;
        c.Urah = 1.3f;
        c.Psivrb = 0.04f;
        c.Lvrb = 2 * (c.Bglas + c.Hglas) * c.Anzglas;
        break;
      case 6:  // door or window with entered U
        c.Wahl = 2;
        c.LimitCode = 2;
        c.R[0][0] = c.R[10][0] = 0;
        c.Bauteilbez = i % 20 == 6 ? "Haustür" : "Fenster alt";
        c.U = i % 20 == 6 ? 1.2f : 2.3f;
        if (i % 20 != 6) {
          c.g = 0.6f;
          c.Fa1 = 0.7f;
          c.Fs1 = c.Fs2 = c.Fs3 = 1;
        }
        break;
      case 7:  // linear thermal bridge
        c.Wahl = 3;
        c.LimitCode = 3;
        c.U = 0.15f + extra;
        break;
      case 8:  // point thermal bridge
        c.Wahl = 4;
        c.LimitCode = 4;
        c.U = 0.2f;
        break;
      case 9:  // floor on ground
        c.Wahl = 5;
        c.R[0][0] = 0.17f;
        c.R[10][0] = 0.04f;
        c.Lbo = 12;
        c.Bbo = 9;
        c.Peri = 42;
        c.Wall = 0.4f;
        c.Famp = 1;
        layers(c, {{12, 0, 0.08f}, {11, 0, 0.12f}, {2, 0, 0.25f}, {13, 0, 0}});
        break;
    }
  }
  return state;
}

void BM_ComputeRealisticComponents(benchmark::State& st) {
  auto state = realisticProject();
  MessageLines lines;
  for (auto _ : st) {
    for (int i = 1; i <= componentMax; ++i) {
      benchmark::DoNotOptimize(ComputeComponent(*state, i, lines));
    }
  }
  int valid = 0;
  for (int i = 1; i <= componentMax; ++i) valid += state->data.components[i].Valid == flagTrue;
  st.counters["valid"] = valid;
  st.SetItemsProcessed(st.iterations() * componentMax);
}
BENCHMARK(BM_ComputeRealisticComponents);

}  // namespace
