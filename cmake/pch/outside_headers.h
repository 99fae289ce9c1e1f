// The outside headers that nearly every file of the game parses: the parts of the standard
// library that the engine's own headers bring in, and the maths library under engine/math.h.
// Compiled once per build (cmake/precompiled_headers.cmake) instead of once per file. Only
// headers from outside the project belong here, and only those nearly every file needs: a header
// in here costs every file a little (its pending templates are finished in each), so the JSON
// library, which a handful of files use, stays out. A file of the game still includes what it
// uses, so it compiles the same without this.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

// As engine/math.h configures it.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
