// Long random play with the game's rules checked after every event.
#include "shell/testing/random_play.h"

#include <gtest/gtest.h>

#include <memory>

#include "quennet/board.h"
#include "quennet/quennet.h"
#include "shell/forms/captions.h"
#include "shell/testing/headless.h"
#include "shell/testing/random_play_check.h"

namespace quennet {
namespace {

using shell::Index;
using shell::testing::PlayEvent;
using shell::testing::PlayView;

shell::testing::Invariants invariants() {
  // The scores seen last in this run: they never fall.
  auto last = std::make_shared<std::pair<double, double>>(0, 0);
  struct Moves {
    const Form1* form = nullptr;
    int unanswered = 0;
    bool broken = false;
  };
  auto moves = std::make_shared<Moves>();
  return {
      {"a square holds one mark at most, its button enabled exactly while free",
       [](const PlayView& v) -> std::string {
         const Form1* f = v.program.find<Form1>();
         if (!f) return {};
         for (int i = 0; i < 9; ++i) {
           const Index s = static_cast<Index>(i);
           const bool o = f->Image1[s].visible();
           const bool x = f->Image2[s].visible();
           if (o && x) return "square " + std::to_string(i) + " holds O and X";
           const bool used = f->Image3[s].borderStyle() == 1;
           if (used != (o || x)) return "square " + std::to_string(i) + " used mark is wrong";
         }
         for (const shell::Button* b : f->Command1.members()) {
           // Buttons are numbered like the squares they mark.
           const Index s = *b->index();
           if (!f->Image1.contains(s)) continue;
           const bool taken = f->Image1[s].visible() || f->Image2[s].visible();
           if (b->enabled() == taken) return b->displayName() + " enabled on a taken square";
         }
         return {};
       }},
      {"the computer answers each move of the player once at most",
       [moves](const PlayView& v) -> std::string {
         Form1* f = v.program.find<Form1>();
         if (!f) return {};
         if (moves->form != f) {
           // Watch the handlers: an X placed by the player's click, an O by
           // the computer's tick.
           moves->form = f;
           auto click = f->Command1.onClick;
           f->Command1.onClick = [click, moves, f](Index i) {
             const bool free = !f->Image2[i].visible() && !f->Image1[i].visible();
             click(i);
             if (free) ++moves->unanswered;
           };
           auto tick = f->Timer1.onTick;
           f->Timer1.onTick = [tick, moves] {
             if (moves->unanswered == 0) moves->broken = true;
             moves->unanswered = 0;
             tick();
           };
         }
         if (moves->broken) return "an O with no move of the player to answer";
         return {};
       }},
      {"scores never fall",
       [last](const PlayView& v) -> std::string {
         const Form1* f = v.program.find<Form1>();
         if (!f) return {};
         const double c = shell::number(f->cscr), u = shell::number(f->uscr);
         if (c < last->first || u < last->second) return "a score fell";
         *last = {c, u};
         return {};
       }},
  };
}

TEST(QuennetRandomPlay, HoldsItsRulesOverLongPlay) {
  shell::testing::PlayRules rules;
  rules.start = quennet::start;
  rules.invariants = invariants;
  // The way out shows the final score, but for closing the splash before
  // its hand-over, which ends with no question.
  rules.wayOut = [](const PlayView& v) {
    if (!v.prompts.empty()) return v.prompts.back().rfind("The Final Score: ", 0) == 0;
    return v.last.kind == PlayEvent::Kind::CloseBox;
  };
  rules.rare = {"mnuext"};
  shell::testing::expectHoldsOverPlay(rules);
}

}  // namespace
}  // namespace quennet
