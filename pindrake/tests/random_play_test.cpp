// Long random play with the game's rules checked after every event.
#include "shell/testing/random_play.h"

#include <gtest/gtest.h>

#include <memory>

#include "pindrake/field.h"
#include "pindrake/pindrake.h"
#include "shell/forms/captions.h"
#include "shell/testing/headless.h"
#include "shell/testing/random_play_check.h"

namespace pindrake {
namespace {

using shell::testing::PlayEvent;
using shell::testing::PlayView;

constexpr float kMouse = 480;
constexpr float kDog = 945;

// What the checks remember of one program run.
struct Seen {
  const Form1* form = nullptr;
  double score = 0;
  std::string edgeFault;
};

// Where the edge rules leave an element of size `size`: strictly inside the
// field on both axes.
std::string within(const char* what, const shell::Element& e, float size, const Form1& f) {
  const float w = f.scaleWidth(), h = f.scaleHeight();
  if (e.left() > 0 && e.left() < w - size && e.top() > 0 && e.top() < h - size) return {};
  return std::string(what) + " at " + shell::numberText(e.left()) + ", " +
         shell::numberText(e.top()) + " after an edge tick";
}

shell::testing::Invariants invariants() {
  auto seen = std::make_shared<Seen>();
  return {
      {"the dog starts wholly inside the field",
       [seen](const PlayView& v) -> std::string {
         Form1* f = v.program.find<Form1>();
         if (!f || seen->form == f) return {};
         seen->form = f;
         // From now on every edge tick is checked as it ends.
         auto edges = f->Timer2.onTick;
         f->Timer2.onTick = [edges, f, seen] {
           edges();
           if (!seen->edgeFault.empty()) return;
           seen->edgeFault = within("the mouse", f->Image3, kMouse, *f);
           if (seen->edgeFault.empty()) seen->edgeFault = within("the dog", f->Picture1, kDog, *f);
         };
         const float l = f->Picture1.left(), t = f->Picture1.top();
         if (l >= 0 && t >= 0 && l + kDog <= f->scaleWidth() && t + kDog <= f->scaleHeight()) {
           return {};
         }
         return "the dog starts at " + shell::numberText(l) + ", " + shell::numberText(t);
       }},
      {"after each edge tick both lie within the field",
       [seen](const PlayView&) { return seen->edgeFault; }},
      {"each catch adds one and each touch takes one, with no prompt over another",
       [seen](const PlayView& v) -> std::string {
         const Form1* f = v.program.find<Form1>();
         if (!f) return {};
         double want = seen->score;
         bool open = false;
         for (const std::string& p : v.prompts) {
           const bool won = p.rfind("You Won!!!:", 0) == 0;
           const bool lost = p.rfind("You Lose.:", 0) == 0;
           if (won || lost) {
             if (open) return "a catch or a touch under another's prompts";
             open = true;
             want += won ? 1 : -1;
           } else if (p.rfind("Play Again?:", 0) == 0) {
             open = false;
           }
         }
         const double score = shell::number(f->Label2);
         seen->score = score;
         if (score != want)
           return "score " + f->Label2.caption() + ", expected " + shell::numberText(want);
         return {};
       }},
  };
}

TEST(PindrakeRandomPlay, HoldsItsRulesOverLongPlay) {
  shell::testing::PlayRules rules;
  rules.start = pindrake::start;
  rules.invariants = invariants;
  // Every way out says goodbye with the score, but for closing the splash
  // before its hand-over, which ends at once.
  rules.wayOut = [](const PlayView& v) {
    if (v.prompts.empty()) return v.last.kind == PlayEvent::Kind::CloseBox;
    return v.prompts.back().rfind("Goodbye!: Your Score Is: ", 0) == 0;
  };
  rules.rare = {"Command1", "mnuext"};
  shell::testing::expectHoldsOverPlay(rules);
}

}  // namespace
}  // namespace pindrake
