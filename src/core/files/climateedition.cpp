// The climate data editions the limit values are valid for.
#include "files/climateedition.h"

#include "text/utf8.h"

namespace orva {

bool NamesCurrentClimateEdition(const std::string& remark, bool ignoreCase) {
  const auto names = [](const std::string& text) {
    return text.find("SIA 2028:2008") != std::string::npos ||
           text.find("SIA 2028:2010") != std::string::npos;
  };
  return ignoreCase ? names(UpperCase(remark)) : names(remark);
}

}  // namespace orva
