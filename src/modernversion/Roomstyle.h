#pragma once
// The look and family of a floor; the palette is chosen from it.

#include <vector>

namespace modernversion {

enum class Roomstyle { intro, high, robot, executive, shopkeeper, rooftop, error, outside };

// The styles a glitched floor or a far outside screen draws its look from, in the
// order the draw indexes them.
inline const std::vector<Roomstyle> GLITCHSTYLES{Roomstyle::robot, Roomstyle::high,    Roomstyle::shopkeeper,
                                                 Roomstyle::intro, Roomstyle::rooftop, Roomstyle::error,
                                                 Roomstyle::outside};

}  // namespace modernversion
