#include "support/Propertyreads.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <poll.h>

namespace testsupport {

struct Takenreads {
  Atom property = None;
  // The server marks the record's end once it has handed over every request before.
  bool ended = false;
  std::vector<unsigned long> times;
};

namespace {

void take(XPointer taken, XRecordInterceptData* data) {
  auto& reads = *reinterpret_cast<Takenreads*>(taken);
  if (data->category == XRecordEndOfData) reads.ended = true;
  // The programs run on the test's own machine, in its byte order.
  if (data->category == XRecordFromClient &&
      reinterpret_cast<const xGetPropertyReq*>(data->data)->property == reads.property)
    reads.times.push_back(data->server_time);
  XRecordFreeData(data);
}

}  // namespace

Propertyreads::Propertyreads(const Xserver& server, const std::string& property)
    : taken(std::make_unique<Takenreads>()) {
  if (!server.failure().empty()) {
    whynot = "no X server: " + server.failure();
    return;
  }
  control = XOpenDisplay(server.name().c_str());
  recorded = XOpenDisplay(server.name().c_str());
  int major = 0, minor = 0;
  if (!control || !recorded) {
    whynot = "no connection to the X server on " + server.name();
    return;
  }
  if (!XRecordQueryVersion(control, &major, &minor)) {
    whynot = "the X server has no record extension";
    return;
  }
  taken->property = XInternAtom(control, property.c_str(), False);
  XRecordRange* reads = XRecordAllocRange();
  reads->core_requests.first = reads->core_requests.last = X_GetProperty;
  XRecordClientSpec everyone = XRecordAllClients;
  context = XRecordCreateContext(control, XRecordFromServerTime, &everyone, 1, &reads, 1);
  XFree(reads);
  // The context must be known to the server before the other connection asks for it.
  XSync(control, False);
  if (!context || !XRecordEnableContextAsync(recorded, context, take, reinterpret_cast<XPointer>(taken.get())))
    whynot = "the X server does not record requests";
}

Propertyreads::~Propertyreads() {
  // Freed, the context stops taking down first.
  if (context) XRecordFreeContext(control, context);
  if (recorded) XCloseDisplay(recorded);
  if (control) XCloseDisplay(control);
}

std::vector<unsigned long> Propertyreads::finish(std::chrono::steady_clock::time_point deadline) {
  if (!whynot.empty()) return {};
  XRecordDisableContext(control, context);
  XSync(control, False);
  pollfd readable{ConnectionNumber(recorded), POLLIN, 0};
  while (!taken->ended && std::chrono::steady_clock::now() < deadline) {
    XRecordProcessReplies(recorded);
    if (!taken->ended) poll(&readable, 1, 10);
  }
  return taken->times;
}

}  // namespace testsupport
