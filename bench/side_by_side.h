#pragma once

// Measures a piece of engine work against its floor, the same work done the plainest way, in
// alternating rounds of one run, so that both see the same machine. Each benchmark iteration is
// one round of each; the reported time is the engine's round. The counters are medians over the
// rounds: the engine's and the floor's time per call in ns, and "ratio", the median of the
// rounds' engine / floor ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

// The rounds' times of a piece of engine work and of its floor, reported as the counters above.
class Rounds {
 public:
  void Add(double engineNs, double floorNs) {
    engine_ns_.push_back(engineNs);
    floor_ns_.push_back(floorNs);
    ratios_.push_back(floorNs > 0.0 ? engineNs / floorNs : 0.0);
  }
  void Report(benchmark::State& state) const {
    state.counters["engine_ns"] = Median(engine_ns_);
    state.counters["floor_ns"] = Median(floor_ns_);
    state.counters["ratio"] = Median(ratios_);
  }

 private:
  std::vector<double> engine_ns_, floor_ns_, ratios_;
};

// `calls` calls of each per round; pick enough that a round lasts some microseconds.
template <class Engine, class Floor>
void SideBySide(benchmark::State& state, int calls, Engine&& engine, Floor&& floor) {
  using Clock = std::chrono::steady_clock;
  Rounds rounds;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < calls; ++i) engine();
    const auto t1 = Clock::now();
    for (int i = 0; i < calls; ++i) floor();
    const auto t2 = Clock::now();
    rounds.Add(std::chrono::duration<double, std::nano>(t1 - t0).count() / calls,
               std::chrono::duration<double, std::nano>(t2 - t1).count() / calls);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  rounds.Report(state);
}

}  // namespace bench
