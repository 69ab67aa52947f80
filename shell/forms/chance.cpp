#include "shell/forms/chance.h"

#include <bit>
#include <cmath>
#include <limits>

namespace shell {
namespace {

std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Chance::reseed(float seed) {
  const auto bits = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(seed));
  // The old state takes part, so an equal seed leads somewhere new.
  state_ = mix(state_ ^ (bits * 0x9e3779b97f4a7c15ULL)) + 0x632be59bd9b4e019ULL;
}

float Chance::next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  // 24 bits fit a float's mantissa exactly, so the value is below 1.
  const std::uint64_t top = mix(state_) >> 40;
  return static_cast<float>(top) * (1.0f / 16777216.0f);
}

Index toIndexSaturating(float value) {
  const float w = std::floor(value);
  if (!(w >= static_cast<float>(std::numeric_limits<Index>::min()))) {
    return std::numeric_limits<Index>::min();  // also NaN
  }
  if (w > static_cast<float>(std::numeric_limits<Index>::max())) {
    return std::numeric_limits<Index>::max();
  }
  return static_cast<Index>(w);
}

Index Chance::draw(float n) {
  const float p = next() * n;
  return toIndexSaturating(p);
}

Index Chance::drawLess(float n, float less) {
  const float p = next() * n;
  const float q = p - less;
  return toIndexSaturating(q);
}

}  // namespace shell
