#pragma once
// Every screen of the game, one drawn frame at a time. Filled by the screens.

struct Render {
  static void gamerender();
  static void titlerender();
  static void endingrender();
  static void fallfromtowerrender();
};
