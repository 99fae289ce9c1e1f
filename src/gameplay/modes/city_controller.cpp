/*
 * Brings a city visit up in steps, then moves the player between walking and driving. Init places
 * the chosen parked truck, aims the HUD and lifts the loading cover; CarEnter and CarExit then
 * swap views, music and HUD target around Korv_Player, whose presence means a truck is driven.
 * DummyCarIndex links the two sides: a zone sets it, CarEnter picks the truck by it, and Restore
 * and CarExit find the records and the parked truck by it, so it has to stay on the driven truck's
 * slot during a drive.
 */
#include "gameplay/modes/city_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/format.h"
#include "engine/prefs.h"
#include "engine/render/renderer.h"
#include "gameplay/dog/dog_selection.h"
#include "gameplay/modes/city_truck_records.h"
#include "gameplay/modes/mode_controls.h"
#include "gameplay/world/dummy_car.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "state/save_data.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

using engine::GameObject;
using engine::Ref;

engine::StaticRef<CityController> CityController::instance;

namespace {

// Child `index` of an object; missing when there is none.
Ref<GameObject> ChildOf(const Ref<GameObject>& parent, int index) {
  // A missing parent gives a missing child, so the nested lookup in ChaseCamera copes with a gap
  // at either level.
  if (!parent) return {};
  const engine::Transform* child = parent->transform().GetChild(index);
  return child ? Ref<GameObject>(&child->gameObject()) : Ref<GameObject>{};
}

// The chase camera sits on the first child of the rig's first child.
Ref<GameObject> ChaseCamera(const Ref<GameObject>& rig) {
  return ChildOf(ChildOf(rig, 0), 0);
}

void Place(const Ref<GameObject>& object, const Ref<GameObject>& at) {
  // With either one missing the object stays where the scene put it.
  if (!object || !at) return;
  object->transform().set_position(at->transform().position());
  object->transform().set_rotation(at->transform().rotation());
}

}  // namespace

// --- start ---

void CityController::Awake() {
  instance = this;
  if (SoundManager::instance) SoundManager::instance->StopMainMenuBG();
}

void CityController::Start() {
  // Set before Init starts, because Init awaits it three times: about 0.6 real seconds pass before
  // the loading cover goes.
  initWait = engine::WaitRealSeconds(kInitStepSeconds);
  if (auto ads = AdsCalling()) ads->showingBanner();
  StartCoroutine(Init());
  // Frozen until the objective panel is closed; the start steps run on real time meanwhile.
  time().set_timeScale(0.0f);
}

engine::Routine CityController::Init() {
  SetShown(Env, true);
  co_await initWait;

  const int stored = SaveData::CurrentCar;
  // Set without any zone being entered, so the slot already names the chosen truck when the visit
  // begins.
  DummyCarIndex = stored;
  if (!ParkedTruck(DummyCarIndex)) {
    // A stored truck the city has no slot for (an old or edited store) parks the first one,
    // so the visit still starts.
    world().log().Warning("The city has no parked truck for the stored truck " +
                          std::to_string(stored) + "; parking truck 0 instead");
    DummyCarIndex = 0;
  }
  if (auto parked = ParkedTruck(DummyCarIndex)) {
    Place(parked, PlayerSpawnPos);
    if (auto zone = ParkedZone(DummyCarIndex)) {
      SetShown(zone->Indicator, true);
      SetShown(zone->Zone, false);
      if (zone->Indicator)
        if (auto mesh = zone->Indicator->GetComponent<engine::Renderer>())
          mesh->set_material(greenMat);
    }
  }
  co_await initWait;

  SetShown(Timer, false);
  SetShown(Fuel, true);
  SetShown(Damage, true);
  SetShown(StuntSpawn, true);
  // A store without the key reads as 0, so the pet selection opens and GameObjective is not called
  // from here.
  if (engine::Prefs::Of(world()).GetInt(kDogChosenKey, 0) != 0)
    GameObjective();
  else
    SetShown(PetSelection, true);
  PointHud(Character, ChildOf(CharacterCamera, 0));
  co_await initWait;

  SetControls();
  engine::AudioListener::set_volume(1.0f);
  SetShown(FakeLoading, false);
  if (SoundManager::instance) SoundManager::instance->PlayOpenWorldBG();
  analytics::Analytics::Of(world()).LogEvent("ZR_CityModeStarted");
}

void CityController::SetControls() {
  ApplyStoredControls();
}

void CityController::GameObjective() {
  SetShown(Character, true);
  SetShown(CharacterCanvas, true);
  SetShown(CharacterCamera, true);
  SetShown(CarEnterBtn, false);
  SetShown(Objective_Panel, true);
  if (DogSelection::instance) DogSelection::instance->Dogselectedplayer();
}

// --- the play clock ---

void CityController::Update() {
  // Init hides the timer, so the clock stands still until something shows it again, and hiding it
  // later keeps the time reached.
  if (!Timer || !Timer->activeInHierarchy()) return;
  currentTime += time().deltaTime();
  if (!TimerText) return;
  // Whole seconds, rounded down: 125.7 becomes 125 and is passed on as 2 minutes and 5 seconds.
  const auto whole = static_cast<long long>(std::floor(currentTime));
  TimerText->set_text(engine::ClockText(whole / 60, whole % 60));
}

// --- on foot and in the truck ---

Ref<GameObject> CityController::ParkedTruck(int slot) const {
  // The sign is checked before the cast to size_t, which would turn -1 into a huge index.
  if (slot < 0 || slot >= static_cast<int>(DummyPlayers.size())) return {};
  return DummyPlayers[static_cast<size_t>(slot)];
}

Ref<DummyCar> CityController::ParkedZone(int slot) const {
  auto parked = ParkedTruck(slot);
  return parked ? parked->GetComponent<DummyCar>() : Ref<DummyCar>{};
}

void CityController::DummyCarDetect(int index, bool isEnter) {
  DummyCarIndex = index;
  SetShown(CarEnterBtn, isEnter);
}

void CityController::CarEnter() {
  const int slot = DummyCarIndex;
  auto parked = ParkedTruck(slot);
  // Slots share templates in turn: with five templates, slot 7 drives template 2. A negative slot
  // has no parked truck and is turned away below, before this value is used.
  const size_t kind = static_cast<size_t>(slot % kTemplates);
  if (!parked || kind >= Players.size()) {
    world().log().Error("The city has no truck to drive for slot " + std::to_string(slot));
    return;
  }
  if (SoundManager::instance) SoundManager::instance->OpenWorldCarBG();
  ShowDriver(false);
  Korv_Player = world().Instantiate(Players[kind], parked->transform().position(),
                                    parked->transform().rotation());
  // Hidden only after its position and rotation have been read for the copy, which stands in the
  // same spot.
  parked->SetActive(false);
  if (auto zone = ParkedZone(slot)) {
    SetShown(zone->Indicator, false);
    SetShown(zone->Zone, false);
  }
  SetShown(Korv_Player, true);
  SetShown(Korv_Camera, true);
  SetShown(Korv_Canvas, true);
  PointHud(Korv_Player, ChaseCamera(Korv_Camera));
  // Needs Korv_Player in place, since the record keys include the driven truck's name.
  Restore();
  FollowDrivenTruck();
  analytics::Analytics::Of(world()).LogEvent("ZR_CityCarEnter" +
                                             std::to_string(SaveData::CurrentCar.Get()));
}

void CityController::CarExit() {
  if (!Korv_Player) return;  // on foot already
  const int slot = DummyCarIndex;
  if (SoundManager::instance) SoundManager::instance->OpenWorldCharacterBG();
  // Read before the truck is destroyed, as the parked truck is put down here.
  const engine::Vector3 stopped = Korv_Player->transform().position();
  world().Destroy(Korv_Player);
  // Emptied at once, so that FollowDrivenTruck below sees nobody driving and stops the fuel use.
  Korv_Player.reset();
  SetShown(Korv_Camera, false);
  SetShown(Korv_Canvas, false);
  if (auto parked = ParkedTruck(slot)) {
    // Only the position is carried over; the parked truck keeps the rotation it had.
    parked->transform().set_position(stopped);
    parked->SetActive(true);
  }
  if (auto zone = ParkedZone(slot)) {
    // Read after the parked truck has moved, so a spawn point attached to that truck gives its new
    // place.
    if (zone->PlayerSpawnPos && Character)
      Character->transform().set_position(zone->PlayerSpawnPos->transform().position());
    SetShown(zone->Indicator, true);
    SetShown(zone->Zone, false);
  }
  ShowDriver(true);
  SetShown(CarEnterBtn, false);
  PointHud(Character, ChildOf(CharacterCamera, 0));
  FollowDrivenTruck();
}

// Switches to the driving views without creating a truck or setting Korv_Player. Fuel use follows
// whatever Korv_Player holds at the time of the call, and the records and the HUD target come five
// seconds later.
void CityController::OfferTruckEnter() {
  if (SoundManager::instance) SoundManager::instance->OpenWorldCarBG();
  ShowDriver(false);
  SetShown(Korv_Camera, true);
  SetShown(Korv_Canvas, true);
  FollowDrivenTruck();
  StartCoroutine(waitFullThings());
}

void CityController::FollowDrivenTruck() {
  // Fuel is used while a truck is driven, however the driver got in or out.
  if (fuelTank) fuelTank->CanConsumeFuel(static_cast<bool>(Korv_Player));
}

engine::Routine CityController::waitFullThings() {
  co_await engine::WaitRealSeconds(kOfferRestoreSeconds);
  // The player may have got out meanwhile; the driver's view then stays as it is.
  if (!Korv_Player) co_return;
  // Uses the slot and the truck as they are after the wait, not as they were when the offer was
  // taken.
  Restore();
  PointHud(Korv_Player, ChaseCamera(Korv_Camera));
}

void CityController::Restore() {
  auto stats = DrivenStats();
  if (!stats) return;
  if (fuelTank) {
    // A stored 0 or less is no record; what the store holds beyond a full tank, or no number,
    // is not a tank's level either.
    const float stored = engine::Prefs::Of(world()).GetFloat(
        FuelRecordKey(DummyCarIndex, Korv_Player->name()), 0.0f);
    // With a tank of 100, a stored 40 gives 40, a stored 250 gives 100, and a stored 0 or NaN
    // fails the test and gives a full tank.
    fuelTank->currentFuel = stored > 0.0f ? std::min(stored, fuelTank->maxFuel) : fuelTank->maxFuel;
    fuelTank->UpdateFuelUI();
  }
  // As with fuel, what the store holds beyond full health is not a truck's health either.
  const int stored =
      engine::Prefs::Of(world()).GetInt(DamageRecordKey(DummyCarIndex, Korv_Player->name()), 0);
  // With a maxHealth of 8, a stored 5 fills the bar to 0.625, while a stored 0 or 12 gives 8 and a
  // full bar.
  stats->CurrentHealth = stored >= 1 ? std::min(stored, maxHealth) : maxHealth;
  ShowHealth(static_cast<float>(stats->CurrentHealth) / static_cast<float>(maxHealth));
  // Comes after the health is set, since the pulse is decided from it.
  UpdateDamageAnim();
}

void CityController::UpdateDamageAnim() {
  auto stats = DrivenStats();
  if (!stats || !repairIconAnim) return;
  // At health 3 the icon pulses and at 4 it pauses. The IsPlaying tests act only on a change, so
  // repeated calls at the same health leave the animation alone.
  const bool low = stats->CurrentHealth <= kPulseAtHealth;
  if (!low && repairIconAnim->IsPlaying()) repairIconAnim->Pause();
  if (low && !repairIconAnim->IsPlaying()) repairIconAnim->Play();
}

void CityController::ResetKorvInput() {
  LetGoOf({Gas, Brake, Left, Right});
}

Ref<PlayerStats> CityController::DrivenStats() const {
  return Korv_Player ? Korv_Player->GetComponent<PlayerStats>() : Ref<PlayerStats>{};
}

Ref<engine::Rigidbody> CityController::DrivenBody() const {
  return Korv_Player ? Korv_Player->GetComponent<engine::Rigidbody>() : Ref<engine::Rigidbody>{};
}

void CityController::PointHud(const Ref<GameObject>& body, const Ref<GameObject>& camera) {
  hud->playerController = body;
  hud->playerCamera = camera;
}

void CityController::ShowDriver(bool shown) {
  SetShown(Character, shown);
  SetShown(CharacterPet, shown);  // unset until a dog is chosen
  SetShown(CharacterCanvas, shown);
  SetShown(CharacterCamera, shown);
}

void CityController::ShowHealth(float fill) {
  if (healthImage) healthImage->set_fillAmount(fill);
}

}  // namespace game
