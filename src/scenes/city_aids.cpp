#include "scenes/city_aids.h"

#include <array>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "gameplay/missions/reward_handler.h"
#include "gameplay/world/fuel_pick.h"
#include "gameplay/world/fuel_tank.h"
#include "scenes/city_panels.h"
#include "scenes/scene_pieces.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

constexpr std::array<int, 3> kBoxCoins{100, 150, 200};
// Where the free cans stand: this far ahead of the spawn point, and this far to its right. The
// city's on the avenue's right lane; the open world's out on its track, past where the jump pad
// ahead of the start lands a truck and short of the jobs' pick-ups.
struct CanRow {
  std::array<float, 3> ahead;
  float aside;
};
constexpr CanRow kCityCans{{30.0f, 45.0f, 60.0f}, 6.0f};
constexpr CanRow kOpenWorldCans{{100.0f, 115.0f, 130.0f}, 0.0f};

engine::Prefab FuelHit() {
  return {"FuelHit", [](GameObject& root) {
            auto fx = root.AddComponent<engine::ParticleSystem>();
            fx->loop = false;
            fx->duration = 1.0f;
          }};
}

void Gauge(SceneKit& kit, FuelTank& tank, const Ref<GameObject>& fuel) {
  kit.Under(fuel, [&] {
    tank.fillImage = kit.Image("fillImage", 1.0f);
    kit.Node("fuelIcon", [&] {
      tank.fuelIcon = kit.Add<engine::Image>();
      tank.fuelIcon->sprite = {"FuelIcon", {}};
      tank.fuelIconAnim = IconPulse(kit);
    });
    kit.Node("FuelLowText", kHidden, [&] {
      tank.FuelLowText = kit.Add<engine::Image>();
      kit.Text("Label", "LOW FUEL");
    });
  });
}

void RefillPanel(SceneKit& kit, const Ref<FuelTank>& tank) {
  tank->FuelRefillPanel = kit.Node("FuelRefillPanel", kHidden, [&] {
    kit.Text("Title", "OUT OF FUEL");
    tank->fuelFillImage = kit.Image("fuelFillImage", 0.0f);
    tank->FuelFillBtn = kit.Node("FuelFillBtn", kHidden, [&] {
      kit.Button(HANDLER(tank, FuelRewarded), "REFILL");
      kit.Button(HANDLER(tank, OfferVideoRefill), "REFILL BY VIDEO");
    });
  });
}

void Cans(SceneKit& kit, const CityLayout& layout) {
  const engine::Quaternion heading = engine::Euler(0.0f, layout.spawn.heading, 0.0f);
  const CanRow& row = layout.openWorld ? kOpenWorldCans : kCityCans;
  kit.Object("FuelCans", [&] {
    for (size_t k = 0; k < row.ahead.size(); ++k) {
      auto can = kit.Object("FuelCan" + std::to_string(k + 1), [&] {
        auto trigger = kit.Add<engine::BoxCollider>();
        trigger->set_isTrigger(true);
        trigger->set_center({0.0f, 1.0f, 0.0f});
        trigger->set_size({2.0f, 2.0f, 2.0f});
        kit.Add<engine::Renderer>()->material().name = "FuelCan";
        kit.Add<FuelPick>()->HitParticle = FuelHit();
      });
      can->transform().set_position(layout.spawn.position +
                                    heading * Vector3(row.aside, 0.0f, row.ahead[k]));
    }
  });
}

void GiftBoxes(SceneKit& kit, const CityPlay& play, const PhoneMissionRig& jobs) {
  const Ref<GameObject> panel = jobs.phone->MissionReward_Panel;
  Ref<RewardHandler> boxes;
  kit.Under(panel, [&] {
    boxes = kit.Add<RewardHandler>();
    boxes->CityController = play.city;
    boxes->PhoneMission = jobs.phone;
    boxes->MissionRewarded_Panel = panel;
    kit.Text("Title", "PICK A GIFT BOX");
    for (size_t i = 0; i < kBoxCoins.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      const auto open = i == 0   ? &RewardHandler::OpenBox1
                        : i == 1 ? &RewardHandler::OpenBox2
                                 : &RewardHandler::OpenBox3;
      auto box = kit.Button({"OpenBox" + n, engine::Bind(boxes, open)}, "FREE", [&] {
        boxes->Video_Icon.push_back(Picture(kit, "Video_Icon", "VideoSign", false));
        boxes->OpenBoxDone.push_back(Picture(kit, "OpenBoxDone", "OpenedBox", false));
      });
      boxes->giftBoxes.push_back(box);
      engine::Transform* label = ObjectOf(box)->transform().Find("Label");
      boxes->boxTexts.push_back(label ? label->gameObject().GetComponent<engine::Text>() : nullptr);
      boxes->coinAmounts.push_back(kBoxCoins[i]);
    }
    boxes->CollectAmonut_Current = kit.Text("CollectAmonut_Current", "0");
    // The 2x offer is part of the panel that shows once a box is open.
    boxes->Rewarded2x_Panel = kit.Node("Rewarded2x_Panel", kHidden, [&] {
      boxes->Double_BT = ObjectOf(
          kit.Button({"Double_BT", engine::Bind(boxes, &RewardHandler::DuobleCoins)}, "2X COINS"));
    });
    boxes->doubleRewardPanel =
        kit.Node("doubleRewardPanel", kHidden, [&] { kit.Text("Title", "COINS DOUBLED!"); });
    boxes->CroseBTN = ObjectOf(
        kit.Button({"CroseBTN", engine::Bind(boxes, &RewardHandler::CrossPanel)}, "CLOSE"));
    boxes->CroseBTN->SetActive(false);
  });
  // Nothing else shows the close button again once a close has hidden it: the result panel's
  // Continue does, as it opens the boxes.
  if (engine::Transform* cont = jobs.phone->MissionStatusPanel->transform().Find("ContinueBtn"))
    if (auto button = cont->gameObject().GetComponent<engine::Button>())
      button->onClick.AddListener(ShowAndHide({boxes->CroseBTN}));
}

}  // namespace

void CityAids(SceneKit& kit, const CityPlay& play, const PhoneMissionRig& jobs,
              const CityLayout& layout) {
  const Ref<CityController> city = play.city;
  // On an object of its own: the gauge is hidden at times (the truck offers' record reset), and
  // the empty-tank sequence must run on through that.
  const Ref<FuelTank> tank = kit.Object<FuelTank>("FuelTank");
  tank->CityController = city;
  tank->phoneMission = jobs.phone;
  city->fuelTank = tank;
  Gauge(kit, *tank, city->Fuel);
  kit.Under(Ref<GameObject>(&city->Fuel->transform().parent()->gameObject()),
            [&] { RefillPanel(kit, tank); });
  Cans(kit, layout);
  GiftBoxes(kit, play, jobs);
}

}  // namespace game::scenes
