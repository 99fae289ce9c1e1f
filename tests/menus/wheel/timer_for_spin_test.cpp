/*
 * Tests the countdown to the next free spin, which runs for 24 hours from a stamp kept in the
 * prefs. Activating the timer object reads the stamp, its frames update the text, and deactivating
 * it or pausing the application writes the stamp back. When the day is up the timer frees the
 * button, sets the static isSpinActivated, stores a new stamp and hides itself. Tests therefore
 * set the stamp first and call Show afterwards, and they move the device clock instead of waiting.
 */
#include "menus/wheel/timer_for_spin.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/date_text.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/ui/widgets.h"
#include "support/world_fixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::Brisvane::TimerForSpin;

// The free-spin countdown with its text beside it and the spin button it frees.
class FreeSpinTimer : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    clock.Set(kStart);
    Build([&](engine::World& w) {
      auto panel = w.CreateGameObject("Spin1");
      button =
          w.CreateGameObject("spinButton", &panel->transform())->AddComponent<engine::Button>();
      button->set_interactable(false);
      text = w.CreateGameObject("timerText", &panel->transform())->AddComponent<engine::Text>();
      timer = w.CreateGameObject("timer4Spin", &panel->transform())->AddComponent<TimerForSpin>();
      timer->timerText = text;
      timer->SpinButton = button;
      // The object stays inactive until Show, so a test can store a stamp before the timer reads
      // it.
      timer->gameObject().SetActive(false);
    });
  }
  void Show() { timer->gameObject().SetActive(true); }
  std::string Stamp(DateTime at) {
    return engine::FormatDate(at, TimeSpan(), engine::DateForm::General);
  }
  std::string StoredStamp() { return prefs.GetString(TimerForSpin::TIMER_KEY); }
  bool Running() const { return timer->gameObject().activeSelf(); }

  // A fixed start makes the stored stamps predictable down to the second.
  const DateTime kStart = *DateTime::Make(2026, 5, 1, 10, 0, 0);
  engine::DeviceClock& clock = engine::Device::Of(world).clock();
  engine::Prefs& prefs = engine::Prefs::Of(world);
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> text;
  engine::Ref<TimerForSpin> timer;
};

TEST_F(FreeSpinTimer, TheFirstVisitCountsADayFromNowAndStoresItsStartOnLeaving) {
  Show();
  // A frame of no length shows the text with the full 24 hours still left, before any of it has
  // run off.
  world.Frame(0.0);
  EXPECT_EQ(text->text(), "Next Free Spin: 0:00:00");  // a whole day; the days are not shown
  Frames(1);
  // Less than a second has gone, and the part seconds are cut off instead of rounded, so 23:59:59
  // shows.
  EXPECT_EQ(text->text(), "Next Free Spin: 23:59:59");
  EXPECT_FALSE(prefs.HasKey(TimerForSpin::TIMER_KEY));
  const int saves = prefs.saveCount();
  timer->gameObject().SetActive(false);
  // The stamp is the time the count began and not the time of leaving, so closing and opening the
  // panel does not prolong the wait.
  EXPECT_EQ(StoredStamp(), "05/01/2026 10:00:00");
  EXPECT_GT(prefs.saveCount(), saves);
}

TEST_F(FreeSpinTimer, WhenTheDayIsUpTheButtonIsFreedAndANewDayStarts) {
  // Ten seconds of the day remain. One frame later slightly less is left, which shows as 9.
  prefs.SetString(TimerForSpin::TIMER_KEY, Stamp(kStart + TimeSpan(-23, -59, -50)));
  Show();
  Frames(1);
  EXPECT_EQ(text->text(), "Next Free Spin: 0:00:09");
  Seconds(10.0);
  EXPECT_EQ(text->text(), "One Free Spin Available");
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(TimerForSpin::isSpinActivated);
  EXPECT_FALSE(Running());
  // The new day counts from the moment the old one ran out, ten seconds after the start.
  EXPECT_EQ(StoredStamp(), "05/01/2026 10:00:10");
  EXPECT_EQ(prefs.GetInt("SpinAvail"), 0);  // the spin is paid from the stored count as ever
}

TEST_F(FreeSpinTimer, AClockSetBackShowsTheHoursWithinADay) {
  // A stamp 30 hours ahead leaves 30 + 24 = 54 hours. Two whole days are dropped from the text and
  // 6 hours remain.
  prefs.SetString(TimerForSpin::TIMER_KEY, Stamp(kStart + TimeSpan(30, 0, 0)));
  Show();
  world.Frame(0.0);
  EXPECT_EQ(text->text(), "Next Free Spin: 6:00:00");  // 54 hours left
  clock.Move(TimeSpan(60, 0, 0));
  Frames(1);
  EXPECT_EQ(text->text(), "One Free Spin Available");
}

TEST_F(FreeSpinTimer, AStampThatDoesNotReadBackCountsAsLongPast) {
  // Each entry breaks the stored form in its own way, among them another field order, missing
  // leading zeros, a day that does not exist and text after a valid stamp.
  const char* stamps[] = {"",
                          "garbage",
                          "2026-05-01 10:00:00",
                          "5/1/2026 10:00:00",
                          "02/30/2026 10:00:00",
                          "%s%s%n",
                          "05/01/2026 10:00:00 PM"};
  for (const char* stamp : stamps) {
    SCOPED_TRACE(stamp);
    // The flag is static and the pass before has set it. Left set, it would delay the activation
    // by a frame, as the test with the flag left set shows.
    TimerForSpin::isSpinActivated = false;
    prefs.SetString(TimerForSpin::TIMER_KEY, stamp);
    Show();
    // The stamp is read on activation, so the fallback is visible before any frame runs.
    EXPECT_EQ(timer->timeStamp, DateTime::MinValue());
    Frames(1);
    EXPECT_EQ(text->text(), "One Free Spin Available");
    EXPECT_FALSE(Running());
    // The fresh stamp reads back, so the next visit counts a new day.
    EXPECT_TRUE(engine::ParseDate(StoredStamp(), TimeSpan(), engine::DateForm::General));
  }
  EXPECT_FALSE(world.log().Contains("Exception"));
}

TEST_F(FreeSpinTimer, AFlagLeftSetShowsTheOverdueTimeOnceThenActivates) {
  TimerForSpin::isSpinActivated = true;
  prefs.SetString(TimerForSpin::TIMER_KEY, Stamp(kStart + TimeSpan(-25, -30, 0)));
  Show();
  world.Frame(0.0);
  // The day ended an hour and a half ago, and hours and minutes each carry their own minus sign.
  EXPECT_EQ(text->text(), "Next Free Spin: -1:-30:00");
  // That frame clears the flag instead of activating, which leaves the activation to the next one.
  EXPECT_FALSE(TimerForSpin::isSpinActivated);
  Frames(1);
  EXPECT_EQ(text->text(), "One Free Spin Available");
  EXPECT_FALSE(Running());
}

TEST_F(FreeSpinTimer, GoingToTheBackgroundStoresTheStampAndTheCountdownRunsOn) {
  Show();
  Frames(1);
  const int saves = prefs.saveCount();
  world.SetApplicationPaused(true);
  EXPECT_EQ(StoredStamp(), "05/01/2026 10:00:00");
  EXPECT_GT(prefs.saveCount(), saves);
  // The hour passes while the application is paused, and it still counts because the time left is
  // taken from the clock and not summed up from frames.
  clock.Move(TimeSpan(1, 0, 0));
  world.SetApplicationPaused(false);
  Frames(1);
  EXPECT_EQ(text->text(), "Next Free Spin: 22:59:59");
}

}  // namespace
