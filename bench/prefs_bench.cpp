// Cost of the saved-state accessors on the file store: one write through SaveData (bound into
// the frame's open transaction), the same with the frame's commit, and one read from memory.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "engine/prefs_sqlite.h"
#include "engine/temp_dir.h"
#include "engine/world.h"
#include "state/save_data.h"

namespace {

// A world over a store in a fresh temporary folder.
class StoreWorld {
 public:
  StoreWorld() {
    if (auto error = engine::OpenPrefs(world_, folder_.path())) throw std::runtime_error(*error);
    game::SaveData::Coins = 1;
    game::SaveData::PlayerName = "Player";
    world_.Frame(1.0 / 60.0);
  }
  engine::World& world() { return world_; }

 private:
  engine::TempDir folder_;  // outlives the world, which closes the store
  engine::World world_;
};

void BM_SaveDataSetIntOnSqlite(benchmark::State& state) {
  StoreWorld store;
  int i = 0;
  for (auto _ : state) game::SaveData::Coins = ++i;
  store.world().Frame(1.0 / 60.0);
}
BENCHMARK(BM_SaveDataSetIntOnSqlite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveDataSetIntAndFrameCommitOnSqlite(benchmark::State& state) {
  StoreWorld store;
  int i = 0;
  for (auto _ : state) {
    game::SaveData::Coins = ++i;
    store.world().Frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_SaveDataSetIntAndFrameCommitOnSqlite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveDataReadIntOnSqlite(benchmark::State& state) {
  StoreWorld store;
  for (auto _ : state) {
    int coins = game::SaveData::Coins;
    benchmark::DoNotOptimize(coins);
  }
}
BENCHMARK(BM_SaveDataReadIntOnSqlite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveDataReadStringOnSqlite(benchmark::State& state) {
  StoreWorld store;
  for (auto _ : state) {
    std::string name = game::SaveData::PlayerName;
    benchmark::DoNotOptimize(name);
  }
}
BENCHMARK(BM_SaveDataReadStringOnSqlite)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
