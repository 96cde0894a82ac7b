#pragma once
// The look and family of a floor; the palette is chosen from it.

namespace modernversion {

enum class Roomstyle { intro, high, robot, executive, shopkeeper, rooftop, error, outside };

}  // namespace modernversion
