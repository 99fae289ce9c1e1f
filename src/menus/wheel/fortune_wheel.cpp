/*
 * Runs the prize wheel from click to prize. A click pays with a stored spin or asks for a rewarded
 * video, and both ways meet in SpinAfterAd, which calls StartSpin to draw an offset and start
 * RotateWheel. That coroutine eases the disc to its target angle, then ShowHideParticles plays the
 * win effect and calls GivePrize. The spin count lives in the preferences under SpinAvail, and the
 * spinning flag, set when the rotation starts, turns further spins away.
 */
#include "menus/wheel/fortune_wheel.h"

#include <algorithm>
#include <string>

#include "engine/bind.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "menus/wheel/fortune_wheel_config.h"
#include "menus/wheel/prize_table.h"
#include "menus/wheel/scene_instance.h"
#include "services/ads_calling.h"
#include "state/coins.h"
#include "state/shown.h"

namespace game::Brisvane {

namespace {

// Splash and MainMenuManager write the same key as a literal, each setting it to 1, so a rename
// has to cover them too.
constexpr const char* kSpinAvail = "SpinAvail";
constexpr const char* kRadomValue = "RadomValue";
constexpr int kTickSources = 5;
constexpr float kParticleSeconds = 2.5f;

}  // namespace

engine::Ref<FortuneWheel> FortuneWheel::Instance() {
  static SceneInstance<FortuneWheel> instance;
  return instance.Get();
}

FortuneWheel::FortuneWheel() {
  RegisterMethod("OffPanel", [this] { OffPanel(); });
}

// Returns 0 for a missing configuration as well as an empty prize list; callers check for 0 before
// they divide, clamp or spin.
int FortuneWheel::rewardCount() const {
  auto config = FortuneWheelConfig::Instance();
  return config ? static_cast<int>(config->prizes.size()) : 0;
}

int FortuneWheel::StoredSpins() const {
  return engine::Prefs::Of(world()).GetInt(kSpinAvail, 0);
}

// Stored spins rise the way the coin balance does: held at the top instead of wrapping.
void FortuneWheel::AddSpins(int spins) {
  engine::Prefs::Of(world()).SetInt(kSpinAvail, Coins::SaturatingAdd(StoredSpins(), spins));
}

void FortuneWheel::Awake() {
  if (timer4Spin) {
    timer4Spin->gameObject().SetActive(true);
    // The timer's text stays hidden while FirstTime is 0; SpinAfterAd brings it up at a spin.
    if (timer4Spin->timerText)
      timer4Spin->timerText->gameObject().SetActive(
          engine::Prefs::Of(world()).GetInt("FirstTime", 0) != 0);
  }
  if (spinButton) {
    spinButton->onClick.AddListener(engine::Bind(*this, &FortuneWheel::onClickSpinNow));
    spinButton->set_interactable(true);
  }
  spinning = false;
  const int slices = rewardCount();
  // Whole degrees per slice, as the wheel's art is laid out (7 slices: 51).
  anglePerReward = slices > 0 ? static_cast<float>(360 / slices) : 0.0f;
  if (slices == 0) world().log().Warning("The wheel of fortune has no prizes; it will not spin");
  if (lightsParent) lightObjs = lightsParent->GetComponentsInChildren<DotLight>();
  for (int i = 0; i < kTickSources; ++i) {
    auto source = gameObject().AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    audSource.push_back(source);
  }
  AnimateWheel(true);
}

void FortuneWheel::OnEnable() {
  ChangeAdStatus();
}

void FortuneWheel::OnApplicationPause(bool paused) {
  // Mobile systems may end a paused app without a quit call, so the spin count is written out here
  // already.
  if (paused) engine::Prefs::Of(world()).Save();
}

void FortuneWheel::OnApplicationQuit() {
  engine::Prefs::Of(world()).Save();
}

void FortuneWheel::ChangeAdStatus() {
  ShowRemainingSpins();
  const int spins = StoredSpins();
  SetShown(Ad, spins <= 0);
  SetShown(SimpleSpin, spins > 0);
}

void FortuneWheel::ShowRemainingSpins() {
  if (remainigs) remainigs->set_text("Remaining Spins :" + std::to_string(StoredSpins()));
}

void FortuneWheel::onClickSpinNow() {
  // The free-spin timer may make the button usable mid-spin; a click then would pay for a spin
  // that cannot start.
  if (spinning) return;
  if (rewardCount() == 0) {
    world().log().Warning("The wheel of fortune has no prizes; no spin");
    return;
  }
  SetShown(NothanksBtn, true);
  if (StoredSpins() >= 1) {
    // The stored spin is paid before the wheel starts; the checks above have already turned away
    // the cases in which StartSpin would refuse.
    engine::Prefs::Of(world()).SetInt(kSpinAvail, StoredSpins() - 1);
    SpinAfterAd();
    SetShown(BackBtn, false);
  } else if (auto ads = AdsCalling()) {
    // Nothing spins yet: the spin waits for the callback, Spin1. Without an ad service a click
    // with no stored spins starts no spin.
    ads->ShowRewardedVideoWithPanel(AdHandler::RewardUserDelegate(*this, &FortuneWheel::Spin1),
                                    "WOULD YOU LIKE TO GET SPIN?");
  }
}

void FortuneWheel::SpinAfterAd() {
  TimerForSpin::isSpinActivated = false;
  if (spinButton) spinButton->set_interactable(false);
  StartSpin();
  if (timer4Spin && timer4Spin->timerText) timer4Spin->timerText->gameObject().SetActive(true);
}

void FortuneWheel::Spin1() {
  SpinAfterAd();
  // Closing the panel mid-spin would end the spin and lose the prize the video paid for.
  SetShown(BackBtn, false);
  if (auto ads = AdsCalling()) ads->AfterReward();
}

void FortuneWheel::StartSpin() {
  // Checked again because Spin1 arrives from the ad callback, some time after the click's own
  // checks.
  if (spinning) return;
  if (rewardCount() == 0) {
    world().log().Warning("The wheel of fortune has no prizes; no spin");
    return;
  }
  auto config = FortuneWheelConfig::Instance();
  const int offset = RandomNumberRange();
  AnimateWheel(false);
  // Whole turns plus the drawn slices: with a multiplier of 5, 7 slices of 51 degrees and an
  // offset of 3, the target is 1800 + 153 = 1953.
  const float target = static_cast<float>(config->speedMultiplier) * 360.0f +
                       anglePerReward * static_cast<float>(offset);
  StartCoroutine(RotateWheel(static_cast<float>(config->duration), target));
}

// Draws until the offset differs from the previous spin's, which is kept in the preferences so the
// rule also holds between visits. With nothing stored the previous one counts as 0, so the very
// first draw cannot give 0.
int FortuneWheel::RandomNumberRange() {
  auto& prefs = engine::Prefs::Of(world());
  const int last = prefs.GetInt(kRadomValue, 0);
  int offset = world().random().Range(0, 11);
  while (offset == last) offset = world().random().Range(0, 11);
  prefs.SetInt(kRadomValue, offset);
  return offset;
}

void FortuneWheel::SetDiscAngle(float z) {
  if (wheelToRotate) wheelToRotate->transform().set_eulerAngles({0.0f, 0.0f, z});
}

engine::Routine FortuneWheel::RotateWheel(float time, float maxAngle) {
  spinning = true;
  const float start = wheelToRotate ? wheelToRotate->transform().eulerAngles().z : 0.0f;
  // The target is an absolute angle, so the start changes only how far the disc travels: from 153
  // to 1953 it turns 1800 degrees and still stops at 1953.
  const float span = maxAngle - start;
  auto config = FortuneWheelConfig::Instance();
  float elapsed = 0.0f;
  // A duration of zero skips the loop, so the division by time is never reached with zero.
  while (elapsed < time) {
    SetDiscAngle(start + span * (config ? config->animationCurve.Evaluate(elapsed / time) : 1.0f));
    elapsed += this->time().deltaTime();
    co_await engine::NextFrame();
  }
  // The last frame usually oversteps the duration before the curve is read at its end, so the
  // final angle is set outright.
  SetDiscAngle(start + span);
  // Neither coroutine clears spinning itself, so clicks are still turned away while the particles
  // show.
  StartCoroutine(ShowHideParticles());
}

engine::Routine FortuneWheel::ShowHideParticles() {
  SetShown(winParticles, true);
  co_await engine::WaitSeconds(kParticleSeconds);
  SetShown(winParticles, false);
  GivePrize();
}

void FortuneWheel::set_SelectedReward(int index) {
  const int slices = rewardCount();
  if (slices == 0) return;  // nothing to select
  // An index out of range is held at the nearest slice: with 7 slices, 9 becomes 6. The prize
  // lookup below relies on this.
  _selectReward = std::clamp(index, 0, slices - 1);
  // With the wheel at rest the index is still recorded, but the text is blanked and the image and
  // spin flags stay as they are.
  if (!spinning) {
    if (selectedText) selectedText->set_text("");
    return;
  }
  auto config = FortuneWheelConfig::Instance();
  const size_t at = static_cast<size_t>(_selectReward);
  // AllReward may be shorter than the prize list; a slice without a picture leaves the previous
  // one showing.
  if (Selectedimage && at < config->AllReward.size()) Selectedimage->sprite = config->AllReward[at];
  if (Pays(_selectReward, SlicePrize::Kind::FreeSpin)) {
    if (selectedText) selectedText->set_text("Free Spin");
    freeSpin = true;
  } else {
    if (selectedText)
      selectedText->set_text(FortuneWheelConfig::GetValueFormated(config->prizes[at]));
    // An ordinary prize clears both flags, whereas a free-spin slice leaves DoubleSpin as it was.
    DoubleSpin = false;
    freeSpin = false;
  }
}

}  // namespace game::Brisvane
