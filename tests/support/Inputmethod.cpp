#include "support/Inputmethod.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testsupport {

namespace {

constexpr const char* NAME = "quandrelstandin";

}  // namespace

Inputmethod::Inputmethod(const Xserver& server) {
  connection = connectto(server, whynot);
  if (!connection) return;
  const Window root = DefaultRootWindow(connection);
  const Window own = XCreateSimpleWindow(connection, root, 0, 0, 1, 1, 0, 0, 0);
  // Xlib looks for the servers the root lists, each by the owner of its selection, and
  // asks it for its locales and its transport only where a server has named those.
  const Atom selection = XInternAtom(connection, ("@server=" + std::string(NAME)).c_str(), False);
  for (const char* asked : {"LOCALES", "TRANSPORT"}) XInternAtom(connection, asked, False);
  XSetSelectionOwner(connection, selection, own, CurrentTime);
  XChangeProperty(connection, root, XInternAtom(connection, "XIM_SERVERS", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&selection), 1);
  XSelectInput(connection, root, SubstructureNotifyMask);
  XSync(connection, False);
}

Inputmethod::~Inputmethod() {
  if (connection) XCloseDisplay(connection);
}

std::string Inputmethod::modifiers() { return "@im=" + std::string(NAME); }

void Inputmethod::serve() {
  while (connection && XPending(connection) > 0) {
    XEvent event;
    XNextEvent(connection, &event);
    if (event.type != MapNotify || !isgamewindow(connection, event.xmap.window)) continue;
    // Its selection and its window go with its connection; the root keeps the list.
    XCloseDisplay(connection);
    connection = nullptr;
  }
}

}  // namespace testsupport
