/*
 * Measures the truck as it enters the trigger and shows the outcome on both sign faces and through
 * the city controller. SpeedCheck reads the speed from the CarController of the city's current
 * vehicle, not from the collider that touched. A slow pass sets warned_ and schedules ShowSpeed,
 * which restores the colours and clears the flag.
 */
#include "gameplay/world/speed_checker.h"

#include "engine/format.h"
#include "engine/physics/collider.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/player_contact.h"
#include "platform/vehicle/car_controller.h"
#include "state/sound_manager.h"

namespace game {

namespace {

void Write(const engine::Ref<engine::Text>& face, const std::string& text) {
  if (face) face->set_text(text + SpeedChecker::kUnit);
}

void Paint(const engine::Ref<engine::Text>& face, const engine::Color& color) {
  if (face) face->color = color;
}

void PlayCamera() {
  if (SoundManager::instance) SoundManager::instance->PlayCamCapture();
}

}  // namespace

void SpeedChecker::Awake() {
  RegisterMethod("ShowSpeed", [this] { ShowSpeed(); });
}

void SpeedChecker::Start() {
  Write(speedText, engine::DefaultFloatText(speed));
  Write(speedText1, engine::DefaultFloatText(speed));
}

void SpeedChecker::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) SpeedCheck();
}

void SpeedChecker::SpeedCheck() {
  if (!CityController || !CityController->Korv_Player) return;
  auto car = CityController->Korv_Player->GetComponent<vehicle::CarController>();
  if (!car) return;
  const float truckSpeed = car->speed;
  PlayCamera();
  // A truck at exactly the mark, 50 by default, takes the slow branch below.
  if (truckSpeed > speed) {
    Write(speedText, engine::FixedDecimals(speed, 0));
    Write(speedText1, engine::FixedDecimals(speed, 0));
    CityController->SetSpeedText(speed, true);
    return;
  }
  if (!warned_) {
    if (speedText) originalColor = speedText->color;
    if (speedText1) originalColor1 = speedText1->color;
  }
  warned_ = true;
  for (const auto& face : {speedText, speedText1}) {
    Paint(face, engine::Color::Red());
    Write(face, engine::FixedDecimals(truckSpeed, 0));
  }
  CityController->SetSpeedText(truckSpeed, false);
  Invoke("ShowSpeed", kWarnSeconds);
}

void SpeedChecker::ShowSpeed() {
  // Two slow passes within 3 s leave two calls pending, and the second may find nothing red to
  // undo. The check also keeps the saved colours from being painted before a slow pass has stored
  // them.
  if (warned_) {
    Paint(speedText, originalColor);
    Paint(speedText1, originalColor1);
  }
  warned_ = false;
  Write(speedText, engine::FixedDecimals(speed, 1));
  Write(speedText1, engine::FixedDecimals(speed, 1));
}

}  // namespace game
