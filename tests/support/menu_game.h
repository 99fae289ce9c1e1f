#pragma once

#include <string>

#include "engine/ui/lookup.h"
#include "engine/ui/widgets.h"
#include "platform/ads/behaviour.h"
#include "state/save_data.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace testing_support {

// The main menu of a player with a profile, a rewarded video ready: every visit opens on the
// wheel of fortune with one stored spin.
class MenuGame : public GameTest {
 protected:
  void SetUp() override {
    game::SaveData::Privacy = 1;
    game::SaveData::Profile = 1;
    StartGame();
    ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);
  }

  bool Shown(const std::string& name) const {
    return static_cast<bool>(engine::FindShown(world, name));
  }
  // A text's content whether or not it is on screen (the menu's coins behind a panel).
  std::string TextBehind(const std::string& name) const {
    auto go = world.FindIncludingInactive(name);
    auto text = go ? go->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
    return text ? text->text() : "<no text " + name + ">";
  }
  bool QuestionShown() const { return Shown("RewardCheckPanel"); }
  std::string Question() const { return TextOf(world, "RewardPanelDescription"); }
  // Yes on the question panel, the video to its reward, and the next video loaded.
  void WatchVideo() {
    ASSERT_TRUE(Tap(world, "YesButton"));
    Seconds(ads::Behaviour::kShowSeconds + 0.1);
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);
  }
};

}  // namespace testing_support
