// Reset and presence rules of the project model.
#include "model/project.h"

#include <utility>

namespace orva {

void ResetProject(ProjectData& data, bool keepComponents) {
  // The unit is process-wide display state, not project data.
  const float unitFactor = data.project.UnitFactor;
  std::string unitLabel = std::move(data.project.UnitLabel);
  data.project = Project{};
  data.project.UnitFactor = unitFactor;
  data.project.UnitLabel = std::move(unitLabel);

  if (!keepComponents) {
    for (int i = 1; i <= componentMax; ++i) data.components[i] = data.components[0];
  }
  for (Component& c : data.components) {
    c.Asum = 0;
    c.Lsum = 0;
    c.QT = 0;
    c.QTnet = 0;
    c.bEff = 0;
  }

  data.volumeRows.fill(VolumeRow{});
  data.envelopeRows.fill(EnvelopeRow{});
  data.zones.fill(ThermalZone{});
  data.zoneStandards.fill(ZoneStandard{});
  for (ZoneBalance& b : data.balances) {
    // The standard-airflow results only mean something while Valid is set, which the reset clears.
    const float qvStd = b.QvStd, etagStd = b.etagStd, qhStd = b.QhStd;
    b = ZoneBalance{};
    b.QvStd = qvStd;
    b.etagStd = etagStd;
    b.QhStd = qhStd;
  }
  data.bufferZones.fill(BufferZone{});
  data.horizons.fill(HorizonProfile{});
}

bool IsComponentPresent(const ProjectData& data, int i) {
  const Component& c = data.components[i];
  return c.U != 0 || !c.Bauteilbez.empty();
}

bool IsProjectEmpty(const ProjectData& data) {
  const Project& p = data.project;
  return p.nAreaComp + p.nPsiComp + p.nChiComp <= 0 && data.components[1].U == 0;
}

}  // namespace orva
