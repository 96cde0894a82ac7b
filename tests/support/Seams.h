#pragma once
// Seams for tests: the clock-seeded random source and the floor's generator fed
// from lists, a program folder the system cannot name, and a fake millisecond clock
// for the engine. The engine's own generator and the floor's are otherwise seeded
// through Random::setseed and Rand::setseed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The clock-seeded source gives these values in turn, round and round; no values
// put the clock-seeded source back.
void feedsystemrandom(std::vector<double> values);

// The system names no folder for this program, and says this fault instead, until
// the reset point puts its own answer back.
void unnamedprogramfolder(std::string fault);

// Rand's draws are these values in turn while this lives; used() counts the draws
// taken. A draw past the list fails the test and gives 0, or with SEEDED comes from
// Rand's own sequence.
class Scriptedrand {
 public:
  enum Past { FAIL, SEEDED };
  explicit Scriptedrand(std::vector<double> draws, Past past = FAIL);
  ~Scriptedrand();
  Scriptedrand(const Scriptedrand&) = delete;
  Scriptedrand& operator=(const Scriptedrand&) = delete;

  int used() const { return static_cast<int>(next); }

 private:
  std::vector<double> draws;
  std::size_t next = 0;
  std::function<double()>& source;

 protected:
  // Scripts another generator's draw source; past the list a draw fails.
  Scriptedrand(std::vector<double> draws, std::function<double()>& source, Past past,
               std::function<double()> seeded);
};

// The engine's clock-seeded Random scripted the same way.
class Scriptedrandom : public Scriptedrand {
 public:
  explicit Scriptedrandom(std::vector<double> draws);
};

// Core's millisecond timer reads `now` while this lives.
class Fakeclock {
 public:
  explicit Fakeclock(std::int32_t start = 0);
  ~Fakeclock();
  Fakeclock(const Fakeclock&) = delete;
  Fakeclock& operator=(const Fakeclock&) = delete;

  std::int32_t now;

 private:
  std::function<std::int32_t()> previous;
};

}  // namespace testsupport
