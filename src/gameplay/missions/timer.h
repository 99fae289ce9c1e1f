#pragma once

#include "engine/anim/tween_animation.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/static.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class PhoneMission;

// The running job's HUD: its clock, which counts down on scaled time and fails the job once the
// time is used up, and the objective line, icon, title and description that the job start and
// the pick-ups write.
class Timer : public engine::Component {
 public:
  static engine::StaticRef<Timer> Instance;

  engine::Ref<engine::GameObject> TimerUI;
  engine::Ref<engine::Text> timerText;  // "mm:ss"
  bool IsTimer = false;                 // the job's clock runs
  float time = 60.0f;                   // seconds left
  engine::Ref<engine::GameObject> CollectionUI;
  engine::Ref<engine::GameObject> MissionUI;
  engine::Ref<engine::Text> GenericObjectiveText;
  engine::Ref<engine::Image> IconImg;
  engine::Sprite coinSprite, fuelSprite, checkPointSprite, garbageSprite, dustbinSprite,
      StuntSprite;
  engine::Ref<engine::TweenAnimation> IconAnim;
  engine::Ref<engine::Text> Title, Description;
  engine::Ref<PhoneMission> phoneMission;

  void Awake() override;
  void Update() override;

  void PlayIconAnim();
  // The icon also stands upright again.
  void PauseIconAnim();
};

}  // namespace game
