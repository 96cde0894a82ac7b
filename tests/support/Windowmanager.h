#pragma once
// A window manager on a test's X server, as a desktop has one: openbox, which frames
// the windows and answers what they ask of it, full screen among it. It stops with
// its object; the server goes on without one.

#include <memory>
#include <string>

#include "support/Xserver.h"

namespace testsupport {

class Windowmanager {
 public:
  // Starts it on the server and waits until it manages the screen.
  explicit Windowmanager(const Xserver& server);

  // Empty when it manages the screen; otherwise why not.
  const std::string& failure() const { return whynot; }

 private:
  std::string whynot;
  std::unique_ptr<Childprocess> manager;
};

}  // namespace testsupport
