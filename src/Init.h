#pragma once
// The game's first initialisation, last in the scene's constructor: the entity
// kinds, the resources, the outside world grid, the title state and the first floor.

#include <functional>
#include <string>
#include <vector>

struct Init {
  // One named step of start-up.
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  // Hears each step's name as it begins; tests record the order here.
  static std::function<void(const std::string&)> onstep;

  static void runsteps(const std::vector<Step>& steps);
  static void init();
  static void loadresources();
};
