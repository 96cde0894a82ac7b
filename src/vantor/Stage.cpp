/*
 * Keeps all listeners in one flat list and calls those matching an event's type in registration
 * order, duplicates included.
 */
#include "vantor/Stage.h"

namespace vantor {

std::vector<Stage::Entry> Stage::listeners;

void Stage::listen(platform::EventType type, Listener listener) { listeners.push_back({type, std::move(listener)}); }

void Stage::dispatch(const platform::Event& event) {
  for (const auto& entry : listeners)
    if (entry.type == event.type) entry.listener(event);
}

void Stage::reset() { listeners.clear(); }

}  // namespace vantor
