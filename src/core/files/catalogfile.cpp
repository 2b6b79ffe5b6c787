// Reading and writing the material catalog.
#include "files/catalogfile.h"

#include "files/textfile.h"

namespace orva {

FileStatus ReadCatalog(const std::string& path, Catalog& catalog) {
  return ReadTextFile(path, [&](TextReader& in) {
    // The five heading lines are skipped unread.
    in.skipLines(5);
    // At most materialMax entries are read, however long the file is.
    for (int entry = 0; entry < materialMax; ++entry) {
      if (in.atEnd()) break;
      const std::int16_t code = in.readInt();
      // A code above materialMax ends reading quietly; a negative code fails the whole read.
      if (code > materialMax) break;
      if (code < 0) throw FileError{fileErrors::outOfRange};
      Material material;
      material.Name = in.readText();
      material.Rho = in.readInt();
      material.Lambda = in.readReal();
      material.Remark = in.readText();
      // Code 0 means "no material" and is never listed or stored.
      if (code > 0) catalog[code] = material;
    }
  });
}

FileStatus WriteCatalog(const std::string& path, const Catalog& catalog) {
  TextWriter out;
  out.line("BAUSTOFF-KATALOG");
  out.line();
  out.line();
  out.values().text("Code").text("Baustoff").text("rho[kg/m3]").text("lamda[W/mK]");
  out.line();
  for (int code = 1; code <= materialMax; ++code) {
    const Material& m = catalog[code];
    // Unnamed codes are not written, so reading the file back into a catalog leaves those codes as
    // they were.
    if (m.Name.empty()) continue;
    out.values().integer(code).text(m.Name).integer(m.Rho).real(m.Lambda).text(m.Remark);
  }
  return out.trySave(path);
}

}  // namespace orva
