#include "vantor/Mouse.h"

namespace vantor {

void Mouse::init() {}
void Mouse::update(int, int, bool) {}

}  // namespace vantor
