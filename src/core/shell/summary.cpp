// The main window's summary of the current project.
#include "shell/summary.h"

#include "text/number.h"

namespace orva {

// "." fills every panel text whose value is not available.
Summary RefreshSummary(ProgramState& state) {
  Project& p = state.data.project;
  const ZoneBalance& building = state.data.balances[0];
  Summary s;
  s.caption = state.ProgramTag + "      " + p.ShortName;

  // With the "kWh" unit line the factor is 3.6: a QhStd of 360 shows as 100.
  const bool kWh = state.data.standard.HeaderLine[0] == "kWh";
  p.UnitFactor = kWh ? 3.6f : 1.0f;
  p.UnitLabel = kWh ? "kWh/m2" : "MJ/m2";

  const auto round1 = [&](double x) { return NumberText(RoundTo(x, 1), state.decimalSeparator); };
  s.meteo = state.data.climate.Station.empty() ? "." : state.data.climate.Station;
  s.standard = state.data.standard.CategoryName[0];
  s.ebf = p.VolumValid == flagTrue ? round1(state.data.zones[0].AE) + "   m2" : ".";

  const bool valid = p.Valid == flagTrue;
  // The limit graph and Qh need a valid project without deviations. The balance graphs and Qheff
  // need validity only.
  s.projectAndLimitGraph = valid && p.Deviations == flagFalse;
  s.qh = s.projectAndLimitGraph ? round1(double{building.QhStd} / p.UnitFactor) + "   " +
                                      round1(building.Qhli) + "   " + p.UnitLabel
                                : ".";
  s.balanceGraphs = valid;
  s.qheff = valid ? round1(double{building.Qh[0]} / p.UnitFactor) + "   " + p.UnitLabel : ".";
  s.datum = p.Obj[objMax].empty() ? "." : p.Obj[objMax];
  // Exports also need a short name, so an unsaved project cannot export.
  s.exports = valid && !p.ShortName.empty();
  s.bufferGraph = p.BufferCount > 0;
  return s;
}

}  // namespace orva
