// Reading and writing the settings file.
#include "files/settingsfile.h"

#include "files/textfile.h"

namespace orva {

// Reads the values in exactly the order SaveSettings writes them. A read that throws stops here,
// and ReadTextFile returns the error with the line where reading stopped. Every field assigned
// before that point keeps its new value.
FileStatus ReadSettings(const std::string& path, Settings& settings, std::int16_t& language) {
  return ReadTextFile(path, [&](TextReader& in) {
    in.readInt();  // always 0
    language = in.readInt();
    settings.Fona0 = in.readText();
    settings.Fobo0 = in.readFlag();
    settings.Fosi0 = in.readReal();
    settings.Fona1 = in.readText();
    settings.Fobo1 = in.readFlag();
    settings.Fosi1 = in.readReal();
    settings.Rando = in.readInt();
    settings.RandL = in.readInt();
    settings.Pglen = in.readReal();
    settings.PathK = in.readText();
    settings.PathW = in.readText();
    // KeptLines and Arpv have as many entries as Settings gives them, whatever the file holds.
    // Each entry takes one whole line in turn, so a file that ends sooner fails with pastEnd.
    for (std::string& line : settings.KeptLines) line = in.readLine();
    for (std::string& text : settings.Arpv) text = in.readLine();
  });
}

// Each group goes on its own value line. The reader treats commas and line ends alike, so only the
// order of the values decides what is read back, and that order must match ReadSettings.
FileStatus SaveSettings(const std::string& path, const Settings& settings, std::int16_t language) {
  TextWriter out;
  out.values().integer(0).integer(language);
  out.values().text(settings.Fona0).flag(settings.Fobo0).real(settings.Fosi0);
  out.values().text(settings.Fona1).flag(settings.Fobo1).real(settings.Fosi1);
  out.values().integer(settings.Rando).integer(settings.RandL);
  out.values().real(settings.Pglen);
  out.values().text(settings.PathK);
  out.values().text(settings.PathW);
  for (const std::string& line : settings.KeptLines) out.line(line);
  for (const std::string& text : settings.Arpv) out.line(text);
  // A failed save comes back as a status, and the previous file is left as it was.
  return out.trySave(path);
}

}  // namespace orva
