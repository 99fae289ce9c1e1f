#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/prefs.h"

namespace game {

// One stored value under a fixed key, used like a plain variable: `int c = SaveData::Coins;`,
// `SaveData::Coins = c + 10;`. Every read goes to the current world's store, so a direct store
// write under the same key is seen at once; a write never asks the store to save.
template <class T>
class SavedValue {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> ||
                    std::is_same_v<T, std::string>,
                "the store holds int, float and string values");

 public:
  explicit constexpr SavedValue(std::string_view key) : key_(key) {}
  // A property is a place in the store: copying one would copy the key, not the value.
  SavedValue(const SavedValue&) = delete;
  SavedValue& operator=(const SavedValue& other) {
    Set(other.Get());
    return *this;
  }
  SavedValue& operator=(const T& value) {
    Set(value);
    return *this;
  }

  // A missing key, or one holding another type, reads as 0, 0.0 or empty.
  T Get() const {
    const engine::Prefs& prefs = engine::Prefs::Current();
    if constexpr (std::is_same_v<T, int>) {
      return prefs.GetInt(key_);
    } else if constexpr (std::is_same_v<T, float>) {
      return prefs.GetFloat(key_);
    } else {
      return prefs.GetString(key_);
    }
  }
  void Set(const T& value) {
    engine::Prefs& prefs = engine::Prefs::Current();
    if constexpr (std::is_same_v<T, int>) {
      prefs.SetInt(std::string(key_), value);
    } else if constexpr (std::is_same_v<T, float>) {
      prefs.SetFloat(std::string(key_), value);
    } else {
      prefs.SetString(std::string(key_), value);
    }
  }
  operator T() const { return Get(); }
  friend bool operator==(const SavedValue& property, const T& value) {
    return property.Get() == value;
  }

  std::string_view key() const { return key_; }

 private:
  std::string_view key_;
};

}  // namespace game
