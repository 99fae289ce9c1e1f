#include "app/screen_view.h"

#include "app/printable_text.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/format.h"
#include "engine/ui/widgets.h"
#include "engine/world.h"
#include "menus/screens/car_selection.h"
#include "platform/ads/mediation.h"
#include "services/ad_handler.h"

namespace app {

namespace {

using engine::GameObject;

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// A button's caption is shown with the button, not as a line of its own.
constexpr const char* kLabel = "Label";
bool IsButtonLabel(const GameObject& go) {
  const engine::Transform* parent = go.transform().parent();
  return go.name() == kLabel && parent && parent->gameObject().GetComponent<engine::Button>();
}

// The widgets on one object, as one line's worth of words.
std::string Describe(const GameObject& go) {
  std::ostringstream line;
  auto add = [&](const std::string& part) { line << (line.tellp() > 0 ? "  " : "") << part; };
  for (const auto& owned : go.components()) {
    const engine::Component* c = owned.get();
    if (!c->enabled()) continue;
    if (auto* t = dynamic_cast<const engine::Text*>(c)) {
      add("text " + Quoted(t->visibleText()));
    } else if (auto* b = dynamic_cast<const engine::Button*>(c)) {
      std::string label;
      if (const engine::Transform* l = go.transform().Find(kLabel))
        if (auto text = l->gameObject().GetComponent<engine::Text>())
          label = " " + Quoted(text->visibleText());
      add("[button" + label + (b->interactable() ? "]" : ", not interactable]"));
    } else if (auto* tg = dynamic_cast<const engine::Toggle*>(c)) {
      add(std::string("[toggle ") + (tg->isOn() ? "on" : "off") +
          (tg->interactable() ? "]" : ", not interactable]"));
    } else if (auto* s = dynamic_cast<const engine::Slider*>(c)) {
      add("slider " + engine::DefaultFloatText(s->value()) +
          (s->interactable() ? "" : " (not interactable)"));
    } else if (auto* f = dynamic_cast<const engine::InputField*>(c)) {
      add("field " + Quoted(f->text()) + (f->interactable() ? "" : " (not interactable)"));
    } else if (auto* i = dynamic_cast<const engine::Image*>(c)) {
      if (i->sprite) add("image " + Quoted(i->sprite.name));
      if (i->fillAmount() < 1.0f) add("fill " + engine::FixedDecimals(i->fillAmount(), 2));
    }
  }
  return line.str();
}

// Writes the shown subtree of `go`; returns whether anything was written.
bool Print(const GameObject& go, int depth, std::ostream& out) {
  if (!go.activeInHierarchy() || IsButtonLabel(go)) return false;
  std::ostringstream below;
  bool any = false;
  for (const engine::Transform* child : go.transform().children())
    any = Print(child->gameObject(), depth + 1, below) || any;
  const std::string own = Describe(go);
  if (own.empty() && !any) return false;
  // Names and texts may hold anything a player typed or a store kept: one line each, always.
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << Printable(go.name());
  if (!own.empty()) out << ": " << Printable(own);
  out << "\n" << below.str();
  return true;
}

// The ads a player would see over the game: full-screen ads, banners and medium rectangles of
// both SDKs, named by their unit.
std::string AdsOnScreen(engine::World& world) {
  std::vector<std::string> shown;
  ads::Mediation& mediation = ads::Mediation::Of(world);
  if (mediation.AdOnScreen()) shown.push_back("full-screen ad");
  if (auto* handler = game::AdHandler::Instance.get()) {
    const auto& ids = *handler->mediationID;
    if (mediation.banner().IsVisible(ids.bannerAdUnitId))
      shown.push_back("banner " + ids.bannerAdUnitId);
    if (mediation.mrec().IsVisible(ids.mrecAdUnitId))
      shown.push_back("medium rectangle " + ids.mrecAdUnitId);
    for (const auto* view :
         {&handler->SmallBanner_L1, &handler->SmallBanner_R2, &handler->MediumBannerView})
      if (*view && (*view)->visible()) shown.push_back("view " + (*view)->adUnitId());
  }
  std::string line;
  for (const auto& s : shown) line += (line.empty() ? "" : ", ") + s;
  return line;
}

// The truck on the showroom's turntable: a model, which no widget line shows.
std::string ShowroomTruck() {
  const game::CarSelection* cars = game::CarSelection::instance.get();
  if (!cars) return {};
  for (const auto& truck : cars->Players)
    if (truck.PlayerObject && truck.PlayerObject->activeInHierarchy())
      return truck.PlayerObject->name();
  return {};
}

}  // namespace

void PrintScreen(engine::World& world, std::ostream& out) {
  out << "scene " << Printable(world.activeSceneName()) << "  timescale "
      << engine::DefaultFloatText(world.time().timeScale()) << "  volume "
      << engine::DefaultFloatText(engine::AudioListener::volume()) << "\n";
  if (const std::string ads = AdsOnScreen(world); !ads.empty())
    out << "ads on screen: " << Printable(ads) << "\n";
  if (const std::string truck = ShowroomTruck(); !truck.empty())
    out << "in the showroom: " << Printable(truck) << "\n";
  for (engine::GameObject* root : world.Roots()) Print(*root, 0, out);
}

}  // namespace app
