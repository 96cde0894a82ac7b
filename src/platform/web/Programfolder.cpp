#include "platform/Programfolder.h"

namespace platform::assets {

// The page's program lies where an installed game's would, with its data packed beside
// it as an install places it (cmake/Web.cmake), so that it finds it as any install does.
Programfolder systemprogramfolder() { return {QUANDREL_PROGRAM_FOLDER, {}}; }

}  // namespace platform::assets
