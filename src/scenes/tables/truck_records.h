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

// The records an accepted truck offer deletes, so that the offered truck starts with a full tank
// and full health: the fuel and damage records of slots 0 to 4 each with the offer of its own
// number ("Truck" + (slot + 1)), and the fuel record of slot 5 with the first.
std::vector<std::string> TruckOfferDeletedKeys();

}  // namespace game::tables
