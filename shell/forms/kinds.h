// Every kind of element, and what an element of each kind can do: one row
// of kKindTraits per kind, which the model, its router and the facilities
// read. Where code still asks for one kind, it is to reach that kind's own
// class (a picture box's children, a check box's value, a text box's keys).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace shell {

// A new kind goes last, takes Menu's place in kKindCount and has its row
// last in kKindTraits.
enum class Kind : std::uint8_t {
  Button,
  Label,
  Image,
  PictureBox,
  Shape,
  Line,
  CheckBox,
  TextBox,
  Timer,
  Menu,
};
inline constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::Menu) + 1;

// Whether an element takes the pointer events over it (Window::hitTest).
enum class Hit : std::uint8_t {
  Through,    // never: the pointer reaches what lies beneath
  IfHandled,  // only while it handles a click or a pointer event
  Takes,      // always
};

// What draws an element, and so which part hears of its changes.
enum class Drawn : std::uint8_t {
  ByPeer,     // a peer of its own in the facility, told of each change
  InMenuBar,  // its window's menu bar, told that the menus changed
  Never,      // nothing: the program's timer delivery hears of it
};

struct KindTraits {
  Kind kind;
  // Lies above the windowless elements of its container, whatever the
  // stacking order says.
  bool windowed;
  // Can hold the keyboard focus; a press focuses it.
  bool focusable;
  Hit hit;
  // A left press and release over it click it.
  bool takesClicks;
  // Shows pressed while the pointer holds it.
  bool showsPressed;
  Drawn drawn;
};

// clang-format off
inline constexpr KindTraits kKindTraits[] = {
    // kind             windowed focusable hit             clicks pressed drawn
    {Kind::Button,      true,    true,     Hit::Takes,     true,  true,  Drawn::ByPeer},
    {Kind::Label,       false,   false,    Hit::Takes,     true,  false, Drawn::ByPeer},
    {Kind::Image,       false,   false,    Hit::IfHandled, true,  false, Drawn::ByPeer},
    {Kind::PictureBox,  true,    false,    Hit::Takes,     true,  false, Drawn::ByPeer},
    {Kind::Shape,       false,   false,    Hit::Through,   false, false, Drawn::ByPeer},
    {Kind::Line,        false,   false,    Hit::Through,   false, false, Drawn::ByPeer},
    {Kind::CheckBox,    true,    true,     Hit::Takes,     true,  true,  Drawn::ByPeer},
    {Kind::TextBox,     true,    true,     Hit::Takes,     false, false, Drawn::ByPeer},
    {Kind::Timer,       false,   false,    Hit::Through,   false, false, Drawn::Never},
    {Kind::Menu,        false,   false,    Hit::Through,   false, false, Drawn::InMenuBar},
};
// clang-format on

namespace detail {
constexpr bool rowsInKindOrder() {
  std::size_t i = 0;
  for (const KindTraits& row : kKindTraits) {
    if (static_cast<std::size_t>(row.kind) != i++) return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::rowsInKindOrder(), "kKindTraits holds one row per kind, in Kind's order");
static_assert(std::size(kKindTraits) == kKindCount, "kKindTraits holds a row for every kind");

constexpr const KindTraits& traitsOf(Kind k) { return kKindTraits[static_cast<std::size_t>(k)]; }

}  // namespace shell
