/*
 * Finds the scene's wheel settings, fixes a spin's whole turns and length as the component starts,
 * and formats numbers for labels.
 */
#include "menus/wheel/fortune_wheel_config.h"

#include "engine/format.h"
#include "engine/world.h"
#include "menus/wheel/scene_instance.h"

namespace game::Brisvane {

engine::Ref<FortuneWheelConfig> FortuneWheelConfig::Instance() {
  static SceneInstance<FortuneWheelConfig> instance;
  return instance.Get();
}

void FortuneWheelConfig::Start() {
  // Both assignments replace whatever the scene data held for these fields.
  speedMultiplier = 3;
  duration = world().random().Range(2, 4);
}

std::string FortuneWheelConfig::GetValueFormated(int value) {
  return engine::GroupedWholeNumber(value);
}

}  // namespace game::Brisvane
