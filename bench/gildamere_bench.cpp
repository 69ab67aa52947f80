// Times the three-reel game's two fast ticks on the Qt facility, each with
// its repaint: the flicker (every 10 ms while the reels turn) and the money
// display (every 1 ms for the life of the window).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "bench/bench_main.h"
#include "gildamere/gildamere.h"
#include "gildamere/reels.h"
#include "shell/forms/port.h"
#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"

namespace {

struct Scene {
  shell::qt::QtFacility facility;
  shell::Program program{facility};
  gildamere::Form1* game = nullptr;
  QWidget* client = nullptr;

  Scene() {
    program.setShell(gildamere::shellInfo());
    program.start<gildamere::Form1>();
    game = program.find<gildamere::Form1>();
    client = facility.client(*game);
    QApplication::processEvents();
  }
};

void FlickerTickWithRepaint(benchmark::State& state) {
  Scene s;
  s.game->Timer3.setEnabled(true);  // the reels turn; the loop delivers the ticks
  for (auto _ : state) {
    shell::Port(s.program).tick(s.game->Timer3);
    s.client->repaint();
  }
}
BENCHMARK(FlickerTickWithRepaint)->Unit(benchmark::kMicrosecond);

void DisplayTickAtRest(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    shell::Port(s.program).tick(s.game->Timer1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(DisplayTickAtRest)->Unit(benchmark::kMicrosecond);

void DisplayTickOfNewDollarsWithRepaint(benchmark::State& state) {
  Scene s;
  bool big = false;
  for (auto _ : state) {
    big = !big;
    s.game->Label3.setCaption(big ? "1022" : "97");
    shell::Port(s.program).tick(s.game->Timer1);
    s.client->repaint();
  }
}
BENCHMARK(DisplayTickOfNewDollarsWithRepaint)->Unit(benchmark::kMicrosecond);

// Dollars typed into the money box may be any text: 400 digits shrink the
// shown caption's font a long way.
void DisplayTickOf400DigitsWithRepaint(benchmark::State& state) {
  Scene s;
  const std::string huge = "9" + std::string(399, '0');
  bool big = false;
  for (auto _ : state) {
    big = !big;
    s.game->Label3.setCaption(big ? huge : "25");
    shell::Port(s.program).tick(s.game->Timer1);
    s.client->repaint();
  }
}
BENCHMARK(DisplayTickOf400DigitsWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksOnWidgets(argc, argv); }
