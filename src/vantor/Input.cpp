#include "vantor/Input.h"

namespace vantor {

void Input::init() {}
void Input::update() {}

}  // namespace vantor
