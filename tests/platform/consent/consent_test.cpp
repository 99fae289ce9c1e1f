/*
 * Takes consent through its steps: an update settles the status, a form is loaded, and showing it
 * leads to consent. Each step is answered by a callback on the SDK's thread, so the tests step the
 * clock before they start the next one. Callbacks leave their notes and the form in one locked
 * record, which the test thread reads through copying helpers. Errors set on the SDK beforehand
 * make a chosen step fail.
 */
#include "platform/consent/consent.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "support/world_fixture.h"

using consent::Status;

namespace {

class ConsentTest : public testing_support::WorldTest {
 protected:
  consent::Consent& sdk = consent::Consent::Of(world);

  // The callbacks come on the SDK's thread; everything they learn is kept under a lock.
  struct Seen {
    std::mutex mutex;
    std::vector<std::string> notes;
    std::shared_ptr<consent::Form> form;
    bool offMain = true;
  } seen;

  // Builds a callback that writes its label and outcome, such as "update ok" or "update error
  // offline". The label is held by value because the callback outlives this call.
  consent::ErrorCallback Noting(std::string what) {
    return [this, what](const std::optional<consent::FormError>& error) {
      std::lock_guard lock(seen.mutex);
      seen.notes.push_back(what + (error ? " error " + error->message : " ok"));
      seen.offMain = seen.offMain && std::this_thread::get_id() == sdk.callbackThreadId();
    };
  }
  consent::FormCallback KeepingForm() {
    return [this](std::shared_ptr<consent::Form> form,
                  const std::optional<consent::FormError>& error) {
      std::lock_guard lock(seen.mutex);
      seen.notes.push_back(error ? "load error " + error->message : "loaded");
      // Stored on failure too, so a failed load replaces the form kept from an earlier one.
      seen.form = std::move(form);
    };
  }
  std::vector<std::string> Notes() {
    std::lock_guard lock(seen.mutex);
    return seen.notes;
  }
  std::shared_ptr<consent::Form> Form() {
    std::lock_guard lock(seen.mutex);
    return seen.form;
  }
};

TEST_F(ConsentTest, DebugGeographyAppliesToListedTestDevicesOnly) {
  // The debug geography counts only if the device list holds "me". The first two rows therefore
  // keep the region's NotRequired in spite of Eea, and the third turns to Required.
  struct Case {
    const char* label;
    Status region;
    consent::DebugGeography geography;
    std::vector<std::string> devices;
    Status expected;
  };
  const Case cases[] = {
      {"region decides",
       Status::NotRequired,
       consent::DebugGeography::Eea,
       {},
       Status::NotRequired},
      {"other device listed",
       Status::NotRequired,
       consent::DebugGeography::Eea,
       {"other"},
       Status::NotRequired},
      {"this device, inside",
       Status::NotRequired,
       consent::DebugGeography::Eea,
       {"me"},
       Status::Required},
      {"this device, outside",
       Status::Required,
       consent::DebugGeography::NotEea,
       {"me"},
       Status::NotRequired},
      {"this device, switched off",
       Status::Required,
       consent::DebugGeography::Disabled,
       {"me"},
       Status::Required},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::World w;
    auto& s = consent::Consent::Of(w);
    s.set_deviceId("me");
    s.set_regionStatus(c.region);
    EXPECT_EQ(s.status(), Status::Unknown);
    EXPECT_FALSE(s.IsFormAvailable());
    // The callback may be null; the status is still updated on the next frame.
    s.Update({false, {c.geography, c.devices}}, nullptr);
    w.StepFrames(1);
    EXPECT_EQ(s.status(), c.expected);
    // A form is available after an answered update even where consent is not required.
    EXPECT_TRUE(s.IsFormAvailable());
  }
}

TEST_F(ConsentTest, ShownFormIsDismissedAfterASecondAndConsentIsObtained) {
  sdk.Update({}, Noting("update"));
  Frames(1);
  sdk.LoadForm(KeepingForm());
  Frames(1);
  ASSERT_NE(Form(), nullptr);
  Form()->Show(Noting("dismissed"));
  // The form is still open at 0.9 s, so the status must not change yet; by 1.1 s it has been
  // dismissed.
  Seconds(0.9);
  EXPECT_EQ(sdk.status(), Status::Required);
  Seconds(0.2);
  EXPECT_EQ(sdk.status(), Status::Obtained);
  // A form can be shown once. The second try reports an error and does not add to the count of
  // forms shown.
  Form()->Show(Noting("again"));
  Frames(1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"update ok", "loaded", "dismissed ok",
                                               "again error This form has already been shown"}));
  EXPECT_EQ(sdk.formsShown(), 1);
  // Taken only after Notes() has returned, since that function locks the same mutex and a
  // std::mutex must not be locked twice by one thread.
  std::lock_guard lock(seen.mutex);
  EXPECT_TRUE(seen.offMain);
}

TEST_F(ConsentTest, ErrorsReachTheCallbacks) {
  sdk.set_updateError(consent::FormError{2, "offline"});
  sdk.Update({}, Noting("update"));
  sdk.LoadForm(KeepingForm());  // no answered update: no form
  Frames(1);
  // A set error stays until it is cleared, so each step removes the previous one before it sets
  // its own.
  sdk.set_updateError(std::nullopt);
  sdk.set_loadError(consent::FormError{3, "broken"});
  sdk.Update({}, Noting("update"));
  Frames(1);
  sdk.LoadForm(KeepingForm());
  Frames(1);
  sdk.set_loadError(std::nullopt);
  sdk.set_showError(consent::FormError{4, "cannot show"});
  sdk.LoadForm(KeepingForm());
  Frames(1);
  Form()->Show(Noting("show"));
  Frames(1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{
                         "update error offline", "load error No consent form is available",
                         "update ok", "load error broken", "loaded", "show error cannot show"}));
  // A form that failed to show leaves the consent as it was.
  EXPECT_EQ(sdk.status(), Status::Required);
}

}  // namespace
