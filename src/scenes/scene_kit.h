#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/bind.h"
#include "engine/ui/widgets.h"
#include "engine/world.h"

namespace game::scenes {

// What a button does when clicked and the name it carries. HANDLER makes one named after the
// handler it calls; a button that only opens or closes panels names itself:
// {"CloseBtn", ShowAndHide({}, {panel})}.
struct Action {
  Action(const char* name) : name(name) {}  // NOLINT(google-explicit-constructor)
  Action(std::string name, std::function<void()> run)
      : name(std::move(name)), run(std::move(run)) {}

  std::string name;
  std::function<void()> run;
};

// The part of a button's name that an argument of its handler adds ("LevelSelect" with 3 is
// "LevelSelect3").
template <class V>
std::string NamePart(const V& value) {
  if constexpr (std::is_arithmetic_v<V>) {
    return std::to_string(value);
  } else {
    return std::string(value);
  }
}

template <class T, class C, class... Params, class... Values>
Action HandlerAction(const char* method, const engine::Ref<T>& target,
                     void (C::*handler)(Params...), Values&&... values) {
  std::string name = method;
  (name.append(NamePart(values)), ...);
  return {std::move(name), engine::Bind(target, handler, std::forward<Values>(values)...)};
}

// A button's action that calls `target->method(args...)` and names the button after the method
// and its arguments: HANDLER(menu, PlayBtn) is "PlayBtn", HANDLER(levels, LevelSelect, 3) is
// "LevelSelect3". Written as a macro because only the preprocessor knows a method's name.
#define HANDLER(target, method, ...) \
  ::game::scenes::HandlerAction(     \
      #method, (target),             \
      &std::remove_cvref_t<decltype(*(target))>::method __VA_OPT__(, ) __VA_ARGS__)

// A listener that shows some objects and hides others, the way a scene wires the buttons that
// open and close its panels. Objects that are gone by then are skipped.
std::function<void()> ShowAndHide(std::vector<engine::Ref<engine::GameObject>> show,
                                  std::vector<engine::Ref<engine::GameObject>> hide = {});

// Marks an object that starts hidden: kit.Node("SettingsPanel", kHidden, [&] { ... }).
struct Hidden {};
inline constexpr Hidden kHidden{};

// The lines that fill an object: every object they add goes under it.
using Children = std::function<void()>;

// Writes a scene builder the way a scene file reads: the kit carries the world and the object
// being filled, so each line adds one object with its fields and nesting shows the tree.
//
//   SceneKit kit(world);
//   auto gate = kit.Object<PrivacyManager>("PrivacyManager");
//   kit.Node("Canvas", [&] {
//     gate->PrivacyPanel = kit.Node("PrivacyPanel", kHidden, [&] {
//       kit.Text("Title", "PRIVACY POLICY");
//       kit.Button(HANDLER(gate, AcceptBtn), "ACCEPT");
//     });
//   });
//
// Objects are named after the field that holds them or the handler a button calls, so a person
// or a script can address them; where a name repeats, its parent tells them apart
// ("SettingsPanel/CloseBtn"). Screen objects (Node and the widgets) are on the "UI" layer; the
// objects made with Object are not.
class SceneKit {
 public:
  explicit SceneKit(engine::World& world) : world_(world) {}
  SceneKit(const SceneKit&) = delete;
  SceneKit& operator=(const SceneKit&) = delete;

  engine::World& world() const { return world_; }
  // The object the lines now add under (missing at the scene's root).
  engine::Ref<engine::GameObject> parent() const { return parent_; }

  // An object that is not on screen (a manager, a camera).
  engine::Ref<engine::GameObject> Object(const std::string& name, Children children = {});
  // The same carrying a component of type T, which it returns; the children may read it.
  template <class T>
  engine::Ref<T> Object(const std::string& name,
                        std::function<void(const engine::Ref<T>&)> children = {});

  // A screen object: a canvas, a panel, a group.
  engine::Ref<engine::GameObject> Node(const std::string& name, Children children = {});
  engine::Ref<engine::GameObject> Node(const std::string& name, Hidden, Children children = {});
  template <class T>
  engine::Ref<T> Node(const std::string& name,
                      std::function<void(const engine::Ref<T>&)> children = {});

  // A component on the object being filled.
  template <class T>
  engine::Ref<T> Add() const;

  // The lines of `children` add under `parent`, an object made earlier.
  void Under(const engine::Ref<engine::GameObject>& parent, const Children& children);
  // The same under the object that carries `component`.
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  void Under(const engine::Ref<T>& component, const Children& children) {
    Under(engine::Ref<engine::GameObject>(&component->gameObject()), children);
  }

  // A text that renders its markup; PlainText shows what a player typed as it stands.
  engine::Ref<engine::Text> Text(const std::string& name, const std::string& text);
  engine::Ref<engine::Text> PlainText(const std::string& name, const std::string& text);
  engine::Ref<engine::Image> Image(const std::string& name, float fill = 1.0f);
  // A slider from 0 to 1 at `value`; `onChange` runs at every new value.
  engine::Ref<engine::Slider> Slider(const std::string& name, float value,
                                     std::function<void()> onChange = {});
  engine::Ref<engine::InputField> Field(const std::string& name);
  // A button named after its action, with `label` in a "Label" text inside it; `children` add
  // under the button after the label.
  engine::Ref<engine::Button> Button(Action action, const std::string& label = "",
                                     Children children = {});

 private:
  engine::Ref<engine::GameObject> Make(const std::string& name, bool screen, bool active,
                                       const Children& children);
  template <class T>
  engine::Ref<T> Fill(engine::Ref<T> component,
                      const std::function<void(const engine::Ref<T>&)>& children);

  engine::World& world_;
  engine::Ref<engine::GameObject> parent_;
};

template <class T>
engine::Ref<T> SceneKit::Object(const std::string& name,
                                std::function<void(const engine::Ref<T>&)> children) {
  return Fill(Object(name)->template AddComponent<T>(), children);
}

template <class T>
engine::Ref<T> SceneKit::Node(const std::string& name,
                              std::function<void(const engine::Ref<T>&)> children) {
  return Fill(Node(name)->template AddComponent<T>(), children);
}

template <class T>
engine::Ref<T> SceneKit::Fill(engine::Ref<T> component,
                              const std::function<void(const engine::Ref<T>&)>& children) {
  if (children) Under(component, [&] { children(component); });
  return component;
}

template <class T>
engine::Ref<T> SceneKit::Add() const {
  return parent_->template AddComponent<T>();
}

}  // namespace game::scenes
