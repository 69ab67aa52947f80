#include "shell/forms/captions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace shell {

double readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // The longest run of digits with at most one point.
  const std::size_t start = i;
  bool point = false;
  bool digits = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0.0;
  std::string number(text.substr(start, i - start));
  if (number.front() == '.') number.insert(number.begin(), '0');
  if (number.back() == '.') number.pop_back();
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::fixed);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large for a double (too small ones come back as 0 or denormals).
    value = std::numeric_limits<double>::max();
    bool allZero = true;
    for (char c : number) {
      if (c != '0' && c != '.') allZero = false;
    }
    if (allZero) value = 0.0;
    // A tiny value that underflows reads as 0.
    if (number.size() > 1 && number[0] == '0' && number[1] == '.') value = 0.0;
  }
  if (negative) value = -value;
  if (value == 0.0) value = 0.0;  // no negative zero
  return value;
}

std::string numberText(double value) {
  if (std::isnan(value)) return "0";
  if (std::isinf(value))
    value = value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
  if (value == 0.0) return "0";
  // Fixed notation, shortest digits that read back exactly: never an
  // exponent. The largest doubles need a little over 300 characters.
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

double number(const Label& l) { return readNumber(l.caption()); }

void addNumber(Label& l, double k) { l.setCaption(numberText(number(l) + k)); }

void setNumber(Label& l, double k) { l.setCaption(numberText(k)); }

bool isFlag(const Label& l, std::string_view word) { return l.caption() == word; }

void setFlag(Label& l, std::string_view word) { l.setCaption(std::string(word)); }

}  // namespace shell
