#include "services/gdpr_manager.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/bind.h"
#include "engine/world.h"

namespace game {

// What the consent callbacks work on. They own it, so a dismissal heard after GDPR_Manager is
// gone still loads the next form, and nothing writes into a destroyed component. It is only ever
// touched on the main thread: every SDK answer is posted there first.
class GDPR_Manager::Flow : public std::enable_shared_from_this<Flow> {
 public:
  explicit Flow(engine::World& world) : world_(world), sdk_(consent::Consent::Of(world)) {}

  void Begin() {
    consent::DebugSettings debugSettings;
    debugSettings.geography = consent::DebugGeography::Eea;
    consent::RequestParameters request;
    request.underAgeOfConsent = false;
    request.debugSettings = debugSettings;
    sdk_.Update(request, Answer(&Flow::OnConsentInfoUpdated));
  }

  void OnConsentInfoUpdated(const std::optional<consent::FormError>& error) {
    if (error) {
      LogError(*error);
      return;
    }
    if (sdk_.IsFormAvailable()) LoadConsentForm();
  }

  void LoadConsentForm() { sdk_.LoadForm(Answer(&Flow::OnLoadConsentForm)); }

  void OnLoadConsentForm(std::shared_ptr<consent::Form> form,
                         const std::optional<consent::FormError>& error) {
    if (error) {
      LogError(*error);
      return;
    }
    consentForm = std::move(form);
    if (sdk_.status() == consent::Status::Required && consentForm)
      consentForm->Show(Answer(&Flow::OnShowForm));
  }

  void OnShowForm(const std::optional<consent::FormError>& error) {
    if (error) {
      LogError(*error);
      return;
    }
    // A fresh form after every dismissal; it is shown again while consent is still required.
    LoadConsentForm();
  }

  std::shared_ptr<consent::Form> consentForm;

 private:
  // An SDK callback that brings the answer to this flow on the main thread.
  template <class... Args>
  std::function<void(Args...)> Answer(void (Flow::*step)(Args...)) {
    std::shared_ptr<Flow> self = shared_from_this();
    return engine::BindOnMainThread(
        world_,
        std::function<void(Args...)>([self, step](Args... args) { (*self.*step)(args...); }));
  }

  void LogError(const consent::FormError& error) {
    world_.log().Error("Consent error " + std::to_string(error.code) + ": " + error.message);
  }

  // The answers run only while the world drains its own main-thread queue, so it is alive then.
  engine::World& world_;
  consent::Consent& sdk_;
};

void GDPR_Manager::Start() {
  flow_ = std::make_shared<Flow>(world());
  flow_->Begin();
}

std::shared_ptr<consent::Form> GDPR_Manager::_consentForm() const {
  return flow_ ? flow_->consentForm : nullptr;
}

}  // namespace game
