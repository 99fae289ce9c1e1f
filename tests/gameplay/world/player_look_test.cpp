#include "gameplay/world/player_look.h"

#include <gtest/gtest.h>

#include "state/save_data.h"
#include "support/city_game.h"

using engine::Ref;
using engine::Vector3;
using game::playerLook;

namespace {

class Looking : public testing_support::CityGame {
 protected:
  Ref<playerLook> Sign(const Vector3& at, bool facing) {
    Ref<playerLook> look;
    Build([&](engine::World& w) {
      look = w.CreateGameObject("Sign")->AddComponent<playerLook>();
      look->transform().set_position(at);
      look->IsCheckPoint = facing;
    });
    return look;
  }
  // The sign's heading toward the truck, in degrees: 0 facing it, 180 its back to it.
  static float Toward(const playerLook& look, const Vector3& truck) {
    Vector3 to = truck - look.transform().position();
    to.y = 0;
    return engine::Angle(look.transform().forward(), to);
  }
};

TEST_F(Looking, InTheCityASignTurnsToTheTruckItWasLastToldOf) {
  Play();
  GetIn(0);
  const Vector3 truck = city().Korv_Player->transform().position();
  auto arrow = Sign(truck + Vector3(30, 5, 30), true);
  auto billboard = Sign(truck + Vector3(-25, 5, 10), false);
  auto near = Sign(truck + Vector3(10, 0, 10), true);
  Seconds(0.9);  // before the first look: the scene gave none
  EXPECT_FALSE(arrow->playerObject);
  Seconds(0.2);
  EXPECT_EQ(arrow->playerObject, city().Korv_Player);
  EXPECT_LT(Toward(*arrow, truck), 0.5f);
  EXPECT_GT(Toward(*billboard, truck), 179.5f);
  EXPECT_NEAR(arrow->transform().up().y, 1.0f, 1e-5f);  // a turn about the upright only
  EXPECT_FALSE(arrow->distance);
  EXPECT_TRUE(near->distance);  // within 20: it keeps its heading
  EXPECT_EQ(near->transform().rotation(), engine::IdentityRotation());

  // Another truck: each sign follows it within five seconds.
  city().CarExit();
  Frames(1);
  GetIn(10);
  const Vector3 other = city().Korv_Player->transform().position();
  Seconds(5.0);
  EXPECT_EQ(arrow->playerObject, city().Korv_Player);
  EXPECT_LT(Toward(*arrow, other), 0.5f);
}

TEST_F(Looking, ElsewhereASignWatchesOnlyWhatTheSceneGaveIt) {
  Play();
  GetIn(0);
  game::SaveData::CurrentMode = 0;  // as in a level, where the truck is a copy made at start
  auto arrow = Sign({100, 0, 100}, true);
  Ref<engine::GameObject> post;
  Build([&](engine::World& w) {
    post = w.CreateGameObject("Post");
    post->transform().set_position({100, 0, 0});
  });
  arrow->playerObject = post;
  Seconds(7.0);
  EXPECT_EQ(arrow->playerObject, post);
  EXPECT_LT(Toward(*arrow, post->transform().position()), 0.5f);
}

}  // namespace
