// The model's capital letters are Qt's: every code point, on its own and
// all of them in one text.
#include "shell/forms/text_case.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace shell {
namespace {

constexpr char32_t kLast = 0x10FFFF;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

std::string utf8(const QString& s) { return s.toStdString(); }

TEST(UpperCaseAsQt, EveryCodePoint) {
  int wrong = 0;
  for (char32_t c = 0; c <= kLast; ++c) {
    if (isSurrogate(c)) continue;
    const QString one = QString::fromUcs4(&c, 1);
    if (upperCase(utf8(one)) != utf8(one.toUpper())) {
      if (++wrong <= 10)
        ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    }
  }
  EXPECT_EQ(wrong, 0) << "code points capitalised otherwise than by Qt";
}

// Neighbours change nothing: the mapping takes no context.
TEST(UpperCaseAsQt, AllCodePointsInOneText) {
  QString all;
  for (char32_t c = 0; c <= kLast; ++c) {
    if (!isSurrogate(c)) all.append(QString::fromUcs4(&c, 1));
  }
  EXPECT_TRUE(upperCase(utf8(all)) == utf8(all.toUpper()));
}

}  // namespace
}  // namespace shell
