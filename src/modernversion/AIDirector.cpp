#include "modernversion/AIDirector.h"

namespace modernversion {

std::int32_t AIDirector::floor = 1;
bool AIDirector::outside = false;
bool AIDirector::glitchmode = false;
bool AIDirector::darkroom = false;
bool AIDirector::roomlit = false;
std::string AIDirector::entrance;
vantor::Growable<std::string> AIDirector::reinforcements;
vantor::Growable<std::int32_t> AIDirector::reinforcementtime;
std::int32_t AIDirector::reinforcementdelay = 0;
std::int32_t AIDirector::onthisrun_keysused = 0;

void AIDirector::glitch() {}

void AIDirector::glitchoutside(std::int32_t) {}

}  // namespace modernversion
