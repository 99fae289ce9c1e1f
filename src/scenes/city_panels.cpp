/*
 * Builds the screens the city controller and the dog choice drive, and writes a reference to each
 * object or component into their public fields as it is made. Work starts in CityPanels and goes
 * through the on-foot canvas, the driving canvas, an empty pause panel, the HUD and then the
 * panels. The pause panel comes before the last two because the HUD's button has to bind it and
 * the panels' step fills it. Pieces that wait for an event are switched off as they are built, so
 * the controller only has to activate them. Clicks reach the controller or the dog choice through
 * listeners bound here.
 */
#include "scenes/city_panels.h"

#include <string>

#include "engine/ui/event_trigger.h"
#include "engine/ui/toggle.h"
#include "scenes/driving_controls.h"
#include "scenes/scene_pieces.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// Sizes the name table and bounds the loop in DogChoice. The dogs that walk with the driver are
// built in city_play.cpp under a constant of their own with the same value, so a change here needs
// the same change there.
constexpr int kDogs = 3;

// Returns the object it was given, so a piece can be built, hidden and stored in one expression.
Ref<GameObject> Hide(const Ref<GameObject>& go) {
  go->SetActive(false);
  return go;
}

// Hides the object the component sits on and returns that object, not the component. A field that
// needs the component itself is therefore assigned first and hidden in a second statement, as
// speedLowText and FadeImage are.
template <class T>
Ref<GameObject> Hide(const Ref<T>& component) {
  return Hide(ObjectOf(component));
}

// The health bar with the repair icon that pulses while the truck is nearly wrecked.
void HealthBar(SceneKit& kit, CityController& city) {
  city.healthImage = kit.Image("healthImage");
  city.healthImage->sprite = {"HealthBar", {}};
  kit.Node("RepairIcon", [&] {
    kit.Add<engine::Image>()->sprite = {"RepairIcon", {}};
    // Must run inside this node's builder, because the pulse is added to whichever object is being
    // built.
    city.repairIconAnim = IconPulse(kit);
  });
}

// What the driver sees while playing, on foot and in the truck. The play clock, the pop-ups
// and the speed camera's readings start hidden.
void Hud(SceneKit& kit, const Ref<CityController>& city, const Ref<GameObject>& pausePanel) {
  kit.Node("HUD", [&] {
    city->Fuel = Hide(kit.Node("Fuel", [&] { kit.Image("FuelGauge")->sprite = {"Fuel", {}}; }));
    city->Damage = Hide(kit.Node("Damage", [&] { HealthBar(kit, *city); }));
    city->StuntSpawn =
        Hide(kit.Node<engine::Button>("StuntSpawn", [&](const Ref<engine::Button>& ramp) {
          ramp->onClick.AddListener(engine::Bind(city, &CityController::StuntSpawnBtn));
          ramp->onClick.AddListener(engine::Bind(city, &CityController::StuntSpawnButtonAd));
          kit.Text("Title", "RAMP");
          city->Counter = kit.Text("Counter", "3");
        }));
    city->Timer = kit.Node("Timer", [&] { city->TimerText = kit.Text("TimerText", "00:00"); });
    city->Coins_Text = kit.Text("Coins_Text", "0");
    city->CoinPick = Hide(kit.Text("CoinPick", "+10"));
    city->Amazing = Hide(kit.Text("Amazing", "AMAZING!"));
    city->Crazy = Hide(kit.Text("Crazy", "CRAZY!"));
    city->Wow = Hide(kit.Text("Wow", "WOW!"));
    city->Great = Hide(kit.Text("Great", "GREAT!"));
    city->MissionStatus = Hide(kit.Text("MissionStatus", "DUSTBIN EMPTIED"));
    city->InGameRepairText = Hide(kit.Text("InGameRepairText", "YOUR TRUCK IS WRECKED"));
    city->InGameSpeedTextPanel =
        Hide(kit.Node("InGameSpeedTextPanel", [&] { kit.Text("Title", "SPEEDING!"); }));
    city->FlashImage = Hide(Picture(kit, "FlashImage", "Flash"));
    city->speedLowText = kit.Text("speedLowText", "");
    Hide(city->speedLowText);
    // The panel is still empty at this point; the listener holds a reference to it, so what Panels
    // adds later appears too.
    kit.Button(HANDLER(city, PauseBtn), "PAUSE")->onClick.AddListener(ShowAndHide({pausePanel}));
  });
}

// The on-foot controls: the driver walks by the stick (`move`), and the enter button shows
// while he stands in a parked truck's zone.
void OnFootControls(SceneKit& kit, const Ref<CityController>& city) {
  // BuildCityPlay copies this field to the dog choice once CityPanels has returned, so it has to
  // be set by then.
  city->CharacterCanvas = Hide(kit.Node("CharacterCanvas", [&] {
    kit.Text("Hint", "WALK TO A TRUCK");
    city->CarEnterBtn =
        Hide(kit.Button({"CarEnterBtn", engine::Bind(city, &CityController::CarEnter)}, "GET IN"));
  }));
}

void DrivingHud(SceneKit& kit, const Ref<CityController>& city, bool openWorld) {
  const DrivingControls drive = KorvCanvas(kit);
  city->Korv_Canvas = drive.canvas;
  city->Gas = drive.Gas;
  city->Brake = drive.Brake;
  // The pedal also sets the brake's drag; the truck add-ons ease it back once it is let go.
  drive.Brake->gameObject().AddComponent<engine::EventTrigger>()->onPointerDown.AddListener(
      engine::Bind(city, &CityController::BrakeOn));
  city->Left = drive.Left;
  city->Right = drive.Right;
  // Built under the driving canvas, these buttons show and hide together with the pedals and the
  // steering.
  kit.Under(drive.canvas, [&] {
    // In the open world the driver could not get back in, so there is no way out.
    city->CarExitBtn =
        openWorld ? kit.Node("CarExitBtn")
                  : ObjectOf(kit.Button(
                        {"CarExitBtn", engine::Bind(city, &CityController::CarExit)}, "GET OUT"));
    city->JumpCar =
        ObjectOf(kit.Node<engine::Button>("JumpCar", [&](const Ref<engine::Button>& jump) {
          jump->onClick.AddListener(engine::Bind(city, &CityController::CarJump));
          kit.Text("Title", "JUMP");
          city->CounterCarJump = kit.Text("CounterCarJump", "3");
        }));
    city->ResetBtn = kit.Button({"ResetBtn", engine::Bind(city, &CityController::Reset)}, "RESET");
    city->ResetBtn->onClick.AddListener(engine::Bind(city, &CityController::ResetButtonAd));
    kit.Button(HANDLER(city, RadioBtn), "RADIO");
    // The tyre smoke is a switch; the wheelie lasts as long as the finger stays on its button.
    kit.Node("TyreEffectSwitch", [&] {
      auto smoke = kit.Add<engine::Toggle>();
      // Set without notifying, and before the listener is added, so building the switch never
      // calls EnableTyreEffect.
      smoke->SetIsOnWithoutNotify(false);  // a truck gets in with its smoke off
      smoke->onValueChanged.AddListener(engine::Bind(city, &CityController::EnableTyreEffect));
      kit.Text("Label", "SMOKE");
    });
    kit.Node<engine::EventTrigger>("WheelieBtn", [&](const Ref<engine::EventTrigger>& wheelie) {
      // One method serves both events: the bound argument is true on press and false on release.
      wheelie->onPointerDown.AddListener(engine::Bind(city, &CityController::IsWheelie, true));
      wheelie->onPointerUp.AddListener(engine::Bind(city, &CityController::IsWheelie, false));
      kit.Text("Label", "WHEELIE");
    });
  });
  // Hidden as a whole once filled; the buttons inside keep their own active state and appear with
  // the canvas.
  drive.canvas->SetActive(false);
}

// The ways out: home, and (in the city) a restart.
void WaysOut(SceneKit& kit, const Ref<CityController>& city, bool openWorld) {
  // The buttons land in whichever panel is being built, so the fail and pause panels each get
  // their own set.
  kit.Button(HANDLER(city, HomeBtn), "HOME");
  if (!openWorld) kit.Button(HANDLER(city, RestartBtn), "RESTART");
}

// The dogs on show, one at a time, each with its name and picture.
constexpr const char* kDogNames[kDogs] = {"MAX", "BELLA", "ROCKY"};

// Fills the list of dogs on show in the order of their numbers. BuildCityPlay fills PetPlayer in
// the same order, so one index means the same dog in both lists.
void DogChoice(SceneKit& kit, const Ref<CityController>& city, const Ref<DogSelection>& dogs) {
  // The controller and the dog choice share this one object, so either can show or hide it.
  city->PetSelection = dogs->DogSelection_Objects = Hide(kit.Node("DogSelection_Objects", [&] {
    kit.Text("Title", "CHOOSE YOUR DOG");
    // Object and picture names count from 1 while the tables count from 0: i = 2 builds DogChoice2
    // with the name BELLA and the picture Dog2, stored at PetSelection[1].
    for (int i = 1; i <= kDogs; ++i) {
      auto dog = kit.Node("DogChoice" + std::to_string(i), [&] {
        kit.Text("Name", kDogNames[i - 1]);
        Picture(kit, "Picture", "Dog" + std::to_string(i));
      });
      if (i > 1) dog->SetActive(false);
      dogs->PetSelection.push_back(dog);
    }
    // The first dog is the one showing, so there is nothing to go back to yet.
    dogs->backBtn = Hide(kit.Button({"backBtn", engine::Bind(dogs, &DogSelection::Previous)}, "<"));
    dogs->NextBtn = ObjectOf(kit.Button({"NextBtn", engine::Bind(dogs, &DogSelection::Next)}, ">"));
    kit.Button(HANDLER(dogs, SelectDog), "SELECT");
  }));
}

// Takes the pause panel already made and only adds its contents; the other panels are created
// here, hidden.
void Panels(SceneKit& kit, const Ref<CityController>& city, const Ref<DogSelection>& dogs,
            bool openWorld, const Ref<GameObject>& pausePanel) {
  kit.Node("Panels", [&] {
    city->Objective_Panel = Hide(kit.Node("Objective_Panel", [&] {
      kit.Text("Title", "OBJECTIVE");
      kit.Text("Description", openWorld ? "Drive out and explore the open world."
                                        : "Walk to your truck, get in and drive the city.");
      auto close = kit.Button(HANDLER(city, SkipObjective), "OK");
      // Added beside SkipObjective, so one press of OK runs both.
      if (openWorld) close->onClick.AddListener(engine::Bind(city, &CityController::CarEnter));
    }));
    DogChoice(kit, city, dogs);
    city->RepairPanel = Hide(kit.Node("RepairPanel", [&] {
      kit.Text("Title", "REPAIRING YOUR TRUCK");
      city->repairFillImage = kit.Image("repairFillImage", 0.0f);
      // Hidden separately inside a hidden panel, so showing RepairPanel alone does not bring up
      // the button.
      city->repairButton = Hide(
          kit.Button({"repairButton", engine::Bind(city, &CityController::RepairCar)}, "REPAIR"));
    }));
    city->SpeedPanel = Hide(kit.Node("SpeedPanel", [&] {
      kit.Text("Title", "SPEED CAMERA");
      city->speedText = kit.Text("speedText", "");
      city->speedText1 = kit.Text("speedText1", "");
      kit.Button(HANDLER(city, ContinueSpeedBtn), "CONTINUE");
    }));
    city->Wasted_Panel = Hide(kit.Node("Wasted_Panel", [&] { kit.Text("Title", "WASTED"); }));
    city->Fail_Panel = Hide(kit.Node("Fail_Panel", [&] {
      kit.Text("Title", "YOU FELL IN THE WATER");
      WaysOut(kit, city, openWorld);
    }));
    kit.Under(pausePanel, [&] {
      kit.Text("Title", "PAUSED");
      // Mirrors the HUD's pause button: the empty first list shows nothing and the second hides
      // the panel.
      kit.Button(HANDLER(city, ResumeBtn), "RESUME")
          ->onClick.AddListener(ShowAndHide({}, {pausePanel}));
      WaysOut(kit, city, openWorld);
    });
    city->FadeImage = kit.Image("FadeImage");
    Hide(city->FadeImage);
  });
}

}  // namespace

engine::Ref<engine::TweenAnimation> IconPulse(SceneKit& kit) {
  constexpr float kPulseScale = 1.25f, kPulseSeconds = 0.4f;
  auto pulse = kit.Add<engine::TweenAnimation>();
  pulse->kind = engine::TweenAnimation::Kind::Scale;
  pulse->endValue = engine::Vector3(kPulseScale);
  pulse->duration = kPulseSeconds;
  pulse->loops = -1;
  pulse->loopType = engine::LoopType::Yoyo;
  // Keeps the icon moving even while the game's time scale is zero.
  pulse->useUnscaledTime = true;
  pulse->autoPlay = false;
  return pulse;
}

void CityPanels(SceneKit& kit, const Ref<CityController>& city, const Ref<DogSelection>& dogs,
                bool openWorld) {
  OnFootControls(kit, city);
  DrivingHud(kit, city, openWorld);
  Ref<GameObject> pausePanel;
  // Only the panel is hidden; its canvas stays active, so activating the panel is enough to show
  // it.
  kit.Node("PauseCanvas", [&] { pausePanel = Hide(kit.Node("PausePanel")); });
  Hud(kit, city, pausePanel);
  Panels(kit, city, dogs, openWorld, pausePanel);
  // Over everything until the start steps are done.
  city->FakeLoading = kit.Node("FakeLoading", [&] { kit.Text("Title", "LOADING..."); });
}

}  // namespace game::scenes
