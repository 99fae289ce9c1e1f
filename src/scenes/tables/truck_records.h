#pragma once

#include <string>
#include <vector>

namespace game::tables {

// The per-truck fuel and damage records a screen change deletes: every "FuelSet" and
// "DamageSet" key of a parked slot and the truck parked there, in delete order. The city parks
// its five trucks in turn, so slot s holds "Truck" + (s mod 5 + 1); the list holds both the
// pairs of slot s with "Truck" + (s + 1) (slots 0 to 49) and the names the city really writes
// for the slots past the first five.
std::vector<std::string> LoadingScreenDeletedKeys();

}  // namespace game::tables
