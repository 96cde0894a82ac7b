#include <emscripten/html5.h>

#include <deque>

#include "platform/Platform.h"
#include "platform/web/Pageaudio.h"
#include "platform/web/Pagekeys.h"
#include "platform/web/Webstate.h"

namespace platform {

namespace {

std::deque<Event>& heard() {
  static std::deque<Event> events;
  return events;
}

// The browser's own keys stay the browser's: with Ctrl, Alt or Meta held (copy, close,
// history), and the F keys the game does not use (F11's full screen, F12's tools).
bool browsers(const EmscriptenKeyboardEvent& key, int keycode) {
  constexpr int F1 = 112, F5 = 116, F12 = 123;
  return key.ctrlKey || key.altKey || key.metaKey || (keycode >= F1 && keycode <= F12 && keycode != F5);
}

EM_BOOL onkey(int type, const EmscriptenKeyboardEvent* key, void*) {
  const auto codes = pagekeycodes(key->code, key->key);
  if (!codes) return EM_FALSE;
  // Browsers let a page sound only once the player has acted.
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) audio::startsound();
  Event event;
  event.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
  event.keycode = codes->keycode;
  event.charcode = codes->charcode;
  heard().push_back(event);
  // Keys the game takes neither scroll the page nor start the browser's actions.
  return browsers(*key, codes->keycode) ? EM_FALSE : EM_TRUE;
}

EM_BOOL onblur(int, const EmscriptenFocusEvent*, void*) {
  heard().push_back(Event{EventType::FocusLost});
  return EM_FALSE;
}

Event resized() {
  Event event;
  event.type = EventType::Resize;
  const Size size = windowsize();
  event.width = size.width;
  event.height = size.height;
  return event;
}

EM_BOOL onresize(int, const EmscriptenUiEvent*, void*) {
  web().picturechanged = true;
  heard().push_back(resized());
  return EM_FALSE;
}

EM_BOOL onfullscreen(int, const EmscriptenFullscreenChangeEvent*, void*) {
  web().picturechanged = true;
  heard().push_back(resized());
  return EM_FALSE;
}

EM_BOOL onmouse(int type, const EmscriptenMouseEvent* mouse, void*) {
  Event event;
  event.x = mouse->clientX;
  event.y = mouse->clientY;
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    event.type = EventType::MouseMove;
  } else {
    // Left, middle and right, as the desktop numbers them; other buttons are not heard.
    if (mouse->button > 2) return EM_FALSE;
    event.type = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EventType::MouseDown : EventType::MouseUp;
    event.button = mouse->button;
  }
  heard().push_back(event);
  return EM_FALSE;
}

EM_BOOL onwheel(int, const EmscriptenWheelEvent* wheel, void*) {
  // Only the vertical wheel; a turn away from the player scrolls up, and counts up.
  if (wheel->deltaY == 0) return EM_FALSE;
  Event event;
  event.type = EventType::MouseWheel;
  event.wheel = wheel->deltaY < 0 ? 1 : -1;
  heard().push_back(event);
  return EM_TRUE;
}

}  // namespace

void listen() {
  const char* page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(page, nullptr, EM_FALSE, onkey);
  emscripten_set_keyup_callback(page, nullptr, EM_FALSE, onkey);
  emscripten_set_blur_callback(page, nullptr, EM_FALSE, onblur);
  emscripten_set_resize_callback(page, nullptr, EM_FALSE, onresize);
  emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onfullscreen);
  emscripten_set_mousedown_callback("#screen", nullptr, EM_FALSE, onmouse);
  emscripten_set_mouseup_callback("#screen", nullptr, EM_FALSE, onmouse);
  emscripten_set_mousemove_callback(page, nullptr, EM_FALSE, onmouse);
  emscripten_set_wheel_callback("#screen", nullptr, EM_FALSE, onwheel);
}

bool nextpageevent(Event& event) {
  if (heard().empty()) return false;
  event = heard().front();
  heard().pop_front();
  return true;
}

}  // namespace platform
