// Help texts, picture series and the help printout.
#include "shell/help.h"

#include <cctype>

#include "files/textfile.h"
#include "shell/brand.h"
#include "text/utf8.h"

namespace orva {

std::optional<BiText> LoadHelpText(const std::string& path, HelpText& help) {
  // Help is reset first, so after a read error the display stays empty and only the lines read so
  // far are kept.
  help = HelpText{};
  try {
    TextReader in = TextReader::fromFile(path);
    for (int i = 1; i <= helpLineSlots && !in.atEnd(); ++i) help.lines[i] = in.readLine();
  } catch (const FileError& error) {
    return error.description;
  }
  // Within a run of empty lines, only the first four reach the display. Six empty lines in a row
  // show as four.
  int emptyRun = 0;
  for (int i = 1; i <= helpLineSlots; ++i) {
    emptyRun = help.lines[i].empty() ? emptyRun + 1 : 0;
    if (emptyRun > 4) continue;
    if (i > 1) help.display += '\n';
    help.display += help.lines[i];
  }
  return std::nullopt;
}

void PrintHelpText(PageWriter& writer, const HelpText& help, const Settings& settings,
                   const std::string& programTag, const std::string& date) {
  const PrintFont font{settings.Fona0, settings.Fobo0 != 0, settings.Fosi0};
  const double line = lineHeight(font.size);
  // Slots past helpLineSlots read as empty, so the look-ahead up to i + 4 stays in range.
  const auto slot = [&](int i) -> const std::string& {
    static const std::string none;
    return i <= helpLineSlots ? help.lines[i] : none;
  };
  const auto topMargin = [&] {
    for (int k = 0; k < settings.Rando; ++k) writer.endLine();
  };
  writer.setFont(font);
  topMargin();
  for (int i = 1; i <= helpLineSlots; ++i) {
    // A paragraph break is two empty lines followed by text within the next three slots. If less
    // than four lines remain on the page, a new page starts and both empty lines are skipped
    // through i += 2.
    const bool paragraphBreak =
        slot(i).empty() && slot(i + 1).empty() &&
        (!slot(i + 2).empty() || !slot(i + 3).empty() || !slot(i + 4).empty());
    if (paragraphBreak && writer.position() > settings.Pglen - 4 * line) {
      writer.newPage();
      topMargin();
      i += 2;
    }
    // Five empty slots in a row end the text. The footer is printed after four blank lines only
    // when the position is past Pglen minus five lines. Otherwise the empty slots keep printing as
    // blank lines.
    const bool textEnded = slot(i).empty() && slot(i + 1).empty() && slot(i + 2).empty() &&
                           slot(i + 3).empty() && slot(i + 4).empty();
    if (textEnded && writer.position() > settings.Pglen - 5 * line) {
      for (int k = 0; k < 4; ++k) writer.endLine();
      writer.column(settings.RandL + 1);
      writer.text("Software " + programTag + makerIdentification + "  " + date);
      writer.endLine();
      break;
    }
    // A new page starts when less than one line height remains.
    if (writer.position() > settings.Pglen - line) {
      writer.newPage();
      topMargin();
    }
    writer.column(settings.RandL + 1);
    writer.text(slot(i));
    writer.endLine();
  }
  writer.endDocument();
}

bool IsPictureFile(const std::string& path) {
  const std::string upper = UpperCase(path);
  // The last three characters are compared after upper-casing, so "x.bmp" and "xBMP" both match.
  return upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "BMP") == 0;
}

// The name must hold digit, '-', digit just before a four-character end. "Bild1-3.bmp" has n = 11,
// giving page 1 from position 4 and count 3 from position 6. A count of 0 is rejected.
std::optional<PictureSeries> PictureSeriesOf(const std::string& path) {
  const std::size_t n = path.size();
  if (n < 7 || path[n - 6] != '-') return std::nullopt;
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (!digit(path[n - 7]) || !digit(path[n - 5])) return std::nullopt;
  const PictureSeries series{path[n - 7] - '0', path[n - 5] - '0'};
  if (series.count < 1) return std::nullopt;
  return series;
}

std::string PicturePage(const std::string& path, int page) {
  std::string result = path;
  // Only the single page digit is replaced, so the page must be 0 to 9 and the path one that
  // PictureSeriesOf accepts.
  result[path.size() - 7] = static_cast<char>('0' + page);
  return result;
}

// Paging wraps: with count 3, page 3 plus 1 gives 1, and page 1 minus 1 gives 3. Any overshoot
// goes to 1 or to count, not modulo.
int NextPicturePage(const PictureSeries& series, int step) {
  const int page = series.page + step;
  if (page > series.count) return 1;
  if (page < 1) return series.count;
  return page;
}

}  // namespace orva
