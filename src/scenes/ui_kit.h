#pragma once

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "engine/world.h"

namespace game::scenes {

// Small helpers that scene builders use to lay out screens. Objects are named after the field
// that holds them or the handler a button calls, so scripts can address them.
engine::Ref<engine::GameObject> Node(engine::World& world, const std::string& name,
                                     engine::Transform* parent = nullptr, bool active = true);

engine::Ref<engine::Text> AddText(engine::World& world, const std::string& name,
                                  engine::Transform* parent, const std::string& text,
                                  bool richText = true);

engine::Ref<engine::Image> AddImage(engine::World& world, const std::string& name,
                                    engine::Transform* parent, float fill = 1.0f);

// A slider from 0 to 1 at `value`.
engine::Ref<engine::Slider> AddSlider(engine::World& world, const std::string& name,
                                      engine::Transform* parent, float value);

// A button whose click runs `onClick` (bind handlers with engine::Call so they die with their
// target); a label text child shows `label` when it is not empty.
engine::Ref<engine::Button> AddButton(engine::World& world, const std::string& name,
                                      engine::Transform* parent, std::function<void()> onClick,
                                      const std::string& label = "");

}  // namespace game::scenes
