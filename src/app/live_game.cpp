#include "app/live_game.h"

#include "app/screen_view.h"
#include "engine/format.h"
#include "engine/ui/widgets.h"
#include "engine/world.h"
#include "platform/ads/behaviour.h"
#include "platform/analytics/analytics.h"
#include "state/save_data.h"

namespace app {

std::string LiveGame::Tap(engine::GameObject& object) {
  if (auto button = object.GetComponent<engine::Button>()) {
    return button->Click() ? "" : "button \"" + object.name() + "\" is not interactable";
  }
  if (auto toggle = object.GetComponent<engine::Toggle>()) {
    return toggle->Click() ? "" : "toggle \"" + object.name() + "\" is not interactable";
  }
  return "\"" + object.name() + "\" has no button";
}

std::string LiveGame::Type(engine::GameObject& object, const std::string& text) {
  auto field = object.GetComponent<engine::InputField>();
  if (!field) return "\"" + object.name() + "\" has no input field";
  return field->Enter(text) ? "" : "field \"" + object.name() + "\" is not interactable";
}

std::string LiveGame::Slide(engine::GameObject& object, float value) {
  auto slider = object.GetComponent<engine::Slider>();
  if (!slider) return "\"" + object.name() + "\" has no slider";
  return slider->Drag(value) ? "" : "slider \"" + object.name() + "\" is not interactable";
}

std::string LiveGame::ReadText(engine::GameObject& object, std::string& text) {
  if (auto t = object.GetComponent<engine::Text>()) {
    text = t->visibleText();
    return {};
  }
  if (auto f = object.GetComponent<engine::InputField>()) {
    text = f->text();
    return {};
  }
  return "\"" + object.name() + "\" shows no text";
}

std::string LiveGame::Move(float, float) {
  return "there is no driver on foot in this build";
}

std::string LiveGame::Tilt(float) {
  return "there is no tilt input in this build";
}

std::string LiveGame::SetAdsMode(const std::string& mode) {
  std::string error;
  if (!ads::Behaviour::Of(world_).Apply(mode, &error))
    return error.empty() ? "ads: \"" + mode + "\" is not fill, nofill or noreward" : error;
  return {};
}

void LiveGame::Look(std::ostream& out) {
  PrintScreen(world_, out);
}

void LiveGame::State(std::ostream& out) {
  out << "scene " << world_.activeSceneName() << "\n"
      << "coins " << game::SaveData::Coins.Get() << "\n"
      << "timescale " << engine::DefaultFloatText(world_.time().timeScale()) << "\n";
}

std::vector<std::string> LiveGame::TakeNewEvents() {
  const auto events = analytics::Analytics::Of(world_).events();
  std::vector<std::string> names;
  for (size_t i = events_seen_; i < events.size(); ++i) names.push_back(events[i].name);
  events_seen_ = events.size();
  return names;
}

bool LiveGame::EventLogged(const std::string& name) {
  return analytics::Analytics::Of(world_).Logged(name);
}

}  // namespace app
