#pragma once
// Where the backend says the running program lies, behind programfolder()
// (platform/Assets.h), which tests may answer in its place.

#include "platform/Assets.h"

namespace platform::assets {

Programfolder systemprogramfolder();

}  // namespace platform::assets
