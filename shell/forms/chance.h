// The program's pseudo-random generator, reseeded from the clock.
#pragma once

#include <cstdint>

#include "shell/forms/types.h"

namespace shell {

// A 64-bit SplitMix generator. Reseeding mixes the seed into the current
// state instead of replacing it, so a reseed with an unchanged clock value
// never repeats the draws that followed an earlier one.
class Chance {
 public:
  // Mixes `seed` (seconds since midnight) into the state.
  void reseed(float seed);
  // Uniform in [0, 1) in single precision; never 1.
  float next();
  // The greatest whole number not above next() * n, formed in single
  // precision, held as 16 bits; values beyond 16 bits saturate.
  Index draw(float n);
  // As draw(), with `less` subtracted from the product before the floor.
  Index drawLess(float n, float less);

  std::uint64_t state() const { return state_; }

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

// A single-precision value's floor, held as 16 bits, saturating.
Index toIndexSaturating(float value);

}  // namespace shell
