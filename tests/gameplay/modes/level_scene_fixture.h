#pragma once

#include <string>
#include <vector>

#include "engine/ui/lookup.h"
#include "gameplay/modes/career_controller.h"
#include "menus/screens/selection_fixture.h"
#include "platform/vehicle/car_controller.h"
#include "state/save_data.h"
#include "support/ui_driver.h"

namespace testing_support {

// The game as far as the main menu, then a level scene of the game as level selection opens it:
// mode, level and truck stored, the scene loaded, its start-up sequence run to its end.
class LevelSceneTest : public SelectionTest {
 protected:
  static constexpr double kStartUpSeconds = 0.9;  // steps at 0, 0.2, 0.4, 0.6, 0.8 s

  void Play(int mode, int level, int truck = 0) {
    game::SaveData::CurrentMode = mode;
    game::SaveData::CurrentLevel = level;
    game::SaveData::CurrentCar = truck;
    world.LoadScene(mode == 2 ? game::SceneName::StuntMode : game::SceneName::CareerMode);
    Frames(1);
    world.log().ClearCaptured();
    events_before_ = analytics::Analytics::Of(world).events().size();
    Seconds(kStartUpSeconds);
  }
  void PlayCareer(int level, int truck = 0) { Play(0, level, truck); }

  game::CareerController& career() { return *game::CareerController::instance; }
  engine::Ref<vehicle::CarController> Truck() {
    auto player = career().Korv_Player;
    return player ? player->GetComponent<vehicle::CarController>() : nullptr;
  }
  std::string Text(const engine::Ref<engine::Text>& text) { return text->visibleText(); }
  // Interstitials shown; the ads stand-in has one ready whenever a test asks for one.
  int InterstitialRequests() { return AdCalls("interstitial.Show"); }
  int Warnings() {
    int n = 0;
    for (const auto& entry : world.log().Captured())
      if (entry.level == engine::LogLevel::Warning) ++n;
    return n;
  }
  // The events logged since the scene was loaded.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    const auto all = analytics::Analytics::Of(world).events();
    for (size_t i = events_before_; i < all.size(); ++i) names.push_back(all[i].name);
    return names;
  }
  // One dustbin emptied, as a dustbin's contact reports it.
  void Dustbin() {
    career().GarbageCollected();
    career().DustbinReached();
  }

 private:
  size_t events_before_ = 0;
};

}  // namespace testing_support
