#pragma once
// Pictures compared with small checked-in PNGs in tests/<dir>/golden/. With
// QUANDREL_REGENERATE=1 the golden is written instead of compared; on a mismatch
// the picture is written beside the golden as <name>-actual.png.

#include <gtest/gtest.h>

#include <string>

#include "platform/Pixels.h"

testing::AssertionResult matchesgolden(const platform::Pixels& actual, const std::string& dir,
                                       const std::string& name);
