/*
 * Keeps the state of the elements in a window and reports changes to that state. Construction
 * registers an element with its window and, if it has one, its picture box. From then on a
 * property write compares, stores and then reports through the window, so whoever is told reads
 * the new value from the element. Events run the other way: the fire methods pass them to the
 * element's own handler or, for an array member, to the array's handler with the member's index.
 */
#include "shell/forms/elements.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "shell/forms/window.h"

namespace shell {

// The window comes from the box itself, so an element declared inside a box cannot name a
// different window.
Parent::Parent(PictureBox& b) : window(b.window()), box(&b) {}

// Runs before the derived part exists, so the window and the box may keep the pointer here but
// must not yet use it as a Button, Label and so on.
Element::Element(Window& w, PictureBox* container, Kind k, std::string name,
                 std::optional<Index> index)
    : window_(w), container_(container), kind_(k), name_(std::move(name)), index_(index) {
  // Read before add() so that the element does not count itself: with three elements already
  // listed, the new one gets tab index 3.
  tabIndex_ = static_cast<int>(w.elements().size());
  if (container_) container_->children_.push_back(this);
  w.add(this);
}

std::string Element::displayName() const {
  if (!index_) return name_;
  return name_ + "(" + std::to_string(*index_) + ")";
}

void Element::changed(Prop p) { window_.elementChanged(*this, p); }

// Touches this element's own flag only. Children of a picture box keep theirs, so showing the box
// again brings back just those that were visible in it before.
void Element::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed(Prop::Visible);
}

void Element::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  changed(Prop::Enabled);
}

// All four values are stored before the one report, so no half-moved box is ever seen. setLeft()
// and setTop() also come through here.
void Element::move(float l, float t, float w, float h) {
  if (l == left_ && t == top_ && w == width_ && h == height_) return;
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  changed(Prop::Geometry);
}

void Element::setTabIndex(int i) {
  if (i == tabIndex_) return;
  tabIndex_ = i;
  // Prop has no entry for the tab order, so the window is told directly instead of through
  // changed().
  window_.noted();
}

bool Element::windowed() const { return traitsOf(kind_).windowed; }

bool Element::focusable() const { return traitsOf(kind_).focusable; }

// Starts with the element itself and climbs the containers: a visible label in a hidden picture
// box gives false. The window's own visibility is not consulted.
bool Element::shownInWindow() const {
  for (const Element* e = this; e; e = e->container_) {
    if (!e->visible_) return false;
  }
  return true;
}

bool Element::enabledInWindow() const {
  for (const Element* e = this; e; e = e->container_) {
    if (!e->enabled_) return false;
  }
  return true;
}

// Membership decides, not which handler is set: a member's own onClick is ignored even while the
// array's is empty. The fire methods choose in the same way, so this answer matches what
// fireClick() would run.
bool Element::handlesClick() const { return array_ ? bool(array_->onClick) : bool(onClick); }

bool Element::handlesPointer() const {
  if (handlesClick()) return true;
  if (array_) return array_->onMouseDown || array_->onMouseMove || array_->onMouseUp;
  return onMouseDown || onMouseMove || onMouseUp;
}

void Element::fireClick() {
  if (array_) {
    // The index can be read unchecked because ElementArray constructs each member with one before
    // adopting it.
    if (array_->onClick) array_->onClick(*index_);
  } else if (onClick) {
    onClick();
  }
}

void Element::fireMouseDown(const Pointer& p) {
  if (array_) {
    if (array_->onMouseDown) array_->onMouseDown(*index_, p);
  } else if (onMouseDown) {
    onMouseDown(p);
  }
}

void Element::fireMouseMove(const Pointer& p) {
  if (array_) {
    if (array_->onMouseMove) array_->onMouseMove(*index_, p);
  } else if (onMouseMove) {
    onMouseMove(p);
  }
}

void Element::fireMouseUp(const Pointer& p) {
  if (array_) {
    if (array_->onMouseUp) array_->onMouseUp(*index_, p);
  } else if (onMouseUp) {
    onMouseUp(p);
  }
}

// Setters share one shape: ignore a write of the value already held.
#define SHELL_SETTER(Class, Name, Type, member, prop) \
  void Class::Name(Type v) {                          \
    if (v == member) return;                          \
    member = std::move(v);                            \
    changed(prop);                                    \
  }

Button::Button(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::Button, std::move(name), index) {}
SHELL_SETTER(Button, setCaption, std::string, caption_, Prop::Caption)
SHELL_SETTER(Button, setFont, Font, font_, Prop::Font)

Label::Label(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::Label, std::move(name), index) {}
SHELL_SETTER(Label, setCaption, std::string, caption_, Prop::Caption)
SHELL_SETTER(Label, setFont, Font, font_, Prop::Font)
SHELL_SETTER(Label, setForeColor, Color, fore_, Prop::ForeColor)
SHELL_SETTER(Label, setBackColor, Color, back_, Prop::BackColor)
SHELL_SETTER(Label, setTransparent, bool, transparent_, Prop::Transparent)
SHELL_SETTER(Label, setAlignment, Align, align_, Prop::Alignment)

Image::Image(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::Image, std::move(name), index) {}
SHELL_SETTER(Image, setPicture, Picture, picture_, Prop::Picture)
SHELL_SETTER(Image, setStretch, bool, stretch_, Prop::Stretch)
SHELL_SETTER(Image, setBorderStyle, int, border_, Prop::BorderStyle)

PictureBox::PictureBox(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::PictureBox, std::move(name), index) {}
SHELL_SETTER(PictureBox, setBorderStyle, int, border_, Prop::BorderStyle)
SHELL_SETTER(PictureBox, setBackColor, Color, back_, Prop::BackColor)
SHELL_SETTER(PictureBox, setPicture, Picture, picture_, Prop::Picture)

Shape::Shape(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::Shape, std::move(name), index) {}
// Prop has no entry for the form, so a new outline is reported as a geometry change although the
// box stays the same.
SHELL_SETTER(Shape, setForm, Form, form_, Prop::Geometry)
SHELL_SETTER(Shape, setFillColor, Color, fill_, Prop::FillColor)
SHELL_SETTER(Shape, setFillStyle, Fill, fillStyle_, Prop::FillStyle)
SHELL_SETTER(Shape, setBorderColor, Color, border_, Prop::BorderColor)

Line::Line(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::Line, std::move(name), index) {}
SHELL_SETTER(Line, setBorderColor, Color, color_, Prop::BorderColor)

void Line::setEnds(float x1, float y1, float x2, float y2) {
  // Compares the ends, not the box, because both diagonals of a rectangle share one box.
  if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // The bounding box, so that hit tests and the facility see one place.
  const float l = x1 < x2 ? x1 : x2;
  const float t = y1 < y2 ? y1 : y2;
  const float w = (x1 < x2 ? x2 - x1 : x1 - x2);
  const float h = (y1 < y2 ? y2 - y1 : y1 - y2);
  // move() ignores an unchanged box, so this case must report by itself. Going from (0, 0)-(10,
  // 20) to (0, 20)-(10, 0) keeps the box at 0, 0, 10, 20, yet the line now slopes the other way.
  if (l == left() && t == top() && w == width() && h == height()) {
    changed(Prop::Geometry);  // the same box, crossed the other way
  } else {
    move(l, t, w, h);
  }
}

CheckBox::CheckBox(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::CheckBox, std::move(name), index) {}
SHELL_SETTER(CheckBox, setCaption, std::string, caption_, Prop::Caption)
SHELL_SETTER(CheckBox, setFont, Font, font_, Prop::Font)
SHELL_SETTER(CheckBox, setValue, int, value_, Prop::Value)
SHELL_SETTER(CheckBox, setBackColor, Color, back_, Prop::BackColor)
SHELL_SETTER(CheckBox, setBoxRight, bool, boxRight_, Prop::Alignment)

TextBox::TextBox(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::TextBox, std::move(name), index) {}
SHELL_SETTER(TextBox, setMask, char32_t, mask_, Prop::Mask)
SHELL_SETTER(TextBox, setFont, Font, font_, Prop::Font)
SHELL_SETTER(TextBox, setBackColor, Color, back_, Prop::BackColor)

void TextBox::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  changed(Prop::Caption);
  // Runs last, so the handler reads the new text. A handler that sets the same text again stops at
  // the first test and does not recurse.
  if (onChange) onChange();
}

bool TextBox::editedByPlayer(std::string t) {
  // Text equal to what the box holds counts as taken, without asking accepts or running onChange.
  if (t == text_) return true;
  if (accepts && !accepts(t)) return false;
  text_ = std::move(t);  // the widget holds this text already
  if (onChange) onChange();
  return true;
}

Timer::Timer(Parent p, std::string name, std::optional<Index> index)
    : Element(p.window, p.box, Kind::Timer, std::move(name), index) {}

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  changed(Prop::Interval);
}

// Menus have no picture box as container. A top-level menu enters the window's menu list in
// addition to the element list that the base constructor fills.
Menu::Menu(Window& w, std::string name, std::string caption)
    : Element(w, nullptr, Kind::Menu, std::move(name), {}), caption_(std::move(caption)) {
  w.menus_.push_back(this);
}

Menu::Menu(Menu& parent, std::string name, std::string caption, std::string shortcut)
    : Element(parent.window(), nullptr, Kind::Menu, std::move(name), {}),
      parent_(&parent),
      caption_(std::move(caption)),
      shortcut_(std::move(shortcut)) {
  // An item is listed under its parent menu and not in the window's menu list, though the base
  // constructor still adds it to the window's elements.
  parent.items_.push_back(this);
}

SHELL_SETTER(Menu, setCaption, std::string, caption_, Prop::Caption)
SHELL_SETTER(Menu, setChecked, bool, checked_, Prop::Checked)

bool Menu::reachable() const {
  // Climbs parent_ because a menu's container is null: shownInWindow() would see only the item
  // itself and miss a hidden or disabled menu above it.
  for (const Menu* m = this; m; m = m->parent_) {
    if (!m->visible() || !m->enabled()) return false;
  }
  return true;
}

#undef SHELL_SETTER

// Must not return: ElementArray's operator[] would go on to dereference the end iterator.
void reportMissingMember(Index i) {
  std::fprintf(stderr, "no member with index %d in this element array\n", int(i));
  std::abort();
}

}  // namespace shell
