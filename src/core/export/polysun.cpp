// The Polysun export.
#include "export/polysun.h"

#include "export/xmltext.h"
#include "text/evalinput.h"
#include "text/number.h"

namespace orva {

namespace {

// The indents used by the rewritten template lines at their three nesting depths.
const std::string indent8(8, ' ');
const std::string indent16(16, ' ');
const std::string indent18(18, ' ');

// Narrowed to float, then printed 10 wide with one decimal.
std::string kwh(double value) {
  return FormatField(static_cast<float>(value), 10, 1);
}

// Line first..first+11: month k="value", the last one closing the element.
void setMonths(std::vector<std::string>& lines, int first, const std::array<double, 13>& values) {
  // `lines` is 0-based while template lines start at 1, so month k goes to index first+k-2. For
  // first 17 that fills indexes 16..27; only month 12 closes the element.
  for (int k = 1; k <= 12; ++k) {
    lines[first + k - 2] = indent18 + "month" + std::to_string(k) + "=\"" + kwh(values[k]) + "\"" +
                           (k == 12 ? " />" : "");
  }
}

}  // namespace

// Qh, QT and Qv are per m² in MJ. Multiplying by AE and dividing by 3.6 gives kWh. Example: Qh 100
// MJ/m² with AE 200 m² gives 20000/3.6 ≈ 5555.6 kWh.
PolysunValues ComputePolysunValues(const ProjectData& data) {
  PolysunValues v;
  const double ae = data.zones[0].AE;
  const ZoneBalance& b = data.balances[0];
  for (int k = 0; k < monthSlots; ++k) {
    v.demand[k] = b.Qh[k] * ae / 3.6;
    v.losses[k] = (static_cast<double>(b.QT[k]) + b.Qv[k]) * ae / 3.6;
  }
  return v;
}

std::vector<std::string> FillPolysun(const ProgramState& state, std::vector<std::string> lines) {
  // Padding to 41 entries keeps index 40, the last losses month, in range. A longer template keeps
  // its extra lines.
  if (lines.size() < 41) lines.resize(41);
  const Project& p = state.data.project;
  const PolysunValues v = ComputePolysunValues(state.data);
  lines[2] = indent8 + "<ExportSoftwareVersion>baluvent " + XmlText(state.ProgramTag) +
             "</ExportSoftwareVersion>";
  lines[3] = indent8 + "<Date>" + XmlText(p.Obj[objMax]) + "</Date>";
  lines[6] = indent16 + "<ProjectName>" + XmlText(p.ShortName) + "</ProjectName>";
  lines[12] = indent16 + "<HeatingArea unit=\"m2\">" + NumberText(state.data.zones[0].AE) +
              "</HeatingArea>";
  lines[14] = indent16 + "<YearlyDemand unit=\"kWh\">" + kwh(v.demand[0]) + "</YearlyDemand>";
  setMonths(lines, 17, v.demand);
  setMonths(lines, 30, v.losses);
  // Output stops at the first empty line, so any template line after a gap, and any padding left
  // empty, is dropped.
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line.empty()) break;
    out.push_back(line);
  }
  return out;
}

ExportResult ExportPolysun(ProgramState& state, Asker& asker, const std::string& time,
                           const std::string& target) {
  // Without a target and without a saved project file there is no path to derive the export name
  // from.
  if (target.empty() && state.app.FilePath.empty()) {
    Tell(state, asker, saveProjectFirst);
    return {false, true, ""};
  }
  std::vector<std::string> lines;
  try {
    lines = ReadTemplate(ProgramFile(state, polysunTemplateName), polysunTemplateLines);
  } catch (const FileError& error) {
    TellSaveError(state, asker, "", error.description);
    return {};
  }
  // Without a target, the path is the project's own path with "_P.xml" appended by ExportPath.
  const std::string path = target.empty() ? ExportPath(state, "_P.xml") : target;
  if (const FileStatus error = WriteLines(FillPolysun(state, std::move(lines)), path)) {
    TellSaveError(state, asker, path, error->description);
    return {false, false, path};
  }
  ReportSaved(state, path, time);
  return {true, false, path};
}

}  // namespace orva
