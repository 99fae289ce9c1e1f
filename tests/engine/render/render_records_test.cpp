/*
 * Checks the state that render components keep: a camera's view distance for each layer, a
 * renderer's own material, and whether a particle effect is playing and how much it has emitted.
 * The particle tests also step the world's clock, because a one-shot effect runs out on scaled
 * time.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "support/world_fixture.h"

using engine::ParticleSystem;
using engine::Ref;

namespace {

class RenderRecords : public testing_support::WorldTest {};

TEST_F(RenderRecords, CameraSeesEachLayerToItsOwnDistanceOrTheFarPlane) {
  auto camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
  camera->farClipPlane = 150.0f;
  // The braces set every distance to 0, which ViewDistance takes as no limit for that layer.
  engine::Camera::LayerDistances d{};
  d[25] = 50.0f;
  d[27] = 400.0f;
  camera->set_layerCullDistances(d);
  EXPECT_EQ(camera->layerCullDistances()[25], 50.0f);
  // The nearer of the two limits wins: 50 against 150 gives 50, while 400 against 150 gives 150.
  EXPECT_EQ(camera->ViewDistance(25), 50.0f);
  EXPECT_EQ(camera->ViewDistance(27), 150.0f);  // the far plane still clips
  EXPECT_EQ(camera->ViewDistance(0), 150.0f);   // no limit of its own
  EXPECT_EQ(camera->ViewDistance(32), 150.0f);
  EXPECT_EQ(camera->ViewDistance(-1), 150.0f);
}

TEST_F(RenderRecords, EachRendererChangesOnlyItsOwnCopyOfAMaterial) {
  const engine::Material green{"green", {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f}};
  auto a = world.CreateGameObject("A")->AddComponent<engine::Renderer>();
  auto b = world.CreateGameObject("B")->AddComponent<engine::Renderer>();
  a->set_material(green);
  b->set_material(green);
  // material() gives access to a's own copy, so this edit must not reach b, which was given the
  // same green.
  a->material().mainTextureOffset = {0.5f, 0.0f};
  EXPECT_EQ(a->material().mainTextureOffset.x, 0.5f);
  EXPECT_EQ(b->material(), green);
}

class Particles : public RenderRecords {
 protected:
  Ref<ParticleSystem> Make(const char* name, engine::Transform* parent = nullptr) {
    // Holds back waking until the scope ends, so playOnAwake is already false when the effect
    // wakes.
    engine::World::BuildScope scope(world);
    auto p = world.CreateGameObject(name, parent)->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    return p;
  }
};

TEST_F(Particles, AOneShotEffectEndsAfterItsDurationOnScaledTime) {
  auto burst = Make("Burst");
  burst->loop = false;
  burst->duration = 1.0f;
  burst->burstCount = 30;
  burst->Play();
  burst->Play();  // a playing effect is not started again
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_EQ(burst->playCount(), 1);
  EXPECT_EQ(burst->emittedCount(), 30);
  world.time().set_timeScale(0.0f);
  Seconds(3.0);
  EXPECT_TRUE(burst->isPlaying());
  world.time().set_timeScale(1.0f);
  Seconds(1.0);
  EXPECT_FALSE(burst->isPlaying());
  burst->Play();
  EXPECT_EQ(burst->playCount(), 2);
  burst->Emit(5);
  // Two plays of 30 each plus the 5 emitted by hand; the ignored second Play added none.
  EXPECT_EQ(burst->emittedCount(), 65);
}

TEST_F(Particles, PlayAndStopReachTheActiveChildren) {
  auto root = Make("Effect");
  auto child = Make("Sparks", &root->transform());
  auto hidden = Make("Smoke", &root->transform());
  hidden->gameObject().SetActive(false);
  root->Play();
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  EXPECT_FALSE(hidden->isPlaying());
  // Passing false limits the call to the root itself, so Sparks keeps playing until the plain Stop
  // below.
  root->Play(false);
  root->Stop(false);
  EXPECT_TRUE(child->isPlaying());
  root->Stop();
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(Particles, AnEffectPlaysOnEveryShowingAndStopsWhenHidden) {
  // Made without Make, so playOnAwake keeps its default and the effect starts at once. Showing it
  // again is the second play.
  auto fx = world.CreateGameObject("Confetti")->AddComponent<ParticleSystem>();
  EXPECT_TRUE(fx->isPlaying());
  fx->gameObject().SetActive(false);
  EXPECT_FALSE(fx->isPlaying());
  fx->gameObject().SetActive(true);
  EXPECT_EQ(fx->playCount(), 2);
}

}  // namespace
