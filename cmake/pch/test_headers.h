// The outside headers of the tests: the game's own (outside_headers.h) and the test framework,
// which the fixtures bring into nearly every test file and which alone is the better part of
// what such a file parses.
#pragma once

#include "outside_headers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
