/*
 * Builds the wheel of fortune in two halves: the controls and reward panel under `Spin1`, the disc
 * and its pointer under `Spin2`. One FortuneWheel component, placed on `Spin1`, holds the
 * references to both halves, so it is created first and then filled in by the helpers. The disc's
 * geometry, the prize list and the pictures all come from the same slice table, and their shared
 * order ties a slice index to what is drawn and paid.
 */
#include "scenes/wheel_of_fortune.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "menus/wheel/dot_for_sound.h"
#include "menus/wheel/dot_light.h"
#include "menus/wheel/fortune_wheel.h"
#include "menus/wheel/fortune_wheel_config.h"
#include "menus/wheel/set_sort_order.h"
#include "menus/wheel/timer_for_spin.h"
#include "menus/wheel/wheel_part.h"
#include "scenes/scene_pieces.h"
#include "scenes/tables/wheel_slices.h"

namespace game::scenes {

namespace {

using Brisvane::FortuneWheel;
using Brisvane::FortuneWheelConfig;
using engine::Ref;
using engine::Vector2;

const auto& kSlices = tables::kWheelSlices;
// Taken from the table, so wedges, pins and angles follow its length: 8 slices make 45 degrees
// each.
constexpr int kSliceCount = static_cast<int>(tables::kWheelSlices.size());
constexpr int kLightCount = 24;  // even, and over 21, so all three chasers run round the rim

// The disc's size and the fixed pointer over its top, in the disc's own units.
constexpr float kRadius = 200.0f;
constexpr float kPinRadius = 6.0f;
// Centred 170 units up and 40 tall, the pointer covers heights 150 to 190. That spans the pins'
// path, which runs from 174 to 186 (0.9 * 200, plus or minus the pin radius of 6).
const Vector2 kPointerAt{0.0f, 0.85f * kRadius};
const Vector2 kPointerSize{10.0f, 0.2f * kRadius};

const engine::Sprite kLightOff{"LightOff", {16.0f, 16.0f}};
const engine::Sprite kLightOn{"LightOn", {16.0f, 16.0f}};

// Degrees run counter-clockwise from the +x axis, so 90 is the top of the disc.
Vector2 OnCircle(float radius, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {radius * std::cos(r), radius * std::sin(r)};
}

// The angle of the middle of slice k on the disc: a turn of k slices brings it to the top, where
// the pointer is.
float SliceMiddle(int k) {
  // Slices are laid out clockwise from the top: slice 0 at 90 degrees, slice 1 at 45, slice 2 at
  // 0. Turning the disc counter-clockwise by 2 * 45 degrees therefore brings slice 2 to the top.
  return 90.0f - 360.0f / kSliceCount * static_cast<float>(k);
}

void Wedge(SceneKit& kit, int k) {
  kit.Node<Brisvane::WheelPart>(
      "Slice" + std::to_string(k), [&](const Ref<Brisvane::WheelPart>& part) {
        part->spRend = kit.Add<engine::SpriteRenderer>();
        part->spRend->sprite = {std::string("Slice") + kSlices[k].picture, {}};
        auto trigger = kit.Add<engine::PolygonCollider2D>();
        // A trigger reports overlaps without blocking, so the pointer can lie over a wedge while
        // the disc turns.
        trigger->isTrigger = true;
        const float half = 180.0f / kSliceCount;
        // The outline is the hub and three rim points; the middle one makes the outer edge follow
        // the circle more closely than a single chord would. Slice 0 uses rim angles 67.5, 90 and
        // 112.5, and slice 1 ends at 67.5, so neighbours share an edge without a gap.
        trigger->points = {{0.0f, 0.0f},
                           OnCircle(kRadius, SliceMiddle(k) - half),
                           OnCircle(kRadius, SliceMiddle(k)),
                           OnCircle(kRadius, SliceMiddle(k) + half)};
        part->valueText = kit.Text("valueText", "");
        // The label sits on the slice's middle line, 120 units from the hub: slice 0's is at (0,
        // 120).
        const Vector2 label = OnCircle(0.6f * kRadius, SliceMiddle(k));
        part->valueText->transform().set_localPosition({label.x, label.y, 0.0f});
      });
}

// The pins sit on the rim between the slices; the pointer strikes each as the disc turns.
void Pin(SceneKit& kit, int k) {
  kit.Node<Brisvane::DotForSound>(
      "Pin" + std::to_string(k), [&](const Ref<Brisvane::DotForSound>& pin) {
        // Half a slice clockwise from the middle of slice k is its border with slice k + 1: pin 0
        // stands at 67.5 degrees. When a slice's middle is under the pointer, the nearest pins are
        // 22.5 degrees away on either side.
        const Vector2 at = OnCircle(0.9f * kRadius, SliceMiddle(k) - 180.0f / kSliceCount);
        pin->transform().set_localPosition({at.x, at.y, 0.0f});
        kit.Add<engine::SpriteRenderer>()->sprite = {"Pin", {}};
        kit.Add<engine::CircleCollider2D>()->radius = kPinRadius;
      });
}

// Wedges, pins and lights are built inside the wheelToRotate node, so they turn with it. The wheel
// component must already exist, as its references are filled in along the way.
void Disc(SceneKit& kit, const Ref<FortuneWheel>& wheel) {
  wheel->wheelToRotate = kit.Node("wheelToRotate", [&] {
    kit.Add<engine::Rigidbody2D>();
    kit.Add<engine::SpriteRenderer>()->sprite = {"Wheel", {}};
    wheel->wheelPartsParent = kit.Node("wheelPartsParent", [&] {
      for (int k = 0; k < kSliceCount; ++k) Wedge(kit, k);
    });
    for (int k = 0; k < kSliceCount; ++k) Pin(kit, k);
    wheel->lightsParent = kit.Node("lightsParent", [&] {
      for (int i = 0; i < kLightCount; ++i) {
        kit.Node<Brisvane::DotLight>(
            "Light" + std::to_string(i), [&](const Ref<Brisvane::DotLight>& light) {
              // Lights run clockwise from the top, 15 degrees apart, at radius 210, just outside
              // the wedges.
              const Vector2 at = OnCircle(1.05f * kRadius, 90.0f - 360.0f / kLightCount * i);
              light->transform().set_localPosition({at.x, at.y, 0.0f});
              light->spRend = kit.Add<engine::SpriteRenderer>();
              light->spRend->sprite = kLightOff;
            });
      }
    });
  });
  // Built beside wheelToRotate and not inside it, so the pointer stays still while the disc turns
  // under it.
  kit.Node("pointer", [&] {
    // While a node's builder runs, kit.parent() is that node, here the pointer itself.
    kit.parent()->transform().set_localPosition({kPointerAt.x, kPointerAt.y, 0.0f});
    kit.Add<engine::SpriteRenderer>()->sprite = {"Pointer", {}};
    kit.Add<engine::BoxCollider2D>()->size = kPointerSize;
    kit.Add<Brisvane::SetSortOrder>();
  });
}

void Config(const Ref<FortuneWheelConfig>& config) {
  // The list must hold the table's entries alone, or a slice index would pick the wrong prize:
  // prizes[1] has to be the 2500 of wedge 1.
  config->prizes.clear();
  for (const tables::WheelSlice& s : kSlices) {
    config->prizes.push_back(s.prize);
    config->AllReward.push_back({s.picture, {128.0f, 128.0f}});
  }
  config->tingSound = engine::AudioClip::Create("Ting", 0.15f);
  config->animationCurve = engine::AnimationCurve::EaseOut(0.0f, 0.0f, 1.0f, 1.0f);
}

void RewardPanel(SceneKit& kit, const Ref<FortuneWheel>& wheel) {
  using engine::Bind;
  wheel->RewImage = kit.Image("RewImage");
  wheel->RewText = kit.Text("RewText", "");
  wheel->CoinsAnim = kit.Node("CoinsAnim", kHidden, [&] { kit.Add<engine::ParticleSystem>(); });
  wheel->RewardBtn =
      ObjectOf(kit.Button({"RewardBtn", Bind(wheel, &FortuneWheel::_2xReward)}, "2X COINS"));
  wheel->TryAgainBtn =
      ObjectOf(kit.Button({"TryAgainBtn", Bind(wheel, &FortuneWheel::TryAgain)}, "TRY AGAIN"));
  auto noThanks = kit.Button({"NothanksBtn", Bind(wheel, &FortuneWheel::OffRewPanel)}, "COLLECT");
  // A second listener on the same button: one press calls both OffRewPanel and RewPanelOffBtn.
  noThanks->onClick.AddListener(Bind(wheel, &FortuneWheel::RewPanelOffBtn));
  wheel->NothanksBtn = ObjectOf(noThanks);
  // A way out of every outcome.
  wheel->closeCollectpanelbtn =
      ObjectOf(kit.Button({"closeCollectpanelbtn", Bind(wheel, &FortuneWheel::OffPanel)}, "CLOSE"));
}

}  // namespace

void WheelOfFortune(SceneKit& kit, const Ref<MainMenuManager>& menu,
                    const Ref<UpdateCoins>& coins) {
  // Both roots are made before their contents, because the close button built under `Spin1` also
  // has to hide `Spin2`.
  menu->Spin1 = kit.Node("Spin1", kHidden);
  menu->Spin2 = kit.Node("Spin2", kHidden);
  // Declared outside the builder so that Disc can use it below; the `Spin1` block must run first
  // to set it.
  Ref<FortuneWheel> wheel;
  kit.Under(menu->Spin1, [&] {
    wheel = kit.Add<FortuneWheel>();
    Config(kit.Add<FortuneWheelConfig>());
    // Index 0 is the unlit sprite and index 1 the lit one; the lights start with the unlit one.
    wheel->dots = {kLightOff, kLightOn};
    wheel->updateCoins = coins;
    kit.Text("Title", "WHEEL OF FORTUNE");
    wheel->remainigs = kit.Text("remainigs", "");
    // No listener here: the wheel adds its own when it wakes.
    wheel->spinButton = kit.Button("spinButton", "SPIN", [&] {
      wheel->Ad = Picture(kit, "Ad", "VideoMark", true, 48.0f);
      wheel->SimpleSpin = Picture(kit, "SimpleSpin", "SpinMark", true, 48.0f);
    });
    wheel->selectedText = kit.Text("selectedText", "");
    wheel->Selectedimage = kit.Image("Selectedimage");
    wheel->winParticles =
        kit.Node("winParticles", kHidden, [&] { kit.Add<engine::ParticleSystem>()->loop = false; });
    // The first list is shown and the second hidden, so one click swaps both wheel halves for the
    // menu's canvas and camera.
    auto menuBack = ShowAndHide({menu->MainCanvas, menu->menuCamera}, {menu->Spin1, menu->Spin2});
    wheel->BackBtn = ObjectOf(kit.Button({"BackBtn", menuBack}, "CLOSE"));
    // The countdown's text stands beside the timer, so that it stays in view once the timer has
    // switched itself off.
    wheel->timer4Spin = kit.Node<Brisvane::TimerForSpin>("timer4Spin");
    // This copies the reference, so the spin button has to be built before this line.
    wheel->timer4Spin->SpinButton = wheel->spinButton;
    wheel->timer4Spin->timerText = kit.Text("timerText", "");
    wheel->RewPanel = kit.Node("RewPanel", kHidden, [&] { RewardPanel(kit, wheel); });
  });
  kit.Under(menu->Spin2, [&] { Disc(kit, wheel); });
}

}  // namespace game::scenes
