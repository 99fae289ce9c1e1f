#pragma once

#include <array>
#include <functional>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace game {

class SoundManager;

// What the career's and the city's driving aids share.

// One use of an aid with a few free uses (the ramp, the car jump): once they are used up the
// press first runs `refill` (an interstitial and new uses); the counter then shows what is left,
// or "AD" when nothing is.
void UseCountedAid(int& left, const engine::Ref<engine::Text>& counter,
                   const std::function<void()>& refill);
// `left` = `uses`, shown on the counter.
void RefillCountedAid(int& left, const engine::Ref<engine::Text>& counter, int uses);

// A press of a button whose every second press asks for an interstitial (the reset, the ramp):
// `presses` starts at 1 and rises at every press; true when this press asks.
bool PressAsksForAd(int& presses);

// The brake pedal's drag on the body of `truck`, when it has one.
void BrakeDrag(const engine::Ref<engine::GameObject>& truck);

// The front wheels of `truck` scaled to `scale`, over `seconds` or at once. A scaling still
// running is ended first, so it cannot undo this one.
void ScaleFrontWheels(const engine::Ref<engine::GameObject>& truck, float scale, float seconds);

// The four praise pop-ups after a long flight: Amazing, Wow, Great, Crazy.
struct PraisePopUps {
  std::array<engine::Ref<engine::GameObject>, 4> popUps;
  // Which of the four a flight earns, each as likely.
  static int Pick(engine::World& world);
  // Shows pop-up `which` with its sound, unless one is up already (`showing`); true when it did.
  bool Show(int which, bool& showing) const;
  void HideAll() const;
};
// The sound of each pop-up, in the order above.
void PlayPraiseSound(SoundManager& sound, int which);

}  // namespace game
