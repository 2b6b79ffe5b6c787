// From leaving a field of the zones window to the window refreshed and painted, with the largest
// project (76 floor rows, 7 zones, 7 buffer zones): it must stay within a 16 ms frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <string>

#include "appcontext.h"
#include "building/volumeswindow.h"

namespace {

class SilentAsker : public orva::Asker {
 public:
  orva::Answer ask(const orva::Question& question) override { return question.defaultAnswer; }
};

std::unique_ptr<orva::ProgramState> fullZones() {
  auto s = std::make_unique<orva::ProgramState>();
  s->ProgramTag = orva::programTag;
  orva::Project& p = s->data.project;
  p.ZoneCount = orva::zoneMax;
  p.BufferCount = orva::bufferMax;
  for (int i = 0; i <= orva::volumeRowMax; ++i) {
    orva::VolumeRow& r = s->data.volumeRows[static_cast<std::size_t>(i)];
    r.Gesch = "Geschoss " + std::to_string(i);
    r.L = 10.25f + static_cast<float>(i % 9);
    r.B = 8.5f + static_cast<float>(i % 5);
    r.H = 2.6f;
    r.Anz = static_cast<float>(1 + i % 3);
    r.Nu = static_cast<std::int16_t>(i % 10 < 7 ? 1 + i % 7 : orva::bufferZoneBase + 1 + i % 7);
  }
  for (int b = 1; b <= orva::bufferMax; ++b) {
    s->data.bufferZones[static_cast<std::size_t>(b)].Nupu = static_cast<std::int16_t>(b);
  }
  return s;
}

// The window shows row 40; each iteration types into L and moves the focus on to B, which
// commits L (store, Ncalc, modification check), refreshes the window and paints it.
void BM_LeaveLengthToPainted(benchmark::State& state) {
  const auto program = fullZones();
  SilentAsker asker;
  orva::app::AppContext context(*program, asker);
  context.saveAutosave = [](orva::ProgramState&) {};
  auto* window = new orva::app::VolumesWindowUi(context, nullptr);
  window->show();
  window->activateWindow();
  QApplication::processEvents();
  auto* length = window->findChild<QLineEdit*>(QStringLiteral("txtL"));
  auto* width = window->findChild<QLineEdit*>(QStringLiteral("txtB"));
  auto* last = window->findChild<QWidget*>(QStringLiteral("cmdDown10"));
  for (int i = 0; i < 4 && last; ++i) QMetaObject::invokeMethod(last, "click");
  QApplication::processEvents();
  if (window->currentRow() != 40 || !length || !width) {
    state.SkipWithError("the zones window does not show row 40");
    delete window;
    return;
  }
  int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    length->setFocus();
    length->setText(k++ % 2 ? QStringLiteral("12.5*2") : QStringLiteral("25"));
    QApplication::processEvents();
    state.ResumeTiming();
    width->setFocus(Qt::TabFocusReason);
    window->repaint();
  }
  // What was typed reached the model: the benchmark measured the commit, not an idle focus move.
  if (program->data.volumeRows[40].L != 25.f) state.SkipWithError("L was not committed");
  window->close();
  delete window;
}
BENCHMARK(BM_LeaveLengthToPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
