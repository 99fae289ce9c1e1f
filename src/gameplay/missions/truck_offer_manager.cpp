#include "gameplay/missions/truck_offer_manager.h"

#include "engine/prefs.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/shown.h"

namespace game {

void TruckOfferManager::Start() {
  HideAllPanels();
}

void TruckOfferManager::Update() {
  // Without a panel to show, an offer would only stop play for good.
  if (!isTimerRunning || isPanelActive || truckOfferPanels.empty()) return;
  // The phone's offer clock holds the count while a job, a call or a panel holds it; a scene
  // without phone jobs has nothing to hold it.
  if (phoneMission && !phoneMission->IsMissionTimer) return;
  timer += time().deltaTime();
  if (timer < timeBetweenOffers) return;
  timer = 0.0f;
  StartCoroutine(LeadIn());
}

engine::Routine TruckOfferManager::LeadIn() {
  isTimerRunning = false;
  world().time().set_timeScale(kLeadInTimeScale);
  co_await engine::WaitRealSeconds(kLeadInSeconds);
  if (truckOfferPanels.empty()) co_return;
  if (auto ads = AdsCalling()) ads->showingMRECBanner();
  HideAllPanels();
  currentPanelIndex = world().random().Range(0, static_cast<int>(truckOfferPanels.size()));
  SetShown(truckOfferPanels[static_cast<size_t>(currentPanelIndex)], true);
  isPanelActive = true;
  world().log().Info("Showing Truck Offer Panel #" + std::to_string(currentPanelIndex + 1));
  world().time().set_timeScale(0.0f);
}

void TruckOfferManager::OfferAccpet() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(RewardUserDelegate(*this, &TruckOfferManager::OnVideoWatch),
                                    kQuestion);
}

void TruckOfferManager::OnVideoWatch() {
  if (CityController) {
    // A panel without a truck of its own changes nothing but closing the offer.
    if (currentPanelIndex >= 0 && currentPanelIndex < static_cast<int>(trucks.size()))
      DeliverTruck();
    ClosesOffer();
  }
  if (auto ads = AdsCalling()) ads->AfterReward();
  analytics::Analytics::Of(world()).LogEvent("ZR_OfferAccpetClick");
}

void TruckOfferManager::DeliverTruck() {
  game::CityController& city = *CityController;
  const engine::Ref<engine::GameObject> old = city.Korv_Player;
  const engine::Ref<engine::GameObject>& driver = city.Character;
  // The new truck stands where the player is: on his feet, or where his truck was.
  if (driver && driver->activeInHierarchy()) {
    spawnPosition = driver->transform().position();
    spawnRotation = driver->transform().rotation();
  } else if (old) {
    spawnPosition = old->transform().position();
    spawnRotation = old->transform().rotation();
  }
  if (old) world().Destroy(old);
  city.DummyCarIndex = currentPanelIndex;
  StartCoroutine(ResetOfferedTruckRecords());
  const engine::Prefab& offered = trucks[static_cast<size_t>(currentPanelIndex)];
  city.OfferTruckEnter();
  city.Korv_Player = world().Instantiate(offered, spawnPosition, spawnRotation);
  city.OfferTruckEnter();
  world().log().Info("Truck Instantiated: " + offered.name);
}

engine::Routine TruckOfferManager::ResetOfferedTruckRecords() {
  SetShown(fuelTank, false);
  co_await engine::WaitRealSeconds(kRecordStepSeconds);
  engine::Prefs& prefs = engine::Prefs::Of(world());
  for (const std::string& key : offeredTruckRecords) prefs.DeleteKey(key);
  // The one tank still holds the old truck's fuel, and once shown it records every change under
  // the new truck's key, where the city's restore would find it. The new truck's tank is filled
  // here, so what gets recorded is its own.
  if (const engine::Ref<FuelTank> tank = FuelTank::instance) {
    tank->currentFuel = tank->maxFuel;
    tank->UpdateFuelUI();
  }
  co_await engine::WaitRealSeconds(kRecordStepSeconds);
  SetShown(fuelTank, true);
}

void TruckOfferManager::ClosesOffer() {
  if (auto ads = AdsCalling()) {
    ads->showingBanner();
    ads->hidingMRECBanner();
  }
  if (IsPanel(currentPanelIndex))
    SetShown(truckOfferPanels[static_cast<size_t>(currentPanelIndex)], false);
  timer = 0.0f;
  isPanelActive = false;
  currentPanelIndex = kNoPanel;
  isTimerRunning = true;
  world().time().set_timeScale(1.0f);
}

bool TruckOfferManager::IsPanel(int index) const {
  return index >= 0 && index < static_cast<int>(truckOfferPanels.size());
}

void TruckOfferManager::HideAllPanels() {
  for (const auto& panel : truckOfferPanels) SetShown(panel, false);
}

void TruckOfferManager::StopOffers() {
  isTimerRunning = false;
  HideAllPanels();
}

void TruckOfferManager::ResumeOffers() {
  timer = 0.0f;
  isTimerRunning = true;
}

void TruckOfferManager::ShowInterstitial() {
  RequestInterstitial();
}

}  // namespace game
