#include "gameplay/modes/city_truck_records.h"

namespace game {

std::string FuelRecordKey(int slot, const std::string& truckName) {
  return "FuelSet" + std::to_string(slot) + truckName;
}

std::string DamageRecordKey(int slot, const std::string& truckName) {
  return "DamageSet" + std::to_string(slot) + truckName;
}

}  // namespace game
