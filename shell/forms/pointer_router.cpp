/*
 * Turns raw pointer events into element or window handlers, focus changes and clicks. A press
 * without a capture hit-tests the window and records the target in press_; while that record
 * stands, later events skip the hit test and go to the same target. Handlers run inside
 * Program::dispatch, after press_ and the facility have been brought up to date.
 */
#include "shell/forms/pointer_router.h"

#include "shell/forms/facility.h"
#include "shell/forms/program.h"

namespace shell {

void playerClick(Element& e) {
  if (e.kind() == Kind::CheckBox) {
    auto& c = static_cast<CheckBox&>(e);
    // Any value other than 1 becomes 1, and the click handler already sees the new value.
    c.setValue(c.value() == 1 ? 0 : 1);
  }
  e.fireClick();
}

void PointerRouter::windowGone(const Window& w) {
  // press_ holds plain pointers, which must not outlive the window.
  if (press_.window == &w) press_ = Press{};
}

void PointerRouter::clear() { press_ = Press{}; }

void PointerRouter::endPress() {
  if (press_.shownDown && press_.element) {
    program_.facility().pressedChanged(*press_.element, false);
  }
  press_ = Press{};
}

bool PointerRouter::route(Window& w, const PointerEvent& ev) {
  using A = PointerEvent::Action;
  using Event = Program::Event;
  Program& program = program_;
  Facility& facility = program.facility();
  if (program.ended() || program.promptOpen() || !w.realized()) return false;
  // A capture whose release never came here (it fell under a prompt, or
  // another window reports now) is over.
  if (press_.window && (press_.window != &w || (ev.action == A::Move && ev.buttons == 0) ||
                        (ev.action == A::Press && (ev.buttons & ~ev.button) == 0))) {
    // For example, a press of button 1 with buttons == 1 is the first one down, so an older
    // capture cannot still be held.
    endPress();
  }
  const bool captured = press_.window != nullptr;
  Element* target = nullptr;
  float lx = ev.x, ly = ev.y;
  if (captured) {
    target = press_.element;
    lx = ev.x - press_.originX;
    ly = ev.y - press_.originY;
  } else {
    target = w.hitTest(ev.x, ev.y, &lx, &ly);
  }
  const bool usable = !target || target->enabledInWindow();
  const Pointer p{ev.action == A::Move ? ev.buttons : ev.button, ev.shift, lx, ly};

  switch (ev.action) {
    case A::Press: {
      if (!usable) return false;
      if (!captured) {
        // Event minus local position gives the element's origin: x 500 with lx 20 stores 480, so a
        // later move to 510 arrives as 30.
        press_ = Press{&w, target, ev.x - lx, ev.y - ly, false};
        if (target && target->focusable() && target->shownInWindow()) {
          w.setFocused(target);
          facility.focusMoved(*target);
        }
        if (target && traitsOf(target->kind()).showsPressed && ev.button == 1) {
          press_.shownDown = true;
          facility.pressedChanged(*target, true);
        }
      }
      return program.dispatch(Event::Input, [&] {
        if (target) {
          target->fireMouseDown(p);
        } else if (w.onMouseDown) {
          w.onMouseDown(p);
        }
      });
    }
    case A::Move: {
      if (captured && target &&
          press_.shownDown !=
              (lx >= 0 && ly >= 0 && lx < target->width() && ly < target->height())) {
        // Told only when the pointer crosses the edge: with width 100, lx 99 is inside and 100
        // outside.
        press_.shownDown = !press_.shownDown;
        facility.pressedChanged(*target, press_.shownDown);
      }
      if (!usable) return false;
      return program.dispatch(Event::Input, [&] {
        if (target) {
          target->fireMouseMove(p);
        } else if (w.onMouseMove) {
          w.onMouseMove(p);
        }
      });
    }
    case A::Release: {
      // Over the pressing element as the release comes, before any handler
      // moves things.
      const bool click = captured && target && ev.button == 1 &&
                         traitsOf(target->kind()).takesClicks && w.hitTest(ev.x, ev.y) == target;
      // While another button is down the capture stays. The local target outlives the reset of
      // press_.
      if (captured && ev.buttons == 0) endPress();
      if (!usable) return false;
      return program.dispatch(Event::Input, [&] {
        if (target) {
          target->fireMouseUp(p);
        } else if (w.onMouseUp) {
          w.onMouseUp(p);
        }
        // The release's own handler may have closed the window or put the
        // element away.
        if (!click || !w.realized() || !target->usableInWindow()) {
          // A window destroyed by the handler waits in the graveyard until the outermost dispatch
          // ends, so w can still be asked here.
          return;
        }
        playerClick(*target);
      });
    }
  }
  return false;
}

}  // namespace shell
