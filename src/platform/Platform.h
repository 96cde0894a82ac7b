#pragma once
// The game's one window on the operating system: window, event pump, display-frame
// callback, clock, system random source and process exit. This header is free of SDL
// so that the rest of the game never sees it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Geometry.h"

namespace platform {

struct WindowSettings {
  int width = 1152;
  int height = 720;
  // The picture the game draws, which the window shows scaled: a screen with no room
  // for the window's size gets a smaller window, but never one smaller than this.
  Size picture{384, 240};
  bool resizable = true;
  bool vsync = true;
  std::string title = "Quandrel";
  int framerate = 30;
  std::uint32_t background = 0;
};

enum class EventType {
  Quit,        // the window was closed, or the game told to end (TERM, Ctrl-C)
  KeyDown,     // keycode and charcode; repeats arrive as further KeyDowns
  KeyUp,
  FocusLost,   // the window lost the keyboard
  MouseDown,   // button: 0 left, 1 middle, 2 right
  MouseUp,
  MouseWheel,  // wheel: positive away from the user
  MouseMove,   // x, y in window pixels
  Resize,      // width, height: the window's new size as shown (windowsize)
};

struct Event {
  EventType type = EventType::Quit;
  int keycode = 0;   // legacy web key code
  int charcode = 0;  // character code of the key, 0 when it types none
  int button = 0;
  int wheel = 0;
  int x = 0, y = 0;
  int width = 0, height = 0;
};

// Opens the window (and the renderer behind it). Returns false, after writing the
// game's one line to standard error, when the video system, the window or its
// renderer cannot start, or there is no display to show it on. Where the window
// system never answers, shows the window or gives its first frame, the process ends
// with a line saying which.
bool openwindow(const WindowSettings& settings);
void closewindow();
// Where the game plays on a window system (the desktop's), the waits that follow
// are watched (platform/desktop/Startupwatch.h); the browser keeps no game waiting.
// In the tests' own copy of the game, where QUANDREL_HOLD_STARTUP is set, as by a test
// that signals the game while it loads its data, writes "platform: the start-up is held
// until a signal" on the trace output and waits for one; elsewhere, and always in the
// program named quandrel, returns at once.
void holdstartup();
// The game ends now, its window still to close.
void beginend();
bool windowopen();
// The name of the renderer SDL made for the window ("software", "opengl", ...);
// empty without a window.
std::string renderername();
// The window's drawable size in pixels, as the display shows it: where full screen
// is asked for and not granted, the window's own and not the display's. Both at
// once, from one asking: a resize between two would give a size it never had.
Size windowsize();

using FrameHandler = std::function<void()>;
using EventHandler = std::function<void(const Event&)>;

// Runs the event loop: events go to onevent as they arrive; onframe runs once per
// display frame at the frame rate, then the picture is shown. Returns the exit code
// when the window closes (0) or when requestexit is called.
int run(const FrameHandler& onframe, const EventHandler& onevent);
// Hands every event waiting now to onevent, the window's first, then the queued
// ones; a Quit also requests the exit.
void pollevents(const EventHandler& onevent);
// Puts an event in the queue that the next pollevents drains, so that a scripted
// key takes the same path as one typed.
void queueevent(const Event& event);
// Drops every queued event.
void clearqueuedevents();
void requestexit(int code);

// Display frames per second of the loop in run().
void setframerate(int fps);
int framerate();

// Milliseconds since the platform started, as a wrapping 32-bit count.
std::int32_t gettimer();

// Uniform real in [0, 1) from a source seeded from the clock at start-up.
double systemrandom();
// Tests put their own source in its place; an empty function puts the clock-seeded
// one back.
void setsystemrandom(std::function<double()> source);

// The mouse pointer in window pixels, and showing or hiding it.
int mousex();
int mousey();
void showpointer(bool visible);

// Ends the process at once with the given code, or hands the code to the handler
// that tests put in its place, which then returns; an empty handler puts the real
// exit back.
void exitprocess(int code);
void setexitprocess(std::function<void(int)> handler);

}  // namespace platform
