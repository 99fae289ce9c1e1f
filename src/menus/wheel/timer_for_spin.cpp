/*
 * Counts down to the next free spin from a time stamp kept in the preferences. OnEnable reads the
 * stamp, Update compares it with the device clock each frame, and disabling, pausing or quitting
 * writes it back. ActivateFreeSpin restarts the period and switches the object off, which ends the
 * updates until it is enabled again.
 */
#include "menus/wheel/timer_for_spin.h"

#include <exception>
#include <string>

#include "engine/date_text.h"
#include "engine/device.h"
#include "engine/format.h"
#include "engine/prefs.h"
#include "engine/world.h"

namespace game::Brisvane {

const engine::TimeSpan TimerForSpin::nextFreeTurn(24, 0, 0);
engine::Static<bool> TimerForSpin::isSpinActivated{false};

void TimerForSpin::OnEnable() {
  const engine::DeviceClock& clock = engine::Device::Of(world()).clock();
  // With nothing stored yet, the current time is the default, so a first run waits the full 24
  // hours.
  const std::string now =
      engine::FormatDate(clock.Now(), clock.utcOffset(), engine::DateForm::General);
  const std::string stored = engine::Prefs::Of(world()).GetString(TIMER_KEY, now);
  // A stamp that does not read back (damaged, or written elsewhere) counts as long past.
  timeStamp = engine::ParseDate(stored, clock.utcOffset(), engine::DateForm::General)
                  .value_or(engine::DateTime::MinValue());
}

void TimerForSpin::Update() {
  try {
    Step();
  } catch (const std::exception& e) {
    // The countdown never stays stuck on a fault: the spin is given instead.
    ActivateFreeSpin();
    world().log().Error(e.what());
  }
}

void TimerForSpin::Step() {
  const engine::DateTime now = engine::Device::Of(world()).clock().Now();
  // With a stamp of 10:00 and a clock at 13:30, 3:30 has passed and 20:30 is left.
  remainingTime = nextFreeTurn - (now - timeStamp);
  if (remainingTime.TotalMinutes() <= 0.0 && !isSpinActivated) {
    ShowText("One Free Spin Available");
    ActivateFreeSpin();
    // Leaving here keeps the countdown text from replacing the message and the flag just set from
    // being cleared.
    return;
  }
  // The hours unpadded ("9:05:00"), the minutes and seconds as every clock on screen.
  ShowText("Next Free Spin: " + std::to_string(remainingTime.Hours()) + ":" +
           engine::ClockText(remainingTime.Minutes(), remainingTime.Seconds()));
  isSpinActivated = false;
}

void TimerForSpin::ActivateFreeSpin() {
  isSpinActivated = true;
  // Must come before SetActive(false): switching off runs OnDisable, which stores this stamp. In
  // the other order the old stamp would be saved and the spin would be due again at the next
  // enable.
  timeStamp = engine::Device::Of(world()).clock().Now();
  if (SpinButton) SpinButton->set_interactable(true);
  gameObject().SetActive(false);
}

void TimerForSpin::ShowText(const std::string& text) {
  if (timerText) timerText->set_text(text);
}

void TimerForSpin::OnDisable() {
  StoreTimeStamp();
}

void TimerForSpin::OnApplicationPause(bool paused) {
  if (paused) StoreTimeStamp();
}

void TimerForSpin::OnApplicationQuit() {
  StoreTimeStamp();
}

void TimerForSpin::StoreTimeStamp() {
  const engine::DeviceClock& clock = engine::Device::Of(world()).clock();
  auto& prefs = engine::Prefs::Of(world());
  // Written with the same form and clock offset that OnEnable parses with; change both together or
  // stored stamps no longer read back.
  prefs.SetString(TIMER_KEY,
                  engine::FormatDate(timeStamp, clock.utcOffset(), engine::DateForm::General));
  prefs.Save();
}

}  // namespace game::Brisvane
