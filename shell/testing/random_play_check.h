// A game's random play as a test: two seeded runs, each of 10 000 events
// (TELLMOOR_PLAY_EVENTS for longer runs by hand), that must hold the game's
// rules and find a way out.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "shell/testing/random_play.h"

namespace shell::testing {

inline void expectHoldsOverPlay(const PlayRules& rules) {
  std::int64_t events = 0;
  try {
    events = playEvents(10000);
  } catch (const std::invalid_argument& refused) {
    FAIL() << refused.what();
  }
  for (std::uint64_t seed : {1u, 2u}) {
    const PlayResult r = randomPlay(rules, seed, events);
    EXPECT_FALSE(r.failure) << report(r);
    EXPECT_GT(r.runs, 1) << "the player never found a way out";
    ::testing::Test::RecordProperty("seed_" + std::to_string(seed), report(r));
  }
}

}  // namespace shell::testing
