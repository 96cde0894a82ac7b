#pragma once
// An input method server on a test's X server, as far as a program that looks for one
// can tell: it lists itself on the root window and owns its selection, as Xlib's input
// methods are found, but answers nothing, as one that hangs; a program asking it would
// wait for its answer for ever. It ends, its connection closed, as soon as the game's
// window is shown, as one that dies while the game starts.

#include <string>

#include "support/Xserver.h"

namespace testsupport {

class Inputmethod {
 public:
  explicit Inputmethod(const Xserver& server);
  ~Inputmethod();
  Inputmethod(const Inputmethod&) = delete;
  Inputmethod& operator=(const Inputmethod&) = delete;

  // Empty when it is there; otherwise why not.
  const std::string& failure() const { return whynot; }
  // The XMODIFIERS value that names it.
  static std::string modifiers();
  // Takes up what the server has reported, and ends once the game's window is shown.
  void serve();
  bool ended() const { return connection == nullptr; }

 private:
  std::string whynot;
  Display* connection = nullptr;
};

}  // namespace testsupport
