#pragma once

#include <string>

#include "gameplay/missions/phone_mission.h"  // the job numbers the callers pass

namespace game {

// A job's count on its HUD against what it needs: "3 / 6".
std::string ProgressText(int count, int required);

// What a pick-up does for the running phone job: when the job is of `missionType`, the counter
// of the job's slot rises by one and its HUD shows the new count against the record's requirement
// ("3 / 6"). Nothing happens for a speed job, without a phone, or without the job's HUD unless
// `countWithoutHud`, which then only leaves the text alone. Returns whether it counted.
bool CountForJob(int missionType, bool countWithoutHud = false);

}  // namespace game
