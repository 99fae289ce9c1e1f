#include "scenes/tables/truck_records.h"

namespace game::tables {

namespace {

constexpr int kTruckSlots = 50;
constexpr int kTruckKinds = 5;

void AddPair(std::vector<std::string>& keys, int slot, int truck) {
  const std::string tail = std::to_string(slot) + "Truck" + std::to_string(truck) + "(Clone)";
  keys.push_back("FuelSet" + tail);
  keys.push_back("DamageSet" + tail);
}

}  // namespace

std::vector<std::string> LoadingScreenDeletedKeys() {
  std::vector<std::string> keys;
  for (int slot = 0; slot < kTruckSlots; ++slot) AddPair(keys, slot, slot + 1);
  for (int slot = kTruckKinds; slot < kTruckSlots; ++slot)
    AddPair(keys, slot, slot % kTruckKinds + 1);
  return keys;
}

}  // namespace game::tables
