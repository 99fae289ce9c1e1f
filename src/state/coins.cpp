/*
 * Changes the stored coin balance, holding it within int.
 */
#include "state/coins.h"

#include "state/save_data.h"

namespace game::Coins {

// Zero is no floor: a balance of 5 with a delta of -8 is stored as -3.
int Add(int delta) {
  const int balance = SaturatingAdd(SaveData::Coins, delta);
  SaveData::Coins = balance;
  return balance;
}

}  // namespace game::Coins
