// Window timings of the component windows: leaving a field of the editor until every label shows
// the model again, and filling the component list with 150 components.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "common/field.h"
#include "components/componenteditor.h"
#include "components/componentlistwindow.h"
#include "components/compute.h"
#include "projectgen.h"
#include "shell/question.h"

namespace {

using namespace orva;
using namespace orva::app;

class NoAsker : public Asker {
 public:
  Answer ask(const Question& q) override { return q.defaultAnswer; }
};

struct Setup {
  Setup() : state(test::ProjectGenerator(7).largest()), context(*state, asker) {
    state->programFolder = ".";
    for (int i = 1; i <= componentMax; ++i) {
      MessageLines lines;
      ComputeComponent(*state, i, lines);
    }
  }
  NoAsker asker;
  std::unique_ptr<ProgramState> state;
  AppContext context;
  QWidget owner;
};

// A two-section wall of nine layers: the thickness of layer 1 is typed and the field left.
void EditorLeaveField(benchmark::State& bench) {
  Setup s;
  Component& c = s.state->data.components[1];
  c.Wahl = 0;
  c.Fa1 = 0.8f;
  for (int k = 1; k <= layerMax; ++k) c.Co[k] = {std::int16_t(100 + k), std::int16_t(200 + k)};
  auto* editor = new ComponentEditor(s.context, &s.owner, 1);
  editor->show();
  QApplication::processEvents();
  auto* d1 = editor->findChild<Field*>(QStringLiteral("txtD1"));
  int n = 0;
  for (auto _ : bench) {
    const QString typed = QString::number(0.1 + 0.001 * (n++ % 50));
    d1->setText(typed);
    emit d1->textEdited(typed);
    d1->commit();
    editor->repaint();  // painted as well, not only set
  }
  editor->close();
  delete editor;
}
BENCHMARK(EditorLeaveField)->Unit(benchmark::kMillisecond);

class ListProbe : public ComponentListWindow {
 public:
  using ComponentListWindow::ComponentListWindow;
  using ComponentListWindow::refresh;
};

void ListFill150(benchmark::State& bench) {
  Setup s;
  auto* list = new ListProbe(s.context, &s.owner);
  list->show();
  QApplication::processEvents();
  for (auto _ : bench) {
    list->refresh();
    list->repaint();
  }
  list->close();
  delete list;
}
BENCHMARK(ListFill150)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
