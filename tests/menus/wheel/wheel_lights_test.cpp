/*
 * Checks the wheel's rim lights, its tick sound and its handling of short or empty settings, on a
 * wheel built without disc or panels. Make builds the wheel with a chosen number of lights and
 * prizes and runs one frame, after which the tests advance time and read the lights as a row of 0s
 * and 1s. A standing wheel blinks alternate lights and now and then sends a single one round,
 * while a spinning wheel runs pairs. Random choices are tested by bounds over many frames, not by
 * exact rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "menus/wheel/dot_light.h"
#include "menus/wheel/fortune_wheel.h"
#include "menus/wheel/fortune_wheel_config.h"
#include "support/world_fixture.h"

namespace {

using game::Brisvane::DotLight;
using game::Brisvane::FortuneWheel;
using game::Brisvane::FortuneWheelConfig;

// Only the names differ, so they are what tells a lit light from a dark one.
const engine::Sprite kOff{"Off", {}};
const engine::Sprite kOn{"On", {}};

// A wheel with only its lights, its settings and the tick: no disc, no panels.
class WheelLights : public testing_support::WorldTest {
 protected:
  void Make(int lights, std::vector<int> prizes = std::vector<int>(8, 100)) {
    Build([&](engine::World& w) {
      auto go = w.CreateGameObject("Spin1");
      config = go->AddComponent<FortuneWheelConfig>();
      config->prizes = std::move(prizes);
      // The clip lasts 0.1 s, which the tick test relies on when it waits 0.2 s for the sources to
      // fall silent.
      config->tingSound = engine::AudioClip::Create("Ting", 0.1f);
      wheel = go->AddComponent<FortuneWheel>();
      wheel->dots = {kOff, kOn};
      auto parent = w.CreateGameObject("lightsParent", &go->transform());
      wheel->lightsParent = parent;
      for (int i = 0; i < lights; ++i) {
        auto light = w.CreateGameObject("Light" + std::to_string(i), &parent->transform())
                         ->AddComponent<DotLight>();
        light->spRend = light->gameObject().AddComponent<engine::SpriteRenderer>();
      }
    });
    Frames(1);  // the config's start: turns and duration
  }
  // Which lights are on, as a row of 0s and 1s.
  std::string Lit() const {
    std::string row;
    for (const auto& light : wheel->lightObjs) row += light->spRend->sprite == kOn ? '1' : '0';
    return row;
  }
  static int Count(const std::string& row) {
    return static_cast<int>(std::count(row.begin(), row.end(), '1'));
  }

  engine::Ref<FortuneWheel> wheel;
  engine::Ref<FortuneWheelConfig> config;
};

TEST_F(WheelLights, AStandingWheelBlinksItsLightsInTurn) {
  Make(6);
  ASSERT_EQ(wheel->lightCount(), 6);
  EXPECT_EQ(Lit(), "000000");
  Seconds(0.21);
  // The lights change every 0.2 s; the extra hundredth puts the reading just after the first
  // change and not on it.
  EXPECT_EQ(Lit(), "010101");
  Seconds(0.2);
  EXPECT_EQ(Lit(), "101010");
}

TEST_F(WheelLights, NowAndThenOneLightRunsRoundAndTheBlinkingStartsAfresh) {
  Make(6);
  bool runner = false, reset = false;
  int most = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Frames(1);
    most = std::max(most, wheel->count);
    // Blinking lights three of the six at a time, so a row with exactly one lit can only be the
    // runner.
    runner = runner || Count(Lit()) == 1;
    // A zero counts as a reset only after the count has reached 10, since it also starts at zero.
    reset = reset || (most >= 10 && wheel->count == 0);
  }
  EXPECT_GE(most, 10);
  EXPECT_LE(most, 29);
  EXPECT_TRUE(runner);
  EXPECT_TRUE(reset);
}

TEST_F(WheelLights, ATurningWheelChasesThreePairsRoundTheRim) {
  Make(24);
  wheel->StartSpin();
  ASSERT_TRUE(wheel->spinning);
  std::string everLit(24, '0');
  int most = 0;
  for (int frame = 0; frame < 60 * 2; ++frame) {
    Frames(1);
    const std::string row = Lit();
    // Lights go on and off in pairs, so an odd number would mean a pair was split.
    EXPECT_EQ(Count(row) % 2, 0) << row;
    most = std::max(most, Count(row));
    for (size_t i = 0; i < row.size(); ++i)
      if (row[i] == '1') everLit[i] = '1';
  }
  // Three pairs make six lights at the most, and over the two seconds each of the 24 has its turn.
  EXPECT_EQ(most, 6);
  EXPECT_EQ(everLit, std::string(24, '1'));
}

TEST_F(WheelLights, WithAnOddNumberOfLightsTheLastOneNeverLightsInASpin) {
  Make(21);
  wheel->StartSpin();
  int most = 0;
  for (int frame = 0; frame < 60 * 2; ++frame) {
    Frames(1);
    const std::string row = Lit();
    // With 21 lights the last index is 20, which has no partner to form a pair with.
    EXPECT_EQ(row.back(), '0');
    most = std::max(most, Count(row));
  }
  // The chaser started at 20 has wrapped to the first light and follows the one started there.
  EXPECT_LE(most, 6);
}

TEST_F(WheelLights, AtMostFiveTicksSoundAtOnce) {
  Make(0);
  // One tick more than the five sources can play at once.
  for (int tick = 0; tick < 6; ++tick) wheel->PlayHitClip();
  ASSERT_EQ(wheel->audSource.size(), 5u);
  for (const auto& source : wheel->audSource) {
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), config->tingSound);
    EXPECT_EQ(source->playCount(), 1);  // the sixth was dropped, not restarted over one of them
  }
  Seconds(0.2);
  wheel->HitStart({});
  // All five have ended by now, so the new tick takes the first free source and leaves the second
  // silent.
  EXPECT_TRUE(wheel->audSource[0]->isPlaying());
  EXPECT_FALSE(wheel->audSource[1]->isPlaying());
}

TEST_F(WheelLights, AWheelWithoutPrizesSelectsNothingAndNeverSpins) {
  Make(4, {});
  // There is no slice to divide the circle by, so the angle stays at 0.
  EXPECT_EQ(wheel->anglePerReward, 0.0f);
  EXPECT_TRUE(Logged("no prizes"));
  engine::Prefs::Of(world).SetInt("SpinAvail", 3);
  wheel->onClickSpinNow();
  wheel->StartSpin();
  EXPECT_FALSE(wheel->spinning);
  // Neither the click nor the direct start may use up a stored spin when the wheel cannot turn.
  EXPECT_EQ(engine::Prefs::Of(world).GetInt("SpinAvail"), 3);
  wheel->set_SelectedReward(4);
  EXPECT_EQ(wheel->SelectedReward(), 0);
}

TEST_F(WheelLights, SettingsShorterThanTheWheelAreReadOnlyWithinRange) {
  Make(4, {10, 20, 30, 40, 50, 60, 70});
  // 360 / 7 is 51.43, and the fraction is dropped.
  EXPECT_EQ(wheel->anglePerReward, 51.0f);  // whole degrees per slice
  // One picture for seven slices and no light sprites: selecting slice 6 during a spin then asks
  // for a picture that does not exist, and the chasing lights have nothing to switch to.
  config->AllReward = {{"First", {}}};
  wheel->dots.clear();
  wheel->StartSpin();
  wheel->set_SelectedReward(12);  // held to the last slice
  EXPECT_EQ(wheel->SelectedReward(), 6);
  Seconds(1.0);
  EXPECT_EQ(Lit(), "0000");
}

}  // namespace
