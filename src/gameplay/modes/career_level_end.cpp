/*
 * Settles the end of a career level: a win pays out and opens the completion panel after a delay,
 * a loss opens the fail panel, and a rewarded video can raise the pay-out or bring the truck back.
 * A win raises isCompleted, which turns away both endings from then on; a loss leaves it down, so
 * a revived run can still win. totalReward carries the amount from DelayComplete to RewardDoubled.
 */
#include <string>

#include "engine/physics/rigidbody.h"
#include "gameplay/modes/career_controller.h"
#include "platform/vehicle/car_controller.h"
#include "services/ads_calling.h"
#include "state/coins.h"
#include "state/save_data.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {

constexpr int kLastProgress = 20;
constexpr double kCompleteSeconds = 2.0;
// The double reward pays four times the level's pay-out on top of the one paid at completion.
constexpr int kDoubledExtra = 4;

}  // namespace

void CareerController::LevelComplete() {
  if (SaveData::CurrentMode != SaveData::kCareerMode) return;
  // One pay-out a level: a gate after the objective, or a bag in the seconds before the panel,
  // completes nothing further.
  if (isCompleted) return;
  // Raised before the delay starts, so a failure reported during the two seconds of confetti is
  // turned away by LevelFailed.
  isCompleted = true;
  if (SoundManager::instance) SoundManager::instance->PlayPartyPopper();
  SetShown(Confetti, true);
  StartCoroutine(DelayComplete());
  const auto level = LevelEntry();
  LogEvent("ZR_Career_LevelCompleted" + std::to_string(level.value_or(0)));
}

engine::Routine CareerController::DelayComplete() {
  // Real time keeps this at two seconds even while play is slowed or frozen, as in the dustbin
  // moment.
  co_await engine::WaitRealSeconds(kCompleteSeconds);
  // Progress stops at the cap: 19 becomes 20, and 20 stays 20 after further completions.
  if (SaveData::CompletedLevel < kLastProgress)
    SaveData::CompletedLevel = SaveData::CompletedLevel + 1;
  const auto level = LevelEntry();
  // Without a level entry the level's share is 0, and the time reward is still paid.
  const int reward = level ? LevelsReward[*level] : 0;
  SetText(LevelReward_Complete_Text, std::to_string(reward));
  SetText(TimeReward_Complete_Text, std::to_string(kTimeReward));
  totalReward = reward + kTimeReward;
  SetText(TotalReward_Complete_Text, std::to_string(totalReward));
  Coins::Add(totalReward);
  SetShown(Korv_Canvas, true);
  SetShown(Panels_Canvas, false);
  SetShown(Complete_Panel, true);
  SetShown(Confetti, false);
  if (Korv_Player && Korv_Player->activeSelf()) {
    if (auto car = Korv_Player->GetComponent<vehicle::CarController>()) car->KillEngine();
    Korv_Player->SetActive(false);
  }
}

void CareerController::LevelFailed() {
  if (isCompleted) return;
  if (SoundManager::instance) SoundManager::instance->PlayLevelFail();
  SetShown(Korv_Player, false);
  SetText(LevelReward_Fail_Text, "00");
  SetText(TimeReward_Fail_Text, "00");
  SetText(TotalReward_Fail_Text, "00");
  SetShown(Panels_Canvas, false);
  SetShown(Fail_Panel, true);
  if (SoundManager::instance) SoundManager::instance->StopGameplayBG();
  if (SaveData::CurrentMode == SaveData::kCareerMode) {
    const auto level = LevelEntry();
    LogEvent("ZR_Career_LevelFailed" + std::to_string(level.value_or(0)));
  }
}

void CareerController::ReviveBtn() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(
        AdHandler::RewardUserDelegate(*this, &CareerController::RewardRevive),
        "WOULD YOU LIKE TO REVIVE?");
}

void CareerController::SetTruckDownOnCourse() {
  // ResetPosition wins over the level's spawn point; with neither, the truck keeps its place and
  // speed.
  engine::Ref<engine::GameObject> point = ResetPosition;
  if (!point) {
    if (const auto level = LevelEntry()) point = LevelSpawnPoints[*level];
  }
  if (!Korv_Player || !point) return;
  const engine::Transform& at = point->transform();
  Korv_Player->transform().set_position(at.position());
  Korv_Player->transform().set_rotation(at.rotation());
  if (auto body = TruckBody()) {
    // Speed and spin from before the move would otherwise carry on from the new place.
    body->set_velocity({0.0f, 0.0f, 0.0f});
    body->set_angularVelocity({0.0f, 0.0f, 0.0f});
  }
}

void CareerController::RewardRevive() {
  // Where the truck failed is where it would fail again: it comes back on the course.
  SetTruckDownOnCourse();
  // ResetBtn lifts the truck from where it stands, so it has to follow the placement: a point at
  // height 2 leaves the truck at height 5, kinematic for 0.2 seconds.
  ResetBtn();
  ResetChance = kFullLives;
  UpdateLivesUI();
  SetShown(Korv_Player, true);
  SetShown(Fail_Panel, false);
  // The failure hid the HUD; the truck comes back with it.
  SetShown(Panels_Canvas, true);
  if (auto ads = AdsCalling()) {
    ads->hidingMRECBanner();
    ads->showingBanner();
  }
  if (SoundManager::instance) SoundManager::instance->PlayGameplayBG();
  if (auto ads = AdsCalling()) ads->AfterReward();
  LogEvent("ZR_VideoRevive" + std::to_string(SaveData::CurrentLevel.Get()));
}

void CareerController::DoubleRewardButton() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(
        AdHandler::RewardUserDelegate(*this, &CareerController::RewardDoubled),
        "WOULD YOU LIKE TO GET 2X COINS?");
}

void CareerController::RewardDoubled() {
  // With a totalReward of 300 this adds 1200 to the 300 already paid, and the panel then shows
  // 1500.
  Coins::Add(kDoubledExtra * totalReward);
  SetText(TotalReward_Complete_Text, std::to_string((kDoubledExtra + 1) * totalReward));
  SetShown(DoubleRewardBtn, false);
  SetShown(SkipBtn, false);
  SetShown(SkipMenu, true);
  if (auto ads = AdsCalling()) {
    ads->hidingMRECBanner();
    ads->showingBanner();
  }
  if (auto ads = AdsCalling()) ads->AfterReward();
  LogEvent("ZR_VideoDoubleReward_Completed");
}

}  // namespace game
