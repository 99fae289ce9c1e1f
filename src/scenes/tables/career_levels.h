#pragma once

#include <array>

namespace game::tables {

// The ten career levels. Each is a walled straight lane running +z from its spawn point, its
// objectives on the centre line in order, so a truck held at full throttle reaches them one by
// one; places are metres along the lane from the spawn point. The kind of each level follows
// from its number (trash bags 0, 3, 6, 9; dustbins 1, 4, 7; dustbins then the garbage site
// 2, 5, 8), and the goal is how many bags or dustbins it asks for: one of each on the lane.
inline constexpr int kLevelCount = 10;
inline constexpr int kMostObjectives = 6;
inline constexpr int kMostCoins = 4;

struct CareerLevelRow {
  float laneX;           // the lane's centre line; the spawn point stands on it at z = 0, facing +z
  int reward;            // LevelsReward: coins paid at completion, before the time reward
  int goal;              // LevelObjective
  const char* sentence;  // ObjectiveTexts
  std::array<float, kMostObjectives> objectives;  // the first `goal` are used
  std::array<float, kMostCoins> coins;            // 0: no coin
  float site;    // the garbage site of a site level, past its dustbins; 0: none
  float ramp;    // where a jump ramp starts; 0: none
  float finish;  // the finish gate
};

// A truck at top speed (under 140 km/h) covers under 80 m in the 2 s between a completion and
// the truck's removal, so each gate stands 100 m or more past the last objective.
inline constexpr float kFinishBeyondLastObjective = 100.0f;
// Walls either side of the centre line: room to steer round an objective.
inline constexpr float kLaneHalfWidth = 8.0f;
inline constexpr float kLaneSpacing = 40.0f;
// The level 0 ramp: long and steep enough that a truck at full throttle leaves it for well over
// 40 physics steps (a jump praise).
inline constexpr float kRampDegrees = 15.0f;
inline constexpr float kRampLength = 24.0f;

inline constexpr std::array<CareerLevelRow, kLevelCount> kCareerLevels = {{
    {0 * kLaneSpacing,
     100,
     5,
     "COLLECT 5 TRASH BAGS ON THE ROAD.",
     {40, 80, 120, 160, 330, 0},
     {60, 100, 140, 0},
     0,
     200,
     430},
    {1 * kLaneSpacing,
     150,
     3,
     "EMPTY 3 DUSTBINS INTO YOUR TRUCK.",
     {50, 110, 170, 0, 0, 0},
     {80, 140, 0, 0},
     0,
     0,
     270},
    {2 * kLaneSpacing,
     200,
     3,
     "EMPTY 3 DUSTBINS, THEN THROW THE GARBAGE AT THE GARBAGE SITE.",
     {50, 110, 170, 0, 0, 0},
     {80, 140, 0, 0},
     240,
     0,
     340},
    {3 * kLaneSpacing,
     250,
     5,
     "COLLECT 5 TRASH BAGS BEFORE THEY BLOW AWAY.",
     {50, 100, 150, 200, 250, 0},
     {75, 125, 175, 225},
     0,
     0,
     350},
    {4 * kLaneSpacing,
     300,
     4,
     "EMPTY 4 DUSTBINS INTO YOUR TRUCK.",
     {50, 110, 170, 230, 0, 0},
     {80, 140, 200, 0},
     0,
     0,
     330},
    {5 * kLaneSpacing,
     350,
     4,
     "EMPTY 4 DUSTBINS, THEN THROW THE GARBAGE AT THE GARBAGE SITE.",
     {50, 110, 170, 230, 0, 0},
     {80, 140, 200, 0},
     300,
     0,
     400},
    {6 * kLaneSpacing,
     400,
     6,
     "COLLECT 6 TRASH BAGS ON THE ROAD.",
     {50, 100, 150, 200, 250, 300},
     {75, 125, 175, 275},
     0,
     0,
     400},
    {7 * kLaneSpacing,
     450,
     5,
     "EMPTY 5 DUSTBINS INTO YOUR TRUCK.",
     {50, 110, 170, 230, 290, 0},
     {80, 140, 200, 260},
     0,
     0,
     390},
    {8 * kLaneSpacing,
     500,
     5,
     "EMPTY 5 DUSTBINS, THEN THROW THE GARBAGE AT THE GARBAGE SITE.",
     {50, 110, 170, 230, 290, 0},
     {80, 140, 200, 260},
     360,
     0,
     460},
    {9 * kLaneSpacing,
     600,
     6,
     "COLLECT 6 TRASH BAGS AGAINST THE CLOCK.",
     {50, 100, 150, 200, 250, 300},
     {75, 125, 175, 275},
     0,
     0,
     400},
}};

// The stunt park: the same controller indexes its spawn points, goals and sentences by the
// career level number. Its spawn points stand around the park, facing its ramps.
struct StuntLevelRow {
  float x, z;     // spawn point
  float heading;  // degrees about y
  int goal;
  const char* sentence;
};

inline constexpr std::array<StuntLevelRow, kLevelCount> kStuntLevels = {{
    {0, 0, 0, 1, "JUMP THE FIRST RAMP."},
    {40, 0, 0, 2, "FLY OVER BOTH RAMPS."},
    {-40, 0, 0, 2, "HOLD THE NOSE ZONE AND JUMP."},
    {0, -60, 0, 3, "COLLECT THE COINS IN THE AIR."},
    {40, -60, 0, 3, "PASS THE STUNT POINTS."},
    {-40, -60, 0, 3, "LAND EVERY JUMP ON YOUR WHEELS."},
    {0, -120, 0, 4, "JUMP THE LONG RAMP."},
    {40, -120, 0, 4, "CHAIN TWO JUMPS."},
    {-40, -120, 0, 4, "FLY THROUGH THE NOSE ZONES."},
    {0, -180, 0, 5, "MASTER THE STUNT PARK."},
}};

}  // namespace game::tables
