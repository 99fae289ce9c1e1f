/*
 * Builds the keys of a truck's stored fuel and damage, and keeps the last fuel key for reuse.
 */
#include "gameplay/modes/city_truck_records.h"

namespace game {

std::string FuelRecordKey(int slot, const std::string& truckName) {
  return "FuelSet" + std::to_string(slot) + truckName;
}

const std::string& FuelRecordKeyCache::For(int slot, const std::string& truckName) {
  // Without built_, a first call with slot 0 and an empty name would match the defaults and return
  // an empty key.
  if (!built_ || slot != slot_ || truckName != truck_) {
    key_ = FuelRecordKey(slot, truckName);
    slot_ = slot;
    truck_ = truckName;
    built_ = true;
  }
  return key_;
}

std::string DamageRecordKey(int slot, const std::string& truckName) {
  return "DamageSet" + std::to_string(slot) + truckName;
}

}  // namespace game
