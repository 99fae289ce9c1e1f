// A whole visit of the city on a big phone (6,000 MB: all the scenery, 13 traffic cars): load
// "CityMode", close the objective, get into the truck, drive round the blocks through the
// traffic for 5 minutes of game time at 60 frames a second (closing the speed camera's panel,
// the truck offers and the repair panel as a player would, and taking the first phone job from
// its ring through its briefing, countdown and result to Continue, rejecting the later ones),
// and leave by Home (which unloads the city). Goals: at least 1000x real time over the whole visit,
// load and unload included (a mean whole-game frame of 16.7 us or less, on the CPU time the game's
// thread used), and a peak resident size of 64 MB or less.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <cmath>
#include <ctime>

#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/settings.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/truck_offer_manager.h"
#include "gameplay/missions/typewriter_text.h"
#include "gameplay/modes/city_controller.h"
#include "platform/vehicle/car_controller.h"
#include "scenes/scenes.h"
#include "state/save_data.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kDriveSeconds = 300.0;
constexpr int kPhoneMemoryMB = 6000;

// Round the blocks north and east of the start, on the streets' centre lines, where the
// traffic passes on either side and crosses at every corner.
constexpr std::array<Vector3, 4> kRoute = {
    {{0, 0, 300}, {200, 0, 300}, {200, 0, -300}, {0, 0, -300}}};

constexpr float kCruiseSpeed = 60.0f;  // km/h
constexpr float kCornerSpeed = 20.0f;
constexpr float kSlowFrom = 45.0f;  // metres before a corner
constexpr float kTurnAt = 8.0f;
constexpr float kLookAhead = 15.0f;
constexpr Vector3 kStart{0, 0, -395};  // the chosen truck's spot
// The phone offers the checkpoint job, whose gates on the avenue the route meets only after the
// job's time is up: it runs its whole clock and fails, so the drive goes on at full speed.
constexpr const char* kPhoneJob = "7";

// The player's thumbs: the gas held to about 60 km/h, left or right toward the next corner, the
// brake held a moment to back out of whatever the truck got stuck on; and whatever stops play
// closed as soon as it can be: the speed camera's panel, a truck offer, the repair button.
class Driver {
 public:
  explicit Driver(game::CityController& city) : city_(city) {}

  void Step(double dt) {
    AnswerPhone();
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
      next_ = (next_ + 1) % kRoute.size();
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

 private:
  static bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
  }

  // The first ring is taken: accepted, its briefing's OK pressed once it is up, its result
  // closed with Continue. Later rings are rejected.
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
      phone->ContinueBtn();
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

void BM_CityVisit(benchmark::State& state) {
  double spent = 0.0, game = 0.0;
  int64_t frames = 0;
  int jobs = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    {
      engine::World world;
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
      Driver driver(city);
      const int64_t drive = static_cast<int64_t>(kDriveSeconds / kFrame);
      for (int64_t i = 0; i < drive; ++i) {
        driver.Step(kFrame);
        world.Frame(kFrame);
      }
      jobs += driver.jobsTaken();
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
  state.counters["phone_jobs"] = jobs;
  if (jobs == 0) state.SkipWithError("the visit took no phone job to its end");
}
BENCHMARK(BM_CityVisit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
