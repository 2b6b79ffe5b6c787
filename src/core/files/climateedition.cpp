// The climate data editions the limit values are valid for.
#include "files/climateedition.h"

#include "text/utf8.h"

namespace orva {

bool NamesCurrentClimateEdition(const std::string& remark, bool ignoreCase) {
  const std::string text = ignoreCase ? UpperCase(remark) : remark;
  for (const char* edition : {"SIA 2028:2008", "SIA 2028:2010"}) {
    if (text.find(edition) != std::string::npos) return true;
  }
  return false;
}

}  // namespace orva
