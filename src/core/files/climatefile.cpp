// Reading and writing climate station files.
#include "files/climatefile.h"

#include "components/limits.h"
#include "files/textfile.h"

namespace orva {

namespace {

// Horizontal, south, east, west, north: the order of the radiation lines in the file.
constexpr int radiationOrder[] = {9, 4, 2, 6, 8};

}  // namespace

// Reads in the file's own order: station name, remark, altitude and design temperature as
// integers, then the monthly Te values, then five radiation rows. Each radiation row fills one G
// column, taken in the order radiationOrder lists them.
FileStatus ReadClimate(const std::string& path, ClimateData& climate) {
  return ReadTextFile(path, [&](TextReader& in) {
    climate.Station = in.readLine();
    climate.Bemmet = in.readLine();
    climate.H = in.readInt();
    climate.Temin = in.readInt();
    for (float& te : climate.Te) te = in.readReal();
    for (int o : radiationOrder) {
      for (int month = 0; month < monthSlots; ++month) climate.G[month][o] = in.readReal();
    }
  });
}

// Call this only after ReadClimate has succeeded. The German or French status text depends on the
// French flag alone. Valid is cleared before the limits are recomputed.
void ClimateOpened(ProgramState& state, const std::string& path) {
  state.app.StatusLine =
      state.french() ? "Fichier  " + path + "  ouvert" : "Datei  " + path + "  geöffnet";
  state.data.project.Valid = flagFalse;
  RecomputeComponentLimits(state);
}

// Writes the same line order ReadClimate reads, so a written file reads back into the same fields.
// H and Temin share one line as integers.
FileStatus WriteClimate(const std::string& path, const ClimateData& climate) {
  TextWriter out;
  out.line(climate.Station);
  out.line(climate.Bemmet);
  out.values().integer(climate.H).integer(climate.Temin);
  {
    // Kept in its own block, so the Te values make up one line before the radiation lines begin.
    TextWriter::ValueLine line = out.values();
    for (float te : climate.Te) line.real(te);
  }
  for (int o : radiationOrder) {
    TextWriter::ValueLine line = out.values();
    for (int month = 0; month < monthSlots; ++month) line.real(climate.G[month][o]);
  }
  // trySave gives nullopt on success and the FileError otherwise, which is exactly what FileStatus
  // carries.
  return out.trySave(path);
}

}  // namespace orva
