#include "platform/Platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

#include "platform/Audio.h"
#include "platform/Render.h"
#include "platform/Runstate.h"
#include "platform/web/Webstate.h"

// The page's side of the window: its canvas, the page's size and the game's end.
// The page (src/platform/web/shell/) holds one canvas with the id "screen".
EM_JS(int, pagehascanvas, (), { return document.getElementById('screen') ? 1 : 0; });
EM_JS(void, settitle, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(int, pagewidth, (), { return window.innerWidth; });
EM_JS(int, pageheight, (), { return window.innerHeight; });
EM_JS(void, showpagepointer, (int visible), {
  document.getElementById('screen').style.cursor = visible ? 'auto' : 'none';
});

namespace platform {

namespace {

int pointerx = 0, pointery = 0;

struct Loop {
  FrameHandler onframe;
  EventHandler onevent;
  double nextframe = 0;
};

Loop& loop() {
  static Loop l;
  return l;
}

void handle(const Event& event, const EventHandler& onevent) {
  if (event.type == EventType::Quit) requestexit(0);
  if (event.type == EventType::MouseMove) {
    pointerx = event.x;
    pointery = event.y;
  }
  if (onevent) onevent(event);
}

// One turn of the browser's display frames: the events heard since the last, then,
// when the game's frame is due (the frame rate, not the display's), its update and its
// picture. The browser calls it at the display's rate and never during another.
void turn() {
  Loop& l = loop();
  pollevents(l.onevent);
  if (exitasked()) return exitprocess(askedexitcode());
  const double now = emscripten_get_now();
  if (now < l.nextframe) return;
  const double step = 1000.0 / framerate();
  l.nextframe += step;
  if (now > l.nextframe + 4 * step) l.nextframe = now + step;  // after a stall, don't race
  if (l.onframe) l.onframe();
  const auto& s = web();
  if (!s.picturechanged || (s.screen && !s.screendrawn)) return;
  presentframe();
}

}  // namespace

WebState& web() {
  static WebState state;
  return state;
}

StageState& stage() { return web(); }

bool openwindow(const WindowSettings& settings) {
  auto& s = web();
  if (s.open) return true;
  if (!pagehascanvas()) {
    std::fprintf(stderr, "Quandrel cannot start: the page has no canvas to show the game on\n");
    return false;
  }
  settitle(settings.title.c_str());
  listen();
  s.open = true;
  beginwindow(settings);
  return true;
}

void closewindow() { web().open = false; }

bool windowopen() { return web().open; }

std::string renderername() { return web().open ? "canvas" : ""; }

Size windowsize() { return {pagewidth(), pageheight()}; }

// Nothing in the browser keeps the game waiting on a window system.
void holdstartup() {}
void beginend() {}

std::int32_t gettimer() {
  static const double start = emscripten_get_now();
  const auto ms = static_cast<std::uint64_t>(emscripten_get_now() - start);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

int mousex() { return pointerx; }
int mousey() { return pointery; }

void showpointer(bool visible) {
  if (web().open) showpagepointer(visible);
}

void exitprocess(int code) {
  if (exitreplaced(code)) return;
  // The page says the game has ended once the runtime has (the page's onExit).
  emscripten_cancel_main_loop();
  audio::close();
  std::fflush(stdout);
  emscripten_force_exit(code);
}

void pollevents(const EventHandler& onevent) {
  Event event;
  while (nextpageevent(event)) handle(event, onevent);
  for (const Event& queuedevent : takequeuedevents()) handle(queuedevent, onevent);
}

int run(const FrameHandler& onframe, const EventHandler& onevent) {
  beginrun();
  loop() = {onframe, onevent, emscripten_get_now()};
  // The browser calls the turn at each of its display frames, and this call never
  // returns: the game ends through exitprocess, whose page says so.
  emscripten_set_main_loop(turn, 0, 1);
  return askedexitcode();
}

}  // namespace platform
