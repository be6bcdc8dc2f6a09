// The outside headers of the test binaries: those of every target and GoogleTest's.
#pragma once
#pragma GCC system_header

#include "OutsideHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
