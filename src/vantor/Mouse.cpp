/*
 * Turns button, wheel and pointer input into states that the game reads once per update. The event
 * handlers change a button's current state between updates; update() then has settle() age each
 * button and count how long it is held. init() has to run first, since it registers the handlers.
 * A press and release that both arrive between two updates are reported over two of them, so a
 * quick click is not lost.
 */
#include "vantor/Mouse.h"

#include "vantor/Input.h"
#include "vantor/Stage.h"

namespace vantor {

std::int32_t Mouse::x = 0;
std::int32_t Mouse::y = 0;
std::int32_t Mouse::previousx = 0;
std::int32_t Mouse::previousy = 0;
Mouse::Button Mouse::left;
Mouse::Button Mouse::right;
Mouse::Button Mouse::middle;
std::int32_t Mouse::mousewheel = 0;
bool Mouse::_mouseoffstage = false;
bool Mouse::_cursormoved = false;

namespace {

constexpr int LEFTBUTTON = 0;
constexpr int MIDDLEBUTTON = 1;
constexpr int RIGHTBUTTON = 2;

}  // namespace

void Mouse::Button::press(bool restarthold) {
  if (deferred != Release::none) {
    // The waiting release comes first: the button went up before this press.
    deferred = Release::none;
    current = -1;
    held = 0;
  }
  if (current > 0) {
    current = 1;
  } else {
    current = 2;
    unseen = true;
  }
  if (restarthold) held = 0;
}

void Mouse::Button::release() {
  if (current <= 0) {
    current = 0;
  } else if (unseen) {
    deferred = Release::waiting;
  } else {
    current = -1;
    held = 0;
  }
}

void Mouse::Button::settle() {
  if (deferred == Release::due) {
    deferred = Release::none;
    current = -1;
    held = 0;
  }
  // A released button stays at -1 for one update: the first settle() copies it to last, the next
  // turns both to 0.
  if (last == -1 && current == -1) {
    last = current = 0;
  } else if (last == 2 && current == 2) {
    last = current = 1;
    ++held;
  } else {
    last = current;
    if (current > 0) ++held;
  }
  // This step has to come last. A click completed before an update leaves 2 after that settle(),
  // and the release, now due, gives -1 in the next one.
  if (deferred == Release::waiting) deferred = Release::due;
  unseen = false;
}

bool Mouse::Button::delaypressed(std::int32_t delay) const {
  if (held <= 0) return false;
  // With a delay of 5 this is true at held counts 1, 5, 10 and so on; a delay of 0 leaves just the
  // first.
  return held == 1 || (delay != 0 && held % delay == 0);
}

void Mouse::init() {
  x = y = previousx = previousy = 0;
  _cursormoved = false;
  reset();
  Stage::listen(platform::EventType::MouseDown, handlebuttondown);
  Stage::listen(platform::EventType::MouseUp, handlebuttonup);
  Stage::listen(platform::EventType::MouseWheel, handleMouseWheel);
}

void Mouse::update(std::int32_t newx, std::int32_t newy, bool first) {
  x = newx;
  y = newy;
  _cursormoved = x != previousx || y != previousy;
  if (_cursormoved) {
    previousx = x;
    previousy = y;
  }
  left.settle();
  right.settle();
  middle.settle();
  // The wheel ages only when first is set: 2 becomes 1, then 0.
  if (first) mousewheel = mousewheel == -2 ? -1 : mousewheel == 2 ? 1 : 0;
}

void Mouse::reset() { left = right = middle = Button{}; }

void Mouse::show() { platform::showpointer(true); }

void Mouse::hide() { platform::showpointer(false); }

void Mouse::handlebuttondown(const platform::Event& event) {
  switch (event.button) {
    case LEFTBUTTON:
      (Input::pressed(Key::CONTROL) ? right : left).press(true);
      break;
    case MIDDLEBUTTON:
      middle.press(false);
      break;
    case RIGHTBUTTON:
      right.press(false);
      break;
  }
}

void Mouse::handlebuttonup(const platform::Event& event) {
  switch (event.button) {
    case LEFTBUTTON:
      // Lifting the left button ends a control-click too, so both buttons go up.
      for (Button* button : {&right, &left}) {
        button->release();
        button->held = 0;
      }
      break;
    case MIDDLEBUTTON:
      middle.release();
      break;
    case RIGHTBUTTON:
      right.release();
      break;
  }
}

void Mouse::handleMouseWheel(const platform::Event& event) { mousewheel = event.wheel > 0 ? 2 : -2; }

}  // namespace vantor
