// The element model: every kind of element a window can hold. Elements keep
// their whole state here; a facility only mirrors it on the screen. A setter
// that writes the value a property already has does nothing at all.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/forms/kinds.h"
#include "shell/forms/types.h"

namespace shell {

class Window;
class Element;
class PictureBox;
class ArrayBase;

// What changed, as a facility is told of it.
enum class Prop : std::uint8_t {
  Visible,
  Enabled,
  Geometry,
  Caption,  // caption or text
  Font,
  ForeColor,
  BackColor,
  Transparent,
  Alignment,
  Picture,
  Stretch,
  BorderStyle,
  Value,
  FillColor,
  FillStyle,
  BorderColor,
  Interval,
  Checked,
  Mask,
};

// The facility's own record of what draws an element.
struct Peer {
  virtual ~Peer() = default;
};

class Element {
 public:
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element() = default;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  // The member index for members of an ElementArray.
  std::optional<Index> index() const { return index_; }
  // "Command1(3)" or "Label2": for messages and tests.
  std::string displayName() const;

  Window& window() const { return window_; }
  // The picture box that holds this element, or nullptr for the window.
  PictureBox* container() const { return container_; }

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);

  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void setLeft(float v) { move(v, top_, width_, height_); }
  void setTop(float v) { move(left_, v, width_, height_); }
  void move(float left, float top, float width, float height);

  // Windowed elements (buttons, check boxes, text boxes, picture boxes)
  // always lie above the windowless ones of the same container.
  bool windowed() const;
  // Whether the element can hold the keyboard focus.
  bool focusable() const;
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int i);

  // Visible here and in every container up to the window.
  bool shownInWindow() const;
  // Enabled here and in every container up to the window.
  bool enabledInWindow() const;
  // Both: only such an element takes the player's input.
  bool usableInWindow() const { return shownInWindow() && enabledInWindow(); }

  // Event handlers. Members of an ElementArray leave these empty; the
  // array's own handlers receive the member's index instead.
  std::function<void()> onClick;
  std::function<void(const Pointer&)> onMouseDown;
  std::function<void(const Pointer&)> onMouseMove;
  std::function<void(const Pointer&)> onMouseUp;

  bool handlesClick() const;
  bool handlesPointer() const;  // a click or any pointer event

  // Raise events (the program's dispatch calls these).
  void fireClick();
  void fireMouseDown(const Pointer& p);
  void fireMouseMove(const Pointer& p);
  void fireMouseUp(const Pointer& p);

  // Owned by the facility that draws this element.
  Peer* peer = nullptr;

 protected:
  Element(Window& w, PictureBox* container, Kind k, std::string name, std::optional<Index> index);
  void changed(Prop p);

 private:
  friend class ArrayBase;
  Window& window_;
  PictureBox* container_;
  Kind kind_;
  std::string name_;
  std::optional<Index> index_;
  ArrayBase* array_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int tabIndex_ = 0;
};

// Where an element is declared: directly on a window, or inside a picture box.
struct Parent {
  Parent(Window& w) : window(w) {}  // NOLINT(google-explicit-constructor)
  Parent(PictureBox& box);          // NOLINT(google-explicit-constructor)
  Window& window;
  PictureBox* box = nullptr;
};

class Button : public Element {
 public:
  Button(Parent p, std::string name, std::optional<Index> index = {});
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  const Font& font() const { return font_; }
  void setFont(Font f);

 private:
  std::string caption_;
  Font font_;
};

class Label : public Element {
 public:
  Label(Parent p, std::string name, std::optional<Index> index = {});
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  const Font& font() const { return font_; }
  void setFont(Font f);
  Color foreColor() const { return fore_; }
  void setForeColor(Color c);
  Color backColor() const { return back_; }
  void setBackColor(Color c);
  // A transparent label draws its text only; what lies beneath shows.
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  Align alignment() const { return align_; }
  void setAlignment(Align a);

 private:
  std::string caption_;
  Font font_;
  Color fore_ = Color::system(Color::Role::WindowText);
  Color back_ = Color::system(Color::Role::ButtonFace);
  bool transparent_ = false;
  Align align_ = Align::Left;
};

class Image : public Element {
 public:
  Image(Parent p, std::string name, std::optional<Index> index = {});
  const Picture& picture() const { return picture_; }
  void setPicture(Picture pic);
  // Stretched pictures fill the element; others show at their natural
  // size (32 x 32 pixels) from the top-left corner.
  bool stretch() const { return stretch_; }
  void setStretch(bool s);
  // 0 none, 1 a thin single border.
  int borderStyle() const { return border_; }
  void setBorderStyle(int b);

 private:
  Picture picture_;
  bool stretch_ = false;
  int border_ = 0;
};

class PictureBox : public Element {
 public:
  PictureBox(Parent p, std::string name, std::optional<Index> index = {});
  int borderStyle() const { return border_; }  // 0 none, 1 single
  void setBorderStyle(int b);
  // Where the inside begins: children are placed from the inner corner,
  // two pixels in from each edge of a single border.
  float inset() const { return border_ == 1 ? 2.0f * kTwipsPerPixel : 0.0f; }
  Color backColor() const { return back_; }
  void setBackColor(Color c);
  const Picture& picture() const { return picture_; }
  void setPicture(Picture pic);
  // The elements this box holds, in stacking order from the top.
  const std::vector<Element*>& children() const { return children_; }

 private:
  friend class Element;
  std::vector<Element*> children_;
  int border_ = 1;
  Color back_ = Color::system(Color::Role::ButtonFace);
  Picture picture_;
};

class Shape : public Element {
 public:
  enum class Form : std::uint8_t { Rectangle, Square, Oval, Circle };
  enum class Fill : std::uint8_t { Transparent, Solid };
  Shape(Parent p, std::string name, std::optional<Index> index = {});
  Form form() const { return form_; }
  void setForm(Form f);
  Color fillColor() const { return fill_; }
  void setFillColor(Color c);
  Fill fillStyle() const { return fillStyle_; }
  void setFillStyle(Fill f);
  Color borderColor() const { return border_; }
  void setBorderColor(Color c);

 private:
  Form form_ = Form::Rectangle;
  Color fill_ = Color::fromRgb(0x000000);
  Fill fillStyle_ = Fill::Transparent;
  Color border_ = Color::system(Color::Role::WindowText);
};

// A straight line from (x1, y1) to (x2, y2); its bounding box is its
// geometry.
class Line : public Element {
 public:
  Line(Parent p, std::string name, std::optional<Index> index = {});
  float x1() const { return x1_; }
  float y1() const { return y1_; }
  float x2() const { return x2_; }
  float y2() const { return y2_; }
  void setEnds(float x1, float y1, float x2, float y2);
  Color borderColor() const { return color_; }
  void setBorderColor(Color c);

 private:
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color color_ = Color::system(Color::Role::WindowText);
};

class CheckBox : public Element {
 public:
  CheckBox(Parent p, std::string name, std::optional<Index> index = {});
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  const Font& font() const { return font_; }
  void setFont(Font f);
  // 0 not ticked, 1 ticked.
  int value() const { return value_; }
  void setValue(int v);
  Color backColor() const { return back_; }
  void setBackColor(Color c);
  // Whether the box stands right of its caption.
  bool boxRight() const { return boxRight_; }
  void setBoxRight(bool r);

 private:
  std::string caption_;
  Font font_;
  int value_ = 0;
  Color back_ = Color::system(Color::Role::ButtonFace);
  bool boxRight_ = false;
};

class TextBox : public Element {
 public:
  TextBox(Parent p, std::string name, std::optional<Index> index = {});
  const std::string& text() const { return text_; }
  // Setting the text from code runs the change handler, as typing does.
  void setText(std::string t);
  // Shown in place of every character; 0 shows the text itself.
  char32_t mask() const { return mask_; }
  void setMask(char32_t m);
  const Font& font() const { return font_; }
  void setFont(Font f);
  Color backColor() const { return back_; }
  void setBackColor(Color c);

  std::function<void()> onChange;
  // The character code of a typed character, before the box inserts it.
  std::function<void(std::int16_t)> onKeyPress;
  std::function<void(std::int16_t key, std::int16_t shift)> onKeyUp;
  // Whether a text that comes from outside (typed, pasted, dropped, an
  // input method's commit, assistive technology) may stand in the box. A
  // refused text leaves the box as it was and runs no handler; text set
  // from code is never refused. None: every text is taken.
  std::function<bool(const std::string&)> accepts;

  // The facility reports a text the player's editing made: stores it
  // without echoing it back, then runs the change handler. Returns false,
  // changing nothing, when `accepts` refuses it; the facility then shows
  // the text the box still holds.
  bool editedByPlayer(std::string t);

 private:
  std::string text_;
  char32_t mask_ = 0;
  Font font_;
  Color back_ = Color::system(Color::Role::Window);
};

// An interval timer. Enabling a timer that is already enabled changes
// nothing: its count goes on. Changing the interval of an enabled timer
// starts its count anew. Disabling drops a tick that is due but not yet
// delivered. An interval of 0 never ticks.
class Timer : public Element {
 public:
  Timer(Parent p, std::string name, std::optional<Index> index = {});
  int interval() const { return interval_; }
  void setInterval(int ms);
  std::function<void()> onTick;

 private:
  int interval_ = 0;
};

// A menu of the menu bar, a menu item, or a separator (caption "-"). "&"
// in a caption marks its access key. The shortcut is a key combination
// such as "Ctrl+X" or "F1", or empty.
class Menu : public Element {
 public:
  // A top-level menu of the window's menu bar.
  Menu(Window& w, std::string name, std::string caption);
  // An item (or separator) of a menu.
  Menu(Menu& parent, std::string name, std::string caption, std::string shortcut = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  const std::string& shortcut() const { return shortcut_; }
  bool checked() const { return checked_; }
  void setChecked(bool c);
  bool separator() const { return caption_ == "-"; }
  Menu* parentMenu() const { return parent_; }
  const std::vector<Menu*>& items() const { return items_; }
  // Visible and enabled here and in every menu above it: only such an
  // item can be chosen, by the menu or by its shortcut.
  bool reachable() const;

 private:
  Menu* parent_ = nullptr;
  std::vector<Menu*> items_;
  std::string caption_;
  std::string shortcut_;
  bool checked_ = false;
};

// Shared part of every ElementArray: it routes a member's events to the
// array's handlers with the member's index.
class ArrayBase {
 public:
  ArrayBase(const ArrayBase&) = delete;
  ArrayBase& operator=(const ArrayBase&) = delete;
  virtual ~ArrayBase() = default;

  std::function<void(Index)> onClick;
  std::function<void(Index, const Pointer&)> onMouseDown;
  std::function<void(Index, const Pointer&)> onMouseMove;
  std::function<void(Index, const Pointer&)> onMouseUp;

 protected:
  ArrayBase() = default;
  void adopt(Element& e) { e.array_ = this; }
};

// An indexed family of like elements named as one. Indices need not start
// at 0 nor be contiguous.
template <class T>
class ElementArray : public ArrayBase {
 public:
  // Members first..last inclusive.
  ElementArray(Parent p, const std::string& name, Index first, Index last) {
    for (int i = first; i <= last; ++i) add(p, name, static_cast<Index>(i));
  }
  // Members with exactly the given indices, in that order of creation.
  ElementArray(Parent p, const std::string& name, std::initializer_list<Index> indices) {
    for (Index i : indices) add(p, name, i);
  }

  T& operator[](Index i) const {
    auto it = members_.find(i);
    if (it == members_.end()) missing(i);
    return *it->second;
  }
  bool contains(Index i) const { return members_.count(i) != 0; }
  std::size_t size() const { return members_.size(); }
  // Members in ascending index order.
  std::vector<T*> members() const {
    std::vector<T*> out;
    out.reserve(members_.size());
    for (const auto& [i, m] : members_) out.push_back(m.get());
    return out;
  }

 private:
  void add(Parent p, const std::string& name, Index i) {
    auto m = std::make_unique<T>(p, name, i);
    adopt(*m);
    members_.emplace(i, std::move(m));
  }
  [[noreturn]] void missing(Index i) const;
  std::map<Index, std::unique_ptr<T>> members_;
};

[[noreturn]] void reportMissingMember(Index i);

template <class T>
void ElementArray<T>::missing(Index i) const {
  reportMissingMember(i);
}

}  // namespace shell
