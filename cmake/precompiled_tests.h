// The tests' shared headers, parsed once per test program.
#pragma once
#include "cmake/precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
