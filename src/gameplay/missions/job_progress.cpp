/*
 * Counts a pick-up through the member pointers in the job's slot, so one function serves the
 * different counters and requirements.
 */
#include "gameplay/missions/job_progress.h"

#include "gameplay/missions/mission_slots.h"
#include "gameplay/missions/timer.h"
#include "state/shown.h"

namespace game {

std::string ProgressText(int count, int required) {
  return std::to_string(count) + " / " + std::to_string(required);
}

bool CountForJob(int missionType, bool countWithoutHud) {
  const engine::Ref<PhoneMission> phone = PhoneMission::Instance;
  const engine::Ref<Timer> hud = Timer::Instance;
  if (!phone || (!hud && !countWithoutHud)) return false;
  if (phone->MissionType != missionType) return false;
  const MissionsData* record = phone->Record(missionType);
  if (!record) return false;
  const MissionSlot& slot = SlotOf(missionType);
  // Speed jobs have no counter; leaving here also keeps their null `required` from being read
  // below.
  if (!slot.counter) return false;
  // Raised before it is shown: 2 becomes "3 / 6".
  const int count = ++((*phone).*slot.counter);
  if (hud) SetText(hud->GenericObjectiveText, ProgressText(count, record->*slot.required));
  return true;
}

}  // namespace game
