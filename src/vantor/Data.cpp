#include "vantor/Data.h"

namespace vantor {

void Data::initassets() {}

}  // namespace vantor
