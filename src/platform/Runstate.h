#pragma once
// What both backends' run loops keep alike: the exit the game has asked for, the
// frame rate, the events queued for the next poll, and the process exit a test may
// put in place of the real one. The rest of Platform.h's calls over it (requestexit,
// queueevent, setframerate, systemrandom, setexitprocess, ...) live here once too.

#include <deque>

#include "platform/Platform.h"

namespace platform {

// Whether requestexit was called since the last beginrun, and with which code.
bool exitasked();
int askedexitcode();
// A run starts with no exit asked for.
void beginrun();

// The events queueevent queued, taken out: those a handler queues while they are
// handled wait for the next poll.
std::deque<Event> takequeuedevents();

// The window has just opened: its picture needs showing, frames come at the settings'
// rate, and until the game sets up its screen the stage is the window itself.
void beginwindow(const WindowSettings& settings);

// Hands the code to the exit a test put in place, if one is; false where none is and
// the process is to end.
bool exitreplaced(int code);

}  // namespace platform
