#pragma once
// Pictures and texts compared with small checked-in PNGs and text files in
// tests/<dir>/golden/. With QUANDREL_REGENERATE=1 the golden is written instead of
// compared; on a mismatch the actual one is written beside the golden as
// <name>-actual.png (.txt).

#include <gtest/gtest.h>

#include <string>

#include "platform/Pixels.h"

testing::AssertionResult matchesgolden(const platform::Pixels& actual, const std::string& dir,
                                       const std::string& name);
testing::AssertionResult matchesgoldentext(const std::string& actual, const std::string& dir,
                                           const std::string& name);
