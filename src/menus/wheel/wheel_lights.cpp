#include "menus/wheel/fortune_wheel.h"

#include "engine/world.h"
#include "menus/wheel/fortune_wheel_config.h"

// The rim lights and the pin ticks. While the wheel turns three pairs of lights chase round the
// rim; while it stands the lights blink in turn, and now and then one light runs once round.
// Every routine waits on scaled time and ends by starting the next, so a pattern runs until the
// next AnimateWheel stops them all.

namespace game::Brisvane {

namespace {
constexpr int kChaserStarts[] = {0, 10, 20};
}  // namespace

engine::Sprite FortuneWheel::Dot(size_t index) const {
  return index < dots.size() ? dots[index] : engine::Sprite();
}

void FortuneWheel::ShowLight(int index, const engine::Sprite& sprite) {
  if (index < 0 || index >= lightCount()) return;
  const auto& light = lightObjs[static_cast<size_t>(index)];
  if (light && light->spRend) light->spRend->sprite = sprite;
}

void FortuneWheel::AnimateWheel(bool playAnim) {
  StopAllCoroutines();
  for (int i = 0; i < lightCount(); ++i) ShowLight(i, Dot(0));
  if (playAnim) {
    StartCoroutine(PlayAnimationWhenStationary(Dot(0), Dot(1)));
  } else {
    for (int start : kChaserStarts) StartCoroutine(LightAnimDuringSpinning(start));
  }
}

engine::Routine FortuneWheel::LightAnimDuringSpinning(int index) {
  co_await engine::WaitSeconds(0.05);
  if (index < lightCount() - 1) {
    ShowLight(index, Dot(1));
    ShowLight(index + 1, Dot(1));
    co_await engine::WaitSeconds(0.1);
    ShowLight(index, Dot(0));
    ShowLight(index + 1, Dot(0));
    StartCoroutine(LightAnimDuringSpinning(index + 2));
  } else {
    StartCoroutine(LightAnimDuringSpinning(0));
  }
}

engine::Routine FortuneWheel::PlayAnimationWhenStationary(engine::Sprite sp1, engine::Sprite sp2) {
  co_await engine::WaitSeconds(0.2);
  ++count;
  for (int i = 0; i < lightCount(); ++i) ShowLight(i, i % 2 == 0 ? sp1 : sp2);
  if (count < world().random().Range(10, 30)) {
    StartCoroutine(PlayAnimationWhenStationary(sp2, sp1));
  } else {
    StartCoroutine(SymetricLightMovement(0));
  }
}

engine::Routine FortuneWheel::SymetricLightMovement(int index) {
  if (index >= lightCount()) {
    count = 0;
    StartCoroutine(PlayAnimationWhenStationary(Dot(0), Dot(1)));
    co_return;
  }
  ShowLight(index, Dot(1));
  co_await engine::WaitSeconds(0.05);
  ShowLight(index, Dot(0));
  co_await engine::NextFrame();
  StartCoroutine(SymetricLightMovement(index + 1));
}

void FortuneWheel::PlayHitClip() {
  auto config = FortuneWheelConfig::Instance();
  if (!config) return;
  for (const auto& source : audSource) {
    if (!source || source->isPlaying()) continue;
    source->set_clip(config->tingSound);
    source->Play();
    return;
  }
  // All five are sounding: this tick is not heard.
}

void FortuneWheel::HitStart(const engine::Ref<engine::SpriteRenderer>& /*ignored*/) {
  PlayHitClip();
}

}  // namespace game::Brisvane
