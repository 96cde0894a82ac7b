#include "Render.h"

void Render::gamerender() {}
void Render::titlerender() {}
void Render::endingrender() {}
void Render::fallfromtowerrender() {}
