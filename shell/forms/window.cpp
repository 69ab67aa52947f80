/*
 * Holds a window's properties and turns writes to them into notices for the program and the
 * facility that draws it. Most setters compare with the stored value, store the new one and then
 * report it; until the window is realized the value is stored without a notice. Element changes
 * arrive separately and are routed by who draws the element: its peer, the menu bar or, for
 * timers, the program's timer delivery. Focus choice and hit testing both read the same element
 * list, whose order is the stacking order.
 */
#include "shell/forms/window.h"

#include <algorithm>
#include <utility>

#include "shell/forms/facility.h"
#include "shell/forms/program.h"

namespace shell {

namespace {

// Evaluated at compile time: a second kind marked Drawn::Never stops the build, because
// elementChanged casts such an element to Timer without looking at its kind.
constexpr bool onlyTimersDrawnByNothing() {
  for (const KindTraits& k : kKindTraits) {
    if (k.drawn == Drawn::Never && k.kind != Kind::Timer) return false;
  }
  return true;
}
static_assert(onlyTimersDrawnByNothing(),
              "elementChanged takes a kind drawn by nothing for a timer");

}  // namespace

Window::Window(Program& program, std::string name) : program_(program), name_(std::move(name)) {}

Window::~Window() = default;

// Stores the bare pointer; the window never deletes its elements.
void Window::add(Element* e) { elements_.push_back(e); }

void Window::changed(WindowProp p) {
  if (!realized_) return;
  program_.noteChange();
  program_.facility().windowChanged(*this, p);
}

void Window::elementChanged(Element& e, Prop p) {
  if (!realized_) return;
  program_.noteChange();
  switch (traitsOf(e.kind()).drawn) {
    case Drawn::ByPeer:
      program_.facility().elementChanged(e, p);
      return;
    case Drawn::InMenuBar:
      // The facility is told only that the menus changed, not which menu or property.
      program_.facility().windowChanged(*this, WindowProp::Menus);
      return;
    case Drawn::Never:
      // Only a timer is drawn by nothing: its switch and interval are the
      // program's to keep.
      if (p == Prop::Enabled || (p == Prop::Interval && e.enabled())) {
        // Switching off is passed on too, since timerChanged also disarms. A disabled timer's new
        // interval needs no call: it is read when the timer is enabled.
        program_.delivery_.timerChanged(static_cast<Timer&>(e));
      }
      return;
  }
}

void Window::noted() {
  if (realized_) program_.noteChange();
}

// Design properties: the facility reads them as it draws the window; a
// write at run time still counts as a change for sleeping timers.
#define SHELL_NOTED_SETTER(Name, Type, member) \
  void Window::Name(Type v) {                  \
    if (v == member) return;                   \
    member = v;                                \
    noted();                                   \
  }
SHELL_NOTED_SETTER(setBorder, Border, border_)
SHELL_NOTED_SETTER(setMinButton, bool, minButton_)
SHELL_NOTED_SETTER(setMaxButton, bool, maxButton_)
SHELL_NOTED_SETTER(setControlBox, bool, controlBox_)
SHELL_NOTED_SETTER(setShowInTaskbar, bool, taskbar_)
SHELL_NOTED_SETTER(setStartState, WindowState, state_)
SHELL_NOTED_SETTER(setKeyPreview, bool, keyPreview_)
SHELL_NOTED_SETTER(setDefaultButton, Button*, defaultButton_)
#undef SHELL_NOTED_SETTER

void Window::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  changed(WindowProp::Caption);
}

void Window::move(float l, float t, float w, float h) {
  if (l == left_ && t == top_ && w == width_ && h == height_) return;
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  // One notice after all four fields are stored, so the facility never sees a half-moved window.
  changed(WindowProp::Geometry);
}

// Zero counts as a reported size; only a negative value falls back to the layout's width.
float Window::scaleWidth() const { return clientWidth_ >= 0 ? clientWidth_ : width_; }

float Window::scaleHeight() const { return clientHeight_ >= 0 ? clientHeight_ : height_; }

float Window::outerHeight() const { return height_ + program_.facility().frameHeight(*this); }

void Window::setOuterHeight(float twips) {
  // With a frame of 600 twips, an outer height of 3600 stores a client height of 3000.
  const float client = twips - program_.facility().frameHeight(*this);
  if (client == height_) return;
  height_ = client;
  changed(WindowProp::OuterHeight);
}

void Window::setBackColor(Color c) {
  if (c == back_) return;
  back_ = c;
  changed(WindowProp::BackColor);
}

void Window::setIcon(Picture p) {
  if (p == icon_) return;
  icon_ = std::move(p);
  changed(WindowProp::Icon);
}

void Window::setMousePointer(Picture p) {
  if (p == pointer_) return;
  pointer_ = std::move(p);
  changed(WindowProp::MousePointer);
}

void Window::setVisible(bool v) {
  if (v) {
    // Showing a shown window still brings it to the front.
    const bool was = visible_;
    visible_ = true;
    // Chosen before the notice goes out; a window shown again keeps the focus it had.
    if (!was && !focused_) focused_ = firstFocus();
    changed(WindowProp::Visible);
    return;
  }
  if (!visible_) return;
  visible_ = false;
  changed(WindowProp::Visible);
}

void Window::print(const std::string& line) {
  printed_.push_back(line);
  // Unlike changed(), this counts even before the window is realized, so a timer tick that prints
  // is never taken for one that changed nothing.
  program_.noteImpure();
  program_.noteChange();
  if (realized_) program_.facility().print(*this, line);
}

void Window::setFocused(Element* e) {
  if (e == focused_) return;
  focused_ = e;
  noted();
}

Element* Window::firstFocus() const {
  Element* best = nullptr;
  for (Element* e : elements_) {
    if (!e->focusable() || !e->usableInWindow()) continue;
    // Strictly less, so among equal tab indices the element higher in the stacking order wins.
    if (!best || e->tabIndex() < best->tabIndex()) best = e;
  }
  return best;
}

namespace {

bool takesPointer(const Element& e) {
  switch (traitsOf(e.kind()).hit) {
    case Hit::Through:
      return false;
    case Hit::IfHandled:
      return e.handlesPointer();
    case Hit::Takes:
      return true;
  }
  return false;
}

bool inside(const Element& e, float x, float y) {
  // Right and bottom edges are excluded: left 100 and width 50 cover 100 up to but not including
  // 150, so adjoining elements never share a point.
  return x >= e.left() && y >= e.top() && x < e.left() + e.width() && y < e.top() + e.height();
}

// Searches one container's children (or the window's own elements):
// windowed elements first, each layer in stacking order.
Element* hitIn(const std::vector<Element*>& list, const PictureBox* box, float x, float y,
               float* lx, float* ly) {
  for (int pass = 0; pass < 2; ++pass) {
    const bool wantWindowed = pass == 0;
    for (Element* e : list) {
      // The window's list also holds nested elements; they are skipped here and reached through
      // their container, whose coordinates they use.
      if (e->container() != box || e->windowed() != wantWindowed) continue;
      if (!e->visible() || !takesPointer(*e)) continue;
      if (!inside(*e, x, y)) continue;
      float cx = x - e->left();
      float cy = y - e->top();
      if (e->kind() == Kind::PictureBox) {
        auto* inner = static_cast<PictureBox*>(e);
        // With left 300 and inset 30, x = 500 becomes 170. A point on the border can turn
        // negative: x = 310 gives -20.
        cx -= inner->inset();
        cy -= inner->inset();
        if (Element* child = hitIn(inner->children(), inner, cx, cy, lx, ly)) return child;
      }
      if (lx) *lx = cx;
      if (ly) *ly = cy;
      return e;
    }
  }
  return nullptr;
}

}  // namespace

Element* Window::hitTest(float x, float y, float* localX, float* localY) const {
  Element* e = hitIn(elements_, nullptr, x, y, localX, localY);
  if (!e) {
    if (localX) *localX = x;
    if (localY) *localY = y;
  }
  return e;
}

}  // namespace shell
