/*
 * Drives the GDPR_Manager component through the consent SDK's sequence: update, availability
 * check, load, show, and a new load after a dismissal. The SDK double records its calls, and the
 * tests compare that record with the expected order, together with the serial number of the form
 * the manager holds. Region status, form availability and errors are set before the component is
 * created, since it starts the flow on its own. Waiting is done in game time, so a form has time
 * to be shown and dismissed.
 */
#include "services/gdpr_manager.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

using consent::Status;
using testing::ElementsAre;

namespace {

// The consent SDK's calls, a shown form with its number.
std::vector<std::string> ConsentCalls(const consent::Consent& sdk) {
  std::vector<std::string> out;
  for (const auto& c : sdk.calls().All())
    out.push_back(c.name == "Form.Show" ? "Show " + c.args.at(0) : c.name);
  return out;
}

std::vector<std::string> Errors(const engine::World& world) {
  std::vector<std::string> out;
  for (const auto& e : world.log().Captured())
    if (e.level == engine::LogLevel::Error) out.push_back(e.text);
  return out;
}

// Turns a missing form into 0, so that one number says both whether a form is held and which one.
// The first form loaded in a world has serial 1.
int Serial(const std::shared_ptr<consent::Form>& form) {
  return form ? form->serial() : 0;
}

class GdprManagerTest : public testing_support::WorldTest {
 protected:
  void StartConsent() {
    Load("Start", [this](engine::World& w) {
      manager = w.CreateGameObject("GDPR_Manager")->AddComponent<game::GDPR_Manager>();
    });
  }
  // Steps frames until `forms` forms have been shown, for at most a minute of game time.
  bool RunUntilShown(int forms) {
    // Stops on the frame in which the count is reached, which leaves the last form still open for
    // the caller. The comparison is for equality, so more forms than asked for also give false.
    for (int frame = 0; frame < 3600 && sdk.formsShown() < forms; ++frame) Frames(1);
    return sdk.formsShown() == forms;
  }
  std::vector<std::string> Calls() const { return ConsentCalls(sdk); }
  int LoadedForm() const { return Serial(manager->_consentForm()); }

  // Bound when the fixture is built, so a test can change the SDK's answers before StartConsent.
  consent::Consent& sdk = consent::Consent::Of(world);
  engine::Ref<game::GDPR_Manager> manager;
};

TEST_F(GdprManagerTest, ConsentRequiredShowsTheFormAndLoadsANewOneAfterItIsDismissed) {
  StartConsent();
  ASSERT_TRUE(RunUntilShown(1));
  EXPECT_THAT(Calls(), ElementsAre("Update", "IsFormAvailable", "LoadForm", "Show 1"));
  // Of age, inside the European Economic Area, no test devices.
  EXPECT_EQ(sdk.calls().Named("Update")[0].args, (std::vector<std::string>{"of age", "1"}));
  EXPECT_EQ(LoadedForm(), 1);

  Seconds(3.0);  // dismissed: consent is obtained, so the next form stays unshown
  EXPECT_EQ(sdk.status(), Status::Obtained);
  EXPECT_THAT(Calls(), ElementsAre("Update", "IsFormAvailable", "LoadForm", "Show 1", "LoadForm"));
  // The dismissed form is replaced by the second one, which is held ready although nothing shows
  // it.
  EXPECT_EQ(LoadedForm(), 2);
  EXPECT_EQ(sdk.formsShown(), 1);
  EXPECT_TRUE(Errors(world).empty());
}

TEST_F(GdprManagerTest, FormComesBackAfterEveryDismissalWhileConsentStaysRequired) {
  sdk.set_statusAfterDismiss(Status::Required);
  StartConsent();
  ASSERT_TRUE(RunUntilShown(3));
  // Has to happen while the third form is still open. Its dismissal then yields Obtained, so the
  // fourth form is loaded but not shown; without the switch the cycle would go on.
  sdk.set_statusAfterDismiss(Status::Obtained);
  Seconds(3.0);
  EXPECT_THAT(Calls(), ElementsAre("Update", "IsFormAvailable", "LoadForm", "Show 1", "LoadForm",
                                   "Show 2", "LoadForm", "Show 3", "LoadForm"));
  EXPECT_EQ(sdk.formsShown(), 3);
  EXPECT_EQ(LoadedForm(), 4);
}

TEST_F(GdprManagerTest, FormLoadsButIsNeverShownWhenConsentIsNotRequiredOrAlreadyObtained) {
  for (Status status : {Status::NotRequired, Status::Obtained}) {
    SCOPED_TRACE(static_cast<int>(status));
    engine::World w;
    auto& s = consent::Consent::Of(w);
    // The region status must be set before the component exists, because the update it starts
    // reads the consent state from the SDK.
    s.set_regionStatus(status);
    w.CreateGameObject("GDPR_Manager")->AddComponent<game::GDPR_Manager>();
    w.StepSeconds(3.0);
    EXPECT_EQ(s.status(), status);
    EXPECT_EQ(s.calls().Count("LoadForm"), 1);
    EXPECT_EQ(s.formsShown(), 0);
    EXPECT_EQ(s.calls().Count("Form.Show"), 0);
  }
}

TEST_F(GdprManagerTest, NothingLoadsWithoutAnAvailableForm) {
  sdk.set_formAvailable(false);
  StartConsent();
  Seconds(3.0);
  EXPECT_THAT(Calls(), ElementsAre("Update", "IsFormAvailable"));
  // With no form available the flow stops after the check, and this counts as a normal end, not as
  // an error.
  EXPECT_EQ(manager->_consentForm(), nullptr);
  EXPECT_TRUE(Errors(world).empty());
}

TEST_F(GdprManagerTest, AnErrorIsLoggedAndEndsTheFlow) {
  struct Case {
    const char* label;
    // Setter of the SDK double that plants the error, kept as a member pointer so that each row
    // can fail a different step.
    void (consent::Consent::*inject)(std::optional<consent::FormError>);
    std::vector<std::string> calls;
    int loadedForm;
  };
  // The call list ends at the step that fails. For "show" the form was already loaded, so serial 1
  // stays with the manager, and no second LoadForm follows as it would after a normal dismissal.
  const Case cases[] = {
      {"update", &consent::Consent::set_updateError, {"Update"}, 0},
      {"load", &consent::Consent::set_loadError, {"Update", "IsFormAvailable", "LoadForm"}, 0},
      {"show",
       &consent::Consent::set_showError,
       {"Update", "IsFormAvailable", "LoadForm", "Show 1"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::World w;
    w.log().StartCapture();
    auto& s = consent::Consent::Of(w);
    (s.*c.inject)(consent::FormError{7, "offline"});
    auto m = w.CreateGameObject("GDPR_Manager")->AddComponent<game::GDPR_Manager>();
    w.StepSeconds(3.0);
    EXPECT_EQ(ConsentCalls(s), c.calls);
    EXPECT_EQ(Serial(m->_consentForm()), c.loadedForm);
    // Exactly one error line is expected, so a failing step must neither be reported twice nor be
    // retried.
    EXPECT_THAT(Errors(w), ElementsAre("Consent error 7: offline"));
  }
}

}  // namespace
