/*
 * Follows a truck's health from the first hit to the wreck and the repair, and the separate
 * failure in the water. Damaged takes points and stores them; at 0 it slows play to 0.1 and a
 * timed sequence leads to the repair panel, whose button restores health, sound and time. Each
 * test starts seated in slot 0's truck. The seconds counted are real ones, so the waits go on
 * while play is slowed or frozen.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/physics/rigidbody.h"
#include "support/city_game.h"

namespace {

class CityDamage : public testing_support::CityGame {
 protected:
  void SetUp() override {
    Play();
    GetIn(0);
  }
  void Hits(int n) {
    for (int i = 0; i < n; ++i) city().Damaged(true);
  }
  // The default of 99 is no possible health, so a missing record can't pass for a stored 0.
  int Stored() { return prefs().GetInt("DamageSet0Truck1(Clone)", 99); }
  // A kinematic body is not moved by forces, which is how the truck is kept still behind the
  // panel.
  bool Held() { return city().Korv_Player->GetComponent<engine::Rigidbody>()->isKinematic(); }
};

TEST_F(CityDamage, EachHitTakesAPointAndIsStoredTheIconPulsesFromThreeAndTheEighthWrecks) {
  // A call with false costs nothing; the health is still the full 8.
  city().Damaged(false);
  EXPECT_EQ(Health(), 8);
  // 8 - 5 leaves 3, the first value at which the icon pulses, and 3 / 8 fills 0.375 of the bar.
  Hits(5);
  EXPECT_EQ(Health(), 3);
  EXPECT_EQ(Stored(), 3);
  EXPECT_FLOAT_EQ(city().healthImage->fillAmount(), 0.375f);
  EXPECT_TRUE(city().repairIconAnim->IsPlaying());
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  Hits(3);
  EXPECT_EQ(Health(), 0);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(world.time().timeScale(), 0.1f);
  EXPECT_TRUE(city().IsPaused);
  EXPECT_FALSE(Shown(city().repairButton));
}

TEST_F(CityDamage, ATruckEnteredWithTwoPointsPulsesAtOnceAndItsSecondHitWrecksIt) {
  // Health is read on entry, so the driver gets out, the record is changed, and he gets in again.
  city().CarExit();
  Frames(1);
  prefs().SetInt("DamageSet0Truck1(Clone)", 2);
  GetIn(0);
  EXPECT_TRUE(city().repairIconAnim->IsPlaying());
  Hits(2);
  EXPECT_EQ(world.time().timeScale(), 0.1f);
}

// One frame, three steps of 0.2 s of play slowed ten times, a second's wait and the 5 s fill.
TEST_F(CityDamage, TheWreckLeadsToTheRepairPanelWhoseButtonComesTwelveSecondsAfterTheHit) {
  Hits(8);
  Frames(1);
  EXPECT_TRUE(Shown(city().ExplosionEffect));
  EXPECT_TRUE(Shown(city().DestroyTruck));
  EXPECT_FALSE(Shown(city().Korv_Player));
  // Play runs at a tenth of its speed, so a step of 0.2 s takes 2 s here; the extra 0.05 s puts
  // the check just after it.
  Seconds(2.05);
  EXPECT_TRUE(Shown(city().InGameRepairText));
  Seconds(2.0);
  EXPECT_TRUE(Shown(city().RepairPanel));
  EXPECT_TRUE(Shown(city().Korv_Player));
  EXPECT_FALSE(Shown(city().DestroyTruck) || Shown(city().ExplosionEffect));
  EXPECT_TRUE(Held());
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  Seconds(2.0);
  // Time now stands still, yet the last wait and the fill still have to finish, so they can't
  // depend on scaled time.
  EXPECT_EQ(world.time().timeScale(), 0.0f);
  // About 11.9 s after the hit, just short of the button; the next 0.3 s carries the test past 12.
  Seconds(5.8);
  EXPECT_FALSE(Shown(city().repairButton));
  Seconds(0.3);
  EXPECT_TRUE(Shown(city().repairButton));
  EXPECT_FLOAT_EQ(city().repairFillImage->fillAmount(), 1.0f);
}

TEST_F(CityDamage, ARepairGivesFullHealthAndPlayBackAndTheTruckComesBackWhole) {
  Hits(8);
  Seconds(12.2);
  ASSERT_TRUE(testing_support::Tap(world, "repairButton"));
  EXPECT_EQ(Health(), 8);
  EXPECT_EQ(city().currentHealth, 8);
  EXPECT_FLOAT_EQ(city().healthImage->fillAmount(), 1.0f);
  EXPECT_FALSE(Shown(city().RepairPanel));
  EXPECT_FALSE(city().IsPaused);
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_FALSE(Held());
  EXPECT_FALSE(city().repairIconAnim->IsPlaying());
  // Its record still says 0, which reads as no record.
  city().CarExit();
  Frames(1);
  GetIn(0);
  EXPECT_EQ(Health(), 8);
}

// Getting out while the wreck burns used to leave play slowed at 0.1 with nothing to end it.
TEST_F(CityDamage, GettingOutDuringTheWreckStillBringsTheRepairPanel) {
  Hits(8);
  // One second in is still within the first slowed step, so the driver leaves before the repair
  // text or panel has come.
  Seconds(1.0);
  city().CarExit();
  Seconds(12.0);
  EXPECT_TRUE(Shown(city().RepairPanel));
  EXPECT_TRUE(Shown(city().repairButton));
  EXPECT_FALSE(Logged("Exception"));
  ASSERT_TRUE(testing_support::Tap(world, "repairButton"));
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(CityDamage, FallingInTheWaterShowsWastedThenTheFailPanelAndLeavesTheTimeScale) {
  city().LevelFailed();
  // The tint components come on at once, while the panels follow with a delay.
  EXPECT_TRUE(city().waterKorv->enabled() && city().colorCharacter->enabled());
  Seconds(1.25);
  EXPECT_TRUE(Shown(city().Wasted_Panel));
  EXPECT_FALSE(Shown(city().Fail_Panel));
  // 3.05 s after the fall in all: the first panel has given way to the second.
  Seconds(1.8);
  EXPECT_FALSE(Shown(city().Wasted_Panel));
  EXPECT_TRUE(Shown(city().Fail_Panel));
  EXPECT_FALSE(Shown(city().Korv_Player));
  EXPECT_FALSE(city().waterKorv->enabled() || city().waterCharacter->enabled());
  EXPECT_TRUE(EventLogged("ZR_CityFellInWater"));
  EXPECT_EQ(world.time().timeScale(), 1.0f);
}

}  // namespace
