/*
 * Counts what the player collects against Goal() and either completes the level or moves it to its
 * next phase. Both collectors share trashCollected; GarbageCollected also reads b, which
 * StartSitePhase raises once the dustbins are done and the garbage site remains. The dustbin
 * moment and the site briefing both drive the time scale, and ObjectiveOk sets it back to 1 when
 * the briefing closes.
 */
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/coin_pay_in.h"
#include "gameplay/modes/level_kind.h"
#include "gameplay/modes/mode_controls.h"
#include "services/interstitial_request.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {

// The dustbin moment: play crawls, then stands still, then resumes.
constexpr float kDustbinSlowScale = 0.01f;
constexpr double kDustbinSlowSeconds = 1.5;
constexpr double kDustbinStatusSeconds = 0.7;
constexpr double kDustbinStillSeconds = 0.5;
constexpr size_t kSiteMarkers = 3;

}  // namespace

void CareerController::TrashCollected() {
  ++trashCollected;
  const int goal = Goal();
  SetText(Collection_Text,
          "TRASH: " + std::to_string(trashCollected) + " / " + std::to_string(goal));
  if (trashCollected >= goal) LevelComplete();
}

void CareerController::GarbageCollected() {
  ++trashCollected;
  const int goal = Goal();
  SetText(Collection_Text,
          "DUSTBIN: " + std::to_string(trashCollected) + " / " + std::to_string(goal));
  // Tested before the goal, because the count restarted at 0 for the site. With a goal of 3, the
  // third dustbin starts the site phase, and the next call finds the count at 1 but completes the
  // level through b.
  if (b) {
    LevelComplete();
    return;
  }
  if (trashCollected < goal) return;
  const auto level = LevelEntry();
  // A full count without a level entry completes nothing.
  if (!level) return;
  switch (KindOfLevel(static_cast<int>(*level))) {
    case LevelKind::Dustbins:
      LevelComplete();
      break;
    case LevelKind::DustbinsThenSite:
      StartSitePhase();
      break;
    default:
      break;
  }
}

void CareerController::StartSitePhase() {
  trashCollected = 0;
  b = true;
  SetText(Collection_Text, "SITE: 0 / 1");
  // The site briefing freezes play until its OK, paused or not.
  time().set_timeScale(0.0f);
  engine::AudioListener::set_volume(1.0f);
  for (size_t i = 0; i < kSiteMarkers; ++i) {
    // Each list is checked on its own, so they may differ in length: with two site points and
    // three level points, the last round still hides the third level point.
    if (i < WasteSiteParkingPoint.size()) SetShown(WasteSiteParkingPoint[i], true);
    if (i < LevelPart1ParkingPoint.size()) SetShown(LevelPart1ParkingPoint[i], false);
  }
  SetText(Objective_Text, "THROW GARBAGE AT GARBAGE SITE.");
  SetText(Description_Text, "THROW GARBAGE AT GARBAGE SITE");
  SetShown(Objective_Panel, true);
}

void CareerController::DustbinReached() {
  StartCoroutine(DelayDustbinReach());
}

engine::Routine CareerController::DelayDustbinReach() {
  // A pause taken during the moment is the player's: the moment leaves the time scale to it.
  auto scale = [this](float s) {
    // Asked at each step, not once at the start, so a pause or a resume between two steps takes
    // effect from the next one.
    if (!paused_) time().set_timeScale(s);
  };
  if (auto body = TruckBody()) body->set_velocity({0.0f, 0.0f, 0.0f});
  scale(kDustbinSlowScale);
  if (!b) SetShown(MissionStatus, true);
  ResetKorvInput();
  // Real time, since a scaled wait would stretch at 0.01 and not end at 0. The whole moment lasts
  // 1.5 + 0.7 + 0.5 = 2.7 seconds, the last 1.2 of them frozen.
  co_await engine::WaitRealSeconds(kDustbinSlowSeconds);

  if (!b) SetShown(MissionStatus, true);
  scale(0.0f);
  co_await engine::WaitRealSeconds(kDustbinStatusSeconds);

  if (!b) SetShown(MissionStatus, false);
  co_await engine::WaitRealSeconds(kDustbinStillSeconds);

  scale(1.0f);
}

void CareerController::ResetKorvInput() {
  LetGoOf({Gas, Brake, Left, Right});
}

void CareerController::ObjectiveOk() {
  SetShown(Objective_Panel, false);
  // With b down this is the OK of a briefing before the site phase, which brings no interstitial.
  if (b) ShowInterstitial();
  time().set_timeScale(1.0f);
  engine::AudioListener::set_volume(1.0f);
}

void CareerController::ShowInterstitial() {
  RequestInterstitial();
}

void CareerController::CoinCollect() {
  PayInCoins(*this, coins, kCoinValue, CoinPick, Coins_Text);
}

void CareerController::OffCoinPick() {
  if (CoinPick && CoinPick->activeSelf()) CoinPick->SetActive(false);
}

engine::Ref<engine::Rigidbody> CareerController::TruckBody() const {
  return Korv_Player ? Korv_Player->GetComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace game
