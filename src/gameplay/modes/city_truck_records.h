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

// The fuel record key of the truck driven last, built again only when the truck or its slot
// changes: the tank records at every frame it drains.
class FuelRecordKeyCache {
 public:
  const std::string& For(int slot, const std::string& truckName);

 private:
  bool built_ = false;
  int slot_ = 0;
  std::string truck_, key_;
};

}  // namespace game
