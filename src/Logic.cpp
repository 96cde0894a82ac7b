#include "Logic.h"

std::string Logic::endingstate = "start";
std::int32_t Logic::endingstatepara = 0;
std::int32_t Logic::endingstatedelay = 0;
std::int32_t Logic::turndelay = 0;

void Logic::titlelogic() {}
void Logic::gamelogic() {}
void Logic::endinglogic() {}
void Logic::fallfromtowerlogic() {}
void Logic::dopopuplogic() {}
void Logic::updatetimersandanimations() {}
bool Logic::endturn() { return false; }
void Logic::finishturn() {}
