#pragma once
// Numbers no drawing can take: not a number, the infinities, reals far beyond any
// picture, and reals just past the range of an int.

#include <limits>

namespace testsupport {

inline constexpr double ILLNUMBERS[] = {std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        1e300,
                                        -1e300,
                                        2.2e9,
                                        -2.2e9};

}  // namespace testsupport
