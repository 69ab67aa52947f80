// The splash, About and Help windows as the game's shell values make
// them, checked against those values written out in full.
#include "kestrune/kestrune.h"
#include "shell/testing/shell_windows_cases.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Kestrune, ShellWindows,
    ::testing::Values(ShellWindowsCase{
        "kestrune", kestrune::shellInfo, "Kestrune!!! V 1.0", "Kestrune!!! V 1.0", 1200, 1605,
        ":/kestrune/trefoil.svg", 48, Box{1140, 1515, 1590, 1845}, Border::FixedToolWindow, "OK",
        Box{0, 1440, 1575, 375}, "Label1", Box{0, 0, 1575, 1455},
        Font{"Times New Roman", 8.25, false, false},
        toPlay(15,
               "Click the \"Mission\" button. Then, Click on the cabinets (\"\xC5\xBD"
               "\" buttons) to search. Find all five bomb parts, and you win!")}),
    caseName);

}  // namespace
}  // namespace shell::testing
