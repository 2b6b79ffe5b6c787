// libFuzzer target: any usage-standard file reads without harm and keeps the limit-code count
// within its table, read completely or not.
#include "files/standardfile.h"
#include "fuzzfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orva;
  const std::string path = fuzz::writeInput("Standard-x.txt", data, size);
  auto state = fuzz::freshState();
  UsageStandard& s = state->data.standard;
  const FileStatus status = ReadStandard(path, s);
  fuzz::require(s.nLimitCodes >= 0 && s.nLimitCodes <= limitCodeMax, "nLimitCodes",
                std::to_string(s.nLimitCodes));
  if (!status) {
    for (int k = s.nLimitCodes + 1; k <= limitCodeMax; ++k) {
      fuzz::require(s.LimitName[k].empty() && s.LimitValue[0][k] == 0 && s.LimitValue[1][k] == 0,
                    "codes beyond the last are empty", std::to_string(k));
    }
  }
  return 0;
}
