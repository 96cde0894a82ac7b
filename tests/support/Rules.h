#pragma once
// The rules' run state as a fresh process has it: the counters, alarm, message
// line, status effects, reinforcement queue and placement lists of Game, the floor
// design's waves, the screen counters, the damage guards of the run director, the
// entrance's look and the animation counters.

namespace testsupport {

void resetrules();

}  // namespace testsupport
