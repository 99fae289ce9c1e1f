#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/rewards/update_coins.h"
#include "menus/wheel/dot_light.h"
#include "menus/wheel/timer_for_spin.h"
#include "menus/wheel/wheel_part.h"

namespace game::Brisvane {

// The wheel of fortune. A spin is paid from the stored spins ("SpinAvail") or, with none left,
// by a rewarded video; the disc turns a few whole turns and comes to rest on a random slice, and
// the slice under the fixed pointer wins: coins or one more stored spin. After a coin prize a
// video triples it; after the empty slice a video buys another try. The rim lights and the pin
// ticks (wheel_lights.cpp) follow the spin.
class FortuneWheel : public engine::Component {
 public:
  // The scene's wheel, looked up on first use and again once it is gone.
  static engine::Ref<FortuneWheel> Instance();

  engine::Ref<engine::Button> spinButton;
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::Text> selectedText;
  engine::Ref<engine::Image> Selectedimage;
  engine::Ref<engine::Image> RewImage;
  engine::Ref<TimerForSpin> timer4Spin;
  std::string GameCurrencyPlayerPref = "COINS_COUNT";
  engine::Ref<engine::GameObject> wheelToRotate;
  engine::Ref<engine::GameObject> wheelPartsParent;
  engine::Ref<engine::GameObject> lightsParent;
  engine::Ref<engine::GameObject> winParticles;
  int _selectReward = 0;
  int _coins = 0;
  int count = 0;
  std::vector<engine::Ref<engine::AudioSource>> audSource;
  std::vector<engine::Ref<WheelPart>> wheelParts;
  std::vector<engine::Ref<DotLight>> lightObjs;
  // The light sprites: [0] off, [1] on.
  std::vector<engine::Sprite> dots = std::vector<engine::Sprite>(2);
  bool spinning = false;
  float anglePerReward = 0.0f;
  float anglePerLight = 0.0f;
  engine::Ref<engine::GameObject> Ad;
  engine::Ref<engine::GameObject> SimpleSpin;
  engine::Ref<engine::GameObject> BackBtn;
  engine::Ref<engine::GameObject> RewPanel;
  engine::Ref<engine::GameObject> RewardBtn;
  engine::Ref<engine::GameObject> NothanksBtn;
  engine::Ref<engine::GameObject> TryAgainBtn;
  engine::Ref<engine::GameObject> closeCollectpanelbtn;
  engine::Ref<engine::Text> remainigs;
  engine::Ref<engine::Text> RewText;
  engine::Ref<engine::GameObject> CoinsAnim;
  engine::Ref<UpdateCoins> updateCoins;
  bool DoubleSpin = false;
  bool freeSpin = false;

  FortuneWheel();

  void Awake() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The spin button.
  void onClickSpinNow();
  void SpinAfterAd();
  // The reward of the rewarded spin.
  void Spin1();
  void StartSpin();
  // The stop offset of the next spin: 0 to 10, never the last one's.
  int RandomNumberRange();

  void GivePrize();
  void RewShow();
  void RewardCheck();
  void ChangeAdStatus();

  // The reward panel's offers and its ways out (bound in scene data).
  void _2xReward();
  void _2xRewardAfterAd();
  void TryAgain();
  void TryAgainAD();
  void OffRewPanel();
  void RewShowOff();
  void RewPanelOffBtn();
  void OffPanel();

  // The rim lights and the tick.
  void AnimateWheel(bool playAnim);
  void PlayHitClip();
  void HitStart(const engine::Ref<engine::SpriteRenderer>& ignored);

  int SelectedReward() const { return _selectReward; }
  void set_SelectedReward(int index);
  int rewardCount() const;
  int lightCount() const { return static_cast<int>(lightObjs.size()); }
  int targetToStopOn() { return RandomNumberRange(); }

 private:
  engine::Routine RotateWheel(float time, float maxAngle);
  engine::Routine ShowHideParticles();
  engine::Routine LightAnimDuringSpinning(int index);
  engine::Routine PlayAnimationWhenStationary(engine::Sprite sp1, engine::Sprite sp2);
  engine::Routine SymetricLightMovement(int index);

  // Starts a spin paid for; the video's spin closes its question panel afterwards.
  void BeginPaidSpin();
  void SetDiscAngle(float z);
  engine::Sprite Dot(size_t index) const;
  void ShowLight(int index, const engine::Sprite& sprite);
  void RefreshCoins();
  void AddSpins(int spins);
  int StoredSpins() const;
  void ShowRemainingSpins();
};

}  // namespace game::Brisvane
