#pragma once
// The pool's record at an index, for the rules that name entities by index.

#include <cstdint>

#include "corvane/Obj.h"

namespace corvane {

inline config::Entclass& ent(std::int32_t i) { return Obj::entities[static_cast<std::size_t>(i)]; }

}  // namespace corvane
