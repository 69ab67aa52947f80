// The splash, About and Help windows as the game's shell values make
// them, checked against those values written out in full.
#include "gildamere/gildamere.h"
#include "shell/testing/shell_windows_cases.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Gildamere, ShellWindows,
    ::testing::Values(ShellWindowsCase{
        "gildamere", gildamere::shellInfo, "Gildamere 2.0", "Gildamere V 2.0", 1185, 1590,
        ":/gildamere/bell.svg", 48, Box{3495, 2505, 1830, 1830}, Border::FixedDialog, "Continue",
        Box{0, 1320, 1815, 495}, "Label3", Box{0, 0, 1815, 1335}, kDefaultFont,
        toPlay(21,
               "Click on the button marked \"Spin.\" Your funds are displayed under the \"Spin\" "
               "button. To exit, click \"Exit\"")}),
    caseName);

}  // namespace
}  // namespace shell::testing
