#include "Perlinarray.h"

// The values were made once by tools/noisegen (`make noise`) and are kept as data in
// Perlinarray.inc, one braced column per line. constinit has the compiler build the
// whole table, so no reader can meet it part-filled and nothing is computed at start-up.
constinit const std::array<Perlinarray::Column, Perlinarray::WIDTH> Perlinarray::perlinnoise{{
#include "Perlinarray.inc"
}};
