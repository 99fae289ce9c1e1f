/*
 * Checks how a phone's memory size picks the traffic, scenery and view distances of the city, and
 * how a list of hidden objects is shown in stages. The band lookup is tested as a plain function.
 * The city tests then start the whole scene with a given memory size and read the results from the
 * spawner, scenery and cameras. The staged tests need only a bare world and count in game time.
 */
#include "gameplay/world/memory_settings.h"

#include <gtest/gtest.h>

#include "gameplay/world/memory_staged_enable.h"
#include "support/city_game.h"
#include "support/world_fixture.h"

using game::MemoryBandFor;

namespace {

TEST(MemoryBands, EachBandIncludesItsTop) {
  struct Case {
    int memoryMB;
    int traffic;
  };
  // The sizes come in pairs around each limit: 3000 still gives 4 cars and 3001 gives 7. The last
  // band has no top, so 16000 gives the same 13 as 5001.
  for (const Case& c : {Case{512, 4}, Case{3000, 4}, Case{3001, 7}, Case{4000, 7}, Case{4001, 10},
                        Case{5000, 10}, Case{5001, 13}, Case{16000, 13}}) {
    SCOPED_TRACE(c.memoryMB);
    EXPECT_EQ(MemoryBandFor(c.memoryMB).maxTrafficVehicles, c.traffic);
  }
}

class MemoryInTheCity : public testing_support::CityGame {
 protected:
  engine::Ref<game::DisableObjectsBasedOnMemory> memory() {
    return world.FindObjectOfType<game::DisableObjectsBasedOnMemory>(true);
  }
};

TEST_F(MemoryInTheCity, AFourGigabytePhoneDrivesSevenCarsWithoutTreesAndSeesOneHundredFifty) {
  // 3800 lies in the band from 3001 to 4000, hence the 7 cars.
  Play({.memoryMB = 3800});
  auto m = memory();
  EXPECT_EQ(m->_TrafficSpawner->maxActiveVehicles, 7);
  EXPECT_EQ(m->_TrafficSpawner->spawnRadius, 250.0f);
  EXPECT_FALSE(m->trees->activeSelf());
  EXPECT_FALSE(m->flowerPots->activeSelf());
  EXPECT_FALSE(m->props->activeSelf());
  EXPECT_EQ(m->korvCamera->farClipPlane, 150.0f);
  EXPECT_EQ(m->characterCamera->farClipPlane, 150.0f);
  // The on-foot camera takes its distances half a second of play after it was shown.
  Seconds(0.6);
  EXPECT_EQ(m->characterCamera->layerCullDistances()[game::CullDistance::kSmallBuildingsLayer],
            80.0f);
  EXPECT_EQ(m->characterCamera->ViewDistance(0), 150.0f);  // no limit of its own
}

TEST_F(MemoryInTheCity, ABigPhoneShowsAllTheSceneryAndTheTrafficComesInAfterTheStart) {
  Play({.memoryMB = 6000});
  auto m = memory();
  EXPECT_EQ(m->_TrafficSpawner->maxActiveVehicles, 13);
  EXPECT_TRUE(m->trees->activeSelf() && m->flowerPots->activeSelf() && m->props->activeSelf());
  EXPECT_EQ(m->korvCamera->farClipPlane, 200.0f);
  EXPECT_TRUE(m->_TrafficSpawner->gameObject().activeSelf());
  Frames(2);
  // The count is read two frames after the start, by which time the spawner has filled up to its
  // maximum.
  EXPECT_EQ(m->_TrafficSpawner->activeVehicles().size(), 13u);
  // The chase camera's distances wait for the chase camera to be shown.
  EXPECT_EQ(m->korvCamera->layerCullDistances()[game::CullDistance::kRoadsLayer], 0.0f);
  // Getting in shows the chase camera, and 0.6 s is just past its half-second wait. Read earlier,
  // the distances would still be 0.
  GetIn(0);
  Seconds(0.6);
  const auto& d = m->korvCamera->layerCullDistances();
  EXPECT_EQ(d[game::CullDistance::kRoadsLayer], 150.0f);
  EXPECT_EQ(d[game::CullDistance::kSkyScrappersLayer], 120.0f);
  EXPECT_EQ(d[game::CullDistance::kTreesLayer], 80.0f);
  EXPECT_EQ(d[game::CullDistance::kStreetLightsLayer], 80.0f);
  EXPECT_EQ(d[game::CullDistance::kPropsLayer], 120.0f);
}

class StagedEnable : public testing_support::WorldTest {
 protected:
  // Turns false once the component is gone, which is how the tests see that it removed itself.
  engine::Ref<game::EnableComponentsDelay> staged;
  std::vector<engine::Ref<engine::GameObject>> objects;
  void Make(int n) {
    Build([&](engine::World& w) {
      staged = w.CreateGameObject("Staged")->AddComponent<game::EnableComponentsDelay>();
      for (int i = 0; i < n; ++i) {
        objects.push_back(w.CreateGameObject("Part" + std::to_string(i)));
        // Hidden beforehand, so an object found active was shown by the component.
        objects.back()->SetActive(false);
      }
      staged->gameObjectsToEnable = objects;
    });
  }
};

TEST_F(StagedEnable, ShowsOneObjectASecondThenRemovesItself) {
  Make(3);
  Frames(1);
  EXPECT_TRUE(objects[0]->activeSelf());
  EXPECT_FALSE(objects[1]->activeSelf());
  Seconds(1.0);
  EXPECT_TRUE(objects[1]->activeSelf());
  EXPECT_FALSE(objects[2]->activeSelf());
  Seconds(1.0);
  EXPECT_TRUE(objects[2]->activeSelf());
  // A delay follows each object and one more comes at the end: three objects take 3 + 1 = 4 s. The
  // checks fall just before and just after that.
  Seconds(1.95);
  EXPECT_TRUE(staged);
  Seconds(0.1);
  EXPECT_FALSE(staged);
}

TEST_F(StagedEnable, AnEmptyListRemovesItselfAfterOneDelayAndPlayFrozenHoldsIt) {
  Make(0);
  // The delay counts scaled time, so five real seconds at scale 0 use up none of it. Once play
  // runs again the full second is still to come, and with no objects it is the only one.
  world.time().set_timeScale(0.0f);
  Seconds(5.0);
  EXPECT_TRUE(staged);
  world.time().set_timeScale(1.0f);
  Seconds(1.05);
  EXPECT_FALSE(staged);
}

}  // namespace
