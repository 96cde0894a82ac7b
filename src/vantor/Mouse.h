#pragma once
// The mouse: the pointer in screen-buffer pixels and three buttons, each with a state
// and a held count that update() settles once per update, as the keyboard does.
// Button states: 2 pressed since the last update, 1 held, 0 up, -1 released since the
// last update. A left press made while CONTROL is down counts as a right press.

#include <cstdint>

#include "platform/Platform.h"

namespace vantor {

struct Mouse {
  struct Button {
    std::int32_t current = 0, last = 0, held = 0;
    // A press no update has seen yet; released before one does, the release waits
    // for the update after the one that reports the press.
    bool unseen = false;
    enum class Release : std::uint8_t { none, waiting, due } deferred = Release::none;

    void press(bool restarthold);
    // Releases a button that is down, or defers it; an up button goes to 0.
    void release();
    void settle();
    bool delaypressed(std::int32_t delay) const;
  };

  static std::int32_t x, y, previousx, previousy;
  static Button left, right, middle;
  // 2 or -2 after a wheel turn no update has settled, 1 or -1 during the next display
  // frame, else 0.
  static std::int32_t mousewheel;
  static bool _mouseoffstage, _cursormoved;

  static bool mouseoffstage() { return _mouseoffstage; }
  static bool cursormoved() { return _cursormoved; }

  static bool leftheld() { return left.current > 0; }
  static bool leftclick() { return left.current == 2; }
  static bool leftreleased() { return left.current == -1; }
  static void leftforcerelease() { left.current = -1; }
  static std::int32_t leftheldpresstime() { return left.held; }
  static bool leftdelaypressed(std::int32_t delay) { return left.delaypressed(delay); }
  static bool rightheld() { return right.current > 0; }
  static bool rightclick() { return right.current == 2; }
  static bool rightreleased() { return right.current == -1; }
  static void rightforcerelease() { right.current = -1; }
  static std::int32_t rightheldpresstime() { return right.held; }
  static bool rightdelaypressed(std::int32_t delay) { return right.delaypressed(delay); }
  static bool middleheld() { return middle.current > 0; }
  static bool middleclick() { return middle.current == 2; }
  static bool middlereleased() { return middle.current == -1; }
  static void middleforcerelease() { middle.current = -1; }
  static std::int32_t middleheldpresstime() { return middle.held; }
  static bool middledelaypressed(std::int32_t delay) { return middle.delaypressed(delay); }

  static void init();
  static void update(std::int32_t x, std::int32_t y, bool first);
  static void reset();
  static void show();
  static void hide();

  static void handlebuttondown(const platform::Event& event);
  static void handlebuttonup(const platform::Event& event);
  static void handleMouseWheel(const platform::Event& event);
};

}  // namespace vantor
