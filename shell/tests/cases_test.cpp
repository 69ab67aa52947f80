// The tables of timer and pointer cases on the headless facility; the Qt
// suite runs the same tables on real windows.
#include <gtest/gtest.h>

#include <string>

#include "shell/testing/cases/headless_driver.h"
#include "shell/testing/cases/pointer_cases.h"
#include "shell/testing/cases/timer_cases.h"

namespace shell::testing::cases {
namespace {

class Cases : public ::testing::TestWithParam<Case> {};

std::string listed(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

TEST_P(Cases, LeaveTheirLog) {
  const Case& c = GetParam();
  HeadlessDriver d;
  c.run(d, d.window());
  EXPECT_TRUE(sameLog(c.expect, CaseWindow::lines, d.slack()))
      << "expected:" << listed(c.expect) << "\ngot:" << listed(CaseWindow::lines);
  EXPECT_EQ(d.ended(), c.ends);
  EXPECT_EQ(d.ui().scriptedLeft(), 0u) << "a scripted prompt never opened";
}

INSTANTIATE_TEST_SUITE_P(Timers, Cases, ::testing::ValuesIn(timerCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Pointer, Cases, ::testing::ValuesIn(pointerCases()), caseName);

}  // namespace
}  // namespace shell::testing::cases
