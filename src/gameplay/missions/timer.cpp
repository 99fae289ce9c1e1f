#include "gameplay/missions/timer.h"

#include <cmath>

#include "engine/format.h"
#include "gameplay/missions/phone_mission.h"
#include "state/shown.h"

namespace game {

engine::StaticRef<Timer> Timer::Instance;

namespace {

// Whole seconds toward zero. A job's time is scene data: one no clock can show reads as 0.
long long WholeSeconds(float seconds) {
  const double whole = std::trunc(static_cast<double>(seconds));
  return std::isfinite(whole) && std::fabs(whole) < 1e15 ? static_cast<long long>(whole) : 0;
}

}  // namespace

void Timer::Awake() {
  Instance = this;
}

void Timer::Update() {
  if (!IsTimer) return;
  time -= Component::time().deltaTime();  // scaled: the clock stops while play is frozen
  const long long s = WholeSeconds(time);
  SetText(timerText, engine::ClockText(s / 60, s % 60));
  if (time < 0.0f) {
    if (phoneMission) phoneMission->MissionFail();
    IsTimer = false;
  }
}

void Timer::PlayIconAnim() {
  if (IconAnim) IconAnim->Play();
}

void Timer::PauseIconAnim() {
  if (IconAnim) IconAnim->Pause();
  if (IconImg) IconImg->transform().set_localRotation(engine::IdentityRotation());
}

}  // namespace game
