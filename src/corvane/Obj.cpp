/*
 * Creates entities and drives them by index. createentity claims a record, fills it and passes its
 * index to the kind object found by name; updateentities and animateentities later look the kind
 * up again by the record's rule. init has to run before the first creation, because the pools hold
 * no records until then. The searches by rule, type and name scan the shared pool below nentity,
 * and cleanup lowers that count once records at the top are free.
 */
#include "corvane/Obj.h"

#include <algorithm>

#include "corvane/Help.h"
#include "corvane/util/Poolslot.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Debug.h"

namespace corvane {

std::int32_t Obj::nentity = 0;
std::vector<config::Entclass> Obj::entities;
std::vector<std::unique_ptr<Ent_generic>> Obj::templates;
std::int32_t Obj::numtemplate = 0;
std::unordered_map<std::string, std::int32_t> Obj::entindex;

namespace {

// Numeric parameter texts also set a number field; "2.9" stores 2, a word nothing.
void storenumber(const std::string& text, std::int32_t& field) {
  if (Help::isNumber(text)) field = vantor::parseint(text).value_or(0);
}

}  // namespace

void Obj::init() {
  nentity = 0;
  nparticles = 0;
  nblocks = 0;
  temprect = temprect2 = util::Rectangle{};
  activedoor = "null";
  roomname.clear();
  roomnamemode = 0;
  entities.assign(POOLSIZE, config::Entclass{});
  initentities.assign(POOLSIZE, Initentclass{});
  particles.assign(POOLSIZE, util::Particleclass{});
  blocks.assign(POOLSIZE, util::Blockclass{});
}

void Obj::loadtemplates() {
  numtemplate = 0;
  // entindex is not emptied first, so a name mapped earlier and no longer in templates keeps its
  // old number.
  for (const auto& template_ : templates) entindex[template_->name] = numtemplate++;
}

// With five kinds loaded, a new name gets 5 and numtemplate becomes 6.
void Obj::addtemplate(const std::string& name) { entindex[name] = numtemplate++; }

Ent_generic& Obj::kind(const std::string& rule) {
  // Static, so the returned reference stays valid after the call.
  static Ent_generic nokind;
  if (templates.empty()) return nokind;
  auto found = entindex.find(rule);
  std::size_t index = found == entindex.end() ? 0 : static_cast<std::size_t>(found->second);
  // With five kinds, a stored 2 gives the third; a stored 5 lies past the end and gives the first.
  return *templates[index < templates.size() ? index : 0];
}

std::int32_t Obj::createentity(std::int32_t x, std::int32_t y, const std::string& type, const std::string& para1,
                               const std::string& para2, const std::string& para3) {
  std::int32_t slot = util::claimslot(entities, nentity);
  if (slot == -1) {
    vantor::Debug::log("Obj.createentity: all " + std::to_string(entities.size()) +
                       " entity records are live; no " + type + " created");
    return -1;
  }
  config::Entclass& e = entities[static_cast<std::size_t>(slot)];
  // A reused record still holds its former entity's values. Clearing also decides what vx, vy and
  // para hold when a text is not a number, since storenumber then leaves them alone.
  e.clear();
  e.active = true;
  e.rule = type;
  e.type = type;
  e.xp = x;
  e.yp = y;
  storenumber(para1, e.vx);
  storenumber(para2, e.vy);
  storenumber(para3, e.para);
  // Runs last, when the record is live and filled, so whatever the kind writes is kept. The raw
  // texts go along because storenumber skips words.
  kind(type).create(slot, x, y, para1, para2, para3);
  return slot;
}

bool Obj::updateentities(std::int32_t i) {
  config::Entclass* e = util::recordat(entities, i);
  if (!e || !e->active) return true;
  // A delay of 2 skips two updates, and the third call reaches the kind.
  if (e->statedelay > 0)
    --e->statedelay;
  else
    kind(e->rule).update(i);
  return true;
}

void Obj::animateentities(std::int32_t i) {
  if (const config::Entclass* e = util::recordat(entities, i); e && e->active) kind(e->rule).animate(i);
}

void Obj::animate_default(std::int32_t i) {
  if (config::Entclass* e = util::recordat(entities, i)) e->drawframe = e->tile;
}

void Obj::cleanup() {
  util::trimtail(entities, nentity);
  util::trimtail(particles, nparticles);
}

namespace {

template <class Matches>
std::int32_t firstbelowcount(const Matches& matches) {
  for (std::int32_t i = 0; i < Obj::nentity; ++i)
    if (matches(Obj::entities[static_cast<std::size_t>(i)])) return i;
  return -1;
}

}  // namespace

std::int32_t Obj::getplayer() {
  return firstbelowcount([](const config::Entclass& e) { return e.rule == "player"; });
}

std::int32_t Obj::getnpc(const std::string& name) {
  // The player is found by rule, everything else by name.
  if (name == "player") return getplayer();
  return firstbelowcount([&](const config::Entclass& e) { return e.name == name; });
}

bool Obj::getrule(const std::string& rule) {
  return firstbelowcount([&](const config::Entclass& e) { return e.rule == rule; }) != -1;
}

bool Obj::gettype(const std::string& type) {
  return firstbelowcount([&](const config::Entclass& e) { return e.type == type; }) != -1;
}

std::int32_t Obj::getgridpoint(std::int32_t a, std::int32_t b) {
  if (b == 0) return 0;
  // Widened, so that the lowest integer over -1 wraps instead of trapping.
  std::int64_t quotient = static_cast<std::int64_t>(a) / b;
  // The lowest integer over -1 gives 2147483648, which narrows back to -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(quotient));
}

void Obj::randomwalk(std::int32_t i, std::int32_t steps) {
  config::Entclass* found = util::recordat(entities, i);
  if (!found) return;
  config::Entclass& e = *found;
  // Widened before the 1 is added, so the largest steps cannot overflow. Steps 3 gives four tries;
  // a negative value counts as 0 and gives one.
  std::int64_t attempts = std::max(steps, 0) + std::int64_t{1};
  for (; attempts > 0; --attempts) {
    std::int32_t direction = Help::randomdirection();
    std::int32_t x = e.xp + gamecontrol::Localworld::xstep(direction);
    std::int32_t y = e.yp + gamecontrol::Localworld::ystep(direction);
    // An occupied cell uses up the try. Each later try starts from where the entity stands by
    // then.
    if (gamecontrol::Game::checkforentity(x, y) == -1) {
      e.xp = x;
      e.yp = y;
    }
  }
}

}  // namespace corvane
