// A whole visit of the city on a big phone (6,000 MB: all the scenery, 13 traffic cars): load
// "CityMode", close the objective, get into the truck (parked with a part-used tank), take the
// fuel cans on the avenue's right lane, drive round the blocks through the traffic for 5 minutes
// of game time at 60 frames a second, over the avenue's coins at every lap, and leave by Home
// (which unloads the city). On the way the player closes the speed camera's panel, the truck
// offers and the repair panel, takes the first phone job (the coin run) from its ring through
// its briefing, countdown and result to Continue, opens the free gift box and closes the boxes
// when the job is won, rejects the later rings, and refills at the refill panel once the tank has
// run dry. The store is on file as the program opens it: the tank writes its record at every
// frame it drains, and the store commits those writes together once per 100 ms of the machine's
// time (what the commits cost a phone at 60 frames a second is in prefs_bench.cpp). Goals: at
// least 1000x real time over the whole visit, load and unload included (a mean whole-game frame
// of 16.7 us or less, on the CPU time the game's thread used), and a peak resident size of 64 MB
// or less.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <cmath>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/prefs_sqlite.h"
#include "engine/settings.h"
#include "engine/temp_dir.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/reward_handler.h"
#include "gameplay/missions/truck_offer_manager.h"
#include "gameplay/missions/typewriter_text.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/modes/city_truck_records.h"
#include "gameplay/world/coin.h"
#include "gameplay/world/fuel_pick.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/vehicle/car_controller.h"
#include "scenes/scenes.h"
#include "state/save_data.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kDriveSeconds = 300.0;
constexpr int kPhoneMemoryMB = 6000;

// First along the avenue's right lane over its fuel cans (knocking over the cones among them),
// back to its centre line before the coins; then round the blocks north-east of the start, two by
// two, on the streets' centre lines, where the traffic passes on either side and crosses at every
// corner, and north on the avenue over the coins again at every lap.
constexpr std::array<Vector3, 7> kRoute = {{{6, 0, -375},
                                            {6, 0, -325},
                                            {0, 0, -280},
                                            {0, 0, -100},
                                            {200, 0, -100},
                                            {200, 0, -300},
                                            {0, 0, -300}}};
constexpr size_t kLapFrom = 3;

constexpr float kCruiseSpeed = 60.0f;  // km/h
constexpr float kCornerSpeed = 20.0f;
constexpr float kSlowFrom = 45.0f;  // metres before a corner
constexpr float kTurnAt = 8.0f;
constexpr float kLookAhead = 15.0f;
constexpr Vector3 kStart{0, 0, -395};  // the chosen truck's spot
// The phone offers the coin run, whose coins lie on the avenue that every lap drives north on.
constexpr const char* kPhoneJob = "3";
// What the chosen truck was parked with: low enough that the tank runs dry within the visit.
constexpr float kParkedFuel = 40.0f;

// The player's thumbs: the gas held to about 60 km/h, left or right toward the next corner, the
// brake held a moment to back out of whatever the truck got stuck on; and whatever stops play
// closed as soon as it can be: the speed camera's panel, a truck offer, the repair button, the
// gift boxes (the free one opened first), the refill panel (by its refill button).
class Driver {
 public:
  explicit Driver(game::CityController& city) : city_(city) {}

  void Step(double dt) {
    AnswerPhone();
    OpenGiftBoxes();
    RefillWhenDry();
    if (Shown(city_.SpeedPanel)) city_.ContinueSpeedBtn();
    if (city_.OfferPanel && city_.OfferPanel->isPanelActive) city_.OfferPanel->ClosesOffer();
    if (Shown(city_.repairButton)) {
      city_.RepairCar();
      return;
    }
    if (!city_.Korv_Player) return;
    // The thumbs hold on to the truck they drive; only the game's own work is measured.
    if (!truck_ || &truck_->gameObject() != city_.Korv_Player.get())
      truck_ = city_.Korv_Player->GetComponent<vehicle::CarController>();
    const auto& truck = truck_;
    if (!truck) return;
    // Along the street's centre line: aim a little ahead of the nearest point of the stretch to
    // the next corner, and take the next stretch a few metres before the corner.
    const Vector3 at = truck->transform().position();
    Vector3 stretch = kRoute[next_] - from_;
    stretch.y = 0.0f;
    const float length = engine::Magnitude(stretch);
    const Vector3 along = stretch / length;
    const float done = glm::dot(at - from_, along);
    const float left = length - done;
    if (left < kTurnAt) {
      from_ = kRoute[next_];
      next_ = next_ + 1 < kRoute.size() ? next_ + 1 : kLapFrom;
    }
    Vector3 to = from_ + along * std::min(std::max(done, 0.0f) + kLookAhead, length) - at;
    to.y = 0.0f;
    const Vector3 forward = truck->transform().forward();
    const float turn = forward.x * to.z - forward.z * to.x;  // > 0: the point lies to the left
    const float off = engine::Angle(Vector3(forward.x, 0, forward.z), to);
    stuck_ = std::abs(truck->speed) < 2.0f ? stuck_ + dt : 0.0;
    if (stuck_ > 3.0) backing_ = 1.5;
    backing_ -= dt;
    const bool back = backing_ > 0.0;
    // Slow into the corners, so the truck turns on the street and not into the kerb's trees.
    const float cruise = left < kSlowFrom ? kCornerSpeed : kCruiseSpeed;
    city_.Gas->isPressing = !back && truck->speed < cruise;
    city_.Brake->isPressing = back || truck->speed > cruise + 10.0f;
    city_.Left->isPressing = !back && off > 4.0f && turn > 0.0f;
    city_.Right->isPressing = !back && off > 4.0f && turn < 0.0f;
  }

  int jobsTaken() const { return jobs_; }
  int jobsWon() const { return won_; }
  int boxesOpened() const { return boxes_; }
  int refills() const { return refills_; }

 private:
  static bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
  }

  static void Press(const engine::Ref<engine::GameObject>& in, std::string_view button) {
    if (engine::Transform* found = in ? in->transform().Find(button) : nullptr)
      if (auto b = found->gameObject().GetComponent<engine::Button>()) b->Click();
  }

  // Once its buttons are up, the refill panel's refill.
  void RefillWhenDry() {
    const engine::Ref<game::FuelTank> tank = city_.fuelTank;
    if (!tank || !Shown(tank->FuelFillBtn)) return;
    Press(tank->FuelFillBtn, "FuelRewarded");
    if (!Shown(tank->FuelRefillPanel)) ++refills_;
  }

  // After a won job: the free box, then the close.
  void OpenGiftBoxes() {
    const engine::Ref<game::PhoneMission> phone = city_.phoneMission;
    if (!phone || !Shown(phone->MissionReward_Panel)) return;
    const auto boxes = phone->MissionReward_Panel->GetComponent<game::RewardHandler>();
    if (!boxes) return;
    if (!boxes->isBoxOpened) {
      Press(phone->MissionReward_Panel, "OpenBox1");
      if (boxes->isBoxOpened) ++boxes_;
    } else {
      Press(phone->MissionReward_Panel, "CroseBTN");
    }
  }

  // The first ring is taken: accepted, its briefing's OK pressed once it is up, its result
  // closed with its Continue button. Later rings are rejected.
  void AnswerPhone() {
    const engine::Ref<game::PhoneMission> phone = city_.phoneMission;
    if (!phone) return;
    if (Shown(phone->PhonePanel)) {
      if (jobs_ == 0)
        phone->AcceptMission();
      else
        phone->RejectMission();
    }
    if (phone->Writer && Shown(phone->Writer->okBtn))
      phone->Writer->okBtn->GetComponent<engine::Button>()->Click();
    if (Shown(phone->MissionStatusPanel)) {
      if (phone->MissionSuccess) ++won_;
      Press(phone->MissionStatusPanel, "ContinueBtn");  // also brings up the boxes' close
      ++jobs_;
    }
  }

  game::CityController& city_;
  engine::Ref<vehicle::CarController> truck_;
  Vector3 from_ = kStart;
  size_t next_ = 0;
  double stuck_ = 0.0;
  double backing_ = 0.0;
  int jobs_ = 0;
  int won_ = 0;
  int boxes_ = 0;
  int refills_ = 0;
};

// How many of the pick-ups of type T the truck took: each time one of them went from shown to
// hidden. Only watched, outside the game's own work.
template <class T>
class Taken {
 public:
  explicit Taken(const engine::World& world) : picks_(world.FindObjectsOfType<T>(true)) {
    for (const auto& pick : picks_) shown_.push_back(pick->gameObject().activeSelf());
  }

  void Step() {
    for (size_t i = 0; i < picks_.size(); ++i) {
      const bool shown = picks_[i] && picks_[i]->gameObject().activeSelf();
      if (shown_[i] && !shown) ++count_;
      shown_[i] = shown;
    }
  }
  int count() const { return count_; }

 private:
  std::vector<engine::Ref<T>> picks_;
  std::vector<bool> shown_;
  int count_ = 0;
};

// The time this thread ran: on a shared machine the others' work does not count against the game.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// What one visit took on the way, beyond its frames.
struct Visit {
  int jobs = 0, won = 0, boxes = 0, refills = 0, cans = 0, coins = 0;
  bool recordKept = true;  // the driven truck's fuel record holds the tank's level
};

void BM_CityVisit(benchmark::State& state) {
  double spent = 0.0, game = 0.0;
  int64_t frames = 0;
  Visit took;
  for (auto _ : state) {
    const engine::TempDir data;  // outlives the world, which closes the store
    const double start = ThreadSeconds();
    {
      engine::World world;
      if (auto refusal = engine::OpenPrefs(world, data.path())) {
        state.SkipWithError(refusal->c_str());
        return;
      }
      game::ConfigureGame(world, {});
      engine::Settings::Of(world).Set("city_mission_numbers", kPhoneJob);
      engine::Device::Of(world).set_systemMemorySize(kPhoneMemoryMB);
      engine::Prefs::Of(world).SetInt(game::CityController::kDogChosenKey, 1);
      game::SaveData::CurrentMode = 3;
      game::SaveData::CurrentCar = 0;
      world.LoadScene(game::SceneName::CityMode);
      // The start steps run on real time behind the frozen start.
      world.StepSeconds(4 * game::CityController::kInitStepSeconds + kFrame);
      game::CityController& city = *game::CityController::instance;
      city.SkipObjective();
      city.DummyCarDetect(game::SaveData::CurrentCar, true);
      city.CarEnter();
      game::FuelTank& tank = *city.fuelTank;
      tank.SetCurrentFuel(kParkedFuel);
      Driver driver(city);
      Taken<game::FuelPick> cans(world);
      Taken<game::Coin> coins(world);
      const int64_t drive = static_cast<int64_t>(kDriveSeconds / kFrame);
      for (int64_t i = 0; i < drive; ++i) {
        driver.Step(kFrame);
        world.Frame(kFrame);
        cans.Step();
        coins.Step();
      }
      took.jobs += driver.jobsTaken();
      took.won += driver.jobsWon();
      took.boxes += driver.boxesOpened();
      took.refills += driver.refills();
      took.cans += cans.count();
      took.coins += coins.count();
      if (city.Korv_Player)
        took.recordKept &= engine::Prefs::Of(world).GetFloat(
                               game::FuelRecordKey(city.DummyCarIndex, city.Korv_Player->name()),
                               -1.0f) == tank.currentFuel;
      city.HomeBtn();
      world.Frame(kFrame);  // the city unloads at the end of this frame
      frames += world.time().frameCount();
      game += world.time().realtimeSinceStartup();
    }
    spent += ThreadSeconds() - start;
  }
  state.counters["realtime_factor"] = game / spent;
  state.counters["mean_frame_us"] = spent / static_cast<double>(frames) * 1e6;
  state.counters["peak_rss_mb"] = PeakResidentMB();
  state.counters["phone_jobs"] = took.jobs;
  state.counters["jobs_won"] = took.won;
  state.counters["gift_boxes"] = took.boxes;
  state.counters["refills"] = took.refills;
  state.counters["cans_taken"] = took.cans;
  state.counters["coins_taken"] = took.coins;
  if (took.jobs == 0) state.SkipWithError("the visit took no phone job to its end");
  if (took.boxes < took.won) state.SkipWithError("a won job's gift boxes were not opened");
  if (took.refills == 0) state.SkipWithError("the tank never ran dry and was refilled");
  if (took.cans == 0) state.SkipWithError("the visit took no fuel can");
  if (took.coins == 0) state.SkipWithError("the visit took no coin");
  if (!took.recordKept)
    state.SkipWithError("the truck's fuel record does not hold the tank's level");
}
BENCHMARK(BM_CityVisit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
