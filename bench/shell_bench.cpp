// Times the Qt facility on the heaviest run the games make: a field of 1024
// squares, all hidden and 53 shown again, with the repaint, in one tick; and
// property writes that change nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "bench/bench_main.h"
#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"

namespace {

class Field : public shell::Window {
 public:
  // The constructor places all 1024 squares hidden, so the run starts with an empty field.
  explicit Field(shell::Program& p) : Window(p, "Form1"), Shape1(*this, "Shape1", 0, 1023) {
    setCaption("Field");
    move(1440, 1740, 4440, 4335);
    setBorder(shell::Border::FixedSingle);
    for (shell::Shape* s : Shape1.members()) {
      const int i = *s->index();
      // Squares sit 120 apart, 32 to a row, but are 135 wide and high, so neighbours overlap by
      // 15. Index 33 goes to (120, 120).
      s->move(120.0f * static_cast<float>(i % 32), 120.0f * static_cast<float>(i / 32), 135, 135);
      s->setFillStyle(shell::Shape::Fill::Solid);
      s->setFillColor(shell::Color::fromRgb(0xFF0000));
      s->setVisible(false);
    }
  }
  shell::ElementArray<shell::Shape> Shape1;
};

struct Scene {
  shell::qt::QtFacility facility;
  shell::Program program{facility};
  Field* field = nullptr;
  std::vector<shell::Shape*> shapes;

  Scene() {
    program.start<Field>();
    field = program.find<Field>();
    // Fetched once, so the timed loops don't pay for building the list. The pointers refer to the
    // window's own elements and must not outlive it.
    shapes = field->Shape1.members();
    QApplication::processEvents();
  }
};

void HideAll1024Show53WithRepaint(benchmark::State& state) {
  Scene s;
  QWidget* client = s.facility.client(*s.field);
  for (auto _ : state) {
    for (shell::Shape* sh : s.shapes) sh->setVisible(false);
    for (int k = 0; k < 53; ++k) {
      s.program.randomize();
      // The draw indexes the vector directly, so it has to lie in 0 to 1023. Draws may repeat,
      // which makes 53 the upper limit of squares shown.
      s.shapes[static_cast<std::size_t>(s.program.draw(1024))]->setVisible(true);
    }
    client->repaint();
  }
}
BENCHMARK(HideAll1024Show53WithRepaint)->Unit(benchmark::kMicrosecond);

void WriteThatChangesNothing1024(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    // Writes back the value just read, so the setter is given no change to make.
    for (shell::Shape* sh : s.shapes) sh->setVisible(sh->visible());
    benchmark::ClobberMemory();
  }
  // Counts one item per square, so the reported rate is per write, not per pass.
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(WriteThatChangesNothing1024)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksOnWidgets(argc, argv); }
