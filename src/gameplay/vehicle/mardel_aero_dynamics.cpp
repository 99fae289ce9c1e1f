/*
 * Sorts each physics step of a stunt truck into grounded or airborne by its wheels and runs the
 * matching branch, which works through the truck's add-on in playerStats. The air branch arms
 * CameraShake and the first grounded step afterwards spends it, so one flight shakes the camera at
 * most once. Without stunt mode nothing here runs.
 */
#include "gameplay/vehicle/mardel_aero_dynamics.h"

#include <algorithm>

#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "gameplay/vehicle/vehicle_controller_manager.h"

namespace game {

void Mardel_AeroDynamics::OnAerodynamicsStep() {
  if (!isStuntMode) return;
  // An empty list, or one with only missing wheels, counts as airborne.
  const bool grounded = std::any_of(Wheels.begin(), Wheels.end(),
                                    [](const auto& wheel) { return wheel && wheel->isGrounded(); });
  isGrounded = GroundHit = grounded;
  Inair = !grounded;
  if (grounded)
    Grounded();
  else
    Airborne();
}

void Mardel_AeroDynamics::Grounded() {
  ApplyAirResistance();
  if (playerStats && playerStats->Rigidbody)
    playerStats->Rigidbody->set_drag(playerStats->CurrentDrag);
  // Back on the ground in the city the player may get out, unless a phone job runs, and drop a
  // ramp again.
  if (auto city = CityController::instance) {
    const bool jobRuns = PhoneMission::Instance && PhoneMission::Instance->CanCheckMission;
    if (city->CarExitBtn && !jobRuns) city->CarExitBtn->SetActive(true);
    if (city->StuntSpawn) city->StuntSpawn->SetActive(true);
  }
  if (!CameraShake) return;
  auto manager = VehicleControllerManager::Instance();
  if (manager && manager->StressReceiver) {
    manager->StressReceiver->InduceStress(kLandingStress);
    if (playerStats) playerStats->SwitchCameratoTPS();
    manager->isCinimaticCamera = false;
  }
  // Cleared even when there was no receiver to shake, so a flight cannot cause a late shake.
  CameraShake = false;
}

void Mardel_AeroDynamics::Airborne() {
  if (!playerStats) return;
  // The probe can overwrite GroundHit with whether ground lies below the front marker, so in the
  // air it need not mean wheel contact.
  playerStats->ApplyDownForce();
  if (auto city = CityController::instance) {
    if (city->CarExitBtn) city->CarExitBtn->SetActive(false);
    if (city->StuntSpawn) city->StuntSpawn->SetActive(false);
  }
  playerStats->AlignToGround();
  auto manager = VehicleControllerManager::Instance();
  if (manager && manager->CamShake) CameraShake = true;
}

}  // namespace game
