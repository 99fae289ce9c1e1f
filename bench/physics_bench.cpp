// The physics step of a city (one truck driving, 20 traffic cars on their loops, 200 buildings
// and 200 trigger zones) against raw Bullet stepping the same world; and the same city with
// 4,000 still boxes against it with 400, which should cost about the same: a collider that does
// not move should cost nothing per step.
#include <benchmark/benchmark.h>

#include "city.h"
#include "raw_city.h"
#include "side_by_side.h"

namespace {

// A frame of 0.02 s holds exactly one physics step.
constexpr double kStep = 0.02;

void BM_PhysicsStepOfACityAgainstRawBullet(benchmark::State& state) {
  engine::World world;
  auto truck = bench::BuildCity(world, {});
  bench::RawCity raw({});
  bench::SideBySide(
      state, 1, [&] { world.Frame(kStep); },
      [&] { benchmark::DoNotOptimize(raw.Step(static_cast<float>(kStep))); });
  state.counters["truck_kmh"] = truck->absoluteSpeed;  // it drives throughout
}
BENCHMARK(BM_PhysicsStepOfACityAgainstRawBullet)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWith4000StillBoxesAgainst400(benchmark::State& state) {
  engine::World many;
  bench::BuildCity(many, {.stillBoxes = 4000 - 200});
  engine::World few;
  bench::BuildCity(few, {.stillBoxes = 400 - 200});
  bench::SideBySide(
      state, 1, [&] { many.Frame(kStep); }, [&] { few.Frame(kStep); });
}
BENCHMARK(BM_PhysicsStepWith4000StillBoxesAgainst400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
