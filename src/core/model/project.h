// The project: its scalar record and the aggregate of every record a project file stores.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/capacity.h"
#include "model/climate.h"
#include "model/component.h"
#include "model/horizon.h"
#include "model/material.h"
#include "model/notedtable.h"
#include "model/rows.h"
#include "model/standard.h"
#include "model/zone.h"

namespace orva {

struct Project {
  std::string ShortName;                    // base name of the project file
  std::array<std::string, objMax + 1> Obj;  // identification; [35] = date of the last save
  std::int16_t ArtVorhaben = 0;             // 1..4, 0 = not chosen
  std::int16_t ZoneCount = 0;
  std::int16_t BufferCount = 0;
  std::int16_t nVolumeRows = 0;
  std::int16_t LastRow = 0;
  std::int16_t nVentilation = 0;
  std::int16_t nHorizons = 0;
  Flag VolumValid = flagFalse;
  Flag TransValid = flagFalse;
  Flag Flag3 = flagFalse;
  Flag Valid = flagFalse;
  Flag Deviations = flagFalse;
  std::int16_t Rot22 = 0;  // -1, 0 or +1 (22.5° steps)
  std::int16_t MainOri = 0;
  std::int16_t nAreaComp = 0, nPsiComp = 0, nChiComp = 0;
  float RhoC = 0;  // J/m³K
  float fcor = 0;
  float QTwb = 0;             // MJ/m²
  float Lpsi = 0;             // m
  PerOrientation QTori{};     // MJ/m²
  PerOrientation QTnetOri{};  // MJ/m²

  // Display unit of the balance energies; set by the summary refresh, never stored in a file.
  float UnitFactor = 1;
  std::string UnitLabel = "MJ/m2";
};

using ComponentTable = NotedTable<Component, componentMax + 1>;
using EnvelopeTable = NotedTable<EnvelopeRow, envelopeRowMax + 1>;

// Everything one project consists of. The materials, the usage standard and the climate data
// survive New; the rest is the building being proved.
struct ProjectData {
  Project project;
  std::array<Material, materialMax + 1> materials;
  // Written only through the tables' own access (see NotedTable): a reference kept across a
  // recompute and written after it would go unnoticed by the next one.
  ComponentTable components;
  std::array<VolumeRow, volumeRowMax + 1> volumeRows;
  EnvelopeTable envelopeRows;
  std::array<ThermalZone, zoneMax + 1> zones;
  std::array<ZoneStandard, zoneMax + 1> zoneStandards;
  std::array<ZoneBalance, zoneMax + 1> balances;
  std::array<BufferZone, bufferMax + 1> bufferZones;
  std::array<HorizonProfile, horizonMax + 1> horizons;
  UsageStandard standard;
  ClimateData climate;
};

// Sets the project to its defaults for New; see the header comment of ProjectData for what stays.
void ResetProject(ProjectData& data, bool keepComponents);

bool IsComponentPresent(const ProjectData& data, int i);

// An empty project makes New skip the question whether to keep the components.
bool IsProjectEmpty(const ProjectData& data);

}  // namespace orva
