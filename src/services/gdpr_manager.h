#pragma once

#include <memory>
#include <optional>

#include "engine/component.h"
#include "platform/consent/consent.h"

namespace game {

// Asks the consent SDK whether the player must give consent, and keeps showing its form for as
// long as consent stays required. The flow lives on in the SDK's callbacks after the scene that
// started it has unloaded.
class GDPR_Manager : public engine::Component {
 public:
  void Start() override;

  // The form loaded last; none until one has loaded.
  std::shared_ptr<consent::Form> _consentForm() const;

 private:
  class Flow;
  std::shared_ptr<Flow> flow_;
};

}  // namespace game
