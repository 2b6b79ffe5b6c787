// The heat protocol of the largest project, the longest document a proof prints: to PDF through
// the Qt renderer, as the print window and orva-cli write it, and as plain text.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <memory>

#include "balance/balance.h"
#include "balance/balancefixture.h"
#include "qtpagewriter.h"
#include "reports/documents.h"
#include "reports/textpagewriter.h"

namespace {

// Returns the balanced largest project with fixed print settings, or null when its balance fails,
// so both benchmarks can skip instead of timing a document without results.
std::unique_ptr<orva::ProgramState> balancedLargestProject() {
  auto program = orva::test::largestProject();
  orva::Settings& s = program->settings;
  s.Fona0 = s.Fona1 = "DejaVu Sans Mono";
  s.Fobo1 = orva::flagTrue;
  s.Fosi0 = 10;
  s.Fosi1 = 12;
  s.Rando = 2;
  s.RandL = 5;
  s.Pglen = 10.5f;
  if (orva::NcalcBalance(*program).failure) return nullptr;
  return program;
}

// Called inside each timed loop, so every iteration prints from a newly opened job with one copy
// rather than from the state a previous print left.
orva::PrintJob heatJob(orva::ProgramState& program) {
  program.app.Copies = 1;
  orva::PrintJob job = orva::OpenPrintJob(program, "13.12.2026 08:00");
  job.Level = 2;
  job.DocWord = "Nachweis";
  return job;
}

void BM_HeatProtocolLargestProjectText(benchmark::State& state) {
  const auto program = balancedLargestProject();
  if (!program) {
    state.SkipWithError("the largest project does not balance");
    return;
  }
  // Holds the page count of the last iteration only, reported once as a counter after the loop.
  std::size_t pages = 0;
  for (auto _ : state) {
    orva::PrintJob job = heatJob(*program);
    orva::TextPageWriter writer;
    benchmark::DoNotOptimize(orva::PrintHeatProtocol(*program, job, writer));
    pages = writer.pages().size();
  }
  state.counters["pages"] = double(pages);
}
BENCHMARK(BM_HeatProtocolLargestProjectText)->Unit(benchmark::kMillisecond);

// The PDF path needs a GUI application; the statics build it once, offscreen, even though the
// benchmark function runs several times, and keep argc and argv alive as long as the application.
void BM_HeatProtocolLargestProjectPdf(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "print_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  const auto program = balancedLargestProject();
  if (!program) {
    state.SkipWithError("the largest project does not balance");
    return;
  }
  qint64 bytes = 0;
  for (auto _ : state) {
    // Buffer and writer are made per iteration, so each timing covers a whole PDF from an empty
    // buffer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    orva::PrintJob job = heatJob(*program);
    orva::QtPageWriter writer(pdf);
    writer.fitWidth(orva::DocumentColumns(job), orva::NormalFont(program->settings));
    benchmark::DoNotOptimize(orva::PrintHeatProtocol(*program, job, writer));
    // The size is read only after endDocument, so the counter covers the finished document.
    writer.endDocument();
    bytes = buffer.size();
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_HeatProtocolLargestProjectPdf)->Unit(benchmark::kMillisecond);

}  // namespace
