// A whole gildamere program on the headless facility, with ways to read the
// window as a player reads it and to choose what a stop draws.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gildamere/gildamere.h"
#include "gildamere/money_box.h"
#include "gildamere/reels.h"
#include "gildamere/secrets_box.h"
#include "shell/forms/captions.h"
#include "shell/testing/case_name.h"
#include "shell/testing/session.h"

namespace gildamere::testing {

using shell::Index;
using shell::testing::Headless;

using Reels = std::array<int, 3>;
inline constexpr Reels kNoWin{0, 1, 2};
inline constexpr Reels kBells{6, 6, 6};

// Clock values, in turn, that a search for a wanted draw tries.
inline float candidateClock(int i) { return 3600.0f + 0.25f * static_cast<float>(i); }

struct Game : shell::testing::Harness {
  explicit Game(float clock = 43200.0f) : Harness(gildamere::start, clock) {}

  // The main window after the splash's second.
  Form1& main() {
    if (!find<Form1>()) handOver();
    return *find<Form1>();
  }

  // The symbol each reel shows, -1 for a blank reel; -2 if a reel shows
  // more than one.
  Reels reels() {
    Form1& f = main();
    Reels out{};
    const shell::ElementArray<shell::Image>* all[] = {&f.r1, &f.r2, &f.r3};
    for (int r = 0; r < 3; ++r) {
      int shown = -1;
      for (int i = 0; i < 10; ++i) {
        if (!(*all[r])[static_cast<Index>(i)].visible()) continue;
        shown = shown == -1 ? i : -2;
      }
      out[static_cast<std::size_t>(r)] = shown;
    }
    return out;
  }

  // The money as the window shows it: every "$" shown, then the dollars
  // and the cents ("$25.00").
  std::string shownMoney() {
    Form1& f = main();
    std::string out;
    for (const shell::Label* s : {&f.Label10, &f.Label6, &f.Label2}) {
      if (s->visible()) out += s->caption();
    }
    return out + f.Label1.caption() + f.Label4.caption();
  }
  // The money as the window holds it ("25.00").
  std::string heldMoney() {
    Form1& f = main();
    return f.Label3.caption() + f.Label4.caption();
  }
  // Sets the money as the money box and the cheats can, then lets the
  // display show it.
  void setMoney(const std::string& dollars, const std::string& cents = ".00") {
    Form1& f = main();
    f.Label3.setCaption(dollars);
    f.Label4.setCaption(cents);
    ui.advance(1);
  }

  // Sets the clock so that the next reseed and three draws over `n` give
  // `want`, reading the generator's present state.
  void clockFor(const Reels& want, float n = 10) {
    for (int i = 0; i < 200000; ++i) {
      shell::Chance c = program.chance();
      c.reseed(candidateClock(i));
      const Reels got{c.draw(n), c.draw(n), c.draw(n)};
      if (got == want) {
        ui.setClock(candidateClock(i));
        return;
      }
    }
    ADD_FAILURE() << "no clock value draws the wanted reels";
  }

  // Spin (the button), then the stop on `want`.
  bool spin(const Reels& want = kNoWin) {
    if (!ui.click(main().Command1)) return false;
    stopOn(want);
    return true;
  }
  // The running spin's remaining flicker, then its stop on `want`.
  void stopOn(const Reels& want) {
    const std::int64_t due = ui.now() + main().Timer2.interval();
    const std::int64_t flickerEnd = due - 1;
    ui.advance(flickerEnd - ui.now());
    clockFor(want);
    ui.advance(1);
  }

  // Types a control character into the main window.
  bool key(int ch) { return ui.keyPress(main(), static_cast<std::int16_t>(ch)); }
  bool cheats(bool on) {
    if ((main().Check2.value() == 1) == on) return true;
    return ui.click(main().Check2);
  }
  bool displayLit() {
    Form1& f = main();
    return f.Label7.visible() && f.Label8.visible() && f.Shape1.visible();
  }
  bool displayDark() {
    Form1& f = main();
    return !f.Label7.visible() && !f.Label8.visible() && !f.Shape1.visible();
  }

  // Scripts the lose prompts: OK, then the given answer to "Play again?".
  void answerLose(int again, std::function<void()> whileOpen = {}) {
    ui.answer(shell::prompt::kAnswerOk);
    ui.answer(again, std::move(whileOpen));
  }
  std::vector<std::string> promptsShown() {
    std::vector<std::string> out;
    for (const auto& p : ui.prompts()) {
      out.push_back(p.title + " | " + std::to_string(p.style) + " | " + p.text);
    }
    return out;
  }
};

inline const std::vector<std::string> kLosePrompts{":-( | 0 | You Lose!!!",
                                                   "??? | 36 | Play again?"};

// Tables of cases that carry their own name.
using shell::testing::caseName;

}  // namespace gildamere::testing
