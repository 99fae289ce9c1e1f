// The engine's frame against its floor: a frame of N components that each have a per-frame step,
// against a loop of virtual calls over N heap objects doing the same step. And the unload of a
// scene of 10,000 objects against freeing as many heap objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "side_by_side.h"

namespace {

class Ticker : public engine::Component {
 public:
  float total = 0.0f;
  void Update() override { total += time().deltaTime(); }
};

// The floor's objects: the same step behind the same kind of call.
class PlainTicker {
 public:
  explicit PlainTicker(const engine::Time& clock) : clock_(clock) {}
  virtual ~PlainTicker() = default;
  virtual void Update() { total += clock_.deltaTime(); }
  float total = 0.0f;

 private:
  const engine::Time& clock_;
};

void BM_FrameAgainstVirtualCallLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  for (int i = 0; i < n; ++i) world.CreateGameObject("T")->AddComponent<Ticker>();
  world.StepFrames(2);
  std::vector<std::unique_ptr<PlainTicker>> plain;
  for (int i = 0; i < n; ++i) plain.push_back(std::make_unique<PlainTicker>(world.time()));
  bench::SideBySide(
      state, std::max(1, 100000 / n), [&] { world.Frame(1.0 / 60.0); },
      [&] {
        for (auto& t : plain) t->Update();
        benchmark::ClobberMemory();
      });
  state.counters["ns_per_component"] = state.counters["engine_ns"] / n;
}
BENCHMARK(BM_FrameAgainstVirtualCallLoop)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A scene of 10,000 root objects with a component each, unloaded by loading an empty scene,
// against deleting 10,000 heap objects with a component's worth of memory each.
void BM_UnloadOf10000ObjectsAgainstFreeingThem(benchmark::State& state) {
  constexpr int kObjects = 10000;
  using Clock = std::chrono::steady_clock;
  engine::World world;
  world.RegisterScene("City", [](engine::World& w) {
    for (int i = 0; i < kObjects; ++i) w.CreateGameObject("Crate")->AddComponent<Ticker>();
  });
  world.RegisterScene("Empty", [](engine::World&) {});
  bench::Rounds rounds;
  for (auto _ : state) {
    state.PauseTiming();
    world.LoadScene("City");
    world.Frame(0.0);
    std::vector<std::unique_ptr<PlainTicker>> plain;
    for (int i = 0; i < kObjects; ++i) plain.push_back(std::make_unique<PlainTicker>(world.time()));
    state.ResumeTiming();
    const auto t0 = Clock::now();
    world.LoadScene("Empty");
    world.Frame(0.0);
    const auto t1 = Clock::now();
    plain.clear();
    const auto t2 = Clock::now();
    rounds.Add(std::chrono::duration<double, std::nano>(t1 - t0).count(),
               std::chrono::duration<double, std::nano>(t2 - t1).count());
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  rounds.Report(state);
}
BENCHMARK(BM_UnloadOf10000ObjectsAgainstFreeingThem)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
