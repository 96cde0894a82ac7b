#pragma once
// The reads of one property that programs ask of a test's X server, taken down by the
// server itself (its record extension) with the server's time of each: a program that
// waits for a property to be set reads it again and again for as long as it waits.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/Xserver.h"

namespace testsupport {

// What the server has handed over so far.
struct Takenreads;

class Propertyreads {
 public:
  // Takes down, from now on, every client's reads of the property named.
  Propertyreads(const Xserver& server, const std::string& property);
  ~Propertyreads();
  Propertyreads(const Propertyreads&) = delete;
  Propertyreads& operator=(const Propertyreads&) = delete;

  // Empty while it takes them down; otherwise why not.
  const std::string& failure() const { return whynot; }

  // Stops, and waits until the server has handed over the last, until the deadline:
  // the server's time of each read, in milliseconds, in the order taken.
  std::vector<unsigned long> finish(std::chrono::steady_clock::time_point deadline);

 private:
  std::string whynot;
  // The record is asked for on one connection and comes on another, which does
  // nothing else while it comes.
  Display* control = nullptr;
  Display* recorded = nullptr;
  unsigned long context = 0;
  std::unique_ptr<Takenreads> taken;
};

}  // namespace testsupport
