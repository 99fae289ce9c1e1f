#pragma once

#include <string>

namespace game {

// The per-truck records of the city: what each parked truck keeps of its fuel and health while
// the player switches trucks. The key is the kind, the parked slot in decimal and the driven
// truck's object name, which is its template's name followed by "(Clone)":
// "FuelSet0Truck1(Clone)", "DamageSet5Truck1(Clone)". A stored fuel of 0 or less, or a damage
// below 1, counts as no record. The loading screen and an accepted truck offer delete them.
std::string FuelRecordKey(int slot, const std::string& truckName);
std::string DamageRecordKey(int slot, const std::string& truckName);

}  // namespace game
