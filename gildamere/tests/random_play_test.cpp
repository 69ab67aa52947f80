// Long random play with the game's rules checked after every event.
#include "shell/testing/random_play.h"

#include <gtest/gtest.h>

#include <memory>

#include "gildamere/gildamere.h"
#include "gildamere/reels.h"
#include "shell/testing/headless.h"
#include "shell/testing/random_play_check.h"

namespace gildamere {
namespace {

using shell::testing::PlayEvent;
using shell::testing::PlayView;

// Plays random events against the game and checks four rules, each giving an empty text while it
// holds and a description when it breaks. Three look only at the state they are handed. The
// display rule holds only just after a tick, so it wraps the display timer's handler and keeps the
// form it has hooked and the first fault in a Seen that outlives the call. The way-out rule names
// the events that may end the program.
struct Seen {
  const Form1* form = nullptr;
  std::string fault;
};

// Between ticks this may rightly report a fault: the dollars change at once and Label1 follows at
// the next tick.
std::string displayFault(const Form1& f) {
  const int signs =
      (f.Label2.visible() ? 1 : 0) + (f.Label6.visible() ? 1 : 0) + (f.Label10.visible() ? 1 : 0);
  if (signs != 1) return std::to_string(signs) + " dollar signs";
  if (f.Label1.caption() != f.Label3.caption()) {
    return "shows \"" + f.Label1.caption() + "\" for \"" + f.Label3.caption() + "\"";
  }
  return {};
}

shell::testing::Invariants invariants() {
  auto seen = std::make_shared<Seen>();
  return {
      {"the cents read .00 or .50",
       [](const PlayView& v) -> std::string {
         const Form1* f = v.program.find<Form1>();
         if (!f || f->Label4.caption() == ".00" || f->Label4.caption() == ".50") return {};
         return "\"" + f->Label4.caption() + "\"";
       }},
      {"Spin is disabled exactly while a spin runs",
       [](const PlayView& v) -> std::string {
         const Form1* f = v.program.find<Form1>();
         if (!f) return {};
         // Timer2 and Timer3 must run or rest together, and Spin is enabled only while they rest.
         if (f->Timer2.enabled() != f->Timer3.enabled()) return "the flicker and the stop differ";
         if (f->Command1.enabled() == f->Timer2.enabled()) return "Spin enabled during a spin";
         return {};
       }},
      {"after a display tick one dollar sign shows, beside the dollars",
       [seen](const PlayView& v) -> std::string {
         Form1* f = v.program.find<Form1>();
         if (!f) return {};
         // Hooked once per form; wrapping again at each check would pile handler on handler.
         if (seen->form != f) {
           // Checked as each display tick ends.
           seen->form = f;
           auto display = f->Timer1.onTick;
           f->Timer1.onTick = [display, f, seen] {
             display();
             if (seen->fault.empty()) seen->fault = displayFault(*f);
           };
         }
         return seen->fault;
       }},
      {"the lose prompts never nest",
       [](const PlayView& v) -> std::string {
         bool open = false;
         for (const std::string& p : v.prompts) {
           // The first prompt of a pair opens it and the second closes it, so two of the first
           // kind in a row mean nesting.
           if (p.rfind(":-(: ", 0) == 0) {
             if (open) return "\"You Lose!!!\" under the lose prompts";
             open = true;
           } else if (p.rfind("???: ", 0) == 0) {
             open = false;
           }
         }
         return {};
       }},
  };
}

TEST(GildamereRandomPlay, HoldsItsRulesOverLongPlay) {
  shell::testing::PlayRules rules;
  rules.start = gildamere::start;
  rules.invariants = invariants;
  // Exit, File > Exit and closing the window end at once; No to "Play
  // again?" ends after the lose prompts.
  rules.wayOut = [](const PlayView& v) {
    using K = PlayEvent::Kind;
    // Once a prompt has been shown, only an end at the second one counts.
    if (!v.prompts.empty()) return v.prompts.back() == "???: Play again?";
    return v.last.kind == K::Click || v.last.kind == K::Release || v.last.kind == K::Menu ||
           v.last.kind == K::Shortcut || v.last.kind == K::CloseBox || v.last.kind == K::Enter;
  };
  rules.rare = {"Command2", "exit"};
  shell::testing::expectHoldsOverPlay(rules);
}

}  // namespace
}  // namespace gildamere
