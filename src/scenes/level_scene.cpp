/*
 * Assembles the object tree that a level starts from and fills the fields of one CareerController
 * with its parts. BuildLevelScene creates the controller first, because the camera, driving
 * controls, HUD and effects are then stored in it or bound to its methods as they are built.
 * Button presses run from the canvases into that controller, while listeners added beside its
 * handlers open and close the pause panel and the skip menu. The helpers at the end make the
 * ground, ramps and trigger boxes for a scene's courses.
 */
#include "scenes/level_scene.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "scenes/game_layers.h"
#include "scenes/level_trucks.h"
#include "scenes/scene_pieces.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// The boost of the level's own NOS aid, set with the button's binding.
constexpr float kNosBoostMultiplier = 50.0f;

Ref<GameObject> PopUp(SceneKit& kit, const std::string& name, const std::string& text) {
  return kit.Node(name, kHidden, [&] { kit.Text("Text", text); });
}

// The level's own HUD: clock, counters, objective line, hearts, the aids' buttons, the pop-ups,
// and the briefing and pause panels.
void Hud(SceneKit& kit, const Ref<CareerController>& career) {
  career->Panels_Canvas = kit.Node("Panels_Canvas", [&] {
    // The node and its text are kept in separate fields: the node shows or hides the clock, the
    // text carries the time.
    career->Timer =
        kit.Node("Timer", kHidden, [&] { career->Timer_Text = kit.Text("Timer_Text", "00:00"); });
    career->Collection_Text = kit.Text("Collection_Text", "");
    career->Objective_Text = kit.Text("Objective_Text", "");
    career->Coins_Text = kit.Text("Coins_Text", "0");
    career->Lives = kit.Node("Lives", [&] {
      auto heart = [&](const char* name) {
        auto image = kit.Image(name);
        image->sprite = {"Heart", {}};
        // The heart fields hold the object rather than the image, so a heart can be switched off
        // whole.
        return ObjectOf(image);
      };
      career->Heart1 = heart("Heart1");
      career->Heart2 = heart("Heart2");
      career->Heart3 = heart("Heart3");
    });
    // The aids' buttons carry their fields' names.
    career->ResetButton =
        kit.Button({"ResetButton", engine::Bind(career, &CareerController::ResetBtn)}, "RESET");
    // This is a second listener on the same button, so one press runs both ResetBtn and
    // ResetButtonAd.
    career->ResetButton->onClick.AddListener(
        engine::Bind(career, &CareerController::ResetButtonAd));
    // The label copies `count` once, while the button is built; a later change to `count` shows
    // only if Counter is written again.
    auto jump =
        kit.Button({"JumpCar", engine::Bind(career, &CareerController::CarJump)}, "JUMP",
                   [&] { career->Counter = kit.Text("Counter", std::to_string(career->count)); });
    career->JumpCar = ObjectOf(jump);
    kit.Button(HANDLER(career, RadioBtn), "RADIO");
    auto enter =
        kit.Button({"CarEnterBtn", engine::Bind(career, &CareerController::CarEnter)}, "GET IN");
    career->CarEnterBtn = ObjectOf(enter);
    career->CarEnterBtn->SetActive(false);
    // Kept in a variable because the panel it opens is built further down; the listener that shows
    // the panel is added at the end.
    auto pause = kit.Button(HANDLER(career, PauseBtn), "PAUSE");
    career->CoinPick = PopUp(kit, "CoinPick", "+10");
    career->MissionStatus = PopUp(kit, "MissionStatus", "DUSTBIN EMPTIED!");
    career->Amazing = PopUp(kit, "Amazing", "AMAZING JUMP!");
    career->Wow = PopUp(kit, "Wow", "WOW!");
    career->Great = PopUp(kit, "Great", "GREAT JUMP!");
    career->Crazy = PopUp(kit, "Crazy", "CRAZY JUMP!");

    career->Objective_Panel = kit.Node("Objective_Panel", kHidden, [&] {
      career->Title_Text = kit.Text("Title_Text", "");
      career->Description_Text = kit.Text("Description_Text", "");
      kit.Button(HANDLER(career, ObjectiveOk), "OK");
    });
    auto pausePanel = kit.Node("PausePanel", kHidden, [&] {
      kit.Text("Title", "PAUSED");
      // While the panel's children are being built, kit.parent() is the panel itself. RESUME has
      // to name it this way, as `pausePanel` is not assigned until the builder has returned.
      kit.Button(HANDLER(career, ResumeBtn), "RESUME")
          ->onClick.AddListener(ShowAndHide({}, {kit.parent()}));
      kit.Button(HANDLER(career, RestartBtn), "RESTART");
      kit.Button(HANDLER(career, HomeBtn), "HOME");
    });
    pause->onClick.AddListener(ShowAndHide({pausePanel}));
  });
}

// The result panels sit on the driving controls' canvas, which the completion shows.
void ResultPanels(SceneKit& kit, const Ref<CareerController>& career) {
  // The panel opens with the doubling offer and SKIP showing and SkipMenu hidden, so NEXT, RESTART
  // and HOME can be reached only after SkipMenu is shown.
  career->Complete_Panel = kit.Node("Complete_Panel", kHidden, [&] {
    kit.Text("Title", "LEVEL COMPLETE");
    career->LevelReward_Complete_Text = kit.Text("LevelReward_Complete_Text", "0");
    career->TimeReward_Complete_Text = kit.Text("TimeReward_Complete_Text", "0");
    career->TotalReward_Complete_Text = kit.Text("TotalReward_Complete_Text", "0");
    auto doubled =
        kit.Button({"DoubleRewardBtn", engine::Bind(career, &CareerController::DoubleRewardButton)},
                   "2X COINS");
    // Built without a handler, since its listener needs SkipMenu and the objects of both buttons,
    // which are set below. Once added, it shows the menu and hides the offer and SKIP itself.
    auto skip = kit.Button({"SkipBtn", {}}, "SKIP");
    career->DoubleRewardBtn = ObjectOf(doubled);
    career->SkipBtn = ObjectOf(skip);
    career->SkipMenu = kit.Node("SkipMenu", kHidden, [&] {
      kit.Button(HANDLER(career, NextBtn), "NEXT");
      kit.Button(HANDLER(career, RestartBtn), "RESTART");
      kit.Button(HANDLER(career, HomeBtn), "HOME");
    });
    skip->onClick.AddListener(
        ShowAndHide({career->SkipMenu}, {career->DoubleRewardBtn, career->SkipBtn}));
  });
  career->Fail_Panel = kit.Node("Fail_Panel", kHidden, [&] {
    kit.Text("Title", "LEVEL FAILED");
    career->LevelReward_Fail_Text = kit.Text("LevelReward_Fail_Text", "0");
    career->TimeReward_Fail_Text = kit.Text("TimeReward_Fail_Text", "0");
    career->TotalReward_Fail_Text = kit.Text("TotalReward_Fail_Text", "0");
    kit.Button(HANDLER(career, ReviveBtn), "REVIVE");
    kit.Button(HANDLER(career, RestartBtn), "RESTART");
    kit.Button(HANDLER(career, HomeBtn), "HOME");
  });
}

}  // namespace

Ref<GameObject> Confetti(SceneKit& kit) {
  return kit.Node("Confetti", kHidden, [&] {
    auto confetti = kit.Add<engine::ParticleSystem>();
    confetti->loop = false;
    confetti->burstCount = 200;
  });
}

// The order of the steps matters: the manager takes the finished camera, the result panels need
// the controls' canvas, and each later part is stored in the controller made first.
LevelScene BuildLevelScene(SceneKit& kit, bool camShake) {
  LevelScene s;
  s.career = kit.Object<CareerController>("CareerController");
  s.career->Players = LevelTrucks();

  s.camera = KorvCamera(kit);
  s.career->Korv_Camera = ObjectOf(s.camera.rig);
  // The chase camera starts switched off; the manager and the HUD still get their references to it
  // here, so it only has to be switched on later.
  s.career->Korv_Camera->SetActive(false);
  s.manager = VehicleControllers(kit, s.camera, camShake);
  s.career->hud = kit.Object<navigation::HUDNavigationSystem>("hud");
  s.career->hud->playerCamera = s.career->Korv_Camera;

  s.controls = KorvCanvas(kit);
  s.career->Korv_Canvas = s.controls.canvas;
  s.career->Gas = s.controls.Gas;
  s.career->Brake = s.controls.Brake;
  s.career->Left = s.controls.Left;
  s.career->Right = s.controls.Right;
  s.career->NosController = s.controls.NosController;
  // Makes the panels children of the finished canvas, so they are hidden and shown along with it.
  // A result panel switched on while the canvas is off stays invisible.
  kit.Under(s.controls.canvas, [&] { ResultPanels(kit, s.career); });
  // The NOS button's tap also runs the level's own boost; the brake pedal holds the drag.
  s.controls.NosController->GetComponent<engine::Button>()->onClick.AddListener(
      engine::Bind(s.career, &CareerController::NosActivate, kNosBoostMultiplier));
  // The pedal keeps its Mardel_UIController for driving; this trigger adds separate press and
  // release events, and BrakeOff is what ends the drag that BrakeOn starts.
  auto pedal = s.controls.Brake->gameObject().AddComponent<engine::EventTrigger>();
  pedal->onPointerDown.AddListener(engine::Bind(s.career, &CareerController::BrakeOn));
  pedal->onPointerUp.AddListener(engine::Bind(s.career, &CareerController::BrakeOff));
  s.controls.canvas->SetActive(false);

  Hud(kit, s.career);
  s.effects = kit.Node("Effects_Canvas", [&] {
    s.career->Confetti = Confetti(kit);
    s.fader = kit.Image("Fader");
    s.fader->sprite = {"Fader", {}};
    s.fader->gameObject().SetActive(false);
    s.cutscene = kit.Node("Cutscene", kHidden,
                          [&] { kit.Text("Caption", "THE TRUCK ROLLS HOME TO THE DEPOT"); });
  });
  // Unlike the driving canvas, the cover is left showing, so it is up from the moment the scene is
  // built until it is switched off.
  s.career->FakeLoading = kit.Node("FakeLoading", [&] {
    kit.Add<engine::Image>()->sprite = {"LoadingCover", {}};
    kit.Text("Label", "LOADING...");
  });
  return s;
}

Ref<GameObject> Ground(SceneKit& kit, const engine::Vector3& centre, const engine::Vector3& size) {
  auto ground = kit.Object("Ground");
  ground->set_layer(kGroundLayer);
  // A box collider is centred on its object, so the object is lowered by half the thickness to
  // bring the top face level with `centre`. A slab 2 m thick at y = 0 has its middle at y = -1.
  ground->transform().set_position(centre - engine::Vector3(0.0f, size.y / 2, 0.0f));
  ground->AddComponent<engine::BoxCollider>()->set_size(size);
  return ground;
}

// The length is measured along the slope, not along the ground: 10 m at 30 degrees climbs 5 m and
// covers about 8.7 m of ground.
Ref<GameObject> Ramp(SceneKit& kit, const std::string& name, const engine::Vector3& start,
                     float degrees, float length, float width) {
  auto ramp = kit.Object(name);
  // The level trucks' ground and alignment masks hold only this layer, so on another one the ramp
  // would not count as ground for them.
  ramp->set_layer(kGroundLayer);
  // The angle is negated so that positive degrees lift the +z end. The offset to the lower edge is
  // turned by the same tilt, which keeps that edge at `start` at any angle. With 0 degrees and a
  // length of 10, the offset is (0, 0.5, -5) and the centre lies at `start` + (0, -0.5, 5).
  const engine::Quaternion tilt = engine::Euler(-degrees, 0, 0);
  constexpr float kThickness = 1.0f;
  // The top face's lower edge lies on the ground at `start`.
  ramp->transform().set_position(start - tilt * engine::Vector3(0, kThickness / 2, -length / 2));
  ramp->transform().set_rotation(tilt);
  ramp->AddComponent<engine::BoxCollider>()->set_size({width, kThickness, length});
  return ramp;
}

Ref<GameObject> TriggerBox(SceneKit& kit, const std::string& name, const engine::Vector3& at,
                           const engine::Vector3& size) {
  auto box = kit.Object(name);
  // Raised by half its height so that its bottom face rests at `at`: a box 3 m high is centred 1.5
  // m above it.
  box->transform().set_position(at + engine::Vector3(0.0f, size.y / 2, 0.0f));
  auto collider = box->AddComponent<engine::BoxCollider>();
  collider->set_size(size);
  // As a trigger the box reports what enters it without blocking the way.
  collider->set_isTrigger(true);
  return box;
}

}  // namespace game::scenes
