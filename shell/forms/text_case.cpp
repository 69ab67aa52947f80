#include "shell/forms/text_case.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace shell {
namespace {

struct UpperRun {
  char32_t first;
  char32_t last;
  std::uint8_t stride;
  std::int32_t delta;
};

struct UpperSpecial {
  char32_t from;
  char32_t to[3];  // unused places 0
};

// The toolkit's own mappings, written out by shell/qt/tools/upper_table.cpp,
// so that a test can hold the two together.
#include "shell/forms/upper_case_table.inc"

// The code point that starts at s[i] and its length in bytes; a length of
// 0 where the bytes there are no well-formed UTF-8 (overlong forms,
// surrogates and code points beyond U+10FFFF included).
std::size_t decode(std::string_view s, std::size_t i, char32_t& c) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t n = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    c = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    c = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    c = lead & 0x07u;
  } else {
    return 0;
  }
  if (s.size() - i < n) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    c = (c << 6) | (byte(i + k) & 0x3Fu);
  }
  if (n == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) return 0;
  if (n == 4 && (c < 0x10000 || c > 0x10FFFF)) return 0;
  return n;
}

void encode(std::string& out, char32_t c) {
  const auto put = [&](char32_t b) { out += static_cast<char>(b); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

void appendUpper(std::string& out, char32_t c) {
  const auto special =
      std::lower_bound(std::begin(kUpperSpecials), std::end(kUpperSpecials), c,
                       [](const UpperSpecial& s, char32_t v) { return s.from < v; });
  if (special != std::end(kUpperSpecials) && special->from == c) {
    for (const char32_t t : special->to) {
      if (t != 0) encode(out, t);
    }
    return;
  }
  // The last run that starts at or before c.
  const auto after = std::upper_bound(std::begin(kUpperRuns), std::end(kUpperRuns), c,
                                      [](char32_t v, const UpperRun& r) { return v < r.first; });
  if (after != std::begin(kUpperRuns)) {
    const UpperRun& r = *std::prev(after);
    if (c <= r.last && (c - r.first) % r.stride == 0) {
      encode(out, static_cast<char32_t>(static_cast<std::int64_t>(c) + r.delta));
      return;
    }
  }
  encode(out, c);
}

}  // namespace

std::string upperCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t n = decode(utf8, i, c);
    if (n == 0) {
      out += utf8[i++];  // not UTF-8: the byte as it is
      continue;
    }
    appendUpper(out, c);
    i += n;
  }
  return out;
}

}  // namespace shell
