#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "engine/prefs.h"

namespace testing_support {

// Stores a value with the setter of whichever type it holds.
inline void Store(engine::Prefs& prefs, const std::string& key, const engine::PrefValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) prefs.SetInt(key, v);
        if constexpr (std::is_same_v<T, float>) prefs.SetFloat(key, v);
        if constexpr (std::is_same_v<T, std::string>) prefs.SetString(key, v);
      },
      value);
}

}  // namespace testing_support
