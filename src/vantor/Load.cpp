/*
 * Runs Core::loaded() as soon as a window is open, at construction or in onAddedToStage().
 */
#include "vantor/Load.h"

#include "platform/Platform.h"
#include "vantor/Core.h"

namespace vantor {

Load::Load() {
  if (platform::windowopen()) start();
}

void Load::onAddedToStage() {
  if (!starling) start();
}

void Load::start() {
  starling = true;
  Core::loaded();
}

}  // namespace vantor
