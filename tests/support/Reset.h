#pragma once
// The one reset point: every test starts from module state as a fresh process has
// it. A listener in test_main.cpp calls it before each test, so fixtures never
// reset fields one by one. A module with state adds its own line here.

#include <span>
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

// The game's static data that the reset point leaves as it is, each by its exact
// name ("Module::field"; a static inside a function or an unnamed namespace by its
// whole name) with why no test can see what an earlier one did to it.
struct Setaside {
  const char* field;
  const char* why;
};
std::span<const Setaside> setaside();

}  // namespace testsupport
