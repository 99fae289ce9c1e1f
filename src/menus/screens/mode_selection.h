#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "state/scene_name.h"

namespace game {

// Mode selection: the player picks career, stunt, open world or city. The choice is stored as
// SaveData::CurrentMode, which every later screen and gameplay object reads; career and stunt go
// on to level selection, open world and city straight to their scenes. Two highlights mark the
// career or the open-world button: open world on the first visit, then the stored mode's button.
class ModeSelection : public engine::Component {
 public:
  engine::Ref<engine::GameObject> OpenWorldHighlighter;
  engine::Ref<engine::GameObject> CareerHighlighter;

  // The key whose presence marks that the screen was seen before.
  static constexpr const char* kFirstVisitKey = "K";

  void Start() override;

  void CareerModeSelect();
  void StuntModeSelect();
  void OpenWorldModeSelect();
  void CityModeSelect();
  void BackBtn();
  void HideBB();
  void ShowBigBanner();
  void ShowInterstitial();

 private:
  void SetHighlights(bool career, bool openWorld);
  // Every button leaves with the flag set, so the loading screen after this one shows no
  // interstitial.
  void Leave(bool career, bool openWorld, int mode, SceneName target);
};

}  // namespace game
