// Long random play with the game's rules checked after every event.
#include "shell/testing/random_play.h"

#include <gtest/gtest.h>

#include "shell/testing/headless.h"
#include "shell/testing/random_play_check.h"
#include "wendlecast/field.h"
#include "wendlecast/wendlecast.h"

namespace wendlecast {
namespace {

using shell::testing::PlayEvent;
using shell::testing::PlayView;

// Counts visible squares, so two draws of one tick landing on the same square count as one card.
int shownCards(const Form1& f) {
  int n = 0;
  for (const shell::Shape* s : f.Shape1.members()) n += s->visible() ? 1 : 0;
  return n;
}

// Each check returns an empty string when its rule holds, otherwise the text of the failure. All
// three pass while no Form1 exists, which is the case until the splash hands over.
shell::testing::Invariants invariants() {
  return {
      {"the state flag reads t or c",
       [](const PlayView& v) -> std::string {
         const Form1* f = v.program.find<Form1>();
         if (!f || f->Label1.caption() == "t" || f->Label1.caption() == "c") return {};
         return "\"" + f->Label1.caption() + "\"";
       }},
      {"the cards lie as the state says",
       [](const PlayView& v) -> std::string {
         const Form1* f = v.program.find<Form1>();
         if (!f) return {};
         const int shown = shownCards(*f);
         // The timers' enabled flags decide first, because the caption can read "t" both on a
         // collected field and during a scatter.
         const bool scattering = f->Timer1.enabled();
         if (scattering != f->Timer2.enabled()) return "one scatter timer on without the other";
         if (scattering) {
           // Only the upper bound is tested: the field is rightly empty before the first tick, and
           // again when Start or Collect Cards is pressed in mid-scatter.
           if (shown > 53) return std::to_string(shown) + " cards during a scatter";
           return {};
         }
         if (f->Label1.caption() == "t") {
           if (shown != 0) return std::to_string(shown) + " cards on a collected field";
           return {};
         }
         for (int i = 0; i < kSquares; ++i) {
           const bool floor = i >= kFloorFirst;
           if (f->Shape1[static_cast<shell::Index>(i)].visible() != floor) {
             return "square " + std::to_string(i) + " is wrong on the floor";
           }
         }
         return {};
       }},
      {"all squares share one colour",
       [](const PlayView& v) -> std::string {
         const Form1* f = v.program.find<Form1>();
         if (!f) return {};
         // Square 0 sets the colour to compare with, so recolouring the whole field passes and
         // recolouring part of it fails.
         const shell::Color c = f->Shape1[0].fillColor();
         for (const shell::Shape* s : f->Shape1.members()) {
           if (!(s->fillColor() == c)) return s->displayName() + " has another colour";
         }
         return {};
       }},
  };
}

TEST(WendlecastRandomPlay, HoldsItsRulesOverLongPlay) {
  shell::testing::PlayRules rules;
  rules.start = wendlecast::start;
  rules.invariants = invariants;
  // Exit, File > Exit and closing the game window end at once with no
  // question; so does closing the splash before its hand-over.
  rules.wayOut = [](const PlayView& v) {
    using K = PlayEvent::Kind;
    // An ending counts as a way out only after one of these six kinds of event and with no prompt
    // on record.
    return v.prompts.empty() &&
           (v.last.kind == K::Click || v.last.kind == K::Release || v.last.kind == K::Enter ||
            v.last.kind == K::Menu || v.last.kind == K::Shortcut || v.last.kind == K::CloseBox);
  };
  // Both controls end the program, and a play that has ended reaches no further states.
  rules.rare = {"Command3", "mnuexit"};
  shell::testing::expectHoldsOverPlay(rules);
}

}  // namespace
}  // namespace wendlecast
