// Times pindrake's two chase ticks on real widgets over a maximised window,
// each with the repaint it causes: the step (both elements move) and the
// edge tick (the mouse brought back from past an edge), and the edge tick
// that finds nothing to do.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "bench/bench_main.h"
#include "pindrake/field.h"
#include "shell/forms/port.h"
#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"

namespace {

struct Scene {
  shell::qt::QtFacility facility;
  shell::Program program{facility};
  pindrake::Form1* field = nullptr;
  QWidget* client = nullptr;

  Scene() {
    program.start<pindrake::Form1>();
    field = program.find<pindrake::Form1>();
    // The benchmark drives the ticks itself.
    field->Timer1.setEnabled(false);
    field->Timer2.setEnabled(false);
    client = facility.client(*field);
    QApplication::processEvents();
  }
  void tick(shell::Timer& t) {
    // Run as the timer's own tick, with the timer on only for the call.
    t.setEnabled(true);
    shell::Port(program).tick(t);
    t.setEnabled(false);
  }
};

void StepWithRepaint(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.field->Image3.move(6000, 6000, 480, 480);
    s.field->Picture1.move(3000, 3000, 945, 945);
    s.tick(s.field->Timer1);
    s.client->repaint();
  }
}
BENCHMARK(StepWithRepaint)->Unit(benchmark::kMicrosecond);

void EdgeTickBringingBackWithRepaint(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.field->Image3.setLeft(-300);
    s.field->Picture1.setTop(-300);
    s.tick(s.field->Timer2);
    s.client->repaint();
  }
}
BENCHMARK(EdgeTickBringingBackWithRepaint)->Unit(benchmark::kMicrosecond);

void EdgeTickWithNothingToDo(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.tick(s.field->Timer2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(EdgeTickWithNothingToDo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksOnWidgets(argc, argv); }
