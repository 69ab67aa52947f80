// The pointer router: which element or window each raw pointer event of a
// program reaches, and which element holds the pointer while buttons are
// down. The facilities pass every move, press and release in as it comes,
// through Program's way in (Port::pointer).
#pragma once

namespace shell {

class Element;
class Program;
class Window;
struct PointerEvent;

// The player's click on an element: a check box flips its value first.
void playerClick(Element& e);

class PointerRouter {
 public:
  explicit PointerRouter(Program& program) : program_(program) {}
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;

  // A raw event in `w`'s client coordinates (Program::pointer says where
  // it goes). Returns whether a handler ran.
  bool route(Window& w, const PointerEvent& e);
  // `w` is gone: a capture it held ends, with no word to the facility.
  void windowGone(const Window& w);
  // The program has ended: no capture is left.
  void clear();

 private:
  // The capture of the pointer by the element (or window) that took a
  // press ends; it shows up again.
  void endPress();

  Program& program_;
  // Who took the press that the held buttons began.
  struct Press {
    Window* window = nullptr;        // nullptr: no button held
    Element* element = nullptr;      // nullptr: the window itself
    float originX = 0, originY = 0;  // the element's place in the client area
    bool shownDown = false;
  } press_;
};

}  // namespace shell
