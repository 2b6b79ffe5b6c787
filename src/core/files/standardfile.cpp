// Reading usage-standard files.
#include "files/standardfile.h"

#include "components/limits.h"
#include "files/textfile.h"

namespace orva {

// The layout is fixed: the title line, the header lines, the constants, the count of limit codes,
// then categoryMax category rows and nLimitCodes + 1 limit rows. Each row is led by a number that
// is read and dropped.
FileStatus ReadStandard(const std::string& path, UsageStandard& standard) {
  return ReadTextFile(path, [&](TextReader& in) {
    standard.CategoryName[0] = in.readLine();
    for (std::string& line : standard.HeaderLine) line = in.readLine();
    for (float& value : standard.Const) value = in.readReal();
    // The count is checked before it is stored, so a refused count leaves standard.nLimitCodes as
    // it was.
    const std::int16_t nLimitCodes = in.readInt();
    // A count beyond the table would make every later loop over the codes overrun it.
    if (nLimitCodes < 0 || nLimitCodes > limitCodeMax) throw FileError{fileErrors::outOfRange};
    standard.nLimitCodes = nLimitCodes;
    for (int c = 1; c <= categoryMax; ++c) {
      in.readInt();
      standard.CategoryName[c] = in.readText();
      for (int v = 0; v < categoryValues; ++v) standard.CategoryValue[v][c] = in.readReal();
    }
    // Rows run from 0 to the count inclusive. A count of 3 reads limit codes 0 to 3, and the next
    // loop clears 4 to limitCodeMax.
    for (int k = 0; k <= nLimitCodes; ++k) {
      in.readInt();
      standard.LimitName[k] = in.readText();
      standard.LimitValue[0][k] = in.readReal();
      standard.LimitValue[1][k] = in.readReal();
    }
    for (int k = nLimitCodes + 1; k <= limitCodeMax; ++k) {
      standard.LimitName[k].clear();
      standard.LimitValue[0][k] = 0;
      standard.LimitValue[1][k] = 0;
    }
  });
}

// Called after ReadStandard has succeeded: the status line shows the title just read, in the
// language the state selects.
bool StandardOpened(ProgramState& state, const std::string& path) {
  const std::string& title = state.data.standard.CategoryName[0];
  state.app.StatusLine = state.french() ? "Fichier  " + path + "  ouvert      " + title
                                        : "Datei  " + path + "  geöffnet      " + title;
  RecomputeComponentLimits(state);
  state.data.project.Valid = flagFalse;
  // Only zone 1's Ti decides the answer.
  return state.data.zoneStandards[1].Ti != 0;
}

}  // namespace orva
