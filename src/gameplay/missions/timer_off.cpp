/*
 * Switches the phone's offer clock with this component's enabled state; an unset phone is skipped.
 */
#include "gameplay/missions/timer_off.h"

#include "gameplay/missions/phone_mission.h"

namespace game {

void TimerOff::OnEnable() {
  if (phoneMission) phoneMission->IsMissionTimer = false;
}

void TimerOff::OnDisable() {
  if (phoneMission) phoneMission->IsMissionTimer = true;
}

}  // namespace game
