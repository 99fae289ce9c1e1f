#pragma once

#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

namespace game {

// A reward text ("+50") that counts up from the value it showed last to its target each time it
// is shown, on real time so that it also counts behind a frozen game, with a counting sound and
// a particle burst.
class Counter : public engine::Component {
 public:
  engine::Ref<engine::Text> counterText;
  float countDuration = 2.0f;
  float currentCount = 0.0f;
  float targetCount = 50.0f;
  bool isCounting = false;
  // Taken from this object whenever it is shown.
  engine::Ref<engine::AudioSource> counterAud;
  engine::Ref<engine::ParticleSystem> burstEffect;

  void OnEnable() override;
  void OnDisable() override;

  void StartCounting();

 private:
  engine::Routine CountUp();
  void Show(float count);

  engine::RoutineId count_routine_ = 0;
};

}  // namespace game
