// Wording of file errors.
#include "files/fileerror.h"

namespace orva {

std::string FileErrorMessage(const std::string& prefix, const std::string& path,
                             const BiText& description, std::int16_t language) {
  return prefix + path + ": " + description.get(language);
}

}  // namespace orva
