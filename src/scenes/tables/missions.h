#pragma once

#include <array>

namespace game::tables {

// The phone jobs of the city and the open world, in slot order: row k fills PhoneMission's
// Mission(k + 1), and the slot decides the kind (1 to 3 reach a speed, 4 coins, 5 fuel cans,
// 6 trash bags, 7 dustbins then the garbage site, 8 checkpoints, 9 dustbins, 10 mega-ramp
// stunts). `required` is the count of the slot's own goal (unused by the speed jobs); the
// builder lays out that many pick-ups on the start avenue. The objective line gets the count
// appended on the job's HUD ("COINS 0 / 6").
struct MissionRow {
  const char* title;
  const char* description;
  const char* objective;
  float time;      // seconds on the job's clock
  float speedReq;  // km/h, speed jobs only
  bool inTruck;    // the job puts the driver into the truck first
  int required;
};

inline constexpr std::array<MissionRow, 10> kMissions = {{
    {"SPEED TEST", "THE BOSS WANTS TO SEE 40 KM/H ON THE AVENUE", "REACH 40 KM/H", 40, 40, true, 0},
    {"FAST DELIVERY", "HIT 55 KM/H BEFORE THE CLOCK RUNS OUT", "REACH 55 KM/H", 40, 55, true, 0},
    {"TOP SPEED", "PUSH THE TRUCK TO 70 KM/H", "REACH 70 KM/H", 50, 70, true, 0},
    {"COIN RUN", "COLLECT THE COINS ALONG THE AVENUE", "COINS 0 / ", 60, 0, true, 6},
    {"FUEL RUN", "PICK UP THE FUEL CANS ON THE ROAD", "FUEL CANS 0 / ", 60, 0, true, 3},
    {"CLEAN STREETS", "COLLECT THE TRASH BAGS LEFT ON THE STREET", "TRASH BAGS 0 / ", 60, 0, true,
     2},
    {"GARBAGE RUN", "EMPTY THE DUSTBINS, THEN THROW THE GARBAGE AT THE SITE", "DUSTBINS 0 / ", 90,
     0, true, 2},
    {"CHECKPOINT RACE", "DRIVE THROUGH EVERY CHECKPOINT", "CHECKPOINTS 0 / ", 60, 0, true, 3},
    {"DUSTBIN DUTY", "EMPTY THE DUSTBINS ON THE AVENUE", "DUSTBINS 0 / ", 60, 0, true, 2},
    {"MEGA RAMP", "JUMP THE MEGA RAMP AND HIT THE STUNT POINTS", "STUNTS 0 / ", 45, 0, true, 3},
}};

// Where each job's pick-ups stand on the road ahead of the scene's start (the city's avenue, the
// open world's track), so a player who takes a job there finishes it with a straight drive: the
// first `firstAhead` metres ahead, the others `spacing` apart, as many as the job's `required`.
// The speed jobs have none. The mega-ramp job puts the truck at its own start, so its ramp and
// stunt points stand off the others' way; its run counts from that start.
struct JobRun {
  float firstAhead;
  float spacing;
};
inline constexpr std::array<JobRun, 10> kJobRuns = {{
    {0, 0},
    {0, 0},
    {0, 0},
    {170, 15},  // coins, past where the city's jump pad lands a truck
    {260, 15},  // fuel cans
    {305, 15},  // trash bags
    {335, 15},  // dustbins, then the garbage site
    {365, 20},  // checkpoints
    {440, 15},  // dustbins
    {60, 10},   // stunt points, over the mega ramp's landing
}};
inline constexpr float kGarbageSiteAhead = 430.0f;
inline constexpr float kCheckPointMissionAhead = 360.0f;
inline constexpr float kJobRunsEnd = 470.0f;  // past the last pick-up

// The mega-ramp job's start: ahead of the scene's start and to its right (negative: left).
struct StuntStart {
  float ahead;
  float aside;
};
// On the avenue past the other jobs and past the traffic's loops.
inline constexpr StuntStart kCityStuntStart = {710, 0};
// Beside the open world's track, which ends at the edge of the map.
inline constexpr StuntStart kOpenWorldStuntStart = {150, -100};
inline constexpr float kMegaRampAhead = 25.0f;  // from the stunt start
inline constexpr float kMegaRampDegrees = 18.0f;
inline constexpr float kMegaRampLength = 30.0f;
inline constexpr float kStuntRunEnd = 100.0f;  // past the landing

// The first ring comes after this much play, later ones after kMissionTimeTotal.
inline constexpr float kFirstMissionTime = 60.0f;
inline constexpr float kMissionTimeTotal = 90.0f;

// The jobs each scene's phone offers, as record numbers (n offers row n). A settings key may
// replace each list (docs/settings.md). Only the fuel-can, checkpoint and mega-ramp jobs can be
// finished in the open world.
inline constexpr const char* kCityMissionNumbersSetting = "city_mission_numbers";
inline constexpr const char* kOpenWorldMissionNumbersSetting = "open_world_mission_numbers";
inline constexpr std::array<int, 10> kCityMissionNumbers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr std::array<int, 3> kOpenWorldMissionNumbers = {4, 7, 9};

}  // namespace game::tables
