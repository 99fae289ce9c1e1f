#pragma once

#include <memory>
#include <string>

#include "state/saved_value.h"

namespace game {

// The game's core lasting values, each under a key spelled as its property. Missing keys read as
// 0, 0.0 or empty; nothing is validated or clamped on the way in or out, and no setter saves.
// Flags are ints 1 or 0. CurrentMode: 0 career, 1 open world, 2 stunt, 3 city (kCareerMode…).
//
// Whatever comes out of the store is outside input: the file may be old, edited or damaged, and
// any int may be in it. Code that indexes a table with a stored value (a truck, a level, a
// control scheme) checks the range first and falls back to a safe entry; an unchecked index is
// undefined behaviour, not just a wrong truck.
//
// Single features keep their own keys and call engine::Prefs directly; the one list of every key
// the game stores, with types and defaults, is docs/saved-state.md.
class SaveData {
 public:
  SaveData() = default;

  static SaveData& Instance();

  static inline SavedValue<int> Privacy{"Privacy"};
  static inline SavedValue<std::string> PlayerName{"PlayerName"};
  static inline SavedValue<std::string> PlayerAge{"PlayerAge"};
  static inline SavedValue<int> Profile{"Profile"};
  static inline SavedValue<int> Coins{"Coins"};
  static inline SavedValue<int> CurrentCar{"CurrentCar"};
  static inline SavedValue<int> CurrentMode{"CurrentMode"};
  static constexpr int kCareerMode = 0, kOpenWorldMode = 1, kStuntMode = 2, kCityMode = 3;
  // Career and stunt play the same level scenes under one level controller.
  static constexpr bool IsLevelMode(int mode) { return mode == kCareerMode || mode == kStuntMode; }
  static inline SavedValue<int> CurrentLevel{"CurrentLevel"};
  static inline SavedValue<int> CurrentLevelStunt{"CurrentLevelStunt"};
  static inline SavedValue<int> CompletedLevel{"CompletedLevel"};
  static inline SavedValue<int> CompletedLevelStunt{"CompletedLevelStunt"};
  static inline SavedValue<std::string> FakeLoading{"FakeLoading"};
  static inline SavedValue<int> Control{"Control"};
  static inline SavedValue<int> Quality{"Quality"};
  static inline SavedValue<float> Volume{"Volume"};

  // An int under the caller's key; the two spellings do the same.
  static void SetValue_(const std::string& name, int value);
  static void SetValue(const std::string& name, int value);
  static int GetValue_(const std::string& name, int defalutValue);
  static int GetValue(const std::string& name, int defalutValue);

 private:
  // Holds nothing, so it is kept for the process: a reset would only leave earlier references
  // dangling.
  static inline std::unique_ptr<SaveData> instance;
};

}  // namespace game
