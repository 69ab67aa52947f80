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
  ASSERT_TRUE(g.ui.click(g.main().Check2));
  ASSERT_TRUE(g.ui.keyPress(g.main(), 19));
  EXPECT_TRUE(g.find<Form4>()->Label4.caption() == "Password: OPEN SESAME");
}

TEST(Setting, AbsentTheDefaultHoldsSilently) {
  std::string err;
  Configured g(SettingList{SettingList::Status::Absent, {}, "/nowhere/gildamere.conf"}, &err);
  EXPECT_TRUE(err.empty());
  EXPECT_TRUE(passwords(g.program) == defaultPasswords());
  EXPECT_TRUE(g.opens(defaultPasswords()[0]));
}

struct FallbackCase {
  const char* name;
  SettingList setting;
};

class Fallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(Fallback, TheDefaultHoldsAndOneLineNamesTheFileButNoText) {
  std::string err;
  Configured g(GetParam().setting, &err);
  EXPECT_TRUE(passwords(g.program) == defaultPasswords());
  EXPECT_TRUE(g.opens(defaultPasswords()[1]));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line";
  EXPECT_NE(err.find(GetParam().setting.file), std::string::npos) << "names the file";
  for (const std::string& t : GetParam().setting.texts) {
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
  EXPECT_TRUE(passwords(g.program) == (std::vector<std::string>{"Zebra"}));
  ASSERT_TRUE(g.ui.shortcut(g.main(), "Ctrl+F1"));
  Form5& b = *g.find<Form5>();
  ASSERT_TRUE(g.ui.type(b.Text1, "Z"));
  b.Text1.setText("");
  EXPECT_FALSE(b.expanded());
}

}  // namespace
}  // namespace gildamere::testing
