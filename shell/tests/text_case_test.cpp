// Capital letters by Unicode's full mapping, and bytes that are no UTF-8
// passing through untouched.
#include "shell/forms/text_case.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

struct Case {
  const char* name;
  std::string in;
  std::string want;
};

std::string caseName(const ::testing::TestParamInfo<Case>& i) { return i.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UpperCase : public ::testing::TestWithParam<Case> {};

TEST_P(UpperCase, GivesTheCapitalLetters) { EXPECT_EQ(upperCase(GetParam().in), GetParam().want); }

const Case kCases[] = {
    {"Empty", "", ""},
    {"Ascii", "Open Sesame 42!~[`{@", "OPEN SESAME 42!~[`{@"},
    {"UmlautInAWord", "p\xC3\xA4sswort", "P\xC3\x84SSWORT"},                       // pässwort
    {"SharpSBecomesTwoLetters", "stra\303\237e", "STRASSE"},                       // straße
    {"ThreeLettersFromOne", "\xEF\xAC\x83x", "FFIX"},                              // ﬃx
    {"GreekAndCyrillic", "\xCE\xB1\xCF\x82\xD0\xB6", "\xCE\x91\xCE\xA3\xD0\x96"},  // αςж
    {"TitleCaseDigraph", "\xC7\x85", "\xC7\x84"},                                  // ǅ to Ǆ
    {"BeyondTheBasicPlane", "\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},               // Deseret
    {"CapitalsAndSignsStay", "\xC3\x84\xE2\x82\xAC\xE4\xB8\xAD",
     "\xC3\x84\xE2\x82\xAC\xE4\xB8\xAD"},
    // Bytes that are no UTF-8 stay, and the letters around them are still
    // capitalised.
    {"AStrayByte", "a\xFFz", "A\xFFZ"},
    {"ALoneContinuationByte", "a\x80z", "A\x80Z"},
    {"ACutSequenceAtTheEnd", "\xC3\xA4\xC3", "\xC3\x84\xC3"},
    {"ACutSequenceBeforeALetter", "\xE2\x82z", "\xE2\x82Z"},
    {"OverlongForms", "\xC1\xA1\xE0\x81\xA1z", "\xC1\xA1\xE0\x81\xA1Z"},
    {"ASurrogate", "\xED\xA0\x80z", "\xED\xA0\x80Z"},
    {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80z", "\xF4\x90\x80\x80Z"},
};

INSTANTIATE_TEST_SUITE_P(Text, UpperCase, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace shell
