#pragma once

#include <optional>
#include <string>

namespace game::Brisvane {

// What each slice of the wheel pays, by slice index. The wheel's labels come from scene data
// (FortuneWheelConfig::prizes), which lists them in this order so the wheel pays what it shows.
struct SlicePrize {
  enum class Kind { Coins, NoPrize, FreeSpin };
  Kind kind;
  int coins;  // paid at once; the doubling offer adds twice as many again

  // The reward panel's message for the prize, and after the doubling.
  std::string Message() const;
  std::string DoubledMessage() const;
};

// The prize of a slice; slices past the table win nothing and leave the panel as it was.
std::optional<SlicePrize> PrizeOf(int slice);

// Whether a slice pays a prize of this kind; a slice past the table pays none.
bool Pays(int slice, SlicePrize::Kind kind);

}  // namespace game::Brisvane
