#include "support/Latewindowmanager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <map>
#include <vector>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// How often the thread looks whether it is to stop, or a frame is due, when the
// server sends nothing.
constexpr int IDLEMS = 2;

void setatoms(Display* x, Window window, const char* name, Atom type, const std::vector<unsigned long>& values) {
  XChangeProperty(x, window, XInternAtom(x, name, False), type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

// Says, as the desktop standards ask, that a window manager runs and that it says how
// thick its frames are: the game waits for that only where it is promised.
void announce(Display* x) {
  const Window root = DefaultRootWindow(x);
  const Window check = XCreateSimpleWindow(x, root, 0, 0, 1, 1, 0, 0, 0);
  setatoms(x, check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, {check});
  setatoms(x, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, {check});
  setatoms(x, root, "_NET_SUPPORTED", XA_ATOM, {XInternAtom(x, "_NET_FRAME_EXTENTS", False)});
}

}  // namespace

Latewindowmanager::Latewindowmanager(const Xserver& server, std::chrono::milliseconds lateness)
    : lateness(lateness) {
  connection = connectto(server, whynot);
  if (!connection) return;
  XSelectInput(connection, DefaultRootWindow(connection), SubstructureRedirectMask);
  announce(connection);
  XSync(connection, False);
  worker = std::thread([this] { manage(); });
}

Latewindowmanager::~Latewindowmanager() {
  stopping = true;
  if (worker.joinable()) worker.join();
  if (connection) XCloseDisplay(connection);
}

void Latewindowmanager::manage() {
  Display* x = connection;
  std::map<Window, Window> frames;  // each client's
  std::map<Window, Clock::time_point> unsaid;
  pollfd readable{ConnectionNumber(x), POLLIN, 0};
  while (!stopping) {
    while (XPending(x) > 0) {
      XEvent event;
      XNextEvent(x, &event);
      if (event.type == MapRequest && !frames.contains(event.xmaprequest.window)) {
        // The frame's corner goes where the window asked to be.
        const Window client = event.xmaprequest.window;
        XWindowAttributes asked{};
        XGetWindowAttributes(x, client, &asked);
        const Window frame = XCreateSimpleWindow(x, DefaultRootWindow(x), asked.x, asked.y,
                                                 static_cast<unsigned>(asked.width + LEFT + RIGHT),
                                                 static_cast<unsigned>(asked.height + TOP + BOTTOM), 0, 0, 0);
        XSelectInput(x, frame, SubstructureRedirectMask | SubstructureNotifyMask);
        XReparentWindow(x, client, frame, LEFT, TOP);
        XMapWindow(x, client);
        XMapWindow(x, frame);
        frames[client] = frame;
        unsaid[client] = Clock::now() + lateness;
      } else if (event.type == ConfigureRequest) {
        const XConfigureRequestEvent& asked = event.xconfigurerequest;
        const auto framed = frames.find(asked.window);
        if (framed == frames.end()) {
          XWindowChanges changes{asked.x, asked.y, asked.width, asked.height, asked.border_width, asked.above,
                                 asked.detail};
          XConfigureWindow(x, asked.window, static_cast<unsigned>(asked.value_mask), &changes);
          continue;
        }
        // A move places the frame's corner; a resize sizes the window, and the frame
        // around it.
        XWindowAttributes client{}, frame{};
        XGetWindowAttributes(x, asked.window, &client);
        XGetWindowAttributes(x, framed->second, &frame);
        const int width = asked.value_mask & CWWidth ? asked.width : client.width;
        const int height = asked.value_mask & CWHeight ? asked.height : client.height;
        const int left = asked.value_mask & CWX ? asked.x : frame.x;
        const int top = asked.value_mask & CWY ? asked.y : frame.y;
        XMoveResizeWindow(x, framed->second, left, top, static_cast<unsigned>(width + LEFT + RIGHT),
                          static_cast<unsigned>(height + TOP + BOTTOM));
        XResizeWindow(x, asked.window, static_cast<unsigned>(width), static_cast<unsigned>(height));
        // The window itself has not moved in its frame; it hears where it now is on
        // the screen from the window manager.
        XEvent moved{};
        moved.xconfigure = {ConfigureNotify, 0, True, x, asked.window, asked.window, left + LEFT, top + TOP,
                            width, height, 0, None, False};
        XSendEvent(x, asked.window, False, StructureNotifyMask, &moved);
      } else if (event.type == DestroyNotify && frames.contains(event.xdestroywindow.window)) {
        XDestroyWindow(x, frames[event.xdestroywindow.window]);
        frames.erase(event.xdestroywindow.window);
        unsaid.erase(event.xdestroywindow.window);
      }
    }
    for (auto due = unsaid.begin(); due != unsaid.end();) {
      if (due->second > Clock::now()) {
        ++due;
        continue;
      }
      setatoms(x, due->first, "_NET_FRAME_EXTENTS", XA_CARDINAL, {LEFT, RIGHT, TOP, BOTTOM});
      due = unsaid.erase(due);
    }
    XFlush(x);
    poll(&readable, 1, IDLEMS);
  }
}

}  // namespace testsupport
