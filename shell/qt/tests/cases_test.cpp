// The tables of timer and pointer cases, run on real windows: the same
// tables the headless suite runs, so both facilities must agree.
#include <gtest/gtest.h>

#include <string>

#include "shell/qt/tests/case_driver.h"
#include "shell/testing/cases/pointer_cases.h"
#include "shell/testing/cases/timer_cases.h"

namespace shell::qt {
namespace {

using shell::testing::caseName;
using shell::testing::cases::Case;
using shell::testing::cases::CaseWindow;

class QtCases : public ::testing::TestWithParam<Case> {};

std::string listed(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

TEST_P(QtCases, LeaveTheirLog) {
  const Case& c = GetParam();
  testing::QtDriver d;
  c.run(d, d.window());
  EXPECT_TRUE(shell::testing::cases::sameLog(c.expect, CaseWindow::lines, d.slack()))
      << "expected:" << listed(c.expect) << "\ngot:" << listed(CaseWindow::lines);
  EXPECT_EQ(d.ended(), c.ends);
  EXPECT_EQ(d.pending(), 0) << "a scripted prompt never opened";
}

INSTANTIATE_TEST_SUITE_P(Timers, QtCases, ::testing::ValuesIn(shell::testing::cases::timerCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Pointer, QtCases,
                         ::testing::ValuesIn(shell::testing::cases::pointerCases()), caseName);

}  // namespace
}  // namespace shell::qt
