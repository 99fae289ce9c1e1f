/*
 * Checks that the SaveData properties are thin views of the preferences: reads give a default
 * without storing it, writes go to the property's own key at once, and nothing is cached or saved
 * by a setter. A table of type-erased rows puts every listed property through the same steps, and
 * smaller tests cover value-like use, keys of a wrong type and the int accessors. The last test
 * repeats the essentials with a file store across two worlds. GameManager::_IsBack is included as
 * the contrast, a flag that lives only as long as its world.
 */
#include "state/save_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "engine/prefs_sqlite.h"
#include "state/game_manager.h"
#include "support/pref_values.h"
#include "support/temp_dir.h"
#include "support/world_fixture.h"

using engine::Prefs;
using engine::PrefValue;
using game::SaveData;

namespace {

// One row of the catalogue, whatever the property's type.
struct Property {
  std::string key;
  std::function<std::string_view()> keyOf;
  std::function<PrefValue()> read;
  std::function<void(const PrefValue&)> write;
  PrefValue fresh;
  PrefValue sample;
};

// Hides the property's type behind PrefValue so that rows of int, float and string fit in one
// vector. The lambdas hold the property by reference, so it must outlive the row. The write lambda
// takes the value out with std::get<T>, which throws if the row is given a value of another type.
template <class T>
Property Row(std::string key, game::SavedValue<T>& property, T sample) {
  return {std::move(key),
          [&property] { return property.key(); },
          [&property] { return PrefValue(T(property)); },
          [&property](const PrefValue& v) { property = std::get<T>(v); },
          PrefValue(T{}),
          PrefValue(sample)};
}

// Reads the store without going through the property. Only the type of `like` matters, as it picks
// the getter. The fallbacks INT_MIN + 1, -1.5 and "missing" are no sample in the catalogue, so an
// absent key cannot pass for a stored one.
PrefValue ReadDirect(const Prefs& prefs, const std::string& key, const PrefValue& like) {
  return std::visit(
      [&](const auto& v) -> PrefValue {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) return prefs.GetInt(key, INT_MIN + 1);
        if constexpr (std::is_same_v<T, float>) return prefs.GetFloat(key, -1.5f);
        if constexpr (std::is_same_v<T, std::string>) return prefs.GetString(key, "missing");
      },
      like);
}

// Gives a value of the same type that differs from `v`: text gets a suffix, a number becomes 7,
// and 7 itself becomes 8.
PrefValue Other(const PrefValue& v) {
  return std::visit(
      [](const auto& x) -> PrefValue {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>)
          return x + " changed";
        else
          return x == T(7) ? T(8) : T(7);
      },
      v);
}

class SavedState : public testing_support::WorldTest {};

// Any int is kept as it is: samples include the ends of the range and values no screen offers.
TEST_F(SavedState, EveryPropertyReadsItsDefault_WritesItsKeyAndSeesDirectWritesAtOnce) {
  const std::vector<Property> catalogue = {
      Row("Privacy", SaveData::Privacy, 1),
      Row("PlayerName", SaveData::PlayerName, std::string("Player")),
      Row("PlayerAge", SaveData::PlayerAge, std::string("twelve and a half")),
      Row("Profile", SaveData::Profile, 1),
      Row("Coins", SaveData::Coins, INT_MAX),
      Row("CurrentCar", SaveData::CurrentCar, -3),
      Row("CurrentMode", SaveData::CurrentMode, 3),
      Row("CurrentLevel", SaveData::CurrentLevel, 19),
      Row("CurrentLevelStunt", SaveData::CurrentLevelStunt, 1000),
      Row("CompletedLevel", SaveData::CompletedLevel, INT_MIN),
      Row("CompletedLevelStunt", SaveData::CompletedLevelStunt, 20),
      Row("FakeLoading", SaveData::FakeLoading, std::string("MainMenu")),
      Row("Control", SaveData::Control, 2),
      Row("Quality", SaveData::Quality, 99),
      Row("Volume", SaveData::Volume, 0.3f),
  };
  Prefs& prefs = Prefs::Current();
  for (const Property& p : catalogue) {
    SCOPED_TRACE(p.key);
    EXPECT_EQ(p.keyOf(), p.key);
    EXPECT_EQ(p.read(), p.fresh);
    EXPECT_FALSE(prefs.HasKey(p.key)) << "a read must not store the default";
    p.write(p.sample);
    EXPECT_EQ(ReadDirect(prefs, p.key, p.sample), p.sample);
    EXPECT_EQ(p.read(), p.sample);
    // Changes the store behind the property's back. A property that kept a copy of the sample
    // would still return it on the next line.
    testing_support::Store(prefs, p.key, Other(p.sample));
    EXPECT_EQ(p.read(), Other(p.sample)) << "nothing may be cached";
  }
  // One key for each row: no property wrote an additional key, and no two share one.
  EXPECT_EQ(prefs.values().size(), catalogue.size());
  EXPECT_EQ(prefs.saveCount(), 0) << "setters never save";
}

TEST_F(SavedState, PropertiesReadAndWriteLikePlainValues) {
  SaveData::Coins = 40;
  // Reads 40 from the store, adds 10 and writes 50 back.
  SaveData::Coins = SaveData::Coins + 10;
  int coins = SaveData::Coins;
  EXPECT_EQ(coins, 50);
  SaveData::CurrentCar = SaveData::Coins;  // copies the value, not the key
  EXPECT_EQ(SaveData::CurrentCar.key(), "CurrentCar");
  EXPECT_EQ(SaveData::CurrentCar, 50);
  SaveData::PlayerName = "Ann";
  std::string name = SaveData::PlayerName;
  EXPECT_EQ(name, "Ann");
  EXPECT_TRUE(SaveData::PlayerName == "Ann");
  SaveData::Volume = 0.5f;
  float volume = SaveData::Volume;
  EXPECT_EQ(volume, 0.5f);
  SaveData::Coins.Set(SaveData::Coins.Get() - 1);
  EXPECT_EQ(SaveData::Coins.Get(), 49);
}

TEST_F(SavedState, AKeyOfAnotherTypeReadsAsTheDefault) {
  Prefs::Current().SetString("Coins", "lots");
  Prefs::Current().SetInt("PlayerName", 5);
  // An int is not converted for a float property: the stored 1 reads as 0.0, not 1.0.
  Prefs::Current().SetInt("Volume", 1);
  EXPECT_EQ(SaveData::Coins.Get(), 0);
  EXPECT_EQ(SaveData::PlayerName.Get(), "");
  EXPECT_EQ(SaveData::Volume.Get(), 0.0f);
}

TEST_F(SavedState, IntAccessorsUseTheCallersKeyAndDefault) {
  using Set = void (*)(const std::string&, int);
  using Get = int (*)(const std::string&, int);
  // The two pairs of accessors must behave alike, so both run through the same steps.
  const std::vector<std::pair<Set, Get>> spellings = {{&SaveData::SetValue, &SaveData::GetValue},
                                                      {&SaveData::SetValue_, &SaveData::GetValue_}};
  for (const auto& [set, get] : spellings) {
    // Clears what the previous pair wrote, so each pair has to store "FirstTime" by itself.
    Prefs::Current().DeleteAll();
    EXPECT_EQ(get("Missing", 7), 7);
    set("FirstTime", -4);
    EXPECT_EQ(Prefs::Current().GetInt("FirstTime"), -4);
    EXPECT_EQ(get("FirstTime", 7), -4);
    Prefs::Current().SetString("Text", "x");
    // A key that exists with another type gives the caller's default, just like a missing one.
    EXPECT_EQ(get("Text", 7), 7);
  }
  EXPECT_EQ(Prefs::Current().saveCount(), 0);
}

TEST_F(SavedState, KCountsByPresenceEvenWhenItHoldsZero) {
  EXPECT_FALSE(Prefs::Current().HasKey("K"));
  // Zero is also what a missing int reads as, so only HasKey can tell the two apart.
  Prefs::Current().SetInt("K", 0);
  EXPECT_TRUE(Prefs::Current().HasKey("K"));
}

TEST_F(SavedState, InstanceIsOneObjectForTheProcess) {
  SaveData& first = SaveData::Instance();
  // A new world must not bring a new instance, so the address is compared across the change.
  engine::World another;
  EXPECT_EQ(&SaveData::Instance(), &first);
}

TEST_F(SavedState, IsBackStartsFalseInEveryWorldAndIsNeverStored) {
  EXPECT_FALSE(game::GameManager::_IsBack);
  game::GameManager::_IsBack = true;
  EXPECT_TRUE(Prefs::Current().values().empty());
  // Creating a world resets the static flag, even though the fixture's world still exists.
  engine::World next;
  EXPECT_FALSE(game::GameManager::_IsBack);
}

// The same values through the file store: seen at once in the frame they are written, there
// after the next launch, and "K" still present though it holds 0.
TEST(SavedStateOnDisk, WritesAreSeenInTheSameFrameAndAfterARestart) {
  // Declared outside the block so that the folder outlasts the first world and the second one
  // opens the same files.
  testing_support::TempDir folder;
  {
    engine::World world;
    ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
    EXPECT_EQ(SaveData::Coins.Get(), 0);
    EXPECT_EQ(SaveData::PlayerName.Get(), "");
    SaveData::Coins = 120;
    SaveData::PlayerName = "Ann";
    Prefs::Current().SetInt("K", 0);
    EXPECT_EQ(SaveData::Coins.Get(), 120);
    EXPECT_EQ(SaveData::PlayerName.Get(), "Ann");
    // No explicit save is made. One frame and the end of the world are all that happens between
    // the writes and the next launch.
    world.Frame(1.0 / 60.0);
    // Set to true so that the final check can tell a reset from a flag that was never changed.
    game::GameManager::_IsBack = true;
  }
  engine::World world;
  ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
  EXPECT_EQ(SaveData::Coins.Get(), 120);
  EXPECT_EQ(SaveData::PlayerName.Get(), "Ann");
  EXPECT_TRUE(Prefs::Current().HasKey("K"));
  EXPECT_FALSE(game::GameManager::_IsBack);
}

}  // namespace
