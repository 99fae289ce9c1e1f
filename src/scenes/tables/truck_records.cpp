/*
 * Builds the lists of saved fuel and damage keys to delete, from slot and truck numbers alone.
 * Nothing is deleted here: callers get the key names in order.
 */
#include "scenes/tables/truck_records.h"

namespace game::tables {

namespace {

constexpr int kTruckSlots = 50;
constexpr int kTruckKinds = 5;

constexpr int kOfferedTrucks = 5;

std::string Tail(int slot, int truck) {
  return std::to_string(slot) + "Truck" + std::to_string(truck) + "(Clone)";
}

void AddPair(std::vector<std::string>& keys, int slot, int truck) {
  keys.push_back("FuelSet" + Tail(slot, truck));
  keys.push_back("DamageSet" + Tail(slot, truck));
}

}  // namespace

std::vector<std::string> LoadingScreenDeletedKeys() {
  std::vector<std::string> keys;
  for (int slot = 0; slot < kTruckSlots; ++slot) AddPair(keys, slot, slot + 1);
  // Starts at slot 5 because below it both formulas name the same truck, which would repeat keys.
  // Slot 7 gets "Truck8" above and "Truck3" here (7 % 5 + 1).
  for (int slot = kTruckKinds; slot < kTruckSlots; ++slot)
    AddPair(keys, slot, slot % kTruckKinds + 1);
  return keys;
}

std::vector<std::string> TruckOfferDeletedKeys() {
  std::vector<std::string> keys;
  for (int slot = 0; slot < kOfferedTrucks; ++slot)
    keys.push_back("FuelSet" + Tail(slot, slot + 1));
  keys.push_back("FuelSet" + Tail(kOfferedTrucks, 1));
  for (int slot = 0; slot < kOfferedTrucks; ++slot)
    keys.push_back("DamageSet" + Tail(slot, slot + 1));
  return keys;
}

}  // namespace game::tables
