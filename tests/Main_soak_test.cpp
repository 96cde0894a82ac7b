// Seeded streams of game keys mixed with the scripted runs' hooks, every update
// drawn, under the sanitizers: no crash, sanitizer report or hang, and after every
// update the rules made, every rule of tests/Invariants.h still true. A broken rule
// stops the soak with its seed and update, and the failure prints the command that
// replays that seed alone (QUANDREL_SOAK_FIRSTSEED, QUANDREL_SOAK_UPDATES).
// `make test` runs one seed of QUANDREL_SOAK_UPDATES updates; `make soak` splits 100
// seeds over processes with QUANDREL_SOAK_FIRSTSEED and QUANDREL_SOAK_SEEDS, and with
// QUANDREL_SOAK_MILESTONES set also asks that every part of the game was reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Invariants.h"
#include "Scriptedgame.h"
#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "support/Fromenvironment.h"
#include "support/Reset.h"
#include "vantor/Core.h"
#include "vantor/Music.h"
#include "vantor/Random.h"

using gamecontrol::Game;
using modernversion::AIDirector;
using modernversion::Modern;
using namespace scriptedgame;

using testsupport::fromenvironment;

namespace {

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

// The seed's next way, played: each of its steps a key pressed, while `goon` holds.
// `waydrawn` runs once the way is chosen, before its first key.
void playway(Scriptedgame& game, std::mt19937& draws, const std::function<void()>& waydrawn,
             const std::function<bool()>& goon) {
  const Way way = nextway(draws);
  waydrawn();
  for (int step = 0; step < way.steps && goon(); ++step) {
    game.press(way.key);
    if (way.key == ESCAPE) game.press(SPACE);
    if (step + 1 < way.steps) game.frameuntil(playing, 30);
  }
}

// Numbers and texts folded into one number, FNV-1a byte by byte.
class Fold {
 public:
  void add(std::int64_t value) {
    for (int k = 0; k < 8; ++k) byte(static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * k)));
  }
  void add(std::string_view text) {
    for (const char c : text) byte(static_cast<unsigned char>(c));
    byte(0);
  }
  std::uint64_t value() const { return folded; }

 private:
  void byte(unsigned char c) { folded = (folded ^ c) * 1099511628211u; }
  std::uint64_t folded = 14695981039346656037u;
};

// The game's state after an update: both generators, the engine's clock (which
// scrolls the backdrops), where the run is, and every entity record and map cell.
std::uint64_t fingerprint() {
  Fold fold;
  fold.add(vantor::Random::seed);
  fold.add(corvane::Rand::seed);
  fold.add(static_cast<std::int64_t>(vantor::Core::time() * 1000));
  const invariants::Moment now = invariants::Moment::now();
  for (const std::int64_t value : {now.gamestate, now.health, now.timestop, now.closing, now.worldx, now.worldy,
                                   std::int32_t{now.outside}, std::int32_t{now.glitchmode}, AIDirector::floor})
    fold.add(value);
  fold.add(now.turn);
  fold.add(now.closingaction);
  for (const invariants::Record& r : now.records) {
    for (const std::int64_t value : {std::int32_t{r.active}, std::int32_t{r.collidable}, r.xp, r.yp, r.state})
      fold.add(value);
    fold.add(r.rule);
    fold.add(r.type);
  }
  for (std::int32_t y = 0; y < corvane::World::mapheight; ++y)
    for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) fold.add(corvane::World::at(x, y));
  return fold.value();
}

// The fingerprint after each of a seed's first `updates` updates, played as the soak
// plays it from the reset point.
std::vector<std::uint64_t> fingerprints(int seed, int updates) {
  testsupport::resetmodules();
  Scriptedgame game;
  std::vector<std::uint64_t> out;
  game.afterupdate = [&] {
    if (game.updates <= updates) out.push_back(fingerprint());
  };
  std::mt19937 draws(static_cast<std::uint32_t>(seed));
  while (game.updates < updates) playway(game, draws, [] {}, [&] { return game.updates < updates; });
  return out;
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
      // The hooks write the state directly; the rules answer for what follows.
      playway(game, draws, [&] { watch.rebase(); }, [&] { return !breach; });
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

// A broken rule names the command that replays its seed alone, in a process of its
// own: a seed must play the same whatever ran before it in the process. Each seed is
// played first, then again in the reverse order: the last straight after itself, the
// others after a different seed and after seeds played in between.
TEST(Main, ASoakSeedPlaysTheSameWhateverRanBeforeIt) {
  // Seeds that reach a screen of stars early, whose draws once depended on what ran
  // before.
  constexpr int UPDATES = 300;
  constexpr std::array<int, 3> SEEDS{11, 13, 30};
  std::map<int, std::vector<std::uint64_t>> first;
  for (const int seed : SEEDS) first[seed] = fingerprints(seed, UPDATES);
  // A reversed copy rather than a reversed view, which clang 14 cannot build over
  // this standard library.
  std::array<int, 3> reversed = SEEDS;
  std::ranges::reverse(reversed);
  for (const int seed : reversed) {
    const std::vector<std::uint64_t> again = fingerprints(seed, UPDATES);
    ASSERT_EQ(again.size(), first[seed].size()) << "seed " << seed;
    const auto [before, after] = std::ranges::mismatch(first[seed], again);
    EXPECT_TRUE(before == first[seed].end())
        << "seed " << seed << " played again differs first at update " << before - first[seed].begin() + 1;
  }
}
