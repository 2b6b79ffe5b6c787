// Every graph of the largest project drawn with QPainter into an image of the window's size at
// twice the screen scale, as the graph window and "orva-cli graph -o X.png" draw it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <memory>

#include "balance/balance.h"
#include "balance/balancefixture.h"
#include "graphs/graph.h"
#include "qtsurface.h"

namespace {

void BM_GraphToQPainterLargestProject(benchmark::State& state) {
  const auto program = orva::test::largestProject();
  if (orva::NcalcBalance(*program).failure) {
    state.SkipWithError("the largest project does not balance");
    return;
  }
  orva::graphs::GraphView view;
  view.kind = static_cast<int>(state.range(0));
  orva::graphs::PrepareView(*program, view, true);
  auto arrays = std::make_unique<orva::graphs::WorkingArrays>();
  const orva::graphs::Date day{15, 1, 2026};
  QImage image = orva::graphImage(2);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    orva::QtSurface surface(painter, 2.0 / 15);
    orva::graphs::DrawGraph(*program, view, *arrays, surface, day);
  }
}
BENCHMARK(BM_GraphToQPainterLargestProject)
    ->Arg(6)
    ->Arg(7)
    ->Arg(12)
    ->Arg(14)
    ->Arg(16)
    ->Arg(18)
    ->Arg(50)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  int qtArgc = 3;
  char arg0[] = "graph_render_bench", arg1[] = "-platform", arg2[] = "offscreen";
  char* qtArgv[] = {arg0, arg1, arg2, nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
