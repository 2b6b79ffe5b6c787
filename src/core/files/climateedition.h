// Whether a climate remark names the SIA 2028 data that the 2009 and 2016 standards work with.
#pragma once

#include <string>

namespace orva {

// True when the remark names "SIA 2028:2008" or its 2010 edition "SIA 2028:2010" (the same data
// set with corrigenda, shipped with the program). The print checks compare without regard to case.
bool NamesCurrentClimateEdition(const std::string& remark, bool ignoreCase);

}  // namespace orva
