#pragma once
// The stage's event listeners: modules register for the kinds of platform events
// they care about (keys, mouse, resize, focus) and the shell hands every event here.
// Tests drive the engine by dispatching synthetic events.

#include <functional>
#include <vector>

#include "platform/Platform.h"

namespace vantor {

struct Stage {
  using Listener = std::function<void(const platform::Event&)>;
  static void listen(platform::EventType type, Listener listener);
  static void dispatch(const platform::Event& event);
  // Drops every listener; start-up registers them again.
  static void reset();

 private:
  struct Entry {
    platform::EventType type;
    Listener listener;
  };
  static std::vector<Entry> listeners;
};

}  // namespace vantor
