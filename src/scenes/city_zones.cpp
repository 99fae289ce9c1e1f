#include "scenes/city_zones.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "gameplay/dog/dog_waypoint_walker.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/world/player_look.h"
#include "gameplay/world/speed_checker.h"
#include "scenes/city_streets.h"
#include "scenes/scene_pieces.h"
#include "scenes/tables/truck_records.h"
#include "scenes/tables/trucks.h"
#include "scenes/zone_pieces.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Map = CityMap;

constexpr float kAvenue = 0.0f;  // the start avenue's centre line, x
constexpr float kStartZ = Map::kSpawn.z;

// The gates across the avenue, in the order the truck meets them from the start: the first a
// run of 50 m ahead, the others further up among the traffic.
struct GateSpot {
  float z, speed;
};
constexpr GateSpot kGates[] = {{kStartZ + 50.0f, 50.0f}, {-150.0f, 60.0f}, {150.0f, 80.0f}};
const Vector3 kGateSize{Map::kStreetWidth, 5.0f, 2.0f};
constexpr float kSignHeight = 6.0f;

// The jump pad, past the first gate and short of the first crossing street.
constexpr float kPadZ = kStartZ + 75.0f;

// The stray dog's park: the block east of the avenue, two streets north of the start.
constexpr float kParkX = 200.0f + Map::kStreetWidth / 2;
constexpr float kParkZ = -300.0f + Map::kStreetWidth / 2;
constexpr float kParkSide = Map::kBlock - Map::kStreetWidth;

// A gate with its sign over the road, each face a text the gate writes its mark on.
void Gate(SceneKit& kit, int n, const GateSpot& spot, const Ref<CityController>& city) {
  kit.Object<SpeedChecker>("SpeedChecker" + std::to_string(n), [&](const Ref<SpeedChecker>& gate) {
    gate->transform().set_position({kAvenue, 0.0f, spot.z});
    auto zone = kit.Add<engine::BoxCollider>();
    zone->set_isTrigger(true);
    zone->set_size(kGateSize);
    zone->set_center({0.0f, kGateSize.y / 2, 0.0f});
    gate->CityController = city;
    gate->speed = spot.speed;
    for (const char* face : {"speedText", "speedText1"}) {
      auto text = kit.Text(face, "");
      text->gameObject().set_layer(0);  // on the sign in the street, not on a screen
      text->gameObject().transform().set_localPosition({0.0f, kSignHeight, 0.0f});
      text->color = {1.0f, 0.85f, 0.1f, 1.0f};  // amber
      (face == std::string("speedText") ? gate->speedText : gate->speedText1) = text;
    }
  });
}

// A sign that turns to the truck; `facing` false turns its back to it (a billboard).
void LookingSign(SceneKit& kit, const std::string& name, const Vector3& at, bool facing,
                 const char* material) {
  kit.Object<playerLook>(name, [&](const Ref<playerLook>& look) {
    look->transform().set_position(at);
    look->IsCheckPoint = facing;
    kit.Add<engine::Renderer>()->material().name = material;
  });
}

void Props(SceneKit& kit) {
  kit.Object("StreetProps", [&] {
    // Cones along the avenue's right edge past the start, footballs on the square west of it.
    for (int i = 0; i < 4; ++i)
      Cone(kit, "Cone" + std::to_string(i + 1),
           {kAvenue + 7.0f, 0.0f, kStartZ + 30.0f + 3.0f * static_cast<float>(i)});
    for (int i = 0; i < 3; ++i)
      Football(kit, "Football" + std::to_string(i + 1),
               {-20.0f - 2.0f * static_cast<float>(i), 0.0f, -370.0f});
    LookingSign(kit, "CheckpointArrow1", {kAvenue, 8.0f, -250.0f}, true, "CheckpointArrow");
    LookingSign(kit, "CheckpointArrow2", {kAvenue, 8.0f, 0.0f}, true, "CheckpointArrow");
    LookingSign(kit, "Billboard", {kAvenue + 14.0f, 6.0f, kStartZ + 60.0f}, false, "Billboard");
    for (int i = 0; i < 3; ++i)
      ScrollingArrow(kit, "RoadArrow" + std::to_string(i + 1),
                     {kAvenue, 0.05f, kStartZ + 15.0f + 20.0f * static_cast<float>(i)});
    SpinningSign(kit, "SpinningSign1", {kAvenue - 12.0f, 4.0f, kStartZ + 10.0f});
    SpinningSign(kit, "SpinningSign2", {kAvenue + 12.0f, 4.0f, 100.0f});
  });
}

void StrayDog(SceneKit& kit) {
  Ref<DogWaypointWalker> walker;
  kit.Object("StrayDogLoop", [&] {
    const Vector3 corners[] = {{kParkX + 20, 0, kParkZ + 20},
                               {kParkX + kParkSide - 20, 0, kParkZ + 20},
                               {kParkX + kParkSide - 20, 0, kParkZ + kParkSide - 20},
                               {kParkX + 20, 0, kParkZ + kParkSide - 20}};
    std::vector<Ref<GameObject>> points;
    int n = 0;
    for (const Vector3& corner : corners) {
      auto point = kit.Object("Waypoint" + std::to_string(++n));
      point->transform().set_position(corner);
      points.push_back(point);
    }
    walker = kit.Object<DogWaypointWalker>("StrayDog", [&](const Ref<DogWaypointWalker>& dog) {
      dog->transform().set_position(corners[0]);
      dog->waypoints = points;
      kit.Add<engine::Renderer>()->material().name = "Dog";
      auto bark = dog->audioSource = kit.Add<engine::AudioSource>();
      bark->playOnAwake = false;
      bark->set_clip(engine::AudioClip::Create("Bark", 0.4f));
    });
  });
}

// One offer panel a truck: its name, take it (a video) or leave it.
Ref<GameObject> OfferPanel(SceneKit& kit, int n, const char* truck,
                           const Ref<TruckOfferManager>& offers) {
  return kit.Node("TruckOffer" + std::to_string(n), kHidden, [&] {
    kit.Text("Title", "FREE TRUCK!");
    kit.Text("TruckName", truck);
    Picture(kit, "TruckPicture", truck);
    kit.Button(HANDLER(offers, OfferAccpet), "GET IT");
    kit.Button(HANDLER(offers, ClosesOffer), "NO THANKS");
  });
}

Ref<TruckOfferManager> Offers(SceneKit& kit, const Ref<CityController>& city) {
  auto offers = kit.Object<TruckOfferManager>("TruckOfferManager");
  offers->CityController = city;
  offers->phoneMission = city->phoneMission;
  offers->fuelTank = city->Fuel;
  offers->offeredTruckRecords = tables::TruckOfferDeletedKeys();
  kit.Node("TruckOffers", [&] {
    for (size_t n = 0; n < city->Players.size(); ++n) {
      offers->truckOfferPanels.push_back(
          OfferPanel(kit, static_cast<int>(n) + 1, tables::kTrucks[n].name, offers));
      offers->trucks.push_back(city->Players[n]);
    }
  });
  city->OfferPanel = offers;
  return offers;
}

}  // namespace

CityZones BuildCityZones(SceneKit& kit, const Ref<CityController>& city) {
  CityZones zones;
  zones.speedChecks = kit.Object("SpeedChecks", [&] {
    int n = 0;
    for (const GateSpot& spot : kGates) Gate(kit, ++n, spot, city);
  });
  if (city->phoneMission) city->phoneMission->SpeedChecks = zones.speedChecks;
  kit.Object("Zones", [&] { JumpPad(kit, "Jumper1", {kAvenue, 0.0f, kPadZ}); });
  Props(kit);
  StrayDog(kit);
  zones.offers = Offers(kit, city);
  return zones;
}

}  // namespace game::scenes
