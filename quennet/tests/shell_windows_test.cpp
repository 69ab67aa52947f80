// The splash, About and Help windows as the game's shell values make
// them, checked against those values written out in full.
#include "quennet/quennet.h"
#include "shell/testing/shell_windows_cases.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Quennet, ShellWindows,
    ::testing::Values(ShellWindowsCase{
        "quennet", quennet::shellInfo, "Quennet!!! V 1.0", " Quennet!!!  V 1.0", 1185, 1590,
        ":/quennet/x_shadow.svg", 32, Box{1140, 1515, 1710, 2205}, Border::FixedDialog, "OK",
        Box{0, 1800, 1695, 375}, "Label1", Box{0, 0, 1695, 1815}, kDefaultFont,
        toPlay(23,
               "Click on the \"X\" button to place your piece in that space. Try to get three in a "
               "row. If there is no winner, the computer will choose a player and give that player "
               "2 \"free\" points.")}),
    caseName);

}  // namespace
}  // namespace shell::testing
