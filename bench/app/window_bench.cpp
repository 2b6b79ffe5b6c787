// Leaving a field of the envelope list with 901 rows and activating the balance window on the
// largest project, each with the window's redraw: both must stay within one frame (16 ms).
// Run it offscreen; wall time on a busy machine is several times the CPU time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "balance/balancefixture.h"
#include "balance/balancewindow.h"
#include "common/field.h"
#include "envelope/envelopefixture.h"
#include "envelope/envelopewindow.h"
#include "shell/question.h"

namespace {

class NoQuestions : public orva::Asker {
 public:
  orva::Answer ask(const orva::Question& q) override { return q.defaultAnswer; }
};

// Types a length into txtLt of a row in the middle of the full list and leaves the field: the
// row stored, the envelope recomputed, the 20 list lines, the edit line and the area boxes shown.
void BM_TransLeaveField(benchmark::State& state) {
  auto program = orva::test::fullBuilding(0);
  NoQuestions asker;
  orva::app::AppContext context(*program, asker);
  QWidget owner;
  auto* window = new orva::app::EnvelopeWindow(context, &owner);
  window->show();
  QApplication::processEvents();
  for (int i = 0; i < 450; ++i) {
    QMetaObject::invokeMethod(window->findChild<QWidget*>("cmdMoveUp"), "click");
  }
  auto* lt = window->findChild<orva::app::Field*>("txtLt");
  int i = 0;
  for (auto _ : state) {
    lt->setText((++i % 2) ? QStringLiteral("12.5") : QStringLiteral("3*4"));
    lt->setModified(true);
    lt->commit();
    window->repaint();  // the redraw of every changed label, at once
  }
  QApplication::processEvents();
}
BENCHMARK(BM_TransLeaveField)->Unit(benchmark::kMillisecond);

// The balance window's activation on the largest project: recompute, balance, table and labels,
// and the main window's summary callback.
void BM_BilanzActivate(benchmark::State& state) {
  auto program = orva::test::largestProject();
  NoQuestions asker;
  orva::app::AppContext context(*program, asker);
  QWidget owner;
  auto* window = new orva::app::BalanceWindow(context, &owner);
  window->show();
  QApplication::processEvents();
  for (auto _ : state) {
    window->runBalance();
    window->repaint();
  }
  if (program->data.project.Valid != orva::flagTrue) state.SkipWithError("no valid balance");
}
BENCHMARK(BM_BilanzActivate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
