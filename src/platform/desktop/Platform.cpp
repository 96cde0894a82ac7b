#include "platform/Platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/Render.h"
#include "platform/Runstate.h"
#include "platform/desktop/Screenless.h"
#include "platform/desktop/Startupwatch.h"
#include "platform/desktop/Videodriver.h"
#include "platform/Windowfit.h"
#include "platform/desktop/Xerrors.h"
#include "SdlState.h"

#include "Xwindow.h"

namespace platform {

namespace {

// Without a graphics device the accelerated renderers run GL on the processor:
// a shader compiler loaded at start-up (half a second, some 90 MB) and a third of
// a core at the test card, to copy a finished picture that the software renderer
// copies for a few per cent. A renderer named in SDL_RENDER_DRIVER is still taken.
bool graphicsdevice() {
#ifdef __linux__
  std::error_code unreadable;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", unreadable))
    if (node.path().filename().string().starts_with("renderD")) return true;
  return false;
#else
  return true;
#endif
}

// Tools that time the game set this to have it leave after that many presented
// frames; unset, empty or not a positive number, the game runs until closed.
int framesbeforeexit() {
  const char* value = std::getenv("QUANDREL_EXIT_AFTER_FRAMES");
  return value ? std::max(0, std::atoi(value)) : 0;
}

// The display a centred window opens on.
constexpr int FIRSTDISPLAY = 0;

// How long a window manager that promises to say how thick its frame is may take to
// say it once it has shown the window: far longer than any takes, a few milliseconds
// and more on a busy machine.
constexpr std::chrono::milliseconds FRAMESAYING{1000};

// The display and the part of it that windows may take, panels and docks left out;
// none where no screen shows the window.
std::optional<Screen> screenof(int display) {
  SDL_Rect bounds{}, usable{};
  if (screenless() || SDL_GetDisplayBounds(display, &bounds) != 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0)
    return std::nullopt;
  return Screen{{bounds.x, bounds.y, bounds.w, bounds.h}, {usable.x, usable.y, usable.w, usable.h}};
}

// A window manager frames the window when it shows it, and says how thick the frame
// is only then or, as fluxbox does, a moment after: SDL has seen the window shown by
// then, and one look would find no frame. Where the framed window, where the server
// has it now, does not lie in the usable area, it is made smaller, as the frame
// needs, and placed again.
void fitframe(SDL_Window* window, const Screen& screen, const WindowSettings& settings) {
  awaitframe(FRAMESAYING);
  Frame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
  const SDL_Point at = shownposition();
  const Size size = shownsize();
  const Area shown{at.x, at.y, size.width, size.height};
  if (liesin(shown, frame, screen.usable)) return;
  const Area placed = fitwindow(screen, {settings.width, settings.height}, settings.picture, frame);
  if (placed.width != shown.width || placed.height != shown.height)
    SDL_SetWindowSize(window, placed.width, placed.height);
  SDL_SetWindowPosition(window, placed.x, placed.y);
}

// Why the game cannot start, on the error output as its other such lines are: what
// the player can do, then SDL's own word on it.
void cannotstart(const std::string& why) {
  std::fprintf(stderr, "Quandrel cannot start: %s (%s)\n", why.c_str(), SDL_GetError());
}

// The video system would not start, and no display is to blame: on the driver
// SDL_VIDEODRIVER asks for, or, asked for none, on any.
std::string novideo() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && *asked)
    return "SDL_VIDEODRIVER=" + std::string(asked) +
           " asks for a video driver that cannot run here; unset it to let the game choose";
  return "no video driver can run here; start the game in a desktop session";
}

}  // namespace

SdlState& sdl() {
  static SdlState state;
  return state;
}

bool openwindow(const WindowSettings& settings) {
  auto& s = sdl();
  if (s.window) return true;
  Startupwatch watch;
  // A driver that draws into memory waits on nobody, however slowly it starts.
  if (!screenlessasked()) watch.waitfor(Startupwait::answer);
  watchxerrors();
  const bool videostarted = startvideo();
  if (const auto refusal = nodisplay()) {
    std::fprintf(stderr, "%s\n", refusal->c_str());
    return false;
  }
  if (!videostarted) {
    cannotstart(novideo());
    return false;
  }
  const bool windowsystem = !screenless();
  if (windowsystem) {
    readyendwatch();
    watch.waitfor(Startupwait::shown);
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The software renderer draws into the window's own surface. Left to itself SDL
  // would show that surface through a GL texture, which without a graphics card
  // means loading a shader compiler at start-up (most of the start-up time and
  // memory) and running a second rasteriser every frame. A user's own setting does
  // not win over it either: through GL the surface would be shown from its bottom
  // row, and a window smaller than the surface (full screen refused) would show the
  // wrong rows.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // A window larger than the screen would show only part of the picture, and without
  // a window manager nothing would ever bring the rest on screen.
  const std::optional<Screen> screen = screenof(FIRSTDISPLAY);
  const Area placed =
      screen ? fitwindow(*screen, {settings.width, settings.height}, settings.picture, {})
             : Area{static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(FIRSTDISPLAY)),
                    static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(FIRSTDISPLAY)), settings.width, settings.height};
  // Another client may destroy the window at any moment, as soon as it exists.
  const Windowwatch watched;
  // Made hidden and then shown, as SDL would show it: only once SDL has handed the
  // window over can the game tell it is gone while SDL waits for it to be shown.
  s.window = SDL_CreateWindow(settings.title.c_str(), placed.x, placed.y, placed.width, placed.height,
                              flags | SDL_WINDOW_HIDDEN);
  if (!s.window) {
    cannotstart("the window system would not open its window; try again, or on another display");
    return false;
  }
  heedwindow();
  // SDL waits for the window to be shown here and, making it anew for an OpenGL
  // renderer, once more as the renderer is made.
  const Reshow reshown(settings.title);
  SDL_ShowWindow(s.window);
  if (windowsystem) watch.waitfor(Startupwait::renderer);
  Uint32 rendererflags = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (graphicsdevice()) s.renderer = SDL_CreateRenderer(s.window, -1, rendererflags | SDL_RENDERER_ACCELERATED);
  if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.renderer) {
    cannotstart("it finds no way to draw into a window on this display; one of fewer than 16 bits of colour needs "
                "setting to 24");
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    return false;
  }
  // Only now: an OpenGL renderer makes the window anew, unframed.
  if (windowsystem) watch.waitfor(Startupwait::frame);
  if (screen) fitframe(s.window, *screen, settings);
  askshownsize();
  beginwindow(settings);
  return true;
}

void closewindow() {
  auto& s = sdl();
  // SDL would hide a window before destroying it, and wait for the server to report
  // it hidden, which a window another client destroyed may never be (under openbox,
  // half the time). Its handles go with the process instead.
  if (!windowgone()) {
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
  }
  s.renderer = nullptr;
  s.window = nullptr;
  s.stagepicture = nullptr;  // went with the renderer
  s.shownwidth = s.shownheight = 0;
}

bool windowopen() { return sdl().window != nullptr; }

std::string renderername() {
  SDL_RendererInfo info{};
  if (!sdl().renderer || SDL_GetRendererInfo(sdl().renderer, &info) != 0) return "";
  return info.name;
}

Size windowsize() { return shownsize(); }

std::int32_t gettimer() {
  static const auto start = std::chrono::steady_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
}

int mousex() {
  int x = 0;
  SDL_GetMouseState(&x, nullptr);
  return x;
}

int mousey() {
  int y = 0;
  SDL_GetMouseState(nullptr, &y);
  return y;
}

void showpointer(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void exitprocess(int code) {
  if (exitreplaced(code)) return;
  std::fflush(stdout);
  std::exit(code);
}

bool translate(const SDL_Event& in, Event& out);

namespace {

Event shownresize() {
  Event resize;
  resize.type = EventType::Resize;
  resize.width = sdl().shownwidth;
  resize.height = sdl().shownheight;
  return resize;
}

void handle(const Event& event, const EventHandler& onevent) {
  if (event.type == EventType::Quit) requestexit(0);
  if (onevent) onevent(event);
}

}  // namespace

void pollevents(const EventHandler& onevent) {
  SDL_Event raw;
  while (SDL_PollEvent(&raw)) {
    // Shown, uncovered, resized: the window needs its picture again.
    if (raw.type == SDL_WINDOWEVENT) sdl().picturechanged = true;
    Event event;
    if (translate(raw, event)) handle(event, onevent);
  }
  if (quitsignalled()) handle(Event{EventType::Quit}, onevent);
  for (const Event& event : takequeuedevents()) handle(event, onevent);
}

int run(const FrameHandler& onframe, const EventHandler& onevent) {
  beginrun();
  const int exitafter = framesbeforeexit();
  int presented = 0;
  std::uint64_t frequency = SDL_GetPerformanceFrequency();
  std::uint64_t nextframe = SDL_GetPerformanceCounter();
  beginplay();
  while (!exitasked()) {
    pollevents(onevent);
    answerxerrors();
    if (exitasked()) break;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (now < nextframe) {
      // Sleeps to the frame, a millisecond late at most, rather than spinning on it.
      SDL_Delay(static_cast<Uint32>(((nextframe - now) * 1000 + frequency - 1) / frequency));
      continue;
    }
    std::uint64_t step = frequency / static_cast<std::uint64_t>(framerate());
    nextframe += step;
    if (now > nextframe + 4 * step) nextframe = now + step;  // after a stall, don't race
    if (onframe) onframe();
    // The window system may have given the window another size since the game last
    // fitted its picture: in answer to full screen asked for in this frame, or a user's
    // resize. Fitted to the size the window has now, this frame is not shown for one
    // it no longer has.
    if (askshownsize()) handle(shownresize(), onevent);
    // The window may have gone during the update: the question of its size, or one of
    // the game's, was refused. The end begins now, and nothing is drawn into it.
    answerxerrors();
    if (windowgone()) break;
    // A frame in which nothing changed leaves the window showing what it shows,
    // and a screen the game has not drawn into yet is not shown blank.
    const auto& s = sdl();
    if (!s.picturechanged || (s.screen && !s.screendrawn)) continue;
    presentframe();
    if (++presented == exitafter) {
      // The line tells the timing tool the moment the last frame was shown.
      std::printf("platform: leaving after %d presented frames\n", presented);
      std::fflush(stdout);
      requestexit(0);
    }
  }
  return askedexitcode();
}

}  // namespace platform
