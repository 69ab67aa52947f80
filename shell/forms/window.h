// A top-level window of a program: its design state, its elements and its
// handlers. A game's window derives from Window, declares its elements as
// members (topmost first: declaration order is stacking order) and sets its
// properties and handlers in its constructor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/forms/elements.h"

namespace shell {

class Program;

enum class Border : std::uint8_t {
  None,
  FixedSingle,
  Sizable,
  FixedDialog,
  FixedToolWindow,
};

enum class WindowState : std::uint8_t { Normal, Maximized };

enum class WindowProp : std::uint8_t {
  Caption,
  Geometry,
  OuterHeight,
  Icon,
  Visible,
  BackColor,
  MousePointer,
  Menus,  // a menu's caption, visible, enabled or checked flag
};

class Window {
 public:
  explicit Window(Program& program, std::string name);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  Program& program() const { return program_; }
  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);

  // Client area, in twips, from the screen's top-left corner.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void move(float left, float top, float width, float height);

  // The client area's size as the window has it now (a maximised window is
  // larger than its layout). Game code reads the field size here. A window
  // that opens maximised has its maximised size before its load handler
  // runs; onResize runs after each later change.
  float scaleWidth() const;
  float scaleHeight() const;
  std::function<void()> onResize;

  // The outer height: the client height plus caption bar, menu bar and
  // frame. Setting it changes the client height by the same amount.
  float outerHeight() const;
  void setOuterHeight(float twips);

  Border border() const { return border_; }
  void setBorder(Border b);
  bool minButton() const { return minButton_; }
  void setMinButton(bool b);
  bool maxButton() const { return maxButton_; }
  void setMaxButton(bool b);
  bool controlBox() const { return controlBox_; }
  void setControlBox(bool b);
  bool showInTaskbar() const { return taskbar_; }
  void setShowInTaskbar(bool b);
  WindowState startState() const { return state_; }
  void setStartState(WindowState s);

  Color backColor() const { return back_; }
  void setBackColor(Color c);
  const Picture& icon() const { return icon_; }
  void setIcon(Picture p);
  // Empty: the platform's default pointer.
  const Picture& mousePointer() const { return pointer_; }
  void setMousePointer(Picture p);

  // The window sees every typed character before its focused element.
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool k);
  // The push button that Enter clicks when the focus is not on a button.
  Button* defaultButton() const { return defaultButton_; }
  void setDefaultButton(Button* b);

  bool visible() const { return visible_; }
  // Showing brings the window to the front and makes it active; a window
  // that no longer exists is created first by whoever refers to it.
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  // Prints one line of text on the window's surface; the next line goes
  // below it.
  void print(const std::string& line);
  const std::vector<std::string>& printed() const { return printed_; }

  // All elements, in stacking order from the top (containers' children
  // included, each after its container).
  const std::vector<Element*>& elements() const { return elements_; }
  // The top-level menus of the menu bar, left to right.
  const std::vector<Menu*>& menus() const { return menus_; }
  // The element that takes the focus when the window opens: the focusable
  // element with the lowest tab index.
  Element* firstFocus() const;
  // The element that has the keyboard focus within this window, as the
  // facility last reported it.
  Element* focused() const { return focused_; }
  void setFocused(Element* e);

  // The topmost element under a point of the client area that takes
  // pointer events there, or nullptr for the window itself. Windowed
  // elements lie above windowless ones; hidden elements and images that
  // handle no pointer events are passed over. `local` receives the point in
  // the found element's coordinates.
  Element* hitTest(float x, float y, float* localX = nullptr, float* localY = nullptr) const;

  // Handlers of the window.
  std::function<void()> onLoad;
  std::function<void(bool& cancel)> onQueryUnload;
  std::function<void()> onUnload;
  std::function<void()> onTerminate;
  std::function<void(std::int16_t ch)> onKeyPress;
  std::function<void(const Pointer&)> onMouseDown;
  std::function<void(const Pointer&)> onMouseMove;
  std::function<void(const Pointer&)> onMouseUp;

  // Whether the facility draws this window now (false before creation is
  // complete and after destruction).
  bool realized() const { return realized_; }

  // Owned by the facility that draws this window.
  Peer* peer = nullptr;

 private:
  friend class Element;
  friend class Menu;
  friend class Program;
  void add(Element* e);
  void changed(WindowProp p);
  // A change that no facility draws, but that a handler may read.
  void noted();
  void elementChanged(Element& e, Prop p);

  Program& program_;
  std::string name_;
  std::string caption_;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  // The client size as the facility last reported it; negative: the layout's.
  float clientWidth_ = -1, clientHeight_ = -1;
  Border border_ = Border::Sizable;
  bool minButton_ = true;
  bool maxButton_ = true;
  bool controlBox_ = true;
  bool taskbar_ = true;
  WindowState state_ = WindowState::Normal;
  Color back_ = Color::system(Color::Role::ButtonFace);
  Picture icon_;
  Picture pointer_;
  bool keyPreview_ = false;
  Button* defaultButton_ = nullptr;
  bool visible_ = false;
  bool realized_ = false;
  std::vector<std::string> printed_;
  std::vector<Element*> elements_;
  std::vector<Menu*> menus_;
  Element* focused_ = nullptr;
};

}  // namespace shell
