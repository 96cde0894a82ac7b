#pragma once
// A window manager on a test's X server, as a desktop has one: openbox or fluxbox,
// each of which frames the windows its own way and answers what they ask of it, full
// screen among it. It stops with its object; the server goes on without one.

#include <memory>
#include <string>

#include "support/TempFolder.h"
#include "support/Xserver.h"

namespace testsupport {

class Windowmanager {
 public:
  enum class Program { Openbox, Fluxbox };

  // Starts it on the server and waits until it manages the screen.
  Windowmanager(const Xserver& server, Program program);

  // Empty when it manages the screen; otherwise why not.
  const std::string& failure() const { return whynot; }

 private:
  std::string whynot;
  // Its home: a window manager writes its settings there, never into the user's.
  TempFolder home;
  std::unique_ptr<Childprocess> manager;
};

}  // namespace testsupport
