// The splash, About and Help windows as the game's shell values make
// them, checked against those values written out in full.
#include "pindrake/pindrake.h"
#include "shell/testing/shell_windows_cases.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Pindrake, ShellWindows,
    ::testing::Values(ShellWindowsCase{
        "pindrake", pindrake::shellInfo, "Pindrake!!! V 2.0", "Pindrake!!! V 2.0", 1185, 1590,
        ":/pindrake/mouse.svg", 32, Box{1140, 1515, 1590, 1845}, Border::FixedToolWindow, "OK",
        Box{0, 1440, 1575, 375}, "Label1", Box{0, 0, 1575, 1455}, kDefaultFont,
        toPlay(23,
               "Catch the mouse by clicking on it... but if you touch the dog, you lose 1 "
               "point.")}),
    caseName);

}  // namespace
}  // namespace shell::testing
