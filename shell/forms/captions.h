// Numbers and flags that live in label captions.
#pragma once

#include <string>
#include <string_view>

#include "shell/forms/elements.h"

namespace shell {

// Reads a caption as a number: spaces around it are ignored, an optional
// "-" or "+" comes first, then digits with at most one "." among them. Text
// that is not such a number reads as its longest leading number by these
// rules ("12abc" reads 12, "1.2.3" reads 1.2), or 0 where it has none ("",
// "-", "abc"). Never fails; values beyond the double range read as the
// largest finite double of their sign, values too near 0 for it as 0.
double readNumber(std::string_view text);

// The shortest decimal text that reads back as `value`, never with an
// exponent: "0", "-1", "1025", "0.5", "100000000000000000000".
std::string numberText(double value);

// NumberCaption operations on a label.
double number(const Label& l);
void addNumber(Label& l, double k);
void setNumber(Label& l, double k);

// FlagCaption operations: exact, case-sensitive comparison.
bool isFlag(const Label& l, std::string_view word);
void setFlag(Label& l, std::string_view word);

}  // namespace shell
