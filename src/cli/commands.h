// The sub-commands of orva-cli.
#pragma once

#include <cstdint>
#include <string>

namespace orva::cli {

struct Options {
  std::string programFolder;  // "" = the folder of orva-cli
  std::int16_t language = 0;
};

int Info(const std::string& path, const Options& options);
int Convert(const std::string& in, const std::string& out, const Options& options);

}  // namespace orva::cli
