// Long random play with the game's rules checked after every event.
#include "shell/testing/random_play.h"

#include <gtest/gtest.h>

#include <memory>

#include "kestrune/board.h"
#include "kestrune/kestrune.h"
#include "kestrune/main_menu.h"
#include "shell/testing/headless.h"
#include "shell/testing/random_play_check.h"

namespace kestrune {
namespace {

using shell::Index;
using shell::testing::PlayEvent;
using shell::testing::PlayView;

// The score as the main menu shows it ("0" before the main menu exists).
std::string score(const shell::Program& p) {
  const Form1* menu = p.find<Form1>();
  return menu ? menu->Label1.caption() : "0";
}

// Each check returns an empty string while its rule holds and a description of the breach
// otherwise. The three that read the board also pass while no board window exists.
shell::testing::Invariants invariants() {
  return {
      {"a round hides five bombs and each part once",
       [](const PlayView& v) -> std::string {
         const Form2* b = v.program.find<Form2>();
         if (!b) return {};
         int bombs = 0, empty = 0;
         int parts[5] = {};
         for (const shell::Image* c : b->Image7.members()) {
           // Content is told by picture alone: Image8 is the template for a bomb, Image9 for an
           // empty cabinet and Image2[k] for part k.
           if (c->picture() == b->Image8.picture()) ++bombs;
           if (c->picture() == b->Image9.picture()) ++empty;
           for (int k = 0; k < 5; ++k) {
             if (c->picture() == b->Image2[static_cast<Index>(k)].picture()) ++parts[k];
           }
         }
         if (bombs == 0 && empty == 0) return {};  // no round yet
         // 25 cabinets less 5 bombs and 15 empty ones leave 5 for the parts.
         if (bombs != 5 || empty != 15) {
           return std::to_string(bombs) + " bombs, " + std::to_string(empty) + " empty";
         }
         // A total of five would not be enough: counts of 2, 0, 1, 1, 1 also add up to 5, so each
         // part is checked by itself.
         for (int k = 0; k < 5; ++k) {
           if (parts[k] != 1)
             return "part " + std::to_string(k) + " hidden " + std::to_string(parts[k]) + " times";
         }
         return {};
       }},
      {"an opened cabinet is closed for good and its part lies in the tray",
       [](const PlayView& v) -> std::string {
         const Form2* b = v.program.find<Form2>();
         if (!b) return {};
         for (int i = 0; i < 25; ++i) {
           const Index c = static_cast<Index>(i);
           // A disabled button marks an opened cabinet; closed ones are skipped.
           if (b->Command1[c].enabled()) continue;
           const shell::Picture& pic = b->Image7[c].picture();
           if (pic == b->Image8.picture()) return "an opened cabinet holds a bomb";
           for (int k = 0; k < 5; ++k) {
             const shell::Image& tray = b->Image2[static_cast<Index>(k)];
             // This works one way only: a tray picture that shows while its cabinet is still
             // closed is not reported.
             if (pic == tray.picture() && !tray.visible()) {
               return "part " + std::to_string(k) + " opened but not in the tray";
             }
           }
         }
         return {};
       }},
      {"the board's score line follows the main menu's score",
       [](const PlayView& v) -> std::string {
         const Form2* b = v.program.find<Form2>();
         // Compared only after a wait of at least 20 ms, so the line may lag behind the main menu
         // right after a click.
         if (!b || v.last.kind != PlayEvent::Kind::Wait || v.last.ms < 20) return {};
         const std::string want = "Your score is: " + score(v.program);
         if (b->Label2.caption() != want) return "\"" + b->Label2.caption() + "\"";
         return {};
       }},
      {"a round's win is told once",
       [](const PlayView& v) -> std::string {
         bool told = false;
         for (const std::string& p : v.prompts) {
           // rfind from position 0 tests for a prefix. Win, "Play again?", win passes; two wins
           // with no "Play again?" between them fail.
           if (p.rfind("You Win!!!:", 0) == 0) {
             if (told) return "\"You Win!!!\" twice in one round";
             told = true;
           } else if (p.rfind("Play again?:", 0) == 0) {
             told = false;
           }
         }
         return {};
       }},
  };
}

TEST(KestruneRandomPlay, HoldsItsRulesOverLongPlay) {
  shell::testing::PlayRules rules;
  rules.start = kestrune::start;
  rules.invariants = invariants;
  // Every way out says goodbye with the score.
  rules.wayOut = [](const PlayView& v) {
    // The emptiness test comes first because back() on an empty list is undefined.
    return !v.prompts.empty() && v.prompts.back().rfind("Goodbye!: Your score is: ", 0) == 0;
  };
  rules.rare = {"Command4", "mnuexit"};
  shell::testing::expectHoldsOverPlay(rules);
}

}  // namespace
}  // namespace kestrune
