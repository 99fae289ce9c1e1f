#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"

namespace game::Brisvane {

// The wheel's settings: what each slice shows, the tick, how long and how far a spin turns.
class FortuneWheelConfig : public engine::Component {
 public:
  // The scene's config, looked up on first use and again once it is gone.
  static engine::Ref<FortuneWheelConfig> Instance();

  // The number printed on each slice, by slice index; its length is the number of slices.
  std::vector<int> prizes = std::vector<int>(10, 0);
  engine::AudioClip tingSound;
  // Whole turns added to every spin.
  int speedMultiplier = 0;
  // Seconds a spin takes; drawn once a visit.
  int duration = 0;
  bool timedTurn = false;
  std::vector<engine::Sprite> illuminatiDots;
  // Maps the elapsed part of a spin (0..1) to the part of its angle turned.
  engine::AnimationCurve animationCurve;
  // The picture of each slice's prize, by slice index.
  std::vector<engine::Sprite> AllReward;

  void Start() override;

  // A prize as the slice labels show it: digits grouped, no decimals ("2,500").
  static std::string GetValueFormated(int value);
};

}  // namespace game::Brisvane
