// The splash, About and Help windows as the game's shell values make
// them, checked against those values written out in full.
#include "shell/testing/shell_windows_cases.h"
#include "wendlecast/wendlecast.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Wendlecast, ShellWindows,
    ::testing::Values(ShellWindowsCase{
        "wendlecast", wendlecast::shellInfo, "Wendlecast!!! V 1.0", "Wendlecast!!! V 1.0", 1185,
        1590, ":/wendlecast/spade.svg", 48, Box{2850, 2940, 1590, 1845}, Border::FixedToolWindow,
        "OK", Box{0, 1440, 1575, 375}, "Label1", Box{0, 0, 1575, 1455}, kDefaultFont,
        toPlay(15,
               "Click the \"Start\" button. when the cards are all on the floor, click the "
               "\"Collect Cards\" button. Repeat.")}),
    caseName);

}  // namespace
}  // namespace shell::testing
