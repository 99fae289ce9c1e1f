// Cost of the store on file against raw SQLite on a file with the same schema and pragmas, side
// by side: a set, a read, the commit of one change, and the store work of one driving frame (the
// fuel record set every frame, committed once a window of wall time).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "side_by_side.h"

#include "engine/prefs_sqlite.h"
#include "engine/prefs_sqlite_file.h"
#include "engine/temp_dir.h"
#include "engine/world.h"

namespace {

constexpr const char* kFuelKey = "FuelSet0Garbage Truck(Clone)";
constexpr double kFrameSeconds = 1.0 / 60.0;

// The keys a player's store holds after a while, so that both stores read and write a real page.
template <class Set>
void FillLikeAGame(Set&& set) {
  for (int i = 0; i < 30; ++i) set("Key" + std::to_string(i), i);
}

// The store as the game opens it, on a wall clock the benchmark moves.
class GameStore {
 public:
  GameStore() {
    if (auto error = engine::OpenPrefs(world_, folder_.path(), [this] { return now_; }))
      throw std::runtime_error(*error);
    FillLikeAGame([&](const std::string& key, int v) { prefs().SetInt(key, v); });
    prefs().SetFloat(kFuelKey, 0.0f);
    prefs().Commit();
  }
  engine::Prefs& prefs() { return engine::Prefs::Of(world_); }
  engine::World& world() { return world_; }
  void Advance(double seconds) {
    now_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
  }

 private:
  engine::TempDir folder_;  // outlives the world, which closes the store
  std::chrono::steady_clock::time_point now_{};
  engine::World world_;
};

// The floor: the same table and pragmas in raw SQLite, the plainest write-through code.
class RawStore {
 public:
  RawStore() {
    const std::string file = (folder_ / "raw.sqlite3").string();
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("raw open");
    Exec("PRAGMA journal_mode = WAL");
    Exec("PRAGMA synchronous = NORMAL");
    Exec("PRAGMA locking_mode = EXCLUSIVE");
    Exec(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
        "WITHOUT ROWID");
    put_ = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    read_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    Begin();
    FillLikeAGame([&](const std::string& key, int v) { Put(key, v); });
    Put(kFuelKey, 0.0);
    Commit();
  }
  ~RawStore() {
    for (sqlite3_stmt* s : {put_, read_, begin_, commit_}) sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  void Put(const std::string& key, double value) {
    sqlite3_bind_text(put_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_, 2, engine::prefs_file::kFloat);
    sqlite3_bind_double(put_, 3, value);
    Step(put_);
  }
  double Read(const std::string& key) {
    sqlite3_bind_text(read_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
    const double v = sqlite3_step(read_) == SQLITE_ROW ? sqlite3_column_double(read_, 0) : 0.0;
    sqlite3_reset(read_);
    return v;
  }
  void Begin() { Step(begin_); }
  void Commit() { Step(commit_); }
  // A new fuel value in a transaction of its own.
  void CommitOneChange() {
    Begin();
    Put(kFuelKey, fuel_ += 0.25);
    Commit();
  }

 private:
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
    return s;
  }
  void Step(sqlite3_stmt* s) {
    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(s);
  }

  engine::TempDir folder_;
  double fuel_ = 0.0;
  sqlite3* db_ = nullptr;
  sqlite3_stmt *put_ = nullptr, *read_ = nullptr, *begin_ = nullptr, *commit_ = nullptr;
};

// A set: the store keeps it for the next commit; the floor writes it into an open transaction.
void BM_StoreSetFloatAgainstRawSqlite(benchmark::State& state) {
  GameStore store;
  RawStore raw;
  raw.Begin();
  float fuel = 0.0f;
  double rawFuel = 0.0;
  bench::SideBySide(
      state, 200, [&] { store.prefs().SetFloat(kFuelKey, fuel += 0.25f); },
      [&] { raw.Put(kFuelKey, rawFuel += 0.25); });
  raw.Commit();
}
BENCHMARK(BM_StoreSetFloatAgainstRawSqlite)->UseManualTime()->Iterations(2000);

// A read: from memory against a prepared SELECT of the same row.
void BM_StoreReadFloatAgainstRawSqlite(benchmark::State& state) {
  GameStore store;
  RawStore raw;
  const std::string key = kFuelKey;
  bench::SideBySide(
      state, 200, [&] { benchmark::DoNotOptimize(store.prefs().GetFloat(kFuelKey)); },
      [&] { benchmark::DoNotOptimize(raw.Read(key)); });
}
BENCHMARK(BM_StoreReadFloatAgainstRawSqlite)->UseManualTime()->Iterations(2000);

// Against a floor that commits every change in a transaction of its own, as a store without group
// commits must: the store's commit of one change made at once, and one driving frame at 60
// frames a second of wall time (the fuel record set, then the frame's end, which commits once a
// window).
void BM_StoreWriteAndCommitAgainstRawSqlite(benchmark::State& state, bool drivingFrame) {
  GameStore store;
  RawStore raw;
  float fuel = 0.0f;
  bench::SideBySide(
      state, drivingFrame ? 60 : 20,
      [&] {
        store.prefs().SetFloat(kFuelKey, fuel += 0.25f);
        if (!drivingFrame) return store.prefs().Commit();
        store.Advance(kFrameSeconds);
        store.prefs().EndOfFrame(store.world());
      },
      [&] { raw.CommitOneChange(); });
}
BENCHMARK_CAPTURE(BM_StoreWriteAndCommitAgainstRawSqlite, CommitOfOneChange, false)
    ->UseManualTime()
    ->Iterations(500);
BENCHMARK_CAPTURE(BM_StoreWriteAndCommitAgainstRawSqlite, DrivingFrameAt60PerSecond, true)
    ->UseManualTime()
    ->Iterations(300);

}  // namespace
