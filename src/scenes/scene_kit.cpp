/*
 * Builds a scene's object tree line by line, using the object being filled as an implicit parent.
 * The object, node and widget calls all end in Make, which attaches the new object to that parent,
 * and Under swaps the parent while a block of nested lines runs. Widgets are plain nodes with
 * components added on top, so they follow the same nesting.
 */
#include "scenes/scene_kit.h"

namespace game::scenes {

using engine::GameObject;
using engine::Ref;

std::function<void()> ShowAndHide(std::vector<Ref<GameObject>> show,
                                  std::vector<Ref<GameObject>> hide) {
  return [show = std::move(show), hide = std::move(hide)] {
    // Hiding comes first, so an object in both lists ends up shown.
    for (const auto& object : hide)
      if (object) object->SetActive(false);
    for (const auto& object : show)
      if (object) object->SetActive(true);
  };
}

Ref<GameObject> SceneKit::Make(const std::string& name, bool screen, bool active,
                               const Children& children) {
  auto go = world_.CreateGameObject(name, parent_ ? &parent_->transform() : nullptr);
  if (screen) go->set_layer(world_.layers().NameToLayer("UI"));
  // The active state is set before the children are added, so a hidden panel is filled while
  // already inactive.
  go->SetActive(active);
  if (children) Under(go, children);
  return go;
}

Ref<GameObject> SceneKit::Object(const std::string& name, Children children) {
  return Make(name, /*screen=*/false, /*active=*/true, children);
}

Ref<GameObject> SceneKit::Node(const std::string& name, Children children) {
  return Make(name, /*screen=*/true, /*active=*/true, children);
}

Ref<GameObject> SceneKit::Node(const std::string& name, Hidden, Children children) {
  return Make(name, /*screen=*/true, /*active=*/false, children);
}

void SceneKit::Under(const Ref<GameObject>& parent, const Children& children) {
  // The outer parent is kept in a local, so nested calls unwind like a stack: after a panel inside
  // a canvas is filled, the next line adds to the canvas again. The function must not be empty,
  // since it is called unchecked; Make tests it first.
  Ref<GameObject> outer = parent_;
  parent_ = parent;
  children();
  parent_ = outer;
}

Ref<engine::Text> SceneKit::Text(const std::string& name, const std::string& text) {
  return Node(name)->AddComponent<engine::Text>(text);
}

Ref<engine::Text> SceneKit::PlainText(const std::string& name, const std::string& text) {
  auto t = Text(name, text);
  t->richText = false;
  return t;
}

Ref<engine::Image> SceneKit::Image(const std::string& name, float fill) {
  auto image = Node(name)->AddComponent<engine::Image>();
  image->set_fillAmount(fill);
  return image;
}

Ref<engine::Slider> SceneKit::Slider(const std::string& name, float value,
                                     std::function<void()> onChange) {
  auto slider = Node(name)->AddComponent<engine::Slider>();
  slider->SetRange(0.0f, 1.0f);
  // The starting value is set silently and before the listener is attached, so building the scene
  // does not run the change handler.
  slider->SetValueWithoutNotify(value);
  if (onChange) slider->onValueChanged.AddListener(std::move(onChange));
  return slider;
}

Ref<engine::InputField> SceneKit::Field(const std::string& name) {
  auto go = Node(name);
  go->AddComponent<engine::Image>();
  return go->AddComponent<engine::InputField>();
}

Ref<engine::Button> SceneKit::Button(Action action, const std::string& label, Children children) {
  auto go = Node(action.name);
  go->AddComponent<engine::Image>();
  auto button = go->AddComponent<engine::Button>();
  // An action made from a name alone has no function, and its button gets no listener.
  if (action.run) button->onClick.AddListener(std::move(action.run));
  Under(go, [&] {
    if (!label.empty()) Text("Label", label);
    if (children) children();
  });
  return button;
}

}  // namespace game::scenes
