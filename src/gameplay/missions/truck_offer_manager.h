#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

class CityController;
class PhoneMission;

// Timed truck offers in the city. After every minute of free play (while the phone's offer clock
// runs) play slows, then freezes behind an offer panel for one truck picked at random. Closing
// it resumes play; accepting asks for a rewarded video whose reward puts the offered truck where
// the player stands or drives, in place of his truck, with a full tank and full health: the
// offer deletes the records the offered trucks keep in their slots and fills the tank.
class TruckOfferManager : public engine::Component {
 public:
  static constexpr float kLeadInTimeScale = 0.02f;
  static constexpr float kLeadInSeconds = 1.5f;  // real time
  static constexpr float kRecordStepSeconds = 0.2f;
  static constexpr const char* kQuestion = "WOULD YOU LIKE TO GET THIS TRUCK?";
  static constexpr int kNoPanel = -1;

  engine::Ref<PhoneMission> phoneMission;
  engine::Ref<game::CityController> CityController;
  bool isTimerRunning = true;
  int currentPanelIndex = 0;  // the panel on show; kNoPanel once an offer was closed
  bool isPanelActive = false;
  float timeBetweenOffers = 60.0f;  // seconds of play
  float timer = 0.0f;
  // One panel per offered truck, and the trucks' templates in the same order; each panel's
  // accept button calls OfferAccpet, its close button ClosesOffer.
  std::vector<engine::Ref<engine::GameObject>> truckOfferPanels;
  std::vector<engine::Prefab> trucks;
  engine::Ref<engine::GameObject> fuelTank;  // the fuel gauge
  // The records an accepted offer deletes, so that the offered trucks start afresh.
  std::vector<std::string> offeredTruckRecords;
  engine::Vector3 spawnPosition{0.0f};
  engine::Quaternion spawnRotation = engine::IdentityRotation();

  void Start() override;
  void Update() override;

  // Buttons of the panels.
  void OfferAccpet();
  void ClosesOffer();
  // The video's reward: the offered truck.
  void OnVideoWatch();

  void HideAllPanels();
  void SetOfferDelay(float newDelay) { timeBetweenOffers = newDelay; }
  void StopOffers();
  void ResumeOffers();
  void ShowInterstitial();

 private:
  engine::Routine LeadIn();
  engine::Routine ResetOfferedTruckRecords();
  void DeliverTruck();
  bool IsPanel(int index) const;
};

}  // namespace game
