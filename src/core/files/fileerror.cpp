// Wording of file errors.
#include "files/fileerror.h"

#include <cerrno>

namespace orva {

// Maps an errno value to one of the fileErrors texts. A missing file and a non-directory path part
// both count as "path not found". Quota and file-size limits count as a full disk. Any value not
// listed, 0 included, gives the general access error.
BiText DescribeErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return fileErrors::pathNotFound;
    case EACCES:
    case EPERM:
      return fileErrors::accessDenied;
    case EROFS:
      return fileErrors::readOnlyMedium;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return fileErrors::diskFull;
    case ENAMETOOLONG:
      return fileErrors::nameTooLong;
    case ELOOP:
      return fileErrors::tooManyLinks;
    case EISDIR:
      return fileErrors::isDirectory;
    case EIO:
      return fileErrors::ioError;
    default:
      return fileErrors::accessError;
  }
}

// Only the chosen language's side of the BiText goes into the message.
std::string FileErrorMessage(const std::string& prefix, const std::string& path,
                             const BiText& description, std::int16_t language) {
  return prefix + path + ": " + description.get(language);
}

std::string FileErrorPosition(const FileError& error, std::int16_t language) {
  if (error.line <= 0) return "";
  const bool fr = language != 0;
  std::string where = (fr ? " (ligne " : " (Zeile ") + std::to_string(error.line);
  if (!error.section.empty()) where += (fr ? ", section " : ", Abschnitt ") + error.section;
  return where + ")";
}

// The position, when known, follows the description.
std::string FileErrorMessage(const std::string& prefix, const std::string& path,
                             const FileError& error, std::int16_t language) {
  return FileErrorMessage(prefix, path, error.description, language) +
         FileErrorPosition(error, language);
}

}  // namespace orva
