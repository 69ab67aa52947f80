// Random play in virtual time: a player that does at random whatever a
// player can do to a program's windows, with the game's invariants checked
// after every event. A failing run is replayed to find a shorter list of
// events that still fails.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/forms/program.h"

namespace shell::testing {

class Headless;

// One thing the player does. Replaying the same list on a fresh program
// with the same clock does the same things: elements are named by their
// place in their window's list, windows by their place in the program's.
struct PlayEvent {
  enum class Kind : std::uint8_t {
    Click,
    Press,
    Move,
    Release,
    Key,
    Type,
    Enter,
    Menu,
    Shortcut,
    CloseBox,
    Wait,
  };
  Kind kind = Kind::Wait;
  std::uint32_t window = 0;  // among the shown windows, front last
  std::uint32_t item = 0;    // element, menu item or character, by kind
  float x = 0, y = 0;        // fractions of the client area, for pointer events
  std::int16_t button = 1;
  std::int64_t ms = 0;        // virtual time to let pass, for Wait
  std::uint64_t answers = 0;  // seed for the answers to prompts it opens
};

std::string describe(const PlayEvent& e);

// What an invariant sees after an event: the program, its facility, the
// event and the prompts it opened ("Title: text", oldest first).
struct PlayView {
  Program& program;
  Headless& ui;
  const PlayEvent& last;
  const std::vector<std::string>& prompts;
};

// A check made after every event. Returns an empty text when it holds,
// else what failed.
using Invariant = std::function<std::string(const PlayView&)>;
using Invariants = std::vector<std::pair<std::string, Invariant>>;

struct PlayRules {
  std::function<void(Program&)> start;
  // Made afresh for every program run, so that checks may remember what
  // they saw earlier in the run.
  std::function<Invariants()> invariants;
  // Whether the program may have ended as it did in the last event (its
  // windows are gone by then). Empty: any end counts.
  std::function<bool(const PlayView&)> wayOut;
  // Elements and menu items (by name) that leave the game or the window;
  // the player picks them, and close boxes, one time in ten, so that runs
  // get deep into play.
  std::vector<std::string> rare;
};

struct PlayResult {
  std::uint64_t seed = 0;
  std::int64_t events = 0;
  int runs = 0;  // programs started (one more after each end)
  // How often each prompt title was shown: how deep the play went.
  std::map<std::string, int> promptTitles;
  std::optional<std::string> failure;
  // The shortened list of events that still shows the failure, from the
  // start of one program run.
  std::vector<PlayEvent> repro;
};

// Plays `events` random events from `seed`. Each time the program ends, a
// fresh one starts.
PlayResult randomPlay(const PlayRules& rules, std::uint64_t seed, std::int64_t events);

// The failure, the seed and the shortened events, for a test's message.
std::string report(const PlayResult& r);

// The number of events a test plays: `fallback`, or the TELLMOOR_PLAY_EVENTS
// environment variable where it is set and not empty (for long runs by
// hand). Anything but a whole number above 0 throws std::invalid_argument
// with one line that says so: a long run that quietly played the default
// would pass for one that was never made.
std::int64_t playEvents(std::int64_t fallback);

}  // namespace shell::testing
