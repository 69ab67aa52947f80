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
    // A nonzero digit before the point makes it too large for a double;
    // otherwise it is below 1 and too small, and its nearest double is 0.
    const std::string_view whole = std::string_view(number).substr(0, number.find('.'));
    const bool large = whole.find_first_not_of('0') != std::string_view::npos;
    value = large ? std::numeric_limits<double>::max() : 0.0;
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
  // The shortest digits that read back exactly, from the scientific form
  // ("d.ddde+XX"), then laid out with zeros as needed and no exponent, so
  // 1e20 + 1e6 writes 100000000000001000000.
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  if (ec != std::errc()) return "0";
  const std::string_view sci(buf, static_cast<std::size_t>(end - buf));
  const std::size_t e = sci.find('e');
  std::string digits;
  bool negative = false;
  for (char c : sci.substr(0, e)) {
    if (c == '-') negative = true;
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  int exponent = 0;
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
  // The value is 0.digits times 10 to the power (exponent + 1).
  const int point = exponent + 1;
  std::string out = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (point <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= count) {
    out += digits + std::string(static_cast<std::size_t>(point - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

double number(const Label& l) { return readNumber(l.caption()); }

void addNumber(Label& l, double k) { l.setCaption(numberText(number(l) + k)); }

void setNumber(Label& l, double k) { l.setCaption(numberText(k)); }

bool isFlag(const Label& l, std::string_view word) { return l.caption() == word; }

void setFlag(Label& l, std::string_view word) { l.setCaption(std::string(word)); }

}  // namespace shell
