#pragma once

#include <array>

namespace game::tables {

// The slices of the wheel of fortune in pay-table order, slice k first under the pointer after a
// turn of k slices: the number printed on each and the picture of its prize. The wheel pays by
// slice index, so a coin slice's number is what it pays.
struct WheelSlice {
  int prize;
  const char* picture;
};

inline constexpr std::array<WheelSlice, 8> kWheelSlices = {{
    {200, "Coins200"},
    {2500, "Coins2500"},
    {2000, "Coins2000"},
    {0, "Duck"},
    {1500, "Coins1500"},
    {1, "FreeSpin"},
    {1000, "Coins1000"},
    {500, "Coins500"},
}};

}  // namespace game::tables
