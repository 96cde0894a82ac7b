#include "support/Reset.h"

#include "support/Rules.h"
#include "vantor/Debug.h"

namespace testsupport {

void resetmodules() {
  vantor::Debug::clearlog();
  resetrules();
}

}  // namespace testsupport
