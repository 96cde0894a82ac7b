/*
 * Gives the run's plan its storage and starting values. All of it is static, so there is one plan
 * for the whole program, and any code that changes a value changes it for everyone. The values
 * here describe floor 1 with a random seed and the intro style; they apply once at program start,
 * and later runs depend on restart.
 */
#include "modernversion/AIDirector.h"

namespace modernversion {

std::int32_t AIDirector::tempx = 0;
std::int32_t AIDirector::tempy = 0;
std::int32_t AIDirector::tempx2 = 0;
std::int32_t AIDirector::tempy2 = 0;
std::int32_t AIDirector::t1 = 0;
std::int32_t AIDirector::t2 = 0;
std::string AIDirector::seed = "random";
std::int32_t AIDirector::floor = 1;
bool AIDirector::roomlit = false;
// The lightbulb item also clears this, so it can change in the middle of a floor.
bool AIDirector::darkroom = false;
std::int32_t AIDirector::gems = 1;
std::int32_t AIDirector::keys = 1;
bool AIDirector::lockedexit = true;
Roomstyle AIDirector::style = Roomstyle::intro;
vantor::Growable<std::string> AIDirector::blueprint;
vantor::Growable<std::string> AIDirector::enemylist;
vantor::Growable<std::string> AIDirector::weaponlist;
vantor::Growable<std::string> AIDirector::itemlist;
vantor::Growable<std::string> AIDirector::startingitems;
vantor::Growable<std::string> AIDirector::reinforcements;
// Entry i is the wait of wave i in reinforcements, so the two lists must be filled and cleared
// together.
vantor::Growable<std::int32_t> AIDirector::reinforcementtime;
std::int32_t AIDirector::reinforcementdelay = 0;
bool AIDirector::glitchmode = false;
bool AIDirector::outside = false;
std::string AIDirector::entrance;
std::int32_t AIDirector::itemsgiven_intro = 0;
std::int32_t AIDirector::itemsgiven_high = 0;
bool AIDirector::donethedoorjoke = false;
bool AIDirector::placedfirstshopkeeper = false;
bool AIDirector::placedsecondshopkeeper = false;
bool AIDirector::placedthirdshopkeeper = false;
std::int32_t AIDirector::onthisfloor_lockeddoors = 0;
std::int32_t AIDirector::onthisfloor_keys = 0;
std::int32_t AIDirector::onthisfloor_gems = 0;
std::int32_t AIDirector::onthisfloor_items = 0;
std::int32_t AIDirector::onthisrun_keys = 0;
std::int32_t AIDirector::onthisrun_gems = 0;
std::int32_t AIDirector::onthisrun_items = 0;
std::int32_t AIDirector::onthisrun_keysused = 0;
vantor::Growable<std::string> AIDirector::onthisrun_treasurelist;
std::int32_t AIDirector::entrancex = 0;
std::int32_t AIDirector::entrancey = 0;
std::int32_t AIDirector::guardspace = 0;
// Holds no columns until a map is copied in, so it must not be indexed before that.
std::vector<std::vector<std::int32_t>> AIDirector::testmap;

}  // namespace modernversion
