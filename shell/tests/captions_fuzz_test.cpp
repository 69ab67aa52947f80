// The caption reader against a small reference of its rule, over a million
// random and mutated texts, and writing then reading random doubles back.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "shell/forms/captions.h"

namespace shell {
namespace {

// The rule, written again the plain way: spaces, a sign, the longest run of
// digits with at most one point; its nearest double by the C library, the
// largest double past the range, 0 below it.
double referenceRead(const std::string& t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  std::string num;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) num += t[i++];
  bool point = false, digit = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      digit = true;
      num += t[i];
    } else if (t[i] == '.' && !point) {
      point = true;
      num += t[i];
    } else {
      break;
    }
  }
  if (!digit) return 0;
  errno = 0;
  double v = std::strtod(num.c_str(), nullptr);
  if (errno == ERANGE) {
    if (std::fabs(v) > 1) v = std::copysign(std::numeric_limits<double>::max(), v);
  }
  return v == 0 ? 0.0 : v;
}

struct Rng {
  std::uint64_t s;
  std::uint64_t next() {
    std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
};

// Texts made of the pieces numbers are made of, with other characters
// mixed in, now and then very long.
std::string randomText(Rng& r) {
  static const char* const kPieces[] = {"0", "1", "9",  "5",        "00",           ".",   "-",
                                        "+", " ", "e",  "E",        "e5",           "e-3", ",",
                                        "x", "a", "\t", "\xc3\xa9", "\xe2\x82\xac", "\xff"};
  std::string t;
  const std::size_t n = r.below(8) == 0 ? r.below(700) : r.below(12);
  for (std::size_t i = 0; i < n; ++i) {
    if (r.below(3) == 0) {
      t += static_cast<char>('0' + r.below(10));
    } else {
      t += kPieces[r.below(sizeof kPieces / sizeof kPieces[0])];
    }
  }
  return t;
}

// A text that reads as a number, changed in one place.
std::string mutated(Rng& r) {
  std::string t = numberText(static_cast<double>(r.next() % 100000) / 100.0 - 500.0);
  switch (r.below(4)) {
    case 0:
      t.insert(r.below(t.size() + 1), 1, " .-+e,5"[r.below(7)]);
      break;
    case 1:
      if (!t.empty()) t.erase(r.below(t.size()), 1);
      break;
    case 2:
      t = std::string(r.below(4), ' ') + t + std::string(r.below(4), ' ');
      break;
    default:
      t += std::string(r.below(400), '0');
      break;
  }
  return t;
}

TEST(CaptionFuzz, ReadsEveryTextAsTheReferenceDoes) {
  Rng r{12345};
  for (int i = 0; i < 1'000'000; ++i) {
    const std::string t = i % 2 ? randomText(r) : mutated(r);
    const double want = referenceRead(t);
    const double got = readNumber(t);
    ASSERT_TRUE(got == want || (std::isnan(got) && std::isnan(want)))
        << "text \"" << t << "\" reads " << got << ", the rule gives " << want;
    ASSERT_FALSE(std::signbit(got) && got == 0) << "negative zero from \"" << t << "\"";
  }
}

TEST(CaptionFuzz, WritesEveryDoubleSoThatItReadsBackExactly) {
  using L = std::numeric_limits<double>;
  for (double v : {L::denorm_min(), -L::denorm_min(), L::min(), L::max(), L::lowest(), 1e-300, 0.1,
                   1e22, 123456789012345678.0}) {
    EXPECT_TRUE(readNumber(numberText(v)) == v) << numberText(v);
  }
  Rng r{678};
  for (int i = 0; i < 200'000; ++i) {
    double v = 0;
    if (i % 2) {
      const std::uint64_t bits = r.next();
      std::memcpy(&v, &bits, sizeof v);
      if (!std::isfinite(v)) continue;
    } else {
      v = static_cast<double>(static_cast<std::int64_t>(r.next() >> 11)) /
          std::pow(10.0, r.below(20));
      if (r.below(2)) v = -v;
    }
    const std::string text = numberText(v);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    ASSERT_TRUE(readNumber(text) == (v == 0 ? 0.0 : v))
        << "wrote " << text << " for " << v << ", read back " << readNumber(text);
  }
}

}  // namespace
}  // namespace shell
