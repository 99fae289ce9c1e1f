#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

// The first scene's privacy notice: shown until the player accepts it once; then every run goes
// straight on to the splash.
class PrivacyManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PrivacyPanel;

  void Start() override;
  void AcceptBtn();
  void PrivacyBtn();
};

// The setting that holds the privacy-policy page, and its development default.
inline constexpr const char* kPrivacyPolicyUrlSetting = "privacy_policy_url";
inline constexpr const char* kDefaultPrivacyPolicyUrl = "https://example.com/truckgame/privacy";

}  // namespace game
