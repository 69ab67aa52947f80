// The values that make the shell's splash, About and Help windows one
// program's own. Each program keeps its own, beside its windows.
#pragma once

#include <string>
#include <string_view>

#include "shell/forms/types.h"
#include "shell/forms/window.h"

namespace shell {

struct Box {
  float left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

struct ShellInfo {
  std::string program;        // the program file's name
  std::string splashCaption;  // Form300's caption
  std::string splashTitle;    // Form300's Label1, exact spaces included
  float splashLeft = 0;
  float splashTop = 0;
  std::string splashIcon;   // resource of the game's icon as the splash shows it
  bool middleTiles = true;  // three blocks of tiles, or the outer two only

  Box helpPlace;
  Border helpBorder = Border::FixedToolWindow;
  std::string helpButton;  // Form400's Command1 caption
  Box helpButtonPlace;
  std::string helpLabelName;  // "Label1", or "Label3"
  Box helpLabelPlace;
  Font helpFont;
  std::string helpText;
};

// The copyright line of the splash and the About box; short enough for
// their labels in the default font.
inline constexpr std::string_view kCopyright = "\u00a9 2026 Tellmoor";
// The palm-island tile of the splash, About and Help windows.
inline constexpr std::string_view kPalmTile = ":/shell/palm.svg";

// A Help text: "To play:", a run of `spaces` spaces (the label wraps in
// it), then the rest.
std::string helpText(int spaces, std::string_view rest);

}  // namespace shell
