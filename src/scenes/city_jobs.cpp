/*
 * Builds the pick-ups, gates and ramp of the phone's jobs along the road ahead of the start, and
 * joins the phone to the city controller. The phone comes first, because its job records say how
 * many objects each run needs; the runs then store their objects or markers back in those records.
 * Everything is laid out on a straight line from the origin under one parent, which is finally
 * moved and turned to the spawn point. Only the city layout also gets a countdown for its
 * checkpoint job.
 */
#include "scenes/city_jobs.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "gameplay/missions/count_down.h"
#include "gameplay/missions/timer_off.h"
#include "gameplay/missions/typewriter_text.h"
#include "gameplay/world/coin.h"
#include "gameplay/world/dustbin.h"
#include "gameplay/world/fuel_pick.h"
#include "gameplay/world/pass_point.h"
#include "gameplay/world/trash_bag_pick.h"
#include "platform/navigation/hud_navigation.h"
#include "scenes/game_layers.h"
#include "scenes/scene_pieces.h"
#include "scenes/tables/missions.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Everything below stands on the road ahead of the start, so a position is (aside, 0, ahead).
Ref<GameObject> Place(const Ref<GameObject>& go, float ahead, float aside = 0.0f) {
  // The position is local, so an object under another start, such as the stunt job's, is measured
  // from that start and follows it when it moves.
  go->transform().set_localPosition({aside, 0.0f, ahead});
  return go;
}

Vector3 Ahead(float ahead) {
  return {0.0f, 0.0f, ahead};
}

const Vector3 kSmall{3.0f, 2.0f, 2.0f};        // a coin, a can, a bag
const Vector3 kDustbin{5.0f, 3.0f, 3.0f};      // the truck stops at it to empty it
const Vector3 kGate{14.0f, 8.0f, 2.0f};        // a checkpoint across the road
const Vector3 kStuntGate{16.0f, 30.0f, 3.0f};  // flown through or driven under

// A pick-up's trigger standing on the road, carrying `Kind` (none for a bare trigger) and seen
// as `look`.
template <class Kind = void>
Ref<GameObject> PickUp(SceneKit& kit, const std::string& name, float ahead, const Vector3& size,
                       const std::string& look) {
  auto go = kit.Object(name, [&] {
    auto trigger = kit.Add<engine::BoxCollider>();
    trigger->set_isTrigger(true);
    // Half the height up, so the box stands on the road: a coin's box, 2 high, is centred at 1.
    trigger->set_center({0.0f, size.y / 2, 0.0f});
    trigger->set_size(size);
    kit.Add<engine::Renderer>()->material().name = look;
    if constexpr (!std::is_void_v<Kind>) kit.Add<Kind>();
  });
  return Place(go, ahead);
}

// A checkpoint or stunt point: its flag is what the pass hides until the point comes back.
template <class Kind>
Ref<GameObject> PassPoint(SceneKit& kit, const std::string& name, float ahead, const Vector3& size,
                          const std::string& look) {
  Ref<Kind> point;
  auto go = kit.Object(name, [&] {
    auto trigger = kit.Add<engine::BoxCollider>();
    trigger->set_isTrigger(true);
    trigger->set_center({0.0f, size.y / 2, 0.0f});
    trigger->set_size(size);
    point = kit.Add<Kind>();
    // The flag is a child of its own, so hiding it leaves the trigger and its component active.
    point->Obj = kit.Object("Flag", [&] { kit.Add<engine::Renderer>()->material().name = look; });
  });
  return Place(go, ahead);
}

// The HUD's arrow to a pick-up, hidden until its job starts.
Ref<GameObject> Marker(SceneKit& kit, const Ref<GameObject>& on) {
  Ref<GameObject> marker;
  kit.Under(on, [&] {
    marker = kit.Object("Marker", [&] { kit.Add<navigation::HUDNavigationElement>(); });
  });
  // Only the marker is switched off; the pick-up it hangs on stays as it is.
  marker->SetActive(false);
  return marker;
}

// A dustbin that is its own marker: shown only while its job runs.
Ref<GameObject> MarkedDustbin(SceneKit& kit, const std::string& name, float ahead,
                              const std::string& look) {
  auto go = PickUp<Dustbin>(kit, name, ahead, kDustbin, look);
  go->AddComponent<navigation::HUDNavigationElement>();
  go->SetActive(false);
  return go;
}

// Where job `slot`'s k-th pick-up stands.
float RunAhead(int slot, int k) {
  const tables::JobRun& run = tables::kJobRuns[static_cast<size_t>(slot - 1)];
  return run.firstAhead + run.spacing * static_cast<float>(k);
}

// The record's required count sets how many coins are made, so the run holds just enough to finish
// the job. Entry k of the marker list belongs to coin k + 1. The group is left active, so the
// coins do not wait for their markers.
void CoinRun(SceneKit& kit, MissionsData& job) {
  kit.Object("CoinRun", [&] {
    for (int k = 0; k < job.CoinCollectValueReq; ++k)
      job.CashHuds.push_back(
          Marker(kit, PickUp<Coin>(kit, "Coin" + std::to_string(k + 1),
                                   RunAhead(PhoneMission::kCoinJob, k), kSmall, "Coin")));
  });
}

void FuelRun(SceneKit& kit, MissionsData& job) {
  kit.Object("FuelRun", [&] {
    for (int k = 0; k < job.FuelCollectValueReq; ++k)
      job.FuelHuds.push_back(
          Marker(kit, PickUp<FuelPick>(kit, "FuelCan" + std::to_string(k + 1),
                                       RunAhead(PhoneMission::kFuelJob, k), kSmall, "FuelCan")));
  });
}

// Hidden at two levels: the group as a whole and each marker in it. Showing the group reveals the
// bags, but each marker still has to be switched on.
void TrashBags(SceneKit& kit, MissionsData& job) {
  job.TrashBags = kit.Object("TrashBags", [&] {
    for (int k = 0; k < job.TrashBagCollectValueReq; ++k)
      job.TrashBagHuds.push_back(Marker(
          kit, PickUp<TrashBagPick>(kit, "TrashBag" + std::to_string(k + 1),
                                    RunAhead(PhoneMission::kTrashBagJob, k), kSmall, "TrashBag")));
  });
  job.TrashBags->SetActive(false);
}

void GarbageRun(SceneKit& kit, MissionsData& job, PhoneMission& phone) {
  kit.Object("GarbageRun", [&] {
    for (int k = 0; k < job.ParkingValueReq; ++k)
      job.ParkingPoints.push_back(MarkedDustbin(kit, "GarbageBin" + std::to_string(k + 1),
                                                RunAhead(PhoneMission::kDustbinThenSiteJob, k),
                                                "Dustbin"));
    // The site is kept apart from the parking points, so that list holds exactly the required
    // number of dustbins. Its distance is a fixed one from the tables, not the next step of the
    // run.
    phone.mission7ParkingPoints =
        MarkedDustbin(kit, "GarbageSite", tables::kGarbageSiteAhead, "GarbageSite");
  });
}

void CheckPoints(SceneKit& kit, MissionsData& job) {
  job.CheckPoints = kit.Object("CheckPoints", [&] {
    for (int k = 0; k < job.CheckPointCollectValueReq; ++k)
      job.CheckpointHuds.push_back(
          Marker(kit, PassPoint<game::CheckPoint>(kit, "CheckPoint" + std::to_string(k + 1),
                                                  RunAhead(PhoneMission::kCheckPointJob, k), kGate,
                                                  "CheckPoint")));
  });
  // The whole group is hidden, gates included, so none can be driven through before it is shown.
  job.CheckPoints->SetActive(false);
}

// Each bin is hidden by itself and the group stays active, so bins can be shown one at a time.
void DustbinRun(SceneKit& kit, MissionsData& job) {
  kit.Object("DustbinRun", [&] {
    for (int k = 0; k < job.ParkingValueReq; ++k)
      job.ParkingPoints.push_back(MarkedDustbin(kit, "Dustbin" + std::to_string(k + 1),
                                                RunAhead(PhoneMission::kDustbinJob, k), "Dustbin"));
  });
}

// The mega ramp rises ahead of its job's start; its stunt points stand over the landing.
void MegaRamp(SceneKit& kit, const MissionsData& job, const Ref<GameObject>& start) {
  kit.Under(start, [&] {
    auto ramp = kit.Object("MegaRamp");
    ramp->set_layer(kRoadLayer);
    // The box is placed by its centre, so the centre is worked back from the edge that must touch
    // the road: the tilted offset from centre to edge is subtracted from the edge's place. For a
    // ramp 40 long at 30 degrees, the centre ends about 9.6 up and 17.6 beyond that edge.
    const engine::Quaternion tilt = engine::Euler(-tables::kMegaRampDegrees, 0, 0);
    constexpr float kThickness = 1.0f;
    // The top face's lower edge lies on the road.
    ramp->transform().set_localPosition(
        Ahead(tables::kMegaRampAhead) -
        tilt * Vector3(0, kThickness / 2, -tables::kMegaRampLength / 2));
    ramp->transform().set_localRotation(tilt);
    ramp->AddComponent<engine::BoxCollider>()->set_size(
        {12.0f, kThickness, tables::kMegaRampLength});
    // The stunt points are children of the start, not of the ramp, so they stand upright. Their
    // distances count from the stunt start, not from the spawn point.
    for (int k = 0; k < job.StuntsValueReq; ++k)
      PassPoint<StuntPoint>(kit, "StuntPoint" + std::to_string(k + 1),
                            RunAhead(PhoneMission::kStuntJob, k), kStuntGate, "StuntPoint");
  });
}

// Four shots round the held truck, and the numbers over them.
Ref<CountDown> Countdown(SceneKit& kit) {
  auto countdown = kit.Object<CountDown>("CountDown", [&](const Ref<CountDown>& cd) {
    // Each camera starts switched off, as do the numbers below, so turning on the countdown object
    // shows none of them until they are switched on one by one.
    const auto shot = [&](const char* name, const Vector3& at, float heading) {
      auto camera = ObjectOf(kit.Object<engine::Camera>(name));
      camera->transform().set_localPosition(at);
      camera->transform().set_localRotation(engine::Euler(10.0f, heading, 0.0f));
      camera->SetActive(false);
      return camera;
    };
    // The first two shots stand ahead on either side and look back: from 6 to the left, a heading
    // of 150 crosses the centre line after 12 units, about 1.4 behind the countdown's origin. The
    // other two look forward from behind.
    cd->Cam1 = shot("Cam1", {-6.0f, 2.0f, 9.0f}, 150.0f);
    cd->Cam2 = shot("Cam2", {6.0f, 2.0f, 9.0f}, -150.0f);
    cd->Cam3 = shot("Cam3", {0.0f, 6.0f, -12.0f}, 0.0f);
    cd->Cam4 = shot("Cam4", {0.0f, 3.0f, -8.0f}, 0.0f);
    const auto number = [&](const char* name, const char* text) {
      auto go = ObjectOf(kit.Text(name, text));
      go->SetActive(false);
      return go;
    };
    cd->Text3 = number("Text3", "3");
    cd->Text2 = number("Text2", "2");
    cd->Text1 = number("Text1", "1");
    cd->TextGo = number("TextGo", "GO!");
    cd->Fade = kit.Image("Fade");
    cd->Fade->color = engine::Color::Black();
    // Clear at first, ready to be faded in. This must follow the line above, which replaces the
    // whole colour, alpha included.
    cd->Fade->color.a = 0.0f;
  });
  countdown->gameObject().SetActive(false);
  return countdown;
}

// The list holds mission numbers counted from 0, while slots count from 1: slot 4 is offered when
// the list contains 3. An empty list offers nothing.
bool Offers(const std::vector<int>& numbers, int slot) {
  return std::find(numbers.begin(), numbers.end(), slot - 1) != numbers.end();
}

}  // namespace

PhoneMissionRig CityJobs(SceneKit& kit, const CityPlay& play, const CityLayout& layout) {
  const bool city = !layout.openWorld;
  // The two layouts have separate settings and default lists, so each can offer its own jobs.
  const std::vector<int> numbers =
      city ? MissionNumbers(kit.world(), tables::kCityMissionNumbersSetting,
                            tables::kCityMissionNumbers)
           : MissionNumbers(kit.world(), tables::kOpenWorldMissionNumbersSetting,
                            tables::kOpenWorldMissionNumbers);
  // Must come before the runs below, which read their required counts from this phone's records.
  PhoneMissionRig rig = PhoneMissions(kit, numbers);
  PhoneMission& phone = *rig.phone;
  CityController& controller = *play.city;
  phone.cityController = play.city;
  controller.phoneMission = rig.phone;
  // Copied from the controller, so the controller's button must already exist.
  phone.CarExitBtn = controller.CarExitBtn;
  // Panels that cannot open during a job hold the offer clock while they are up.
  for (const auto& panel : {controller.Objective_Panel, controller.PetSelection})
    panel->AddComponent<TimerOff>()->phoneMission = rig.phone;

  auto jobs = kit.Object("Jobs", [&] {
    // A job that is not offered gets no objects, and its lists gain nothing here.
    if (Offers(numbers, PhoneMission::kCoinJob)) CoinRun(kit, phone.Mission4);
    if (Offers(numbers, PhoneMission::kFuelJob)) FuelRun(kit, phone.Mission5);
    if (Offers(numbers, PhoneMission::kTrashBagJob)) TrashBags(kit, phone.Mission6);
    if (Offers(numbers, PhoneMission::kDustbinThenSiteJob)) GarbageRun(kit, phone.Mission7, phone);
    if (Offers(numbers, PhoneMission::kCheckPointJob)) CheckPoints(kit, phone.Mission8);
    if (Offers(numbers, PhoneMission::kDustbinJob)) DustbinRun(kit, phone.Mission9);
    const tables::StuntStart stunt = city ? tables::kCityStuntStart : tables::kOpenWorldStuntStart;
    // Both mission positions are made even when their jobs are not offered, so the controller's
    // references are set in either case.
    controller.StuntMissionPos = Place(kit.Object("StuntMissionPos"), stunt.ahead, stunt.aside);
    if (Offers(numbers, PhoneMission::kStuntJob))
      MegaRamp(kit, phone.Mission10, controller.StuntMissionPos);
    controller.CheckPointMissionPos =
        Place(kit.Object("CheckPointMissionPos"), tables::kCheckPointMissionAhead);
  });
  // Moves and turns all the runs at once. With a spawn at (10, 0, 20) heading 90, a pick-up 100
  // ahead ends at (110, 0, 20).
  jobs->transform().set_position(layout.spawn.position);
  jobs->transform().set_rotation(engine::Euler(0.0f, layout.spawn.heading, 0.0f));

  if (city) {
    const Ref<CountDown> countdown = Countdown(kit);
    // Phone and controller hold the same countdown object. In the open world, neither is set here.
    phone.Countdown = controller.CountDown = ObjectOf(countdown);
    // The city's checkpoint job starts with the truck just short of its first gate, held there
    // until the countdown lets it go. The open world has no countdown that would let it go.
    if (auto ok = phone.Writer->okBtn->GetComponent<engine::Button>())
      ok->onClick.AddListener(engine::Bind(play.city, [city = play.city, jobs = rig.phone] {
        // One OK button serves every job, so the type is checked at the click, not when the
        // listener is added. Here `jobs` is the phone, not the scene object of that name above.
        if (jobs && jobs->MissionType == PhoneMission::kCheckPointJob)
          city->RepositionCarForCheckPointMission();
      }));
  }
  // The rig is returned so that later builders can wire their parts to the same phone.
  return rig;
}

}  // namespace game::scenes
