#include "support/Reset.h"

#include "Controls.h"
#include "Logic.h"
#include "corvane/Astar.h"
#include "corvane/Flag.h"
#include "corvane/Help.h"
#include "corvane/Lerp.h"
#include "corvane/Rand.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Openworld.h"
#include "gamecontrol/Script.h"
#include "gamecontrol/Use.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "platform/Platform.h"
#include "support/Freshstate.h"
#include "vantor/Debug.h"
#include "vantor/Music.h"

namespace testsupport {

namespace {

// Taken at the first call, before any test has run.
const Freshstate& freshmodules() {
  using namespace gamecontrol;
  using namespace modernversion;
  static const Freshstate fresh = [] {
    Freshstate f;
    f.keep(Game::cash, Game::keys, Game::health, Game::floor, Game::icecube, Game::cloaked, Game::timestop,
           Game::playerdir, Game::alarm, Game::gamestate, Game::turn, Game::speedframe, Game::message,
           Game::messagecol, Game::messagedelay, Game::highlightcooldown, Game::lettertime, Game::letterreadspeed,
           Game::backgroundcolour, Game::redwallshade, Game::greenwallshade, Game::bluewallshade, Game::possiblemove,
           Game::possiblemovescore, Game::numpossiblemoves, Game::tdir, Game::tx2, Game::ty2, Game::tempstring,
           Game::tx, Game::ty, Game::tx1, Game::ty1, Game::temp, Game::attempts, Game::reinforcements,
           Game::reinforcementspeed, Game::reinforcestate, Game::placement, Game::placementindex,
           Game::currentplacement, Game::towerheight, Game::towerstartlevel, Game::towerendlevel, Game::enemylevel,
           Game::itemlevel, Game::towertreasure, Game::numtowerblueprints, Game::numtowergadgets,
           Game::numtowergadgets_rare, Game::numtoweritems, Game::numtoweritems_rare, Game::towertype,
           Game::firstfloor, Game::lastfloor, Game::blueprintorder, Game::currentblueprint, Game::blueprint,
           Game::towerblueprints, Game::towergadgets, Game::towergadgets_rare, Game::toweritems,
           Game::toweritems_rare, Game::preshuffle, Game::floorgadgets, Game::flooritems, Game::floortreasure,
           Game::floorenemies, Game::useteststart);
    f.keep(Controls::keyindex, Controls::keygroups, Controls::currentkey, Controls::i, Controls::keyname);
    f.keep(Logic::endingstate, Logic::endingstatepara, Logic::endingstatedelay, Logic::turndelay);
    f.keep(Draw::screentilewidth, Draw::screentileheight, Draw::screenshake, Draw::flashlight, Draw::fademode,
           Draw::fadeaction);
    f.keep(corvane::Lerp::lerptimer, corvane::Lerp::lerptimermax, corvane::Lerp::timerindex,
           corvane::Lerp::numlerptimer, corvane::Lerp::completelist, corvane::Lerp::numcompletelist);
    f.keep(Draw::cameraxoff, Draw::camerayoff, Draw::playerindex, Draw::currentblock, Draw::currentblock_south,
           Draw::backcolour, Draw::frontcolour, Draw::frontcolour_wallshade, Draw::twinkle, Draw::walldrawx,
           Draw::walldrawy, Draw::fadeamount, Draw::tempx, Draw::tempy);
    f.keep(Menu::textmode, Menu::showscript, Menu::menuoptions, Menu::menucol, Menu::menusize, Menu::currentmenu,
           Menu::menuoffset);
    f.keep(Script::running);
    f.keep(Script::commands, Script::scriptlength, Script::position, Script::scriptdelay, Script::pausescript,
           Script::parsetext, Script::speaker, Script::words, Script::numwords, Script::tempword,
           Script::currentletter, Script::hascontrol, Script::txt);
    f.keep(corvane::Flag::flags, corvane::Flag::flagindex, corvane::Flag::numflag);
    f.keep(Generator::tx, Generator::ty, Generator::treasuredrops);
    f.keep(Generator::rooms, Generator::connectionsort, Generator::numconnectionsort, Generator::thingstoplace,
           Generator::thingstoplace_type, Generator::xplace, Generator::yplace);
    f.keep(Generator::tpoint, Generator::numrooms, Generator::lines, Generator::numlines, Generator::rejectmap,
           Generator::tr, Generator::boundx, Generator::boundy, Generator::boundw, Generator::boundh, Generator::tx1,
           Generator::ty1, Generator::attempts, Generator::tx2, Generator::ty2, Generator::startconnections,
           Generator::connecta, Generator::connectb, Generator::lockedtype, Generator::lastblueprint,
           Generator::topfloorlayout, Generator::numrejections, Generator::styles);
    // The floor generator leaves its path grid filled; path-finder tests expect an empty one.
    f.keep(corvane::Astar::mapwidth, corvane::Astar::mapheight, corvane::Astar::vmult, corvane::Astar::contents,
           corvane::Astar::openlist, corvane::Astar::closedlist, corvane::Astar::oln, corvane::Astar::cln,
           corvane::Astar::parentsquare, corvane::Astar::gcost, corvane::Astar::fcost, corvane::Astar::pathx,
           corvane::Astar::pathy, corvane::Astar::pathlength, corvane::Astar::currentsquare, corvane::Astar::pathtemp);
    f.keep(Openworld::inside, Openworld::worldx, Openworld::worldy, Openworld::viewmap);
    f.keep(Use::doorknockcheck, Use::tx, Use::ty, Use::tdir, Use::temp, Use::tx2, Use::ty2);
    f.keep(Inventory::totalitems, Inventory::itemlist, Inventory::inventory, Inventory::inventory_count,
           Inventory::numitems, Inventory::changedequippedweapon, Inventory::changedequippedgadget,
           Inventory::changedequippedarmor, Inventory::equippedweapon, Inventory::oldequippedweapon,
           Inventory::equippedgadget, Inventory::oldequippedgadget, Inventory::oldequippedarmor,
           Inventory::equippedarmor, Inventory::currentletter, Inventory::useitemcountdown, Inventory::itemtouse);
    f.keep(Localworld::onfire, Localworld::worldblock, Localworld::foregroundcolour_needschanging,
           Localworld::backgroundcolour_needschanging, Localworld::light, Localworld::fog, Localworld::highlight,
           Localworld::laser, Localworld::fire, Localworld::playerx, Localworld::playery,
           Localworld::heatstartx, Localworld::heatstarty, Localworld::tr);
    f.keep(corvane::Help::slowsine, corvane::Help::tenseconds);
    f.keep(corvane::Astar::oln, corvane::Astar::fcost, corvane::Astar::gcost);
    f.keep(Modern::hpflash, Modern::keyflash, Modern::gemflash, Modern::waitflash, Modern::flashtime, Modern::worldx,
           Modern::worldy, Modern::endlevelanimationstate, Modern::endlevelanimationdelay,
           Modern::endlevelanimationspeed, Modern::endlevelanimationx, Modern::endlevelanimationy,
           Modern::endlevelanimationaction, Modern::playeronstairs, Modern::playerjustteleported, Modern::inventory,
           Modern::inventory_num, Modern::inventoryslots, Modern::currentslot, Modern::oldcurrentslot,
           Modern::currentitem, Modern::popupwindow, Modern::popupmode, Modern::popupstate, Modern::popuplerp,
           Modern::popupspeed, Modern::popupitem, Modern::shopkeepcol, Modern::currentshopkeeper);
    f.keep(AIDirector::floor, AIDirector::outside, AIDirector::glitchmode, AIDirector::darkroom, AIDirector::roomlit,
           AIDirector::entrance, AIDirector::reinforcements, AIDirector::reinforcementtime,
           AIDirector::reinforcementdelay, AIDirector::onthisrun_keysused);
    f.keep(Itemstats::itemlist, Itemstats::itemindex);
    f.keep(Modern::highestfloor, Modern::newrecord, Modern::keygemratelevel);
    f.keep(AIDirector::tempx, AIDirector::tempy, AIDirector::tempx2, AIDirector::tempy2, AIDirector::t1, AIDirector::t2,
           AIDirector::seed, AIDirector::gems, AIDirector::keys, AIDirector::lockedexit, AIDirector::style,
           AIDirector::blueprint, AIDirector::enemylist, AIDirector::weaponlist, AIDirector::itemlist,
           AIDirector::startingitems, AIDirector::itemsgiven_intro, AIDirector::itemsgiven_high,
           AIDirector::donethedoorjoke, AIDirector::placedfirstshopkeeper, AIDirector::placedsecondshopkeeper,
           AIDirector::placedthirdshopkeeper, AIDirector::onthisfloor_lockeddoors, AIDirector::onthisfloor_keys,
           AIDirector::onthisfloor_gems, AIDirector::onthisfloor_items, AIDirector::onthisrun_keys,
           AIDirector::onthisrun_gems, AIDirector::onthisrun_items, AIDirector::onthisrun_treasurelist,
           AIDirector::entrancex, AIDirector::entrancey, AIDirector::guardspace, AIDirector::testmap);
    f.keep(Itemstats::encountered);
    f.keep(corvane::Rand::drawsource);
    f.keep(vantor::Music::onplaysound);
    return f;
  }();
  return fresh;
}

}  // namespace

void resetmodules() {
  freshmodules().restore();
  platform::setsystemrandom(nullptr);
  vantor::Debug::clearlog();
}

}  // namespace testsupport
