#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "SdlState.h"

#include "Xwindow.h"
#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib-xcb.h>
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

// How often the window manager is looked at while SDL waits: a round trip or two each
// time, for the few seconds of a start-up at most.
constexpr std::chrono::milliseconds LOOK{50};

#ifdef SDL_VIDEO_DRIVER_X11
// XCB's replies, freed with the C library's free.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atomnamed(xcb_connection_t* connection, const std::string& name) {
  const auto reply = owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The value of a window's property, as bytes; empty where it has none.
std::string propertyof(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
  constexpr std::uint32_t LONGS = 1024;
  const auto reply = owned(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, LONGS), nullptr));
  if (!reply) return "";
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Who manages the screen: the owner of the screen's manager selection, which a window
// manager that keeps to the standards takes, and the window that the root names as the
// manager's own while that window is there, which one that keeps to the desktop
// standards names (not every one takes the selection). A window manager that dies
// leaves the root's word behind, but its window goes with it.
struct Manager {
  xcb_window_t owner = XCB_NONE, check = XCB_NONE;
  bool operator==(const Manager&) const = default;
};

struct Screenatoms {
  xcb_atom_t selection, check, name, utf8;
};

Manager managerof(xcb_connection_t* connection, xcb_window_t root, const Screenatoms& atoms) {
  Manager manager;
  if (const auto owner = owned(xcb_get_selection_owner_reply(
          connection, xcb_get_selection_owner(connection, atoms.selection), nullptr)))
    manager.owner = owner->owner;
  const std::string named = propertyof(connection, root, atoms.check, XCB_ATOM_WINDOW);
  xcb_window_t check = XCB_NONE;
  if (named.size() == sizeof check) named.copy(reinterpret_cast<char*>(&check), sizeof check);
  if (check != XCB_NONE &&
      owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, check), nullptr)))
    manager.check = check;
  return manager;
}

// The root window of that screen; none where the connection failed.
xcb_window_t rootof(xcb_connection_t* connection, int screennumber) {
  if (xcb_connection_has_error(connection)) return XCB_NONE;
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screennumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
  return screen.rem > 0 ? screen.data->root : XCB_NONE;
}

// Asks again for each of the game's windows on the root that carries its title and is
// not shown: the window manager there now, if any, takes the request, and without one
// the server shows the window at once.
void showagain(xcb_connection_t* connection, xcb_window_t root, const Screenatoms& atoms, const Xids& ours,
               const std::string& title) {
  const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
  if (!tree) return;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    const xcb_window_t window = children[i];
    if (!ours.has(window)) continue;
    const auto attributes = owned(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED && !attributes->override_redirect &&
        propertyof(connection, window, atoms.name, atoms.utf8) == title)
      xcb_map_window(connection, window);
  }
  xcb_flush(connection);
}
#endif

}  // namespace

#ifdef SDL_VIDEO_DRIVER_X11
std::optional<Xwindow> xwindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl().window || !SDL_GetWindowWMInfo(sdl().window, &info) || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  return Xwindow{info.info.x11.display, info.info.x11.window};
}

Xids xidsof(Display* display) {
  // Xlib keeps these to itself; XCB, under it, shows the server's own answer.
  const xcb_setup_t* setup = xcb_get_setup(XGetXCBConnection(display));
  return {setup->resource_id_base, setup->resource_id_mask};
}
#endif

Reshow::Reshow(const std::string& title) {
#ifdef SDL_VIDEO_DRIVER_X11
  const std::optional<Xwindow> x = xwindow();
  if (!x) return;
  // Xlib's connection is the main thread's, and its error handler the whole process's:
  // the watch has an XCB connection of its own.
  int screennumber = 0;
  xcb_connection_t* connection = xcb_connect(DisplayString(x->display), &screennumber);
  const xcb_window_t root = rootof(connection, screennumber);
  if (root == XCB_NONE) {
    xcb_disconnect(connection);
    return;
  }
  const Screenatoms atoms{atomnamed(connection, "WM_S" + std::to_string(screennumber)),
                          atomnamed(connection, "_NET_SUPPORTING_WM_CHECK"), atomnamed(connection, "_NET_WM_NAME"),
                          atomnamed(connection, "UTF8_STRING")};
  // Known before the window asks to be shown: looked up once the watch's thread runs, on
  // a loaded machine after the manager that took the request died and another took over,
  // the one there first would be the new one, and no change would ever be seen.
  const Manager first = managerof(connection, root, atoms);
  watcher = std::thread([this, connection, root, atoms, first, ours = xidsof(x->display), title] {
    // A window manager takes the screen's selection and the root's word before it has
    // settled, and openbox drops the requests that come before then (one asked at the
    // change was lost every time): from the first change on, the game asks at every
    // look, while a window is not shown.
    bool changed = false;
    while (!waitforend() && !xcb_connection_has_error(connection)) {
      changed = changed || managerof(connection, root, atoms) != first;
      if (changed) showagain(connection, root, atoms, ours, title);
    }
    xcb_disconnect(connection);
  });
#else
  (void)title;
#endif
}

Reshow::~Reshow() {
  if (!watcher.joinable()) return;
  {
    std::lock_guard lock(guard);
    over = true;
  }
  ended.notify_one();
  watcher.join();
}

bool Reshow::waitforend() {
  std::unique_lock lock(guard);
  return ended.wait_for(lock, LOOK, [this] { return over; });
}

}  // namespace platform
