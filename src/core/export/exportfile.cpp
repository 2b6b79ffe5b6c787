// The parts the template exports share.
#include "export/exportfile.h"

#include <filesystem>

#include "files/textfile.h"
#include "text/number.h"

namespace orva {

std::string ProgramFile(const ProgramState& state, const std::string& name) {
  return (std::filesystem::path(state.programFolder) / name).string();
}

// Reads until the end of the file or until maxLines lines are held; 0 means no limit, and a
// negative count stops before the first line.
std::vector<std::string> ReadTemplate(const std::string& path, int maxLines) {
  TextReader reader = TextReader::fromFile(path);
  std::vector<std::string> lines;
  while (!reader.atEnd() && (maxLines == 0 || static_cast<int>(lines.size()) < maxLines)) {
    lines.push_back(reader.readLine());
  }
  return lines;
}

// Cuts the last three characters, whatever they are: "haus.do" with ".xml" gives "haus.xml". A
// path of three characters or fewer, the empty one included, yields "".
std::string ExportPath(const ProgramState& state, const std::string& ending) {
  const std::string& file = state.app.FilePath;
  if (file.size() <= 3) return "";
  return file.substr(0, file.size() - 3) + ending;
}

// All lines go to the writer first and are saved in one call, whose status is passed back
// unchanged.
FileStatus WriteLines(const std::vector<std::string>& lines, const std::string& path) {
  TextWriter writer;
  for (const std::string& line : lines) writer.line(line);
  return writer.trySave(path);
}

void ReportSaved(ProgramState& state, const std::string& path, const std::string& time) {
  state.app.StatusLine = state.text({"Datei  ", "Fichier  "}) + path +
                         state.text({"  gespeichert  ", "  enregistré  "}) + time;
}

void Tell(const ProgramState& state, Asker& asker, const BiText& text) {
  asker.ask({state.ProgramTag, text, Buttons::Ok, Answer::Ok, false});
}

// Index 0 gives the German and 1 the French wording, in the order of the BiText pair.
void TellSaveError(const ProgramState& state, Asker& asker, const std::string& path,
                   const BiText& description) {
  const std::string de = FileErrorMessage(saveErrorPrefix, path, description, 0);
  const std::string fr = FileErrorMessage(saveErrorPrefix, path, description, 1);
  Tell(state, asker, {de, fr});
}

// Halves go to the even neighbour: 2.5 gives "2", 3.5 gives "4".
std::string WholeText(double x) {
  return NumberText(RoundHalfEven(x));
}

}  // namespace orva
