/*
 * Waits out the delay in a coroutine begun at Start, then plays the effects and passes stress to
 * the receivers in range, once. Receivers are looked up after the wait, so ones that appear during
 * it count too.
 */
#include "gameplay/vehicle/trauma_inducer.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "gameplay/vehicle/stress_receiver.h"

namespace game {

void TraumaInducer::Start() {
  StartCoroutine(Blast());
}

engine::Routine TraumaInducer::Blast() {
  co_await engine::WaitSeconds(Delay);
  for (const auto& effect : GetComponentsInChildren<engine::ParticleSystem>()) effect->Play(false);
  if (auto own = GetComponent<engine::ParticleSystem>()) own->Play(false);
  const engine::Vector3 here = transform().position();
  for (const auto& receiver : world().FindObjectsOfType<StressReceiver>()) {
    const float d = engine::Distance(here, receiver->transform().position());
    if (d > Range) continue;
    // A zero range reaches only a receiver on the spot, which takes the full stress.
    const float reach = Range > 0.0f ? std::clamp(d / Range, 0.0f, 1.0f) : 0.0f;
    // Falls off with the square: at distance 22.5 of a 45 range, reach is 0.5 and a stress of 0.6
    // becomes 0.45.
    receiver->InduceStress(MaximumStress * (1.0f - reach * reach));
  }
}

}  // namespace game
