#include "support/Reset.h"

#include "vantor/Debug.h"

namespace testsupport {

void resetmodules() { vantor::Debug::clearlog(); }

}  // namespace testsupport
