#include "scenes/city_play.h"

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "gameplay/world/dummy_car.h"
#include "gameplay/world/memory_staged_enable.h"
#include "gameplay/world/player_tags.h"
#include "platform/character/third_person_character.h"
#include "scenes/camera_rig.h"
#include "scenes/city_panels.h"
#include "scenes/driving_controls.h"
#include "scenes/game_layers.h"
#include "scenes/level_trucks.h"
#include "scenes/scene_pieces.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

constexpr int kDogs = 3;

void Put(const Ref<GameObject>& go, const Spot& spot) {
  go->transform().set_position(spot.position);
  go->transform().set_rotation(engine::Euler(0.0f, spot.heading, 0.0f));
}

// The city's drivable trucks: the level trucks of the first five trucks of the table, whose
// alignment also takes the streets for ground.
std::vector<engine::Prefab> CityTrucks() {
  std::vector<engine::Prefab> trucks;
  const std::vector<engine::Prefab> level = LevelTrucks();
  for (size_t n = 0; n < CityController::kTemplates && n < level.size(); ++n)
    trucks.push_back({level[n].name, [base = level[n]](GameObject& root) {
                        base.build(root);
                        if (auto vc = root.GetComponent<VehicleController>())
                          vc->AlignmentGround |= engine::Layers::Bit(kRoadLayer);
                      }});
  return trucks;
}

// A parked truck of slot `slot`: a solid model, the walk-in zone around it (the trigger on its
// root, where its DummyCar hears the driver), the zone's ring on the ground, the marker over it
// and where the driver stands after getting out.
Ref<GameObject> ParkedTruck(SceneKit& kit, int slot, const Spot& spot) {
  Ref<DummyCar> zone;
  auto root = kit.Object("DummyPlayer" + std::to_string(slot), [&] {
    zone = kit.Add<DummyCar>();
    zone->Index = slot;
    auto walkIn = kit.Add<engine::BoxCollider>();
    walkIn->set_isTrigger(true);
    walkIn->set_center({0.0f, 1.5f, 0.0f});
    walkIn->set_size({7.0f, 3.0f, 11.0f});
    kit.Object("Body", [&] {
      auto body = kit.Add<engine::BoxCollider>();
      body->set_center({0.0f, 1.4f, 0.0f});
      body->set_size({2.5f, 2.6f, 8.0f});
      kit.Add<engine::Renderer>()->material().name = "ParkedTruck";
    });
    zone->Zone = kit.Object("Zone", [&] { kit.Add<engine::Renderer>()->material().name = "Zone"; });
    zone->Indicator = kit.Object("Indicator", [&] {
      kit.Add<engine::Renderer>()->material().name = "Indicator";
      kit.Add<navigation::HUDNavigationElement>();
    });
    zone->Indicator->transform().set_localPosition({0.0f, 5.0f, 0.0f});
    zone->Indicator->SetActive(false);
    zone->PlayerSpawnPos = kit.Object("PlayerSpawnPos");
    zone->PlayerSpawnPos->transform().set_localPosition({-5.5f, 0.0f, 0.0f});
  });
  Put(root, spot);
  return root;
}

// The driver on foot and the three dogs that may walk with him, all hidden until the dog
// choice or the objective shows them.
void DriverAndDogs(SceneKit& kit, CityController& city, DogSelection& dogs,
                   const CityLayout& layout) {
  city.Character = kit.Object("Character", [&] {
    kit.Add<character::ThirdPersonCharacter>()->viewpoint = city.CharacterCamera;
  });
  city.Character->set_tag(kCharacterTag);
  Put(city.Character, layout.driver);
  city.Character->SetActive(false);
  dogs.Character = city.Character;
  kit.Object("Dogs", [&] {
    for (int i = 1; i <= kDogs; ++i) {
      auto dog = kit.Object("Dog" + std::to_string(i),
                            [&] { kit.Add<engine::Renderer>()->material().name = "Dog"; });
      dog->transform().set_position(layout.driver.position + Vector3(1.5f, 0.0f, 1.0f));
      dog->SetActive(false);
      dogs.PetPlayer.push_back(dog);
    }
  });
}

// A water and a colour-clamp filter on a camera, off until the driver falls into the water.
void WaterFilters(const Ref<GameObject>& camera, Ref<engine::ScreenFilter>& water,
                  Ref<engine::ScreenFilter>& color) {
  water = camera->AddComponent<engine::ScreenFilter>("water");
  color = camera->AddComponent<engine::ScreenFilter>("colorClamp");
  water->set_enabled(false);
  color->set_enabled(false);
}

// The on-foot camera rig with its camera on the first child, and the chase rig with its camera
// on the first child of its first child; each camera carries view distances and filters.
void Cameras(SceneKit& kit, CityController& city, DisableObjectsBasedOnMemory& memory) {
  Ref<engine::Camera> walking;
  city.CharacterCamera =
      kit.Object("CharacterCamera", [&] { walking = kit.Object<engine::Camera>("Camera"); });
  Put(city.CharacterCamera, {});
  city.CharacterCamera->SetActive(false);
  const Ref<GameObject> walkingView = ObjectOf(walking);
  memory.characterCamera = walking;
  memory.cullDistance2 = walkingView->AddComponent<CullDistance>();
  WaterFilters(walkingView, city.waterCharacter, city.colorCharacter);

  const CameraRig chase = KorvCamera(kit);
  city.Korv_Camera = ObjectOf(chase.rig);
  const Ref<GameObject> chaseView = ObjectOf(chase.camera);
  memory.korvCamera = chase.camera;
  memory.cullDistance = chaseView->AddComponent<CullDistance>();
  WaterFilters(chaseView, city.waterKorv, city.colorKorv);
  VehicleControllers(kit, chase);
  city.Korv_Camera->SetActive(false);
}

}  // namespace

CityPlay BuildCityPlay(SceneKit& kit, const CityLayout& layout,
                       const std::function<CityScenery()>& scenery) {
  CityPlay play;
  auto memory = kit.Object<DisableObjectsBasedOnMemory>("MemorySettings");
  const CityScenery world = scenery();
  memory->trees = world.trees;
  memory->flowerPots = world.flowerPots;
  memory->props = world.props;
  memory->OffroadCoins = world.offroadCoins;
  memory->Rocks = world.rocks;
  memory->_TrafficSpawner = world.traffic;
  if (world.traffic) {
    // Traffic comes in after the first frame, not with the scene.
    auto staged = kit.Object<EnableComponentsDelay>("ComponentsDelay");
    staged->gameObjectsToEnable = {ObjectOf(world.traffic)};
  }

  auto city = play.city = kit.Object<CityController>("CityController");
  city->Env = world.env;
  city->Players = CityTrucks();
  city->greenMat = {"Green", engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, {}};
  // Beside the parked trucks' own "PlayerSpawnPos": "CityController/PlayerSpawnPos".
  kit.Under(city, [&] { city->PlayerSpawnPos = kit.Object("PlayerSpawnPos"); });
  Put(city->PlayerSpawnPos, layout.spawn);
  kit.Object("DummyPlayers", [&] {
    for (int slot = 0; slot < kParkedSlots; ++slot)
      city->DummyPlayers.push_back(ParkedTruck(kit, slot, layout.slots[static_cast<size_t>(slot)]));
  });
  city->hud = kit.Object<navigation::HUDNavigationSystem>("HUDNavigation");
  Cameras(kit, *city, *memory);

  auto dogs = play.dogs = kit.Object<DogSelection>("DogSelection");
  dogs->CityController = city;
  DriverAndDogs(kit, *city, *dogs, layout);
  if (world.traffic) world.traffic->player = city->Character;
  dogs->CharacterCamera = city->CharacterCamera;

  city->ExplosionEffect = kit.Object("ExplosionEffect", [&] {
    auto blast = kit.Add<engine::ParticleSystem>();
    blast->loop = false;
    blast->duration = 1.0f;
  });
  city->ExplosionEffect->SetActive(false);
  // The stunt ramp the ramp button drops ahead of the truck.
  city->Stunt = kit.Object("Stunt", [&] {
    auto ramp = kit.Add<engine::BoxCollider>();
    ramp->set_center({0.0f, 0.5f, 0.0f});
    ramp->set_size({6.0f, 1.0f, 8.0f});
    kit.Add<engine::Renderer>()->material().name = "Ramp";
  });
  city->Stunt->SetActive(false);
  city->DestroyTruck =
      kit.Object("DestroyTruck", [&] { kit.Add<engine::Renderer>()->material().name = "Wreck"; });
  city->DestroyTruck->SetActive(false);

  CityPanels(kit, city, dogs, layout.openWorld);
  dogs->CharacterCanvas = city->CharacterCanvas;
  return play;
}

}  // namespace game::scenes
