#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/bind.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "menus/rewards/update_coins.h"
#include "menus/screens/car_selection.h"
#include "menus/screens/wz_showroom_camera.h"
#include "menus/screens/wz_ui_mobile_drag.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_pieces.h"
#include "scenes/tables/trucks.h"
#include "services/ads_calling.h"

namespace game::scenes {

namespace {

using engine::Ref;

constexpr const char* kTruckByVideoQuestion = "WOULD YOU LIKE TO GET THIS TRUCK?";

// The showroom: the trucks' models on a turntable, one shown at a time, and the camera that
// circles it, which it returns.
Ref<Wz_ShowroomCamera> Showroom(SceneKit& kit, const Ref<CarSelection>& cars) {
  Ref<Wz_ShowroomCamera> camera;
  kit.Object("Showroom", [&] {
    auto turntable = kit.Object("Turntable", [&] {
      for (const tables::TruckRow& row : tables::kTrucks) {
        PlayerAttributes truck;
        truck.playerID = row.playerID;
        truck.PlayerObject = kit.Object(row.name);
        truck.PlayerObject->AddComponent<engine::Renderer>();
        truck.Speed = row.speed;
        truck.Health = row.handling;
        truck.Acceleration = row.acceleration;
        truck.Nitro = row.nitro;
        truck.Locked = row.locked;
        truck.UnlockThroughWatchVideo = row.locked;
        truck.UnlockThroughCoins = row.locked;
        truck.CoinsPrice = row.price;
        cars->Players.push_back(truck);
      }
    });
    camera = kit.Object<Wz_ShowroomCamera>("ShowroomCamera");
    camera->target = turntable;
    camera->gameObject().AddComponent<engine::Camera>();
    camera->gameObject().AddComponent<engine::AudioListener>();
  });
  return camera;
}

// A stat bar with its caption.
Ref<engine::Image> StatBar(SceneKit& kit, const std::string& bar, const std::string& caption,
                           const std::string& label, Ref<engine::Text>& captionField) {
  captionField = kit.Text(caption, label);
  return kit.Image(bar, 0.0f);
}

// The video unlock: the question panel first, and the truck only once the video's reward
// arrives. The reward is bound to the screen, so one arriving after it is gone unlocks nothing.
std::function<void()> UnlockByVideo(const Ref<CarSelection>& cars) {
  return [cars] {
    auto ads = AdsCalling();
    if (!cars || !ads) return;
    ads->ShowRewardedVideoWithPanel(RewardUserDelegate(*cars,
                                                       [cars] {
                                                         cars->buyWithWatchVideo();
                                                         if (auto a = AdsCalling())
                                                           a->AfterReward();
                                                       }),
                                    kTruckByVideoQuestion);
  };
}

}  // namespace

void BuildCarSelection(engine::World& world) {
  SceneKit kit(world);
  auto cars = kit.Object<CarSelection>("CarSelection");
  auto coins = kit.Object<UpdateCoins>("UpdateCoins");
  auto showroomCamera = Showroom(kit, cars);
  cars->BusyParticle = kit.Object("BusyParticle");
  auto busy = cars->BusyParticle->AddComponent<engine::ParticleSystem>();
  busy->loop = false;
  busy->duration = 1.0f;

  Selection_Elements& ui = cars->Selection_UI;
  auto screen = kit.Node("canvas", [&] {
    kit.Node("CoinsBar", [&] { coins->coinsTexts.push_back(kit.Text("coinsText", "0")); });
    kit.Text("Title", "SELECT TRUCK");
    kit.Node("Stats", [&] {
      ui.Speed_Bar = StatBar(kit, "Speed_Bar", "SpeedText", "SPEED", ui.SpeedText);
      ui.Handling_Bar = StatBar(kit, "Handling_Bar", "HandlingText", "HANDLING", ui.HandlingText);
      ui.Acceleration_Bar =
          StatBar(kit, "Acceleration_Bar", "AccelerationText", "ACCELERATION", ui.AccelerationText);
      ui.Nitro_Bar = StatBar(kit, "Nitro_Bar", "NitroText", "NITRO", ui.NitroText);
    });
    // The arrows and the test drive are named after the fields that hold them.
    ui.backBtn =
        ObjectOf(kit.Button({"backBtn", engine::Bind(cars, &CarSelection::Previous)}, "<"));
    ui.NextBtn = ObjectOf(kit.Button({"NextBtn", engine::Bind(cars, &CarSelection::Next)}, ">"));
    ui.PlayBtn = kit.Button(HANDLER(cars, PlayBtn), "PLAY");
    ui.TestDriveBtn = ObjectOf(
        kit.Button({"TestDriveBtn", engine::Bind(cars, &CarSelection::TestDrive)}, "TEST DRIVE"));
    // Shown only for a locked truck: so is the video unlock inside it.
    ui.BuyButton = kit.Node("BuyButton", [&] {
      kit.Button(HANDLER(cars, BuyPlayer), "BUY");
      ui.playerPrice = kit.Text("playerPrice", "0");
      ui.WatchVideoBtn =
          ObjectOf(kit.Button({"WatchVideoBtn", UnlockByVideo(cars)}, "GET BY VIDEO"));
    });
    kit.Button(HANDLER(cars, BackBtn), "BACK");
    cars->InsufficentCoins = kit.Node("InsufficentCoins", kHidden, [&] {
      kit.Text("Title", "NOT ENOUGH COINS");
      auto close = kit.Button({"CloseBtn", ShowAndHide({}, {kit.parent()})}, "CLOSE");
      close->onClick.AddListener(engine::Bind(cars, &CarSelection::ShowInterstitial));
    });
  });

  // The garage view: the truck alone, to turn around by dragging.
  auto garage = kit.Node("canvas_1", kHidden, [&] {
    kit.Text("Title", "GARAGE");
    kit.Button(HANDLER(showroomCamera, ResetOrbit), "RESET VIEW");
    kit.Node("ToggleAutoRotation", [&] {
      kit.Add<engine::Toggle>()->onValueChanged.AddListener(
          engine::Bind(showroomCamera, &Wz_ShowroomCamera::ToggleAutoRotation));
      kit.Text("Label", "TURN BY ITSELF");
    });
  });
  // Outside both canvases, so it still takes drags in the garage view.
  auto drag = kit.Node<Wz_UIMobileDrag>("DragPanel");
  drag->canvas = screen;
  drag->canvas_1 = garage;
  kit.Under(garage, [&] { kit.Button(HANDLER(drag, BackFromGarage), "BACK"); });
}

}  // namespace game::scenes
