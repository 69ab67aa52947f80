// Times Wendlecast's heaviest handlers on its own window, each with the
// repaint it causes: a scatter tick (1024 squares hidden, up to 53 shown),
// the end of the scatter (1024 hidden, the floor row shown) and a recolour
// of all 1024 squares.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "bench/bench_main.h"
#include "shell/forms/port.h"
#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"
#include "wendlecast/field.h"
#include "wendlecast/wendlecast.h"

namespace {

struct Scene {
  shell::qt::QtFacility facility;
  shell::Program program{facility};
  wendlecast::Form1* f = nullptr;
  QWidget* client = nullptr;

  Scene() {
    program.setShell(wendlecast::shellInfo());
    program.start<wendlecast::Form1>();
    f = program.find<wendlecast::Form1>();
    client = facility.client(*f);
    QApplication::processEvents();
  }
  // A scatter under way, as Start leaves it, without its timers' own
  // ticks getting in the way: the benchmark delivers them.
  void scattering() {
    shell::Port(program).click(f->Command2);
    shell::Port(program).click(f->Command1);
    shell::Port(program).tick(f->Timer1);
  }
};

void ScatterTick(benchmark::State& state) {
  Scene s;
  s.scattering();
  for (auto _ : state) {
    shell::Port(s.program).tick(s.f->Timer1);
    s.client->repaint();
  }
}
BENCHMARK(ScatterTick)->Unit(benchmark::kMicrosecond);

void EndOfScatter(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    state.PauseTiming();
    s.scattering();
    s.client->repaint();
    state.ResumeTiming();
    shell::Port(s.program).tick(s.f->Timer2);
    s.client->repaint();
  }
}
BENCHMARK(EndOfScatter)->Unit(benchmark::kMicrosecond);

void RecolourAll(benchmark::State& state) {
  Scene s;
  for (int k : {2, 7, 0, 4, 8, 1, 6, 3})
    shell::Port(s.program).click(s.f->Image1[static_cast<shell::Index>(k)]);
  s.scattering();
  shell::Port(s.program).tick(s.f->Timer2);  // the floor row shows
  bool blue = false;
  for (auto _ : state) {
    blue = !blue;
    shell::Port(s.program).menu(blue ? s.f->mnublu : s.f->mnuyel);
    s.client->repaint();
  }
}
BENCHMARK(RecolourAll)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksOnWidgets(argc, argv); }
