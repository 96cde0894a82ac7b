// Seeded streams of game keys mixed with the scripted runs' hooks, every update
// drawn, under the sanitizers: no crash, sanitizer report or hang, and after every
// update the rules made, every rule of tests/Invariants.h still true. A broken rule
// stops the soak with its seed and update, and the failure prints the command that
// replays that seed alone (QUANDREL_SOAK_FIRSTSEED, QUANDREL_SOAK_UPDATES).
// `make test` runs one seed of QUANDREL_SOAK_UPDATES updates; `make soak` splits 100
// seeds over processes with QUANDREL_SOAK_FIRSTSEED and QUANDREL_SOAK_SEEDS, and with
// QUANDREL_SOAK_MILESTONES set also asks that every part of the game was reached.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "Invariants.h"
#include "Scriptedgame.h"
#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "gamecontrol/Game.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "support/Reset.h"
#include "vantor/Music.h"

using gamecontrol::Game;
using modernversion::AIDirector;
using modernversion::Modern;
using namespace scriptedgame;

namespace {

int fromenvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

struct Weighted {
  std::string_view key;
  int weight;
};
constexpr std::string_view DIGIT = "digit";
// R restarts the run from anywhere, so it is rare; a run that is over gets it at once.
constexpr std::array<Weighted, 11> KEYS{{{LEFT, 60},
                                         {UP, 60},
                                         {RIGHT, 60},
                                         {DOWN, 60},
                                         {SPACE, 20},
                                         {Z, 20},
                                         {X, 20},
                                         {ENTER, 20},
                                         {DIGIT, 20},
                                         {ESCAPE, 10},
                                         {R, 1}}};

std::string randomkey(std::mt19937& draws) {
  int total = 0;
  for (const Weighted& k : KEYS) total += k.weight;
  int pick = static_cast<int>(draws() % static_cast<unsigned>(total));
  for (const Weighted& k : KEYS) {
    if (pick < k.weight) return k.key == DIGIT ? std::to_string(1 + draws() % 8) : std::string(k.key);
    pick -= k.weight;
  }
  return std::string(SPACE);
}

bool playing() {
  return Game::gamestate == Game::GAMEMODE && !Modern::popupwindow && Game::turn == "playermove" &&
         Modern::endlevelanimationstate == 0;
}

bool runover() {
  const std::int32_t p = corvane::Obj::getplayer();
  return p >= 0 && corvane::ent(p).health < 1;
}

// Outside, mostly away from the tower's screen, so the far screens come in reach.
std::string_view edgekey(std::mt19937& draws) {
  constexpr std::array<std::string_view, 4> sides{LEFT, RIGHT, UP, DOWN};
  const std::int32_t dx = Modern::worldx - Modern::TOWERSCREEN, dy = Modern::worldy - Modern::TOWERSCREEN;
  if (!AIDirector::outside || draws() % 4 == 0 || (dx == 0 && dy == 0)) return sides[draws() % 4];
  if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? RIGHT : LEFT;
  return dy > 0 ? DOWN : UP;
}

// The next hook or key, per thousand draws.
Way nextway(std::mt19937& draws) {
  // Pressed again while the screen closes, R would start the closing again.
  if (Game::gamestate == Game::GAMEMODE && runover() && Modern::endlevelanimationstate == 0)
    return {std::string(R), 1};
  const int draw = static_cast<int>(draws() % 1000);
  if (playing()) {
    const int edge = AIDirector::outside ? 150 : 8;
    Way way;
    if (draw < 120)
      way = besidestairs();
    else if (draw < 150)
      way = besidecharacter();
    else if (draw < 210)
      way = borethroughroof();
    else if (draw < 210 + edge)
      way = attheedge(edgekey(draws));
    if (way.steps > 0) return way;
  }
  return {randomkey(draws), 1};
}

struct Milestone {
  const char* name;
  std::function<bool()> now;
  bool reached = false;
};

}  // namespace

TEST(Main, SoakOfRandomKeysAndHooksThroughTheWholeGame) {
  const int firstseed = fromenvironment("QUANDREL_SOAK_FIRSTSEED", 1);
  const int seeds = fromenvironment("QUANDREL_SOAK_SEEDS", 1);
  const int updates = fromenvironment("QUANDREL_SOAK_UPDATES", 3000);
  const bool milestonesdue = std::getenv("QUANDREL_SOAK_MILESTONES") != nullptr;
  bool restarted = false, lefttitle = false;
  std::array<Milestone, 8> milestones{{
      {"back at the title", [&] { return lefttitle && Game::gamestate == Game::TITLEMODE; }},
      {"above the first floor", [] { return !AIDirector::outside && AIDirector::floor > 1; }},
      {"a shop", [] { return Modern::popupwindow && Modern::popupmode.find("shopkeeper") != std::string::npos; }},
      {"the fall", [] { return Game::gamestate == Game::FALLINGFROMTOWER; }},
      {"a screen beside the tower's", [] { return AIDirector::outside && Modern::ring() > 0; }},
      {"a glitch floor", [] { return AIDirector::glitchmode && !AIDirector::outside; }},
      {"the ending", [] { return Game::gamestate == Game::ENDINGMODE; }},
      {"a restart", [&] { return restarted; }},
  }};
  for (int seed = firstseed; seed < firstseed + seeds; ++seed) {
    SCOPED_TRACE(seed);
    // Every seed from the state of a fresh process, so that it replays alone.
    testsupport::resetmodules();
    Scriptedgame game;
    ASSERT_TRUE(game.booted);
    // Set after the start, which puts the sound hook back as a fresh process has it.
    vantor::Music::onplaysound = [&](const std::string& name) { restarted |= name == "restart"; };
    invariants::Watch watch;
    std::optional<invariants::Breach> breach;
    int breachedat = 0;
    game.afterupdate = [&] {
      if (breach) return;
      breach = watch.check();
      breachedat = game.updates;
    };
    std::mt19937 draws(static_cast<std::uint32_t>(seed));
    while (game.updates < updates && !breach) {
      const Way way = nextway(draws);
      // The hooks wrote the state directly; the rules answer for what follows.
      watch.rebase();
      for (int step = 0; step < way.steps && !breach; ++step) {
        game.press(way.key);
        if (way.key == ESCAPE) game.press(SPACE);
        if (step + 1 < way.steps) game.frameuntil(playing, 30);
      }
      lefttitle |= Game::gamestate != Game::TITLEMODE;
      for (Milestone& m : milestones) m.reached |= m.now();
    }
    vantor::Music::onplaysound = nullptr;
    ASSERT_FALSE(breach) << "the rule \"" << breach->name << "\" broke at update " << breachedat << " of seed " << seed
                         << ": " << breach->detail << "\nreplay: QUANDREL_SOAK_FIRSTSEED=" << seed
                         << " QUANDREL_SOAK_UPDATES=" << breachedat
                         << " ./quandrel_tests --gtest_filter=Main.SoakOfRandomKeysAndHooksThroughTheWholeGame";
  }
  if (!milestonesdue) return;
  for (const Milestone& m : milestones) EXPECT_TRUE(m.reached) << m.name;
}
