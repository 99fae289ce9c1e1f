#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "gameplay/missions/typewriter_text.h"
#include "platform/analytics/analytics.h"
#include "scenes/phone_missions.h"
#include "scenes/scene_kit.h"
#include "state/save_data.h"
#include "support/ui_driver.h"
#include "support/world_fixture.h"

namespace testing_support {

// The phone jobs' panels and HUD as the play scenes build them, in a scene of their own, in the
// city unless a test says otherwise. The offer clock starts at 60 s.
class PhoneTest : public WorldTest {
 protected:
  engine::Ref<game::PhoneMission> phone;
  engine::Ref<game::Timer> timer;

  void BuildPhone(std::vector<int> numbers, int mode = 3) {
    game::SaveData::CurrentMode = mode;
    Build([&](engine::World& w) {
      game::scenes::SceneKit kit(w);
      const auto rig = game::scenes::PhoneMissions(kit, std::move(numbers));
      phone = rig.phone;
      timer = rig.timer;
    });
    Frames(1);  // the phone reads the mode at its start
  }

  // Plays until the phone rings (it rings at most once per offer).
  void UntilRing(double seconds = 120.0) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !phone->PhonePanel->activeSelf(); ++i)
      Frames(1);
    ASSERT_TRUE(phone->PhonePanel->activeSelf()) << "no ring";
  }
  // Accepts the ring and confirms the briefing once its OK button is up.
  void AcceptAndStart() {
    ASSERT_TRUE(Tap(world, "AcceptMission"));
    for (int i = 0; i < 600 && !phone->Writer->okBtn->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(Tap(world, "StartMission"));
  }
  bool Event(const std::string& name) { return analytics::Analytics::Of(world).Logged(name); }
  std::string Objective() const { return timer->GenericObjectiveText->text(); }
};

}  // namespace testing_support
