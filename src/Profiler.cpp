#include "Profiler.h"

void Profiler::startframe(std::int32_t) {}
void Profiler::endframe(std::int32_t) {}
