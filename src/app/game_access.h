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
  // Analytics event names logged since the last call.
  virtual std::vector<std::string> TakeNewEvents() = 0;
  // Every analytics event name logged in this run.
  virtual bool EventLogged(const std::string& name) = 0;
};

}  // namespace app
