// The password setting as the program reads it at its start: the texts it
// accepts, the default, and the fallback with its one line on standard
// error. No test prints a password: texts are compared, never shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gildamere/tests/game.h"
#include "shell/forms/port.h"

namespace gildamere::testing {
namespace {

using shell::SettingList;
using shell::testing::PrintTo;

// A program whose configuration holds `setting`, started as main() starts
// it; `err` receives what it wrote on standard error meanwhile.
struct Configured : shell::testing::Harness {
  // The setting has to be in the facility before start, which reads it. Only start runs under the
  // capture, so err holds nothing from the steps before or after.
  Configured(const SettingList& setting, std::string* err)
      : Harness([&setting, err](shell::Program& p) {
          static_cast<Headless&>(shell::Port(p).facility()).setSetting("mnypwd", setting);
          ::testing::internal::CaptureStderr();
          gildamere::start(p);
          *err = ::testing::internal::GetCapturedStderr();
        }) {}

  Form1& main() {
    if (!find<Form1>()) handOver();
    return *find<Form1>();
  }
  bool opens(const std::string& typed) {
    if (!ui.shortcut(main(), "Ctrl+F1")) return false;
    Form5& b = *find<Form5>();
    const bool ok = ui.type(b.Text1, typed) && b.expanded();
    ui.closeBox(b);
    ui.click(main().Check1);  // the main window active again
    return ok;
  }
  // The password line of the Secrets box, opened by its cheat key.
  std::string secretsLine() {
    if (!ui.click(main().Check2) || !ui.keyPress(main(), 19) || !find<Form4>()) return {};
    return find<Form4>()->Label4.caption();
  }
};

SettingList found(std::vector<std::string> texts) {
  return SettingList{SettingList::Status::Found, std::move(texts),
                     "/home/p/.config/tellmoor/gildamere.conf"};
}

TEST(Setting, TheTextsOfTheSettingAreTheOnesAccepted) {
  std::string err;
  Configured g(found({"Open Sesame", "x9"}), &err);
  EXPECT_TRUE(err.empty());
  EXPECT_TRUE(passwords(g.program) == (std::vector<std::string>{"Open Sesame", "x9"}));
  EXPECT_TRUE(g.opens("Open Sesame"));
  EXPECT_TRUE(g.opens("x9"));
  EXPECT_FALSE(g.opens(defaultPasswords()[0])) << "the default no longer holds";
  EXPECT_FALSE(g.opens("open sesame"));
  EXPECT_TRUE(g.secretsLine() == "Password: OPEN SESAME");
}

// The Secrets box shows the first text in capital letters by Unicode's
// full mapping, whatever its script; bytes that are no UTF-8 stay.
TEST(Setting, TheSecretsBoxShowsTheFirstTextInCapitalLetters) {
  const struct {
    const char* name;
    std::vector<std::string> texts;
    std::string line;
  } cases[] = {
      {"Umlaut", {"p\xC3\xA4sswort", "x"}, "Password: P\xC3\x84SSWORT"},  // pässwort
      {"SharpS", {"hei\xC3\x9F"}, "Password: HEISS"},                     // heiß
      {"Greek",
       {"\xCE\xB8\xCF\x8D\xCF\x81\xCE\xB1"},
       "Password: \xCE\x98\xCE\x8E\xCE\xA1\xCE\x91"},  // θύρα
      {"NoUtf8", {"z\xFFz"}, "Password: Z\xFFZ"},
  };
  for (const auto& c : cases) {
    std::string err;
    Configured g(found(c.texts), &err);
    EXPECT_TRUE(g.secretsLine() == c.line) << c.name;
  }
}

TEST(Setting, AbsentTheDefaultHoldsSilently) {
  std::string err;
  Configured g(SettingList{SettingList::Status::Absent, {}, "/nowhere/gildamere.conf"}, &err);
  // A setting that is simply absent is no fault, so nothing is reported.
  EXPECT_TRUE(err.empty());
  EXPECT_TRUE(passwords(g.program) == defaultPasswords());
  EXPECT_TRUE(g.opens(defaultPasswords()[0]));
}

struct FallbackCase {
  const char* name;
  SettingList setting;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class Fallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(Fallback, TheDefaultHoldsAndOneLineNamesTheFileButNoText) {
  std::string err;
  Configured g(GetParam().setting, &err);
  EXPECT_TRUE(passwords(g.program) == defaultPasswords());
  EXPECT_TRUE(g.opens(defaultPasswords()[1]));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line";
  EXPECT_NE(err.find(GetParam().setting.file), std::string::npos) << "names the file";
  for (const std::string& t : GetParam().setting.texts) {
    // An empty text is found at position 0 of any string, so searching for one would fail the
    // check without anything having leaked.
    if (!t.empty()) {
      EXPECT_EQ(err.find(t), std::string::npos) << "a text of the setting shows";
    }
  }
  for (const std::string& t : defaultPasswords()) {
    EXPECT_EQ(err.find(t), std::string::npos) << "a default text shows";
  }
}

INSTANTIATE_TEST_SUITE_P(Setting, Fallback,
                         ::testing::Values(FallbackCase{"Unreadable",
                                                        SettingList{SettingList::Status::Unreadable,
                                                                    {"zq"},
                                                                    "/etc/x/gildamere.conf"}},
                                           FallbackCase{"EmptyList", found({})},
                                           FallbackCase{"OnlyEmptyTexts", found({"", ""})}),
                         caseName);

TEST(Setting, EmptyTextsInTheListOpenNothing) {
  std::string err;
  Configured g(found({"", "Zebra"}), &err);
  EXPECT_TRUE(err.empty());
  // Empty entries are dropped and the rest kept without a report. The fallback applies only when
  // nothing usable remains.
  EXPECT_TRUE(passwords(g.program) == (std::vector<std::string>{"Zebra"}));
  ASSERT_TRUE(g.ui.shortcut(g.main(), "Ctrl+F1"));
  Form5& b = *g.find<Form5>();
  // A character is typed first so that setting the text to "" is a real change, which an accepted
  // empty entry would match.
  ASSERT_TRUE(g.ui.type(b.Text1, "Z"));
  b.Text1.setText("");
  EXPECT_FALSE(b.expanded());
}

}  // namespace
}  // namespace gildamere::testing
