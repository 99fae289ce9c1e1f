#include "gameplay/vehicle/player_damage.h"

#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/player_tags.h"
#include "platform/vehicle/car_controller.h"
#include "state/save_data.h"

namespace game {

PlayerDamage::PlayerDamage() {
  RegisterMethod("CoolDown", [this] { CoolDown(); });
}

void PlayerDamage::OnCollisionEnter(const engine::Collision& collision) {
  const int mode = SaveData::CurrentMode;
  if (SaveData::IsLevelMode(mode)) return;
  if (collision.gameObject && (collision.gameObject->CompareTag(kPlayerTag) ||
                               collision.gameObject->CompareTag("NoDamage")))
    return;
  // A phone job never costs the truck its health.
  if (PhoneMission::Instance && PhoneMission::Instance->CanCheckMission) return;
  if (!CanHit || !GetComponent<vehicle::CarController>()) return;
  // A knock above a relative speed of 3 is the city controller's damage; a scene without one
  // only starts the cool-down.
  if (engine::Magnitude(collision.relativeVelocity) * 10.0f > kHardKnock &&
      mode == SaveData::kCityMode && CityController::instance)
    CityController::instance->Damaged(true);
  CanHit = false;
  Invoke("CoolDown", kCoolDownSeconds);
}

void PlayerDamage::CoolDown() {
  CanHit = true;
}

}  // namespace game
