#include "menus/rewards/counter.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/time.h"
#include "menus/rewards/whole_number.h"

namespace game {

void Counter::OnEnable() {
  counterAud = GetComponent<engine::AudioSource>();
  StartCounting();
  if (burstEffect) burstEffect->Play();
}

// Hiding the object ends the count-up half way. Left marked as counting, the counter would
// never count again and would keep showing a half-way number, so it forgets the count and the
// next showing counts on from the number it shows.
void Counter::OnDisable() {
  if (!isCounting) return;
  StopCoroutine(count_routine_);
  isCounting = false;
  if (counterAud) counterAud->Stop();
}

void Counter::StartCounting() {
  if (isCounting) return;
  isCounting = true;
  if (counterAud) counterAud->Play();
  count_routine_ = StartCoroutine(CountUp());
}

engine::Routine Counter::CountUp() {
  const float start = currentCount;
  float elapsed = 0.0f;
  while (elapsed < countDuration) {
    elapsed += time().unscaledDeltaTime();
    const float t = std::clamp(elapsed / countDuration, 0.0f, 1.0f);
    currentCount = start + (targetCount - start) * t;
    Show(currentCount);
    co_await engine::NextFrame();
  }
  currentCount = targetCount;
  Show(targetCount);
  isCounting = false;
  if (counterAud) counterAud->Stop();
}

void Counter::Show(float count) {
  if (counterText) counterText->set_text("+" + std::to_string(WholeNumber(count)));
}

}  // namespace game
