// Move choice and resolution: every entity's final action from its candidates, so
// that nobody walks into a wall, no two entities end on one cell and no two
// neighbours swap head-on; and the small cell and direction queries the rules share.

#include <array>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Help;
using corvane::Obj;
using corvane::World;

namespace {

// One direction in the forms the rules use: the Help constant, the action string, the word after
// its underscore and the word of the reverse direction.
struct Heading {
  std::int32_t dir;
  const char* move;
  const char* word;
  const char* opposite;
};

constexpr std::array<Heading, 4> HEADINGS{{
    {Help::UP, "move_up", "up", "down"},
    {Help::DOWN, "move_down", "down", "up"},
    {Help::LEFT, "move_left", "left", "right"},
    {Help::RIGHT, "move_right", "right", "left"},
}};

// The pointer goes into HEADINGS, which lives as long as the program. Any value but the four
// directions gives nullptr, which callers must test.
const Heading* headingofdir(std::int32_t dir) {
  for (const Heading& h : HEADINGS)
    if (h.dir == dir) return &h;
  return nullptr;
}

const Heading* headingofmove(const std::string& action) {
  for (const Heading& h : HEADINGS)
    if (action == h.move) return &h;
  return nullptr;
}

bool ismove(const std::string& action) { return Help::getroot(action, "_") == "move"; }

// Dropping the candidate lets the next figureoutmove call take the one after it, as actionset
// stays untouched. The removal must come first because it needs the action that the next line
// overwrites.
void refuse(config::Entclass& e) {
  e.removeaction(e.action);
  e.action = "nothing";
}

// The first candidate becomes the tentative action; anything but a move is final.
void takefirstcandidate(config::Entclass& e) {
  const std::string candidate = e.possibleactions[0];
  if (ismove(candidate)) {
    e.action = candidate;
    return;
  }
  // Reached once the wall follower's earlier candidates were refused. It changes to the other hand
  // for later turns and stays put in this one, since the action below becomes "nothing".
  if (candidate == "reverse_ai") {
    if (e.ai == "anticlockwisefollowwall")
      e.ai = "clockwisefollowwall";
    else if (e.ai == "clockwisefollowwall")
      e.ai = "anticlockwisefollowwall";
    // A stun or an alert returns the enemy to this mode.
    e.stringpara = e.ai;
  }
  e.action = candidate == "wait" ? "wait" : "nothing";
  e.actionset = true;
}

}  // namespace

// One call tries one candidate. A refusal leaves actionset false and the list one shorter, so
// repeated calls end at the latest with an empty list and "nothing".
void Game::figureoutmove(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (e.numpossibleactions == 0) {
    e.action = "nothing";
    e.actionset = true;
  } else if (!e.actionset) {
    takefirstcandidate(e);
  }
  if (!ismove(e.action)) return;

  const std::int32_t x = getdestinationx(i), y = getdestinationy(i);
  if (World::collide(x, y)) {
    refuse(e);
    return;
  }
  const std::string direction = Help::getbranch(e.action, "_");
  for (std::int32_t j = 0; j < Obj::nentity; ++j) {
    config::Entclass& other = ent(j);
    if (j == i || !other.active || !other.collidable) continue;
    // An undecided entity matters only when it stands on the wanted cell. Elsewhere it is skipped,
    // because it will check against this entity's settled move when its own turn to choose comes.
    if (!other.actionset && !other.inchain) {
      if (other.xp == x && other.yp == y) {
        // The one standing there decides first; this entity is asked again.
        e.inchain = true;
        while (!other.actionset) figureoutmove(j);
        return;
      }
      continue;
    }
    // An entity that stays has its own cell as destination, so this refuses occupied cells as well
    // as two moves to one cell.
    if (getdestinationx(j) == x && getdestinationy(j) == y) {
      refuse(e);
      return;
    }
    // A swap has two different destinations and passes the test above. With A at (5, 5) going
    // right and B at (6, 5) going left, A asks B first; B then finds A in the chain, opposite and
    // on its target, and is refused.
    if (other.inchain && oppositedirstring(direction, Help::getbranch(other.action, "_")) && other.xp == x &&
        other.yp == y) {
      refuse(e);
      return;
    }
  }
  e.actionset = true;
}

void Game::clearchain() {
  // figureoutmove only ever sets the flag. Left over, it would make an undecided entity count as
  // one with a tentative move.
  for (std::int32_t i = 0; i < Obj::nentity; ++i) ent(i).inchain = false;
}

bool Game::allactionsset() {
  for (std::int32_t i = 0; i < Obj::nentity; ++i)
    if (ent(i).active && !ent(i).actionset) return false;
  return true;
}

// True means blocked, despite the name. Entities that are not collidable count here too, unlike in
// figureoutmove.
bool Game::couldtry(std::int32_t x, std::int32_t y, std::int32_t i) {
  if (World::collide(x, y)) return true;
  for (std::int32_t j = 0; j < Obj::nentity; ++j)
    if (j != i && ent(j).active && getdestinationx(j) == x && getdestinationy(j) == y) return true;
  return false;
}

bool Game::couldtryagain(std::int32_t i) {
  const std::int32_t x = ent(i).xp, y = ent(i).yp;
  std::int32_t blocked = 0;
  for (const Heading& h : HEADINGS)
    if (couldtry(x + Localworld::xstep(h.dir), y + Localworld::ystep(h.dir), i)) ++blocked;
  return blocked != 4;
}

std::int32_t Game::getdestinationx(std::int32_t i, const std::string& action) {
  const std::string& taken = action.empty() ? ent(i).action : action;
  // Vertical moves, "wait" and "nothing" leave x as it is: from x 5, "move_left" gives 4 and
  // "move_up" gives 5. Each call overwrites the shared tx.
  tx = ent(i).xp + (taken == "move_left" ? -1 : taken == "move_right" ? 1 : 0);
  return tx;
}

std::int32_t Game::getdestinationy(std::int32_t i, const std::string& action) {
  const std::string& taken = action.empty() ? ent(i).action : action;
  ty = ent(i).yp + (taken == "move_up" ? -1 : taken == "move_down" ? 1 : 0);
  return ty;
}

std::int32_t Game::getcurrentx(std::int32_t i) { return ent(i).xp; }
std::int32_t Game::getcurrenty(std::int32_t i) { return ent(i).yp; }

// A tentative action does not count before actionset, so an undecided entity is reported where it
// stands.
std::int32_t Game::getintendedx(std::int32_t i) { return ent(i).actionset ? getdestinationx(i) : ent(i).xp; }
std::int32_t Game::getintendedy(std::int32_t i) { return ent(i).actionset ? getdestinationy(i) : ent(i).yp; }

namespace {

template <class Matches>
std::int32_t firststandingon(std::int32_t x, std::int32_t y, Matches matches) {
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    const config::Entclass& e = ent(i);
    if (e.active && e.collidable && e.xp == x && e.yp == y && matches(e)) return i;
  }
  // Solidity is tested last, so an entity standing in a solid cell is returned rather than -2.
  return World::collide(x, y) ? -2 : -1;
}

}  // namespace

std::int32_t Game::checkforentity(std::int32_t x, std::int32_t y) {
  return firststandingon(x, y, [](const config::Entclass&) { return true; });
}

std::int32_t Game::checkforenemy(std::int32_t x, std::int32_t y) {
  return firststandingon(x, y, [](const config::Entclass& e) { return e.rule == "enemy"; });
}

bool Game::turnspeed(std::int32_t speed) {
  // Speed s acts on every (s + 1)-th value of the 12-turn cycle.
  if (speed < 0 || speed > 3) return false;
  // 12 divides evenly by 1, 2, 3 and 4, so the rhythm holds across the wrap: speed 2 acts at 0, 3,
  // 6 and 9, then at 0 again.
  return speedframe % (speed + 1) == 0;
}

std::string Game::movestring(std::int32_t dir) {
  const Heading* h = headingofdir(dir);
  return h ? h->move : "nothing";
}

std::int32_t Game::reversemovestring(const std::string& action) {
  const Heading* h = headingofmove(action);
  return h ? h->dir : Help::NODIRECTION;
}

bool Game::oppositedirstring(const std::string& a, const std::string& b) {
  for (const Heading& h : HEADINGS)
    if (a == h.word) return b == h.opposite;
  return false;
}

std::string Game::oppositedirmovestring(const std::string& action) {
  const Heading* h = headingofmove(action);
  return h ? movestring(Help::oppositedirection(h->dir)) : "nothing";
}

void Game::settempobjvariables(std::int32_t i) {
  // The next getdestinationx or getdestinationy call overwrites tx or ty, so use them before that.
  tx = ent(i).xp;
  ty = ent(i).yp;
  tdir = ent(i).dir;
}

void Game::sortpossiblemoves() {
  // Lowest score first, with both lists swapped in step so that an index still names one move and
  // its score. Scores 3, 1, 2 become 1, 3, 2 and then 1, 2, 3. Equal scores may change order.
  for (std::int32_t p = 0; p < numpossiblemoves; ++p)
    for (std::int32_t q = p; q < numpossiblemoves; ++q)
      if (possiblemovescore[q] < possiblemovescore[p]) {
        std::int32_t score = possiblemovescore[p];
        possiblemovescore.set(p, possiblemovescore[q]);
        possiblemovescore.set(q, score);
        std::string move = possiblemove[p];
        possiblemove.set(p, possiblemove[q]);
        possiblemove.set(q, move);
      }
}

// Cuts what follows the last "nothing", which after sorting means the moves ranked behind it. Only
// the count shrinks, and without a "nothing" it reaches 0.
void Game::removemovesbelownothing() {
  while (numpossiblemoves > 0 && possiblemove[numpossiblemoves - 1] != "nothing") --numpossiblemoves;
}

}  // namespace gamecontrol
