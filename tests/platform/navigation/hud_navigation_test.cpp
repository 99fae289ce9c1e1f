/*
 * Checks the distance, bearing and visibility that HUD markers compute from the current player and
 * camera. The values are refreshed as frames are stepped, so each change to the scene is followed
 * by at least one frame before it is checked. Player and camera are set from outside and may be
 * missing, replaced or destroyed.
 */
#include <gtest/gtest.h>

#include "platform/navigation/hud_navigation.h"
#include "support/world_fixture.h"

using engine::Ref;
using navigation::HUDNavigationElement;
using navigation::HUDNavigationSystem;

namespace {

class Hud : public testing_support::WorldTest {
 protected:
  Ref<HUDNavigationSystem> hud;
  Ref<engine::GameObject> player, camera, coin, gate;
  Ref<HUDNavigationElement> coin_marker, gate_marker;
  void SetUp() override {
    Build([&](engine::World& w) {
      hud = w.CreateGameObject("HUD")->AddComponent<HUDNavigationSystem>();
      player = w.CreateGameObject("Truck");
      camera = w.CreateGameObject("Camera");
      coin = w.CreateGameObject("Coin");
      // Seen from the origin this is 50 away, the root of 30² + 40², at a bearing of atan(30 / 40)
      // = 36.87 degrees.
      coin->transform().set_position({30, 0, 40});
      coin_marker = coin->AddComponent<HUDNavigationElement>();
      gate = w.CreateGameObject("Gate");
      gate->transform().set_position({0, 0, -10});
      gate_marker = gate->AddComponent<HUDNavigationElement>();
    });
  }
};

TEST_F(Hud, MarkersPointFromThePlayerAlongTheCameraHeading) {
  Frames(1);
  EXPECT_FALSE(coin_marker->isTracked);  // no player yet
  hud->playerController = player;
  hud->playerCamera = camera;
  Frames(1);
  EXPECT_TRUE(coin_marker->isTracked);
  EXPECT_NEAR(coin_marker->distance, 50.0f, 1e-3f);
  EXPECT_NEAR(coin_marker->bearing, 36.87f, 0.01f);  // ahead, to the right
  EXPECT_FALSE(coin_marker->isOnScreen);             // outside 30 either side
  // Straight behind may come out as 180 or -180, so only the size is compared.
  EXPECT_NEAR(std::abs(gate_marker->bearing), 180.0f, 1e-3f);
  // The bearing is taken from the camera's yaw: 36.87 - 40 = -3.13. The pitch of 10 plays no part.
  camera->transform().set_rotation(engine::Euler(10, 40, 0));
  Frames(1);
  EXPECT_NEAR(coin_marker->bearing, -3.13f, 0.01f);
  EXPECT_TRUE(coin_marker->isOnScreen);
  // The player changes body (gets out of the truck): the HUD follows the new one.
  auto walker = world.CreateGameObject("Character");
  // The coin is at z = 40 with the same x, so the distance drops to 10.
  walker->transform().set_position({30, 0, 30});
  hud->playerController = walker;
  Frames(1);
  EXPECT_NEAR(coin_marker->distance, 10.0f, 1e-3f);
}

TEST_F(Hud, GoneOrHiddenTargetsShowNothingAndNothingBreaks) {
  // No camera is set in this test; a player alone is enough for tracking.
  hud->playerController = player;
  Frames(1);
  EXPECT_TRUE(gate_marker->isTracked);
  world.Destroy(gate);
  Frames(2);
  EXPECT_FALSE(gate_marker);  // gone with its target; the HUD goes on with the others
  EXPECT_TRUE(coin_marker->isTracked);
  coin->SetActive(false);
  Frames(1);
  EXPECT_FALSE(coin_marker->isTracked);
  coin->SetActive(true);
  Frames(1);
  EXPECT_TRUE(coin_marker->isTracked);
  // The HUD still holds its reference to the player here, so it has to notice by itself that the
  // target is gone.
  world.Destroy(player);
  Frames(2);
  EXPECT_FALSE(coin_marker->isTracked);
  EXPECT_FALSE(Logged("Exception"));
}

}  // namespace
