#pragma once
// The one reset point: every test starts from module state as a fresh process has
// it. A listener in test_main.cpp calls it before each test, so fixtures never
// reset fields one by one. A module with state adds its own line here.

#include <vector>

#include "support/Freshstate.h"

namespace testsupport {

void resetmodules();

// Only the text module's fields, as resetmodules leaves them.
void resettextfields();

// Only the game's modules, above the engine; the engine keeps running with what it
// has loaded.
void resetgamemodules();

// The reset point's lists, the engine's, the text module's and the game's: every
// kept field with its name and a comparison.
std::vector<const Freshstate*> keptfields();

}  // namespace testsupport
