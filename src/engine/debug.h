#pragma once

#include <string_view>

namespace engine {

// The log of the current world, for game code that has no component at hand.
namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug

}  // namespace engine
