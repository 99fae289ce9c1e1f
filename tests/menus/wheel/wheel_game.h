#pragma once

#include <string>

#include "engine/ui/lookup.h"
#include "menus/wheel/fortune_wheel.h"
#include "menus/wheel/fortune_wheel_config.h"
#include "platform/ads/behaviour.h"
#include "services/ad_handler.h"
#include "state/save_data.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace testing_support {

// The main menu of a player with a profile: every visit opens on the wheel of fortune with one
// stored spin, and a rewarded video is ready.
class WheelGame : public GameTest {
 protected:
  void SetUp() override {
    game::SaveData::Privacy = 1;
    game::SaveData::Profile = 1;
    StartGame();
    ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);
  }

  game::Brisvane::FortuneWheel& wheel() { return *game::Brisvane::FortuneWheel::Instance(); }
  game::Brisvane::FortuneWheelConfig& config() {
    return *game::Brisvane::FortuneWheelConfig::Instance();
  }
  int Spins() { return prefs().GetInt("SpinAvail"); }
  bool Shown(const std::string& name) const {
    return static_cast<bool>(engine::FindShown(world, name));
  }
  bool QuestionShown() const { return Shown("RewardCheckPanel"); }
  std::string Question() const { return TextOf(world, "RewardPanelDescription"); }
  // Yes on the question panel, then the video to its reward.
  void WatchVideo() {
    ASSERT_TRUE(Tap(world, "YesButton"));
    Seconds(ads::Behaviour::kShowSeconds + 0.1);
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);  // the next video loads
  }
  // A spin from the click to its reward panel; false when the panel did not open in time.
  bool SpinToThePrize() {
    for (int frame = 0; frame < 60 * 10; ++frame) {
      if (Shown("RewPanel")) return true;
      Frames(1);
    }
    return false;
  }
};

}  // namespace testing_support
