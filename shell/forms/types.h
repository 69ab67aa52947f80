// Small value types shared by every window and element: colours, fonts,
// pictures and pointer events. Nothing here knows how anything is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace shell {

// Members of an ElementArray are addressed by 16-bit signed indices.
using Index = std::int16_t;

// 1440 twips make a logical inch; the layouts are drawn for 96 dots per
// logical inch, so 15 twips make one logical pixel.
inline constexpr int kTwipsPerPixel = 15;

// A colour is either an RGB triple or one of the platform's own colours.
struct Color {
  enum class Role : std::uint8_t {
    Rgb,         // rgb below
    Default,     // whatever the facility gives this kind of element
    ButtonFace,  // dialog backgrounds and button faces (light grey)
    Window,      // text box and window background (white)
    WindowText,  // text and lines (black)
  };
  Role role = Role::Default;
  std::uint32_t rgb = 0;  // 0xRRGGBB when role is Rgb

  static constexpr Color fromRgb(std::uint32_t value) { return Color{Role::Rgb, value}; }
  static constexpr Color system(Role r) { return Color{r, 0}; }
  bool operator==(const Color&) const = default;
};

// A font as a layout names it. The facility maps family names onto
// installed fonts ("MS Sans Serif" to a sans serif, "Times New Roman" to a
// metric-compatible serif).
struct Font {
  std::string family = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

// The natural size of one piece of compiled-in artwork, in logical pixels.
struct ArtworkSize {
  const char* resource;  // ":/game/icon.svg"
  int width;
  int height;
};
// Makes the sizes known to Picture; the build generates the tables from
// the artwork and registers them before main runs.
void registerArtworkSizes(const ArtworkSize* table, std::size_t count);

// A picture is a shared handle to a piece of artwork. Assigning a Picture
// shares it; two elements show the same picture exactly when their handles
// compare equal. copy() makes a new picture of the same artwork, which equals
// no other handle.
class Picture {
 public:
  Picture() = default;
  // A new picture of the artwork at `resource` (a path in the program's
  // compiled-in resources, such as ":/game/icon.svg").
  static Picture load(std::string resource, bool mirrored = false);

  Picture copy() const;
  // A new picture showing this artwork flipped left to right; its hot
  // spot flips with it.
  Picture mirrored() const;

  // A new picture of this artwork whose hot spot, when it serves as a
  // mouse pointer, lies at (x, y) pixels of its natural size.
  Picture withHotSpot(int x, int y) const;

  bool empty() const { return !data_; }
  const std::string& resource() const;
  bool isMirrored() const;
  // The artwork's own size in logical pixels (from the SVG's width and
  // height); 32 x 32 where the artwork is unknown.
  int naturalWidth() const;
  int naturalHeight() const;
  // The pointer's hot spot in pixels of the natural size; the middle unless
  // withHotSpot set it.
  int hotSpotX() const;
  int hotSpotY() const;

  bool operator==(const Picture& other) const { return data_ == other.data_; }

 private:
  struct Data {
    std::string resource;
    bool mirrored = false;
    int hotX = -1;  // -1: the middle
    int hotY = -1;
    int width = 32;
    int height = 32;
  };
  explicit Picture(std::shared_ptr<const Data> d) : data_(std::move(d)) {}
  std::shared_ptr<const Data> data_;
};

// Button and shift state of a pointer event, and its place in twips in the
// coordinates of the receiving window or element.
struct Pointer {
  std::int16_t button = 0;  // 1 left, 2 right, 4 middle
  std::int16_t shift = 0;   // 1 shift, 2 ctrl, 4 alt
  float x = 0;
  float y = 0;
};

// A raw pointer event as a facility receives it, in the client coordinates
// of a window, in twips. The program's router decides which element it
// reaches.
struct PointerEvent {
  enum class Action : std::uint8_t { Move, Press, Release };
  Action action = Action::Move;
  std::int16_t button = 0;   // the button pressed or released (1, 2, 4); 0 for a move
  std::int16_t buttons = 0;  // the buttons held after the event
  std::int16_t shift = 0;    // 1 shift, 2 ctrl, 4 alt
  float x = 0;
  float y = 0;
};

enum class Align : std::uint8_t { Left, Right, Center };

}  // namespace shell
