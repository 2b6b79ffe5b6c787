// Leaving a field of the zones window recomputes AE and every volume; with the largest project
// (76 floor rows, 7 zones, 7 buffer zones) the core part of that must leave the window's refresh
// most of a 16 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "building/volumes.h"

namespace {

std::unique_ptr<orva::ProgramState> fullZones() {
  auto s = std::make_unique<orva::ProgramState>();
  orva::Project& p = s->data.project;
  p.ZoneCount = orva::zoneMax;
  p.BufferCount = orva::bufferMax;
  for (int i = 0; i <= orva::volumeRowMax; ++i) {
    orva::VolumeRow& r = s->data.volumeRows[static_cast<std::size_t>(i)];
    r.Gesch = "Geschoss " + std::to_string(i);
    r.L = 10.25f + static_cast<float>(i % 9);
    r.B = 8.5f + static_cast<float>(i % 5);
    r.H = 2.6f;
    r.Anz = static_cast<float>(1 + i % 3);
    r.Nu = static_cast<std::int16_t>(i % 10 < 7 ? 1 + i % 7 : orva::bufferZoneBase + 1 + i % 7);
  }
  for (int z = 1; z <= orva::zoneMax; ++z) s->data.zones[static_cast<std::size_t>(z)].Fv = 0.8f;
  for (int b = 1; b <= orva::bufferMax; ++b) {
    orva::BufferZone& bz = s->data.bufferZones[static_cast<std::size_t>(b)];
    bz.Fvpu = 0.8f;
    bz.Nupu = static_cast<std::int16_t>(b);
  }
  return s;
}

// Leaving L of row 40 with a typed expression: store, Ncalc, modification check, defaults.
void BM_LeaveVolumesField(benchmark::State& state) {
  const auto program = fullZones();
  orva::VolumesWindow window;
  orva::MessageLines lines;
  orva::ActivateVolumes(*program, window, lines);
  const std::string typed[] = {"12.5*2", "25"};
  std::size_t k = 0;
  for (auto _ : state) {
    auto outcome = orva::LeaveVolumesField(*program, window, {orva::VolumesField::L, 40},
                                           typed[k++ % 2], lines);
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_LeaveVolumesField);

// What the refresh reads: the zone table texts and the 14 row lines around the edit line.
void BM_VolumesView(benchmark::State& state) {
  const auto program = fullZones();
  orva::MessageLines lines;
  orva::NcalcVolumes(*program, lines);
  for (auto _ : state) {
    benchmark::DoNotOptimize(orva::ViewVolumes(*program));
    for (int row = 30; row < 44; ++row) {
      for (auto f : {orva::VolumesField::Gesch, orva::VolumesField::L, orva::VolumesField::B,
                     orva::VolumesField::H, orva::VolumesField::Anz, orva::VolumesField::Nu}) {
        benchmark::DoNotOptimize(orva::VolumesFieldText(*program, {f, row}));
      }
    }
  }
}
BENCHMARK(BM_VolumesView);

}  // namespace
