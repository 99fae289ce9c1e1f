#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

// What the command interpreter needs of the game beyond the engine core: widgets, the driver on
// foot, the device tilt, the ad stand-ins and the analytics log. Each call returns an error text,
// empty on success.
class GameAccess {
 public:
  virtual ~GameAccess() = default;
  virtual std::string Tap(engine::GameObject& object) = 0;
  virtual std::string Type(engine::GameObject& object, const std::string& text) = 0;
  virtual std::string Slide(engine::GameObject& object, float value) = 0;
  // The text shown by the object (a text widget on it), or an error.
  virtual std::string ReadText(engine::GameObject& object, std::string& text) = 0;
  virtual std::string Move(float x, float y) = 0;
  virtual std::string Tilt(float x) = 0;
  virtual std::string SetAdsMode(const std::string& mode) = 0;
  virtual void Look(std::ostream& out) = 0;
  virtual void State(std::ostream& out) = 0;
  // Every analytics event name logged in this run, oldest first.
  virtual std::vector<std::string> EventNames() = 0;
  // An interstitial, rewarded video or app-open ad covers the screen: no touch reaches the game.
  virtual bool FullScreenAdOnScreen() = 0;
  // The ad formats and modes that `ads` takes, for `help`.
  virtual std::vector<std::string> AdFormats() = 0;
  virtual std::vector<std::string> AdModes() = 0;
};

}  // namespace app
