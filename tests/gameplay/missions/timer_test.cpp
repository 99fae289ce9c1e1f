/*
 * Runs the job countdown inside a phone scene: tests set the time left, advance the world, then
 * read the label, the running flag and the fail title, and one covers the paused icon.
 */
#include "gameplay/missions/timer.h"

#include <gtest/gtest.h>

#include "support/phone_scene.h"

namespace {

class JobClock : public testing_support::PhoneTest {
 protected:
  void SetUp() override { BuildPhone({3}); }
  void Run(float seconds) {
    timer->time = seconds;
    timer->IsTimer = true;
  }
  std::string Clock() const { return timer->timerText->text(); }
};

TEST_F(JobClock, ShowsWholeMinutesAndSecondsLeft) {
  // One frame comes off before the label is read, and the rest rounds down: 75 becomes just under
  // 75 and shows 01:14.
  for (const auto& [seconds, shown] :
       {std::pair{30.0f, "00:29"}, {75.0f, "01:14"}, {600.0f, "09:59"}, {1e30f, "00:00"}}) {
    Run(seconds);
    Frames(1);
    EXPECT_EQ(Clock(), shown) << seconds;
  }
}

TEST_F(JobClock, FailsTheJobInTheFirstFrameBelowZero) {
  Run(30.0f);
  Seconds(29.05);
  EXPECT_EQ(Clock(), "00:00");
  EXPECT_TRUE(timer->IsTimer);
  // 29.05 + 0.9 leaves about 0.05 s of the 30, so the next 0.1 s goes below zero.
  Seconds(0.9);
  EXPECT_TRUE(timer->IsTimer);  // about a second of 00:00
  Seconds(0.1);
  EXPECT_FALSE(timer->IsTimer);
  EXPECT_TRUE(phone->MissionFailTitle->activeSelf());
}

TEST_F(JobClock, StandsStillWhilePlayIsFrozen) {
  Run(30.0f);
  world.time().set_timeScale(0.0f);
  Seconds(60.0);
  EXPECT_FLOAT_EQ(timer->time, 30.0f);
  EXPECT_TRUE(timer->IsTimer);
}

TEST_F(JobClock, ThePausedIconStandsUpright) {
  timer->IconImg->transform().set_localRotation(engine::Euler(0, 0, 30));
  timer->CollectionUI->SetActive(true);
  timer->PlayIconAnim();
  EXPECT_TRUE(timer->IconAnim->IsPlaying());
  timer->PauseIconAnim();
  EXPECT_FALSE(timer->IconAnim->IsPlaying());
  EXPECT_EQ(timer->IconImg->transform().localRotation(), engine::IdentityRotation());
}

}  // namespace
