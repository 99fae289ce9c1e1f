#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace testing_support {

// A headless game instance for one test: build a scene by hand or from a builder, step frames,
// read the log.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    world.log().StartCapture();
    world.failures().StartCapture();
  }

  // Creates objects inside a build scope: wakes and enables run when `build` returns.
  void Build(const std::function<void(engine::World&)>& build) {
    engine::World::BuildScope scope(world);
    build(world);
  }
  // Registers and loads a scene, ending with the load done (starts run on the next frame).
  void Load(const std::string& name, engine::SceneBuilder builder = {}) {
    if (builder) world.RegisterScene(name, std::move(builder));
    world.LoadScene(name);
    world.Frame(0.0);
  }
  void Frames(int n) { world.StepFrames(n); }
  void Seconds(double s) { world.StepSeconds(s); }
  // Steps frame by frame until `done` holds, at most `seconds` of game time; whether it did.
  template <class F>
  bool Until(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }
  bool Logged(const std::string& fragment) const { return world.log().Contains(fragment); }
  // On the failure channel, which the game's log switch does not silence.
  bool Failed(const std::string& fragment) const { return world.failures().Contains(fragment); }

  // Declared before the world, so callbacks that run as the world goes down can still write.
  std::vector<std::string> journal;
  engine::World world;
};

}  // namespace testing_support
