// Cost of one frame of 1,000 active components that each have a per-frame step.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

class Ticker : public engine::Component {
 public:
  float total = 0.0f;
  void Update() override { total += time().deltaTime(); }
};

void BM_FrameWith1000Components(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateGameObject("T")->AddComponent<Ticker>();
  world.StepFrames(2);
  for (auto _ : state) world.Frame(1.0 / 60.0);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000Components)->Arg(1000);

}  // namespace
