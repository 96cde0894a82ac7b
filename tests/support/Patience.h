#pragma once
// How long a test waits for what is bound to come: a program to start, answer or end
// (several sanitised games at once among them), a sound to finish, a server to come
// up. Nothing a test checks hangs on the machine's speed: on a machine loaded many
// times over by a whole suite beside other builds, all of it still comes well within
// this, and a test that passes never waits it out, since each wait ends as soon as
// what it waits for has come. Only a fault waits it out, and fails then.

#include <chrono>

namespace testsupport {

constexpr std::chrono::seconds PATIENCE{120};

}  // namespace testsupport
