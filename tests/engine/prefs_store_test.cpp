/*
 * Checks what a preference store must keep from one launch to the next, running the same tests
 * over a memory backend and a SQLite one. Launch closes the current world and opens a new one over
 * the same storage, so values written by one run are read back by the next. The later tests are
 * for SQLite alone and look at when changes leave memory: they wait through a commit window, go
 * into the write-ahead log with the commit, and reach the store file with Save. They follow this
 * through the backend's count of unsaved changes and through a copy of the store file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "engine/prefs_sqlite.h"
#include "engine/world.h"
#include "support/pref_values.h"
#include "support/temp_dir.h"
#include "support/wall_clock.h"

using engine::Prefs;
using engine::PrefValue;
using testing_support::Store;

namespace {

enum class Backend { Memory, Sqlite };
const char* NameOf(Backend backend) {
  return backend == Backend::Memory ? "Memory" : "Sqlite";
}
void PrintTo(Backend backend, std::ostream* out) {
  *out << NameOf(backend);
}

// Floats compare by value, except that a stored NaN must come back as NaN.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  // The held type comes first: an int 5 and a float 5.0 are different values.
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) {
    const float y = std::get<float>(b);
    // NaN is not equal even to itself, and 0.0 == -0.0 is true, so both need a test of their own
    // beside the plain comparison.
    return std::isnan(*x) ? std::isnan(y) : *x == y && std::signbit(*x) == std::signbit(y);
  }
  return a == b;
}

// Keys and values that would break a store that spliced them into its SQL, or lost bytes.
const std::vector<std::pair<std::string, PrefValue>>& OddValues() {
  // The strings with a zero byte are built with their length (10 and 3), as a plain literal would
  // end at the zero and become "nul" and "a". The keys must stay unique, because a test compares
  // the size of this list with the number of stored keys.
  static const std::vector<std::pair<std::string, PrefValue>> values = {
      {"Coins", INT_MIN},
      {"CompletedLevel", INT_MAX},
      {"K", 0},
      {"Volume", 0.75f},
      {"NegativeZero", -0.0f},
      {"Huge", std::numeric_limits<float>::infinity()},
      {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
      {"PlayerName", std::string("O'Brien\"); DROP TABLE prefs; --")},
      {"x' OR '1'='1", std::string("key that reads like SQL")},
      {"", std::string("empty key")},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)},
      {"FuelSet0Garbage Truck(Clone)", 12.5f},
      {"Имя 🚚", std::string("ünïcödé ✓")},
      {"Empty", std::string()},
  };
  return values;
}

// One launch of the game after another over the same store, as a player restarting the app.
class PrefsRestart : public testing::TestWithParam<Backend> {
 protected:
  Prefs& Launch() {
    // The old world goes first, so its close has written its values before the new one reads them.
    // Any Prefs reference from an earlier Launch is dead from here on.
    world_.reset();
    world_ = std::make_unique<engine::World>();
    if (GetParam() == Backend::Memory) {
      // Each memory backend gets the same storage_, which outlives the worlds and so plays the
      // part of the disk.
      return world_->AddSystem<Prefs>(std::make_unique<engine::MemoryPrefsBackend>(storage_));
    }
    const auto error = engine::OpenPrefs(*world_, folder_.path());
    // gtest evaluates the streamed *error only if the check fails, and then it holds a message.
    EXPECT_EQ(error, std::nullopt) << *error;
    return Prefs::Of(*world_);
  }
  engine::World& world() { return *world_; }

  // Members are destroyed in reverse order: world_ stands last, so it closes while the folder and
  // the storage still exist.
  testing_support::TempDir folder_;
  std::shared_ptr<engine::MemoryPrefsBackend::Storage> storage_ =
      std::make_shared<engine::MemoryPrefsBackend::Storage>();
  std::unique_ptr<engine::World> world_;
};

TEST_P(PrefsRestart, ValuesKeysAndTypesSurviveQuitAndPlainClose) {
  {
    Prefs& prefs = Launch();
    for (const auto& [key, value] : OddValues()) Store(prefs, key, value);
    prefs.SetInt("Deleted", 5);
    prefs.SetInt("Retyped", 7);
    world().Frame(1.0 / 60.0);
    // The delete and the change of type come after a frame, so they apply to keys that an earlier
    // frame has already seen.
    prefs.DeleteKey("Deleted");
    prefs.SetString("Retyped", "now text");
    world().Quit();
  }
  {
    Prefs& prefs = Launch();
    for (const auto& [key, value] : OddValues()) {
      // ASSERT, because at() on the next line would throw for a missing key.
      ASSERT_TRUE(prefs.HasKey(key)) << key;
      EXPECT_TRUE(SameValue(prefs.values().at(key), value)) << key;
    }
    // The one extra key is "Retyped"; "Deleted" must not be counted.
    EXPECT_EQ(prefs.values().size(), OddValues().size() + 1);
    EXPECT_FALSE(prefs.HasKey("Deleted"));
    EXPECT_EQ(prefs.GetString("Retyped"), "now text");
    EXPECT_EQ(prefs.GetInt("Retyped", -1), -1);
    // Then a run that clears everything and ends without a quit: the close still keeps it.
    prefs.DeleteAll();
    prefs.SetFloat("Volume", 0.5f);
  }
  {
    Prefs& prefs = Launch();
    EXPECT_THAT(prefs.values(), testing::ElementsAre(testing::Pair("Volume", PrefValue(0.5f))));
  }
}

TEST_P(PrefsRestart, ReadingAKeyAsAnotherTypeGivesTheCallersDefault) {
  Prefs& prefs = Launch();
  prefs.SetInt("Coins", 5);
  prefs.SetFloat("Volume", 0.25f);
  prefs.SetString("PlayerName", "Ann");
  for (int run = 0; run < 2; ++run) {
    // The second round reads after a restart, so the stored type has to come back with the value.
    // The first reference is not used again once Launch has run.
    Prefs& p = run == 0 ? prefs : Launch();
    EXPECT_EQ(p.GetFloat("Coins", 9.5f), 9.5f);
    EXPECT_EQ(p.GetString("Coins", "none"), "none");
    EXPECT_EQ(p.GetInt("Volume", -1), -1);
    EXPECT_EQ(p.GetString("Volume", "none"), "none");
    EXPECT_EQ(p.GetInt("PlayerName", -1), -1);
    EXPECT_EQ(p.GetFloat("PlayerName", 1.5f), 1.5f);
    EXPECT_EQ(p.GetInt("Coins", -1), 5);
  }
}

TEST_P(PrefsRestart, SaveIsCountedAndQuitSaves) {
  Prefs& prefs = Launch();
  prefs.SetInt("Coins", 1);
  world().Frame(1.0 / 60.0);
  // A frame does not count as a save. The explicit Save makes 1 and Quit makes 2, and the memory
  // backend sees both as flushes.
  EXPECT_EQ(prefs.saveCount(), 0);
  prefs.Save();
  world().Quit();
  EXPECT_EQ(prefs.saveCount(), 2);
  if (GetParam() == Backend::Memory) {
    EXPECT_EQ(storage_->flushes, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsRestart, testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const testing::TestParamInfo<Backend>& backend) {
                           return NameOf(backend.param);
                         });

// Save puts everything into the store file itself: a copy of that file alone, without the
// write-ahead log beside it, already holds the values.
TEST(SqlitePrefs, SaveCheckpointsIntoTheStoreFile) {
  testing_support::TempDir live, copy;
  // Opens the copy as a store of its own and gives its "Coins", or -1 if the file does not hold
  // them yet. The second call has to overwrite the copy made by the first.
  const auto copyStoreFileAlone = [&] {
    std::filesystem::copy_file(live / "prefs.sqlite3", copy / "prefs.sqlite3",
                               std::filesystem::copy_options::overwrite_existing);
    engine::World reader;
    EXPECT_EQ(engine::OpenPrefs(reader, copy.path()), std::nullopt);
    return Prefs::Of(reader).GetInt("Coins", -1);
  };

  engine::World world;
  ASSERT_EQ(engine::OpenPrefs(world, live.path(), testing_support::WallClockOf(world)),
            std::nullopt);
  Prefs& prefs = Prefs::Of(world);
  prefs.SetInt("Coins", 300);
  world.Frame(testing_support::kCommitWindowSeconds);
  EXPECT_EQ(copyStoreFileAlone(), -1) << "committed, but only in the write-ahead log so far";
  prefs.Save();
  EXPECT_EQ(copyStoreFileAlone(), 300);
}

// The frames of one commit window share its commit; reads come from memory all along.
TEST(SqlitePrefs, FramesWithinTheWindowShareOneCommit) {
  testing_support::TempDir folder;
  engine::World world;
  ASSERT_EQ(engine::OpenPrefs(world, folder.path(), testing_support::WallClockOf(world)),
            std::nullopt);
  Prefs& prefs = Prefs::Of(world);
  auto& backend = dynamic_cast<engine::SqlitePrefsBackend&>(prefs.backend());
  // Adding 0.5 rounds to the nearest whole number: a product of 14.9999 would otherwise be cut to
  // 14 and the loop would end a frame early.
  const int framesPerWindow = static_cast<int>(testing_support::kCommitWindowSeconds * 60.0 + 0.5);
  for (int frame = 1; frame < framesPerWindow; ++frame) {
    prefs.SetInt("Coins", frame);
    world.Frame(1.0 / 60.0);
    // The count goes by key, not by call: setting "Coins" again in each frame still leaves one
    // change waiting.
    EXPECT_EQ(backend.unsavedChanges(), 1u) << "frame " << frame;
    EXPECT_EQ(prefs.GetInt("Coins"), frame);
  }
  prefs.SetFloat("FuelSet0Truck(Clone)", 30.0f);
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(backend.unsavedChanges(), 0u) << "the window has passed: one commit for all";
  // The loop stops one frame short of the window, so its last value is framesPerWindow - 1.
  EXPECT_EQ(prefs.GetInt("Coins"), framesPerWindow - 1);
}

// A frame that sets what is already stored (a fuel gauge at rest) writes nothing.
TEST(SqlitePrefs, AValueAlreadyStoredIsNotWrittenAgain) {
  testing_support::TempDir folder;
  engine::World world;
  ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
  Prefs& prefs = Prefs::Of(world);
  auto& backend = dynamic_cast<engine::SqlitePrefsBackend&>(prefs.backend());
  prefs.SetInt("Coins", 5);
  prefs.SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
  prefs.SetString("PlayerName", "Ann");
  prefs.Commit();
  prefs.SetInt("Coins", 5);
  // NaN is the hard case here: compared with ==, it would look new each time and be written again.
  prefs.SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
  prefs.SetString("PlayerName", "Ann");
  EXPECT_EQ(backend.unsavedChanges(), 0u);
  // Another type, or a float that differs only in its sign, is a new value.
  prefs.SetFloat("Coins", 5.0f);
  prefs.SetFloat("Zero", 0.0f);
  prefs.Commit();
  // 0.0 and -0.0 compare equal, so the sign must be looked at or this change would be dropped.
  prefs.SetFloat("Zero", -0.0f);
  EXPECT_EQ(backend.unsavedChanges(), 1u);
  EXPECT_EQ(prefs.GetFloat("Coins"), 5.0f);
}

TEST(SqlitePrefs, AWorldThatAlreadyHasAStoreIsNotGivenASecond) {
  testing_support::TempDir folder;
  engine::World world;
  // Setting a value before OpenPrefs means that the world already has a store in use. The open
  // must then fail, name the folder, and leave the 5 as it is.
  Prefs::Of(world).SetInt("Coins", 5);
  const auto error = engine::OpenPrefs(world, folder.path());
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, testing::HasSubstr(folder.path().string()));
  EXPECT_EQ(Prefs::Of(world).GetInt("Coins"), 5);
}

}  // namespace
