// graph: one graph of the graph window as SVG or PNG, or the data its export button copies.
#include "graphs/graph.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "graphs/graphexport.h"
#include "graphs/svgsurface.h"
#include "session.h"
#include "text/utf8.h"

#ifdef ORVA_CLI_PNG
#include <QGuiApplication>
#include <QPainter>

#include "qtsurface.h"
#endif

namespace orva::cli {

namespace {

// A date left empty means today, filled in when the graph is drawn.
struct GraphRequest {
  std::string in;
  int kind = 0;
  int item = 0;  // zone, buffer zone, component or page; 0 = the first
  double zoom = 1;
  bool data = false;  // the export text on stdout instead of a picture
  std::string out;    // .svg or .png
  std::optional<graphs::Date> date;
};

// Only 1 to 6 plain digits are accepted, so stoi never sees a sign or an overflowing value. For
// example, "007" gives 7, while "" and "-1" are rejected.
std::optional<int> wholeNumber(const std::string& s) {
  if (s.empty() || s.size() > 6) return std::nullopt;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return std::stoi(s);
}

std::optional<graphs::Date> isoDate(const std::string& s) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // Any character after the day makes sscanf return 4 instead of 3, so trailing text is rejected.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  // Each field is checked only against its own range: month 1..12, day 1..31, year at least 1.
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1) return std::nullopt;
  return graphs::Date{d, m, y};
}

// tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900.
graphs::Date today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

// Case is ignored only on s, so tail must be given in upper case. The name must be longer than the
// tail, so ".svg" on its own is rejected.
bool endsWith(const std::string& s, const std::string& tail) {
  const std::string upper = UpperCase(s);
  return upper.size() > tail.size() &&
         upper.compare(upper.size() - tail.size(), tail.size(), tail) == 0;
}

#ifdef ORVA_CLI_PNG
bool writePng(ProgramState& state, graphs::GraphView& view, graphs::WorkingArrays& arrays,
              const graphs::Date& date, const std::string& path) {
  // Qt keeps a reference to argc, which lives until the function returns. The offscreen platform
  // lets the QGuiApplication paint without a display.
  int argc = 3;
  char arg0[] = "orva-cli", arg1[] = "-platform", arg2[] = "offscreen";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  QGuiApplication app(argc, argv);
  // Twice the screen size, so that the picture stays sharp when enlarged.
  constexpr double scale = 2;
  QImage image = graphImage(scale);
  {
    // The painter sits in its own scope so that it ends its work on the image before image.save
    // runs.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QtSurface surface(painter, scale / 15);
    graphs::DrawGraph(state, view, arrays, surface, date);
  }
  return image.save(QString::fromStdString(path), "PNG");
}
#endif

// Everything the command line can get wrong is checked before the project is opened. Then the
// state is recomputed, the view is prepared, the requested item or page is selected, and the graph
// is drawn once as data, PNG or SVG.
int Graph(const GraphRequest& request, const Options& options) {
  if (!graphs::IsGraphKind(request.kind)) {
    std::cerr << "orva-cli: --kind is one of 6, 7, 12, 14, 16, 18, 50, 60\n";
    return exitUsage;
  }
  if (request.data && !graphs::HasGraphExport(request.kind)) {
    std::cerr << "orva-cli: the graph " << request.kind << " has no data export\n";
    return exitUsage;
  }
  // PNG is chosen only for a picture; with --data, -o is never given.
  const bool png = !request.data && endsWith(request.out, ".PNG");
  if (!request.data && !png && !endsWith(request.out, ".SVG")) {
    std::cerr << "orva-cli: -o names an .svg or a .png file\n";
    return exitUsage;
  }
#ifndef ORVA_CLI_PNG
  if (png) {
    std::cerr << "orva-cli: this build writes no PNG files; use .svg\n";
    return exitUsage;
  }
#endif
  const auto state = openProject(request.in, options);
  if (!state) return exitFailure;
  // The chosen kind is stored in the state before recompute runs.
  state->app.GraphKind = static_cast<std::int16_t>(request.kind);
  const auto outcome = recompute(*state);
  if (!outcome) return exitFailure;

  graphs::GraphView view;
  view.kind = request.kind;
  view.Zoom = request.zoom;
  // ZoomBold is set only for the 1.25 zoom.
  view.ZoomBold = request.zoom != 1;
  graphs::PrepareView(*state, view, true);
  graphs::WorkingArrays arrays;
  const graphs::Date date = request.date.value_or(today());
  // The components' graph pages: --item N shows the N-th page, as ">" would.
  graphs::NullSurface none;
  if (request.kind == graphs::kind::components) {
    // Page N is reached by drawing and advancing N-1 times on a surface that keeps nothing. --item
    // 3 gives two draws and two NextItem calls; --item 0 or 1 stays on the first page.
    for (int page = 1; page < request.item; ++page) {
      graphs::DrawGraph(*state, view, arrays, none, date);
      graphs::NextItem(*state, view);
    }
  } else if (request.item > 0) {
    // For other kinds the item is set only when given, and the view is prepared again for it; 0
    // keeps the item the first PrepareView chose.
    view.GraphItem = request.item;
    graphs::PrepareView(*state, view, false);
  }

  graphs::GraphOutcome drawn;
  if (request.data) {
    // The draw onto NullSurface fills arrays, and the export text is then built from those arrays.
    drawn = graphs::DrawGraph(*state, view, arrays, none, date);
    if (!drawn.failure) {
      std::cout << graphs::GraphExportText(*state, request.kind, arrays, date);
    }
  } else if (png) {
#ifdef ORVA_CLI_PNG
    // The first draw, onto nothing, gives the outcome that is checked. writePng draws again onto
    // the image, and the outcome of that second draw is not used.
    drawn = graphs::DrawGraph(*state, view, arrays, none, date);
    if (!drawn.failure && !writePng(*state, view, arrays, date, request.out)) {
      std::cerr << "orva-cli: cannot write " << request.out << "\n";
      return exitFailure;
    }
#endif
  } else {
    graphs::SvgSurface svg;
    drawn = graphs::DrawGraph(*state, view, arrays, svg, date);
    if (!drawn.failure) {
      std::ofstream file(request.out, std::ios::binary | std::ios::trunc);
      file << svg.document();
      // The stream is closed before it is tested, so an error while flushing the file also gives
      // exitFailure.
      file.close();
      if (!file) {
        std::cerr << "orva-cli: cannot write " << request.out << "\n";
        return exitFailure;
      }
    }
  }
  // After a failure nothing has been written for the picture or the data, and the failure text
  // goes to stderr.
  if (drawn.failure) {
    std::cerr << *drawn.failure << "\n";
    return exitFailure;
  }
  const std::string& message = drawn.message.get(options.language);
  if (!message.empty()) std::cerr << message << "\n";
  // disablePrint gives 1 even though the picture or data has already been written.
  return drawn.disablePrint ? exitCheckFailed : exitOk;
}

int usage() {
  std::cerr << "orva-cli: graph IN --kind K [--item N] [--zoom 1|1.25] [--date YYYY-MM-DD] "
               "(-o OUT.svg|OUT.png | --data); see \"orva-cli help\"\n";
  return exitUsage;
}

}  // namespace

// args[0] is "graph". --kind and -o are each accepted once. --item, --zoom and --date may repeat,
// and the last one wins. The first argument not starting with "-" is IN, and any later one is a
// usage error.
int GraphCommand(const std::vector<std::string>& args, const Options& options) {
  GraphRequest r;
  bool hasIn = false, hasKind = false, hasOut = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool valueFollows = i + 1 < args.size();
    if (a == "--kind" && valueFollows && !hasKind) {
      const auto k = wholeNumber(args[++i]);
      if (!k) return usage();
      r.kind = *k;
      hasKind = true;
    } else if (a == "--item" && valueFollows) {
      const auto n = wholeNumber(args[++i]);
      if (!n || *n < 1) return usage();
      r.item = *n;
    } else if (a == "--zoom" && valueFollows) {
      const std::string z = args[++i];
      if (z == "1") {
        r.zoom = 1;
      } else if (z == "1.25") {
        r.zoom = 1.25;
      } else {
        return usage();
      }
    } else if (a == "--date" && valueFollows) {
      r.date = isoDate(args[++i]);
      if (!r.date) return usage();
    } else if (a == "--data") {
      r.data = true;
    } else if (a == "-o" && valueFollows && !hasOut && !args[i + 1].empty()) {
      r.out = args[++i];
      hasOut = true;
    } else if (!hasIn && !a.empty() && a[0] != '-') {
      r.in = a;
      hasIn = true;
    } else {
      return usage();
    }
  }
  // Exactly one of --data and -o is required: both, or neither, is a usage error.
  if (!hasIn || !hasKind || r.data == hasOut) return usage();
  return Graph(r, options);
}

}  // namespace orva::cli
