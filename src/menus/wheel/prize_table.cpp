/*
 * Holds what each slice pays and words the messages for it. PrizeOf does the one bounds check, and
 * Pays builds on it.
 */
#include "menus/wheel/prize_table.h"

#include <array>

namespace game::Brisvane {

namespace {

using Kind = SlicePrize::Kind;

// The position is the slice index: PrizeOf(1) is 2500 coins and PrizeOf(5) the free spin. Moving a
// row changes what a slice pays.
constexpr std::array<SlicePrize, 8> kPrizes = {{
    {Kind::Coins, 200},
    {Kind::Coins, 2500},
    {Kind::Coins, 2000},
    {Kind::NoPrize, 0},
    {Kind::Coins, 1500},
    {Kind::FreeSpin, 0},
    {Kind::Coins, 1000},
    {Kind::Coins, 500},
}};

const char* const kWon = "CONGRATULATIONS YOU WON ";

}  // namespace

std::string SlicePrize::Message() const {
  switch (kind) {
    case Kind::Coins:
      return kWon + std::to_string(coins);
    case Kind::NoPrize:
      return "BETTER LUCK NEXT TIME DUCk";
    case Kind::FreeSpin:
      break;
  }
  return std::string(kWon) + "Free Spin";
}

std::string SlicePrize::DoubledMessage() const {
  switch (kind) {
    case Kind::Coins:
      // The amount the video adds, not the total: 5000 for the 2500 slice.
      return kWon + std::to_string(2 * coins);
    case Kind::NoPrize:
      return std::string(kWon) + "DUCK";
    case Kind::FreeSpin:
      break;
  }
  // Only the free spin gets here; its message is the same before and after the video.
  return Message();
}

std::optional<SlicePrize> PrizeOf(int slice) {
  if (slice < 0 || slice >= static_cast<int>(kPrizes.size())) return std::nullopt;
  return kPrizes[static_cast<size_t>(slice)];
}

bool Pays(int slice, SlicePrize::Kind kind) {
  const auto prize = PrizeOf(slice);
  return prize && prize->kind == kind;
}

}  // namespace game::Brisvane
