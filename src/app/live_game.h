/*
 * Declares the game access that works on a live world: the interpreter calls it through the
 * GameAccess interface, and each call acts on the world given at construction.
 */
#pragma once

#include <memory>

#include "app/game_access.h"
#include "platform/vehicle/accelerometer.h"

namespace app {

// The interpreter's way into the running game: widgets, the device, and the stand-ins.
class LiveGame : public GameAccess {
 public:
  // Constructing one also installs its accelerometer for the vehicle code, so it has an effect
  // before any command runs.
  explicit LiveGame(engine::World& world);

  std::string Tap(engine::GameObject& object) override;
  std::string Type(engine::GameObject& object, const std::string& text) override;
  std::string Slide(engine::GameObject& object, float value) override;
  std::string ReadText(engine::GameObject& object, std::string& text) override;
  std::string Move(float x, float y) override;
  std::string Tilt(float x) override;
  std::string SetAdsMode(const std::string& mode) override;
  void Look(std::ostream& out) override;
  void State(std::ostream& out) override;
  std::vector<std::string> EventNames() override;
  bool FullScreenAdOnScreen() override;
  std::vector<std::string> AdFormats() override;
  std::vector<std::string> AdModes() override;

 private:
  // Held by reference, so the world must outlive this object.
  engine::World& world_;
  // Shared with the installed accelerometer; writing its value is how Tilt takes effect.
  std::shared_ptr<vehicle::FixedAccelerometer> tilt_;
};

}  // namespace app
