/*
 * Pins down how a turn's moves are resolved and the small helpers that resolution leans on. Each
 * picture case builds a floor, starts the turn with the player waiting, hands the enemies their
 * candidate moves and lets one Logic::gamelogic update settle and carry out the lot. The other
 * tests call Game's helpers directly on a small floor or on plain values. Game's state is static,
 * so a test sets up the floor, candidates or turn counter it depends on before it asks anything.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Logic.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "support/Turnkit.h"

using gamecontrol::Game;
using gamecontrol::Localworld;
using kindfixture::ent;
using testsupport::Enemyspec;
using testsupport::Floor;
using testsupport::Rows;

namespace {

// Ends every row with a newline, so a mismatch prints as a picture and the row breaks count in the
// comparison.
std::string joined(const Rows& rows) {
  std::string s;
  for (const auto& row : rows) s += row + "\n";
  return s;
}

// A floor before and after one turn. The candidates are keyed by the enemy's mark in the picture,
// and their order in the list is the order in which they are tried.
struct Resolution {
  const char* name;
  Rows before;
  std::map<char, std::vector<std::string>> candidates;
  Rows after;
};

// The player waits; each marked enemy holds exactly the candidates given, and the
// turn's first update resolves and moves everybody.
Rows resolve(const Resolution& c) {
  // The ai "none" keeps the enemies from adding candidates of their own. The given ones go in
  // after startmove, because that is where enemies with a working ai get theirs.
  std::map<char, Enemyspec> legend;
  for (const auto& [mark, list] : c.candidates) legend[mark] = {"none"};
  Floor floor(c.before, legend);
  Game::startmove("wait");
  for (const auto& [mark, list] : c.candidates)
    for (const auto& action : list) ent(floor[mark]).addaction(action);
  Logic::gamelogic();
  return floor.picture();
}

}  // namespace

TEST(Game, ResolutionKeepsEntitiesApartWhateverTheirIndices) {
  // Most cases hang on whether a cell's owner leaves in the same turn. In the ring no cell is free
  // at the start: a at (1,1) needs b's (2,1), b needs c's (2,2), c needs d's (1,2) and d needs
  // a's, so all four can move only if the circle is accepted as a whole.
  const Resolution cases[] = {
      {"the lower index takes a contested cell; the other falls back",
       {"#######", "#a.b..#", "#@#####"},
       {{'a', {"move_right"}}, {'b', {"move_left", "move_right"}}},
       {"#######", "#.a.b.#", "#@#####"}},
      {"neighbours never swap head-on",
       {"####", "#ab#", "#@##"},
       {{'a', {"move_right"}}, {'b', {"move_left"}}},
       {"####", "#ab#", "#@##"}},
      {"a neighbour's cell is taken once it moves elsewhere",
       {"#####", "#ab.#", "#@..#"},
       {{'a', {"move_right"}}, {'b', {"move_left", "move_down"}}},
       {"#####", "#.a.#", "#@b.#"}},
      {"nobody enters the cell of one who waits",
       {"#####", "#ab.#", "#..@#"},
       {{'a', {"move_right", "move_down"}}, {'b', {"wait"}}},
       {"#####", "#.b.#", "#a.@#"}},
      {"a line moving right follows its leader, the highest index",
       {"#######", "#abc..#", "#@#####"},
       {{'a', {"move_right"}}, {'b', {"move_right"}}, {'c', {"move_right"}}},
       {"#######", "#.abc.#", "#@#####"}},
      {"a line moving left follows its leader, the lowest index",
       {"#######", "#.abc.#", "#####@#"},
       {{'a', {"move_left"}}, {'b', {"move_left"}}, {'c', {"move_left"}}},
       {"#######", "#abc..#", "#####@#"}},
      {"a ring of four turns round",
       {"#####", "#ab@#", "#dc##", "#####"},
       {{'a', {"move_right"}}, {'b', {"move_down"}}, {'c', {"move_left"}}, {'d', {"move_up"}}},
       {"#####", "#da@#", "#cb##", "#####"}},
      {"a move into a wall falls through to the next candidate",
       {"#####", "#a..#", "#@###"},
       {{'a', {"move_up", "move_right"}}},
       {"#####", "#.a.#", "#@###"}},
  };
  for (const auto& c : cases) EXPECT_EQ(joined(resolve(c)), joined(c.after)) << c.name;
}

TEST(Game, RefusedMovesLeaveTheCandidateList) {
  // Up and left of a are walls, so "wait" is the first candidate that can be accepted. The second
  // "move_up" stands behind it and must be gone at the end as well, leaving a list of one.
  Floor floor({"####", "#a.#", "#@##"}, {{'a', {"none"}}});
  Game::startmove("wait");
  config::Entclass& a = ent(floor['a']);
  for (const char* action : {"move_up", "move_left", "wait", "move_up"}) a.addaction(action);
  // Works on a single enemy without the rest of the turn. The chain is cleared first, and the loop
  // asks again until an action is set, so the test does not depend on how many candidates one call
  // gets through.
  Game::clearchain();
  while (!a.actionset) Game::figureoutmove(floor['a']);
  EXPECT_EQ(a.action, "wait");
  EXPECT_EQ(a.numpossibleactions, 1);
  EXPECT_EQ(a.possibleactions[0], "wait");
}

TEST(Game, ReverseAiFlipsAWallFollowerAndStays) {
  Floor floor({"###", "#a#", "#@#"}, {{'a', {"none"}}});
  config::Entclass& a = ent(floor['a']);
  const std::pair<const char*, const char*> flips[] = {
      {"clockwisefollowwall", "anticlockwisefollowwall"},
      {"anticlockwisefollowwall", "clockwisefollowwall"},
      {"pathfind", "pathfind"},
  };
  // One enemy serves all the rounds, so resetactions has to clear the previous round's settled
  // action first. "reverse_ai" uses up the turn as "nothing" even for "pathfind", which has no
  // reverse and keeps its name.
  for (const auto& [before, after] : flips) {
    a.ai = before;
    a.resetactions();
    a.addaction("reverse_ai");
    Game::figureoutmove(floor['a']);
    EXPECT_TRUE(a.actionset);
    EXPECT_EQ(a.action, "nothing");
    EXPECT_EQ(a.ai, after);
    EXPECT_EQ(a.stringpara, after);
  }
}

TEST(Game, CheckforentityFindsRecordsThenSolidCells) {
  // A result of 0 or more is the index of an entity, -1 means nothing is there and -2 a solid
  // cell. Entities are looked up first: with the player moved onto the wall at (0,1) the answer is
  // its index, and the wall shows again once the player is passed over or not collidable.
  Floor floor({"#.#", "#@#"});
  EXPECT_EQ(Game::checkforentity(0, 0), -2);
  EXPECT_EQ(Game::checkforentity(1, 0), -1);
  EXPECT_EQ(Game::checkforentity(-1, 0), -1);  // off the map nothing is solid
  ent(floor['@']).xp = 0;
  EXPECT_EQ(Game::checkforentity(0, 1), floor['@']);
  EXPECT_EQ(Game::checkforenemy(0, 1), -2);  // the player is passed over
  ent(floor['@']).collidable = false;
  EXPECT_EQ(Game::checkforentity(0, 1), -2);
}

TEST(Game, TurnspeedActsOnEveryFirstSecondThirdOrFourthTurn) {
  // A speed from 0 to 3 acts when speedframe is a multiple of speed + 1; speed 2 acts on frames 0,
  // 3, 6 and 9. Speeds outside that range do not act at all. Twelve frames hold whole cycles of
  // the periods 1 to 4.
  const std::map<std::int32_t, std::string> expected{
      {0, "111111111111"}, {1, "101010101010"}, {2, "100100100100"},
      {3, "100010001000"}, {4, "000000000000"}, {-1, "000000000000"},
  };
  for (const auto& [speed, acts] : expected) {
    std::string seen;
    for (Game::speedframe = 0; Game::speedframe < 12; ++Game::speedframe) seen += Game::turnspeed(speed) ? '1' : '0';
    EXPECT_EQ(seen, acts) << "speed " << speed;
  }
}

TEST(Game, MoveStringsAndDirections) {
  // Going to a string and back must return the same direction. Input outside the four directions
  // gives "nothing" or -1, so callers have to expect both.
  for (std::int32_t dir : {0, 1, 2, 3}) {
    EXPECT_EQ(Game::reversemovestring(Game::movestring(dir)), dir);
    EXPECT_EQ(Game::reversemovestring(Game::oppositedirmovestring(Game::movestring(dir))),
              corvane::Help::oppositedirection(dir));
  }
  EXPECT_EQ(Game::movestring(-1), "nothing");
  EXPECT_EQ(Game::reversemovestring("move_sideways"), -1);
  EXPECT_EQ(Game::oppositedirmovestring("wait"), "nothing");
  EXPECT_TRUE(Game::oppositedirstring("left", "right"));
  EXPECT_FALSE(Game::oppositedirstring("left", "up"));
  EXPECT_FALSE(Game::oppositedirstring("right", "right"));
}
