// A whole visit of the city on a big phone (6,000 MB: all the scenery, 13 traffic cars): load
// "CityMode", close the objective, get into the truck, drive round the blocks through the
// traffic for 5 minutes of game time at 60 frames a second, and leave by Home (which unloads the
// city). Goals: at least 1000x real time over the whole visit, load and unload included (a mean
// whole-game frame of 16.7 us or less), and a peak resident size of 64 MB or less.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cmath>

#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/world.h"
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

// The player's thumbs: the gas held to about 60 km/h, left or right toward the next corner, the
// brake held a moment to back out of whatever the truck got stuck on, and the repair button as
// soon as it shows.
class Driver {
 public:
  explicit Driver(game::CityController& city) : city_(city) {}

  void Step(double dt) {
    if (city_.repairButton && city_.repairButton->activeInHierarchy()) {
      city_.RepairCar();
      return;
    }
    auto truck = city_.Korv_Player ? city_.Korv_Player->GetComponent<vehicle::CarController>()
                                   : engine::Ref<vehicle::CarController>();
    if (!truck) return;
    const Vector3 at = truck->transform().position();
    Vector3 to = kRoute[next_] - at;
    to.y = 0.0f;
    if (engine::Magnitude(to) < 15.0f) next_ = (next_ + 1) % kRoute.size();
    const Vector3 forward = truck->transform().forward();
    const float turn = forward.x * to.z - forward.z * to.x;  // > 0: the point lies to the left
    const float off = engine::Angle(Vector3(forward.x, 0, forward.z), to);
    stuck_ = std::abs(truck->speed) < 2.0f ? stuck_ + dt : 0.0;
    if (stuck_ > 3.0) backing_ = 1.5;
    backing_ -= dt;
    const bool back = backing_ > 0.0;
    city_.Gas->isPressing = !back && truck->speed < 60.0f;
    city_.Brake->isPressing = back;
    city_.Left->isPressing = off > 4.0f && turn > 0.0f;
    city_.Right->isPressing = off > 4.0f && turn < 0.0f;
  }

 private:
  game::CityController& city_;
  size_t next_ = 0;
  double stuck_ = 0.0;
  double backing_ = 0.0;
};

double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_CityVisit(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double wall = 0.0, game = 0.0;
  int64_t frames = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    {
      engine::World world;
      game::ConfigureGame(world, {});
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
      city.HomeBtn();
      world.Frame(kFrame);  // the city unloads at the end of this frame
      frames += world.time().frameCount();
      game += world.time().realtimeSinceStartup();
    }
    wall += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["realtime_factor"] = game / wall;
  state.counters["mean_frame_us"] = wall / static_cast<double>(frames) * 1e6;
  state.counters["peak_rss_mb"] = PeakResidentMB();
}
BENCHMARK(BM_CityVisit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
