/*
 * Checks that game::Coins::Add returns the new balance and stores it, holding the sum at the ends
 * of int instead of letting it overflow.
 */
#include "state/coins.h"

#include <gtest/gtest.h>

#include <climits>

#include "state/save_data.h"
#include "support/world_fixture.h"

namespace {

class CoinBalance : public testing_support::WorldTest {};

TEST_F(CoinBalance, AddsAndSpendsWithoutWrappingPastTheEndsOfInt) {
  struct Case {
    int balance, delta, expected;
  };
  // INT_MAX - 5 plus 100 stops at INT_MAX, while INT_MIN plus INT_MAX fits and gives exactly -1.
  const Case cases[] = {
      {0, 50, 50},
      {100, -30, 70},
      {10, -30, -20},  // the caller checks the price first; the helper only adds
      {INT_MAX - 5, 100, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN + 5, -100, INT_MIN},
      {INT_MIN, INT_MIN, INT_MIN},
      {INT_MIN, INT_MAX, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.delta));
    game::SaveData::Coins = c.balance;
    EXPECT_EQ(game::Coins::Add(c.delta), c.expected);
    EXPECT_EQ(game::SaveData::Coins.Get(), c.expected);
  }
  // Adding leaves the saving of preferences to others.
  EXPECT_EQ(engine::Prefs::Current().saveCount(), 0);
}

TEST_F(CoinBalance, AMissingOrMistypedBalanceCountsAsZero) {
  EXPECT_EQ(game::Coins::Add(5), 5);
  engine::Prefs::Current().SetString("Coins", "many");
  // The text counts as 0, so 0 + 5 is stored and the key now holds an int.
  EXPECT_EQ(game::Coins::Add(5), 5);
  EXPECT_EQ(engine::Prefs::Current().GetInt("Coins"), 5);
}

}  // namespace
