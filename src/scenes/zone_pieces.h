#pragma once

#include <string>

#include "engine/math.h"
#include "gameplay/world/jumper.h"
#include "gameplay/world/magnetic_platform.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The trigger zones and props that the level scenes, the city and the open world scatter over
// their ground. Each stands on the ground at `at` (its foot at at.y).

// A jump pad across a road: the truck that drives onto it is thrown up. Its animator plays
// "Jump" on the pad's "IsJump" trigger.
engine::Ref<Jumper> JumpPad(SceneKit& kit, const std::string& name, const engine::Vector3& at,
                            const engine::Vector3& size = {10.0f, 2.0f, 4.0f});

// A platform that pulls the trucks on it toward its centre, as hard as `pull` (units per second
// squared) on an 8 t truck at the centre, fading to nothing `reach` units away.
engine::Ref<MagneticPlatform> PullingPlatform(SceneKit& kit, const std::string& name,
                                              const engine::Vector3& at,
                                              const engine::Vector3& size, float pull, float reach);

// A failure zone (water, the drop below a course): the truck or the driver falling in ends the
// run, as the mode's controller says. `centre` is the zone's middle.
void FailZone(SceneKit& kit, const std::string& name, const engine::Vector3& centre,
              const engine::Vector3& size);

// A road arrow whose texture scrolls, and a sign that spins about its upright.
void ScrollingArrow(SceneKit& kit, const std::string& name, const engine::Vector3& at,
                    float heading = 0.0f);
void SpinningSign(SceneKit& kit, const std::string& name, const engine::Vector3& at);

// A football or a traffic cone: a light body at rest until the truck knocks it over, thudding
// when it does.
void Football(SceneKit& kit, const std::string& name, const engine::Vector3& at);
void Cone(SceneKit& kit, const std::string& name, const engine::Vector3& at);

}  // namespace game::scenes
