#pragma once

#include <array>

namespace game::tables {

// The trucks of the game in showroom order. The position in this table is the truck number the
// selection stores (SaveData::CurrentCar) and the level and city scenes spawn; they build their
// truck templates from it in the same order, and the city's five templates "Truck1" to "Truck5"
// serve slots 0 to 9 as slot mod 5. Stats are 0 to 100; the price rises with them.
struct TruckRow {
  int playerID;  // the stable id behind the ownership key "UnlockedPlayer" + id
  const char* name;
  int speed;
  int handling;
  int acceleration;
  int nitro;
  int price;
  bool locked;  // the first truck is the free one every player owns
};

// The cheapest truck costs what the first career level pays with its doubled reward, so a
// player can buy one after the first level.
inline constexpr int kCheapestTruckPrice = 1000;

inline constexpr std::array<TruckRow, 10> kTrucks = {{
    {0, "Truck1", 35, 40, 30, 20, 0, false},
    {1, "Truck2", 42, 45, 38, 28, kCheapestTruckPrice, true},
    {2, "Truck3", 48, 50, 45, 35, 2000, true},
    {3, "Truck4", 55, 54, 52, 42, 3500, true},
    {4, "Truck5", 61, 60, 58, 50, 5000, true},
    {5, "Truck6", 67, 65, 64, 57, 7000, true},
    {6, "Truck7", 73, 70, 71, 64, 9500, true},
    {7, "Truck8", 80, 76, 78, 72, 12500, true},
    {8, "Truck9", 87, 82, 86, 81, 16000, true},
    {9, "Truck10", 95, 90, 94, 90, 20000, true},
}};

}  // namespace game::tables
