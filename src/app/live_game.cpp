#include "app/live_game.h"

#include "app/printable_text.h"

#include <algorithm>
#include <cmath>
#include "app/screen_view.h"
#include "engine/date_text.h"
#include "engine/device.h"
#include "engine/format.h"
#include "engine/ui/widgets.h"
#include "engine/world.h"
#include "gameplay/dog/dog_controller.h"

#include "platform/ads/behaviour.h"
#include "platform/ads/mediation.h"
#include "platform/analytics/analytics.h"
#include "platform/character/third_person_character.h"
#include "platform/navigation/hud_navigation.h"
#include "platform/traffic/traffic_spawner.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/scene_manager.h"
#include "state/save_data.h"

namespace app {

namespace {

// "2026-05-01 10:00:00 +02:00": the round trip form, read more easily.
std::string ClockLine(const engine::DeviceClock& clock) {
  // The slicing counts on the form "2026-05-01T10:00:00.0000000+02:00". The date is the first 10
  // characters, the time runs from index 11 to the dot at 19, and the offset starts 8 further on,
  // at 27, past the dot and seven digits.
  const std::string full =
      engine::FormatDate(clock.Now(), clock.utcOffset(), engine::DateForm::RoundTrip);
  const size_t fraction = full.find('.');
  return full.substr(0, 10) + " " + full.substr(11, fraction - 11) + " " +
         full.substr(fraction + 8);
}

// "dog Dog2 following 2.8 m from the driver", with "  ball 6.1 m away" (from the driver) while a
// ball is out; empty while no dog is out.
std::string DogLine(engine::World& world) {
  // Both distances are measured from the dog's own player reference, so a dog without one gives an
  // empty line too.
  auto dog = world.FindObjectOfType<game::dogController>();
  if (!dog || !dog->player) return {};
  const engine::Vector3 driver = dog->player->transform().position();
  std::string line =
      "dog " + dog->name() + " " + game::dogController::StateName(dog->state()) + " " +
      engine::FixedDecimals(engine::Distance(dog->transform().position(), driver), 1) +
      " m from the driver";
  if (dog->ball)
    line += "  ball " +
            engine::FixedDecimals(engine::Distance(dog->ball->transform().position(), driver), 1) +
            " m away";
  return line;
}

}  // namespace

// The button is looked for first, so an object with both a button and a toggle is clicked as a
// button. A Click that returns false becomes the error text.
std::string LiveGame::Tap(engine::GameObject& object) {
  if (auto button = object.GetComponent<engine::Button>()) {
    return button->Click() ? "" : "button \"" + object.name() + "\" is not interactable";
  }
  if (auto toggle = object.GetComponent<engine::Toggle>()) {
    return toggle->Click() ? "" : "toggle \"" + object.name() + "\" is not interactable";
  }
  return "\"" + object.name() + "\" has no button";
}

// A missing field and a field that turns the text down get different messages, so a script can
// tell a wrong name from a disabled field.
std::string LiveGame::Type(engine::GameObject& object, const std::string& text) {
  auto field = object.GetComponent<engine::InputField>();
  if (!field) return "\"" + object.name() + "\" has no input field";
  return field->Enter(text) ? "" : "field \"" + object.name() + "\" is not interactable";
}

// Both ends of the range are accepted: on a slider from 0 to 1, the value 1 is dragged and 1.2 is
// refused. The test is written as a negated "inside the range", so NaN is refused as well, since
// its comparisons are false.
std::string LiveGame::Slide(engine::GameObject& object, float value) {
  auto slider = object.GetComponent<engine::Slider>();
  if (!slider) return "\"" + object.name() + "\" has no slider";
  // Refused as an argument out of range is, rather than pinned to the end the finger overshot.
  if (!(value >= slider->minValue() && value <= slider->maxValue()))
    return "slide: VALUE \"" + engine::DefaultFloatText(value) + "\" is not from " +
           engine::DefaultFloatText(slider->minValue()) + " to " +
           engine::DefaultFloatText(slider->maxValue()) + ", the range of \"" + object.name() +
           "\"";
  return slider->Drag(value) ? "" : "slider \"" + object.name() + "\" is not interactable";
}

// The string read goes into the text parameter and the return value is only the error, so an empty
// text can be told from a failure. On an error the parameter is left as it was.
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

LiveGame::LiveGame(engine::World& world)
    : world_(world), tilt_(std::make_shared<vehicle::FixedAccelerometer>()) {
  // The same object is installed and kept, so Tilt can change the reading later without installing
  // anything again.
  vehicle::Accelerometer::Install(tilt_);
}

std::string LiveGame::Move(float x, float y) {
  auto driver = world_.FindObjectOfType<character::ThirdPersonCharacter>();
  if (!driver) return "there is no driver on foot in this scene";
  // Each axis is limited on its own, so 2, 0.5 becomes 1, 0.5. A full diagonal of 1, 1 is passed
  // on as it is and not scaled down to length 1.
  driver->moveInput = {std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
  return {};
}

// Only x follows the argument; z stays at -1 for every tilt. Values past either end are pulled in,
// so 3 acts as 1.
std::string LiveGame::Tilt(float x) {
  // The phone held in landscape: tilting it sideways tips gravity along the screen's x axis.
  tilt_->value = {std::clamp(x, -1.0f, 1.0f), 0.0f, -1.0f};
  return {};
}

std::string LiveGame::SetAdsMode(const std::string& mode) {
  std::string error;
  // The text that Apply supplies is preferred, and the general message is used only when it left
  // the error empty.
  if (!ads::Behaviour::Of(world_).Apply(mode, &error))
    return error.empty() ? "ads: \"" + mode + "\" is not fill, nofill or noreward" : error;
  return {};
}

void LiveGame::Look(std::ostream& out) {
  PrintScreen(world_, out);
}

// The scene, coins, timescale and clock lines are always written. Those after them appear only
// when their object exists, so a missing truck or driver line means there is none at the moment,
// not that the command failed.
void LiveGame::State(std::ostream& out) {
  out << "scene " << Printable(world_.activeSceneName()) << "\n"
      << "coins " << game::SaveData::Coins.Get() << "\n"
      << "timescale " << engine::DefaultFloatText(world_.time().timeScale()) << "\n"
      << "clock " << ClockLine(engine::Device::Of(world_).clock()) << "\n";
  if (auto truck = vehicle::SceneManager::activePlayerVehicle()) {
    const engine::Vector3 p = truck->transform().position();
    out << "truck " << Printable(truck->name()) << "  speed "
        << engine::FixedDecimals(truck->speed, 1) << " km/h  position "
        << engine::FixedDecimals(p.x, 1) << " " << engine::FixedDecimals(p.y, 1) << " "
        << engine::FixedDecimals(p.z, 1) << "\n";
  }
  // The HUD's markers, as a player sees them: what, how far, and which way from the view.
  for (const auto& marker : world_.FindObjectsOfType<navigation::HUDNavigationElement>()) {
    // Markers that are not being tracked are left out, whatever distance they hold.
    if (!marker->isTracked) continue;
    const engine::GameObject& target = marker->gameObject();
    const engine::Transform* parent = target.transform().parent();
    // Printed as a size and a side: -42.3 gives "42 left" and 42.3 gives "42 right". Below half a
    // degree either way it says "ahead", because the number itself rounds to 0 there.
    const float bearing = marker->bearing;
    out << "marker " << (parent ? parent->gameObject().name() + "/" : "") << target.name() << "  "
        << engine::FixedDecimals(marker->distance, 1) << " m  bearing "
        << engine::FixedDecimals(std::abs(bearing), 0)
        << (std::abs(bearing) < 0.5f ? " ahead"
            : bearing > 0            ? " right"
                                     : " left")
        << (marker->isOnScreen ? "" : ", off screen") << "\n";
  }
  // The line is empty when there is no dog to report, and the test keeps a blank line out of the
  // output.
  if (const std::string dog = DogLine(world_); !dog.empty()) out << dog << "\n";
  // The driver while he is on foot: where he stands and which way he faces (degrees from +z,
  // + toward +x).
  if (auto driver = world_.FindObjectOfType<character::ThirdPersonCharacter>()) {
    const engine::Vector3 p = driver->transform().position();
    out << "driver on foot  position " << engine::FixedDecimals(p.x, 1) << " "
        << engine::FixedDecimals(p.y, 1) << " " << engine::FixedDecimals(p.z, 1) << "  heading "
        << engine::FixedDecimals(engine::WrapAngle(driver->transform().eulerAngles().y), 0) << "\n";
  }
  if (auto traffic = world_.FindObjectOfType<traffic::TrafficSpawner>())
    out << "traffic " << traffic->activeVehicles().size() << " cars\n";
}

// Returns the names of the whole log each time, not just the new ones. Interpreter::PrintNewEvents
// works by position in this list, so the order must be kept and entries must not be filtered out.
std::vector<std::string> LiveGame::EventNames() {
  std::vector<std::string> names;
  for (const auto& event : analytics::Analytics::Of(world_).events()) names.push_back(event.name);
  return names;
}

// Interpreter::Touch asks this before every touch except release, and refuses the command when the
// answer is true.
bool LiveGame::FullScreenAdOnScreen() {
  return ads::Mediation::Of(world_).AdOnScreen();
}

// This list and the one from AdModes go into the help text, so help names what the ad code itself
// reports.
std::vector<std::string> LiveGame::AdFormats() {
  return ads::FormatNames();
}

std::vector<std::string> LiveGame::AdModes() {
  return ads::ModeNames();
}

}  // namespace app
