/*
 * Builds the basic UI objects that screens are made of. Node creates the object, puts it on the
 * "UI" layer and sets its active state; the other helpers call it, add their widget and return
 * that widget instead of the object. Nothing is kept between calls.
 */
#include "scenes/ui_kit.h"

namespace game::scenes {

engine::Ref<engine::GameObject> Node(engine::World& world, const std::string& name,
                                     engine::Transform* parent, bool active) {
  auto go = world.CreateGameObject(name, parent);
  go->set_layer(world.layers().NameToLayer("UI"));
  go->SetActive(active);
  return go;
}

engine::Ref<engine::Text> AddText(engine::World& world, const std::string& name,
                                  engine::Transform* parent, const std::string& text,
                                  bool richText) {
  auto t = Node(world, name, parent)->AddComponent<engine::Text>(text);
  t->richText = richText;
  return t;
}

engine::Ref<engine::Image> AddImage(engine::World& world, const std::string& name,
                                    engine::Transform* parent, float fill) {
  auto image = Node(world, name, parent)->AddComponent<engine::Image>();
  image->set_fillAmount(fill);
  return image;
}

engine::Ref<engine::Slider> AddSlider(engine::World& world, const std::string& name,
                                      engine::Transform* parent, float value) {
  auto slider = Node(world, name, parent)->AddComponent<engine::Slider>();
  // The range is set before the value, so that the value is placed on the 0 to 1 scale. Setting it
  // without notifying keeps listeners from taking the initial value for a player's change.
  slider->SetRange(0.0f, 1.0f);
  slider->SetValueWithoutNotify(value);
  return slider;
}

engine::Ref<engine::Button> AddButton(engine::World& world, const std::string& name,
                                      engine::Transform* parent, std::function<void()> onClick,
                                      const std::string& label) {
  auto go = Node(world, name, parent);
  go->AddComponent<engine::Image>();
  auto button = go->AddComponent<engine::Button>();
  // An empty std::function throws when called, so a button without a handler gets no listener;
  // callers can add theirs later.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  if (!label.empty()) AddText(world, "Label", &go->transform(), label);
  return button;
}

}  // namespace game::scenes
