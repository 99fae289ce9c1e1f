#include "scenes/level_zones.h"

#include <string>

#include "scenes/tables/career_levels.h"
#include "scenes/zone_pieces.h"

namespace game::scenes {

namespace {

using engine::Vector3;

constexpr float kArrowAhead = 15.0f;  // in front of a spawn point
constexpr float kSignAside = 6.0f;    // beside a lane's centre line

// Where a truck at full throttle from its column's first spawn point is on its wheels: a pad
// past the right column's first landing throws it high over the second ramp, one before the
// centre column's first ramp throws it over that. Platforms on the centre column's first
// straight and on the outer columns' last ones, before the park's end, where there is only the
// drop.
struct PadSpot {
  const char* name;
  float x, z;
};
constexpr PadSpot kPads[] = {{"Jumper1", 40, 112}, {"Jumper2", 0, 40}};
struct PlatformSpot {
  const char* name;
  float x, z;
};
constexpr PlatformSpot kPlatforms[] = {
    {"MagneticPlatform1", 40, 290}, {"MagneticPlatform2", -40, 290}, {"MagneticPlatform3", 0, 135}};
const Vector3 kPlatformSize{12.0f, 3.0f, 20.0f};
// Below every course: a truck that leaves the ground falls into it.
const Vector3 kUnderStuntPark{0.0f, -30.0f, 50.0f};
const Vector3 kUnderCareerLanes{180.0f, -30.0f, 230.0f};
const Vector3 kUnderSize{1200.0f, 10.0f, 1600.0f};
// The career's pond beside the last lane.
const Vector3 kPond{405.0f, -1.0f, 100.0f};
const Vector3 kPondSize{40.0f, 2.0f, 120.0f};
constexpr float kPlatformPull = 20.0f;   // m/s^2 on an 8 t truck at the centre
constexpr float kPlatformReach = 10.0f;  // units from the centre

}  // namespace

void CareerLaneProps(SceneKit& kit) {
  FailZone(kit, "OffCourse", kUnderCareerLanes, kUnderSize);
  FailZone(kit, "Water", kPond, kPondSize);
  kit.Object("LaneProps", [&] {
    int lane = 0;
    for (const tables::CareerLevelRow& row : tables::kCareerLevels) {
      const std::string n = std::to_string(++lane);
      ScrollingArrow(kit, "Arrow" + n, {row.laneX, 0.05f, kArrowAhead});
      SpinningSign(kit, "Rotator" + n, {row.laneX + kSignAside, 0.0f, row.finish});
    }
  });
}

void StuntParkZones(SceneKit& kit) {
  FailZone(kit, "OffCourse", kUnderStuntPark, kUnderSize);
  kit.Object("StuntZones", [&] {
    for (const PadSpot& p : kPads) JumpPad(kit, p.name, {p.x, 0.0f, p.z});
    for (const PlatformSpot& p : kPlatforms)
      PullingPlatform(kit, p.name, {p.x, 0.0f, p.z}, kPlatformSize, kPlatformPull, kPlatformReach);
    int n = 0;
    for (const tables::StuntLevelRow& row : tables::kStuntLevels) {
      const std::string s = std::to_string(++n);
      ScrollingArrow(kit, "Arrow" + s, {row.x, 0.05f, row.z + kArrowAhead}, row.heading);
      SpinningSign(kit, "Rotator" + s, {row.x + kSignAside, 0.0f, row.z + kArrowAhead});
    }
  });
}

void OpenWorldZones(SceneKit& kit) {
  kit.Object("Zones", [&] {
    JumpPad(kit, "Jumper1", {0.0f, 0.0f, 12.0f});
    JumpPad(kit, "Jumper2", {60.0f, 0.0f, -30.0f});
    ScrollingArrow(kit, "Arrow1", {0.0f, 0.05f, 6.0f});
    ScrollingArrow(kit, "Arrow2", {60.0f, 0.05f, -40.0f});
    SpinningSign(kit, "Rotator1", {-10.0f, 0.0f, 20.0f});
    SpinningSign(kit, "Rotator2", {70.0f, 0.0f, -20.0f});
    for (int i = 0; i < 3; ++i)
      Football(kit, "Football" + std::to_string(i + 1),
               {-25.0f + 2.0f * static_cast<float>(i), 0.0f, -10.0f});
  });
}

}  // namespace game::scenes
