#include "scenes/level_truck.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/vehicle/camera_config.h"
#include "gameplay/vehicle/mardel_aero_dynamics.h"
#include "gameplay/vehicle/player_damage.h"
#include "gameplay/vehicle/player_stats.h"
#include "gameplay/vehicle/truck_engine_sound.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "gameplay/world/player_tags.h"
#include "scenes/game_layers.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

namespace {

using engine::Ref;
using engine::Vector3;

constexpr float kCabShare = 0.35f;  // of the body's length, at the front

// The rig's body box split in two: the cab in front, on the truck's root, and the load body
// behind it, which the rig puts on "Body".
struct Boxes {
  Vector3 cabCentre, cabSize;
  vehicle::CarRig rig;
};
Boxes SplitBody(const vehicle::CarRig& rig) {
  Boxes b{rig.bodyCentre, rig.bodySize, rig};
  const float length = rig.bodySize.z;
  const float front = rig.bodyCentre.z + length / 2;
  b.cabSize.z = length * kCabShare;
  b.cabCentre.z = front - b.cabSize.z / 2;
  b.rig.bodySize.z = length - b.cabSize.z;
  b.rig.bodyCentre.z = front - b.cabSize.z - b.rig.bodySize.z / 2;
  return b;
}

void TagAll(engine::GameObject& go) {
  go.set_tag(kPlayerTag);
  for (engine::Transform* child : go.transform().children()) TagAll(child->gameObject());
}

void BuildTruck(engine::GameObject& root, const vehicle::CarRig& measures) {
  SceneKit kit(root.world());
  const Boxes boxes = SplitBody(measures);
  auto cab = root.AddComponent<engine::BoxCollider>();
  cab->set_center(boxes.cabCentre);
  cab->set_size(boxes.cabSize);
  // Creation order is the order of the physics steps: car controller, then the aerodynamics
  // that read its speed and the wheels, then the add-on that reads what they decided.
  auto car = vehicle::RigCar(root, boxes.rig);
  auto aero = root.AddComponent<Mardel_AeroDynamics>();
  auto vc = root.AddComponent<VehicleController>();
  aero->isStuntMode = true;
  aero->Wheels = car->Wheels();
  aero->playerStats = vc;
  vc->AlignmentGround = vc->GroundLayer = engine::Layers::Bit(kGroundLayer);
  auto stats = root.AddComponent<PlayerStats>();
  root.AddComponent<PlayerDamage>();
  root.AddComponent<CameraConfig>();
  auto sound = root.AddComponent<TruckEngineSound>();
  sound->audioSourceOptimisation = engine_sound::AudioSourceOptimisation::PauseByDistance;
  kit.Under(Ref<engine::GameObject>(&root), [&] {
    vc->Point1Z = kit.Object("Point1Z");
    vc->Point1Z->transform().set_localPosition(
        {0.0f, measures.mountHeight, boxes.cabCentre.z + boxes.cabSize.z / 2});
    stats->TyreEffect = kit.Object("TyreEffect");
    stats->TyreEffect->transform().set_localPosition({0.0f, 0.0f, measures.rearAxle});
    stats->TyreEffect->AddComponent<engine::ParticleSystem>();
    stats->TyreEffect->SetActive(false);
  });
  TagAll(root);
}

}  // namespace

engine::Prefab LevelTruck(const std::string& name, const vehicle::CarRig& rig) {
  return {name, [rig](engine::GameObject& root) { BuildTruck(root, rig); }};
}

}  // namespace game::scenes
