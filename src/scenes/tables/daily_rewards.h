#pragma once

#include <array>

namespace game::tables {

// The daily rewards, day 1 first: so many of the unit.
struct DailyReward {
  int amount;
  const char* unit;
};

inline constexpr std::array<DailyReward, 7> kDailyRewards = {{
    {100, "Coins"},
    {200, "Coins"},
    {300, "Coins"},
    {400, "Coins"},
    {500, "Coins"},
    {750, "Coins"},
    {1000, "Coins"},
}};

}  // namespace game::tables
