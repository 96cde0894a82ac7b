#include "vantor/Music.h"

namespace vantor {

void Music::init() {}
void Music::processmusic() {}

}  // namespace vantor
