#pragma once

#include <string>

#include "engine/device.h"
#include "engine/ui/lookup.h"
#include "gameplay/modes/city_controller.h"
#include "platform/analytics/analytics.h"
#include "state/save_data.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace testing_support {

// How a player arrives in the city: the chosen truck, whether a dog was chosen before, the
// phone's memory.
struct CityVisit {
  int car = 0;
  bool dogChosen = true;
  int memoryMB = 6000;
  bool openWorld = false;  // the open world, which shares the city's controller and pieces
  // Through the main menu first, as a player comes: the ad handler and the ads manager are up.
  bool ads = false;
};

// A visit of the city (or the open world) as the game builds it, reached straight from the consent
// gate (no ads manager: nothing there asks for ads) unless the visit comes through the main menu.
class CityGame : public GameTest {
 protected:
  using Visit = CityVisit;

  // Loads the city and waits out its start steps, which run on real time behind the frozen
  // start.
  void Arrive(const Visit& visit) {
    if (visit.ads) game::SaveData::Privacy = 1;
    StartGame();
    if (visit.ads) {
      ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
    }
    prefs().SetInt("OnetimeDog", visit.dogChosen ? 1 : 0);
    game::SaveData::CurrentMode = visit.openWorld ? 1 : 3;
    game::SaveData::CurrentCar = visit.car;
    engine::Device::Of(world).set_systemMemorySize(visit.memoryMB);
    world.LoadScene(visit.openWorld ? game::SceneName::OpenWorldMode : game::SceneName::CityMode);
    Frames(2);
    Seconds(4 * game::CityController::kInitStepSeconds);
  }
  void Arrive() { Arrive(Visit{}); }
  // Arrived, the objective closed: play runs.
  void Play(const Visit& visit = {}) {
    Arrive(visit);
    city().SkipObjective();
    Frames(1);
  }

  game::CityController& city() { return *game::CityController::instance; }
  // Into the truck parked in `slot`, as the zone and the enter button take the driver.
  void GetIn(int slot) {
    city().DummyCarDetect(slot, true);
    city().CarEnter();
    Frames(1);
  }
  int Health() { return city().Korv_Player->GetComponent<game::PlayerStats>()->CurrentHealth; }
  bool Shown(const engine::Ref<engine::GameObject>& go) const {
    return go && go->activeInHierarchy();
  }
  bool EventLogged(const std::string& event) {
    return analytics::Analytics::Of(world).Logged(event);
  }
};

}  // namespace testing_support
