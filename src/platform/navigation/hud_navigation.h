#pragma once

#include <vector>

#include "engine/engine.h"

namespace navigation {

class HUDNavigationElement;

// The HUD's compass to the scene's markers. Every frame it measures, for each shown marker, how
// far its target is from the player and where it lies from the camera's heading, so the HUD can
// point an arrow at it. A marker whose target, player or camera is gone simply shows nothing.
class HUDNavigationSystem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> playerController;  // what the distances are measured from
  engine::Ref<engine::GameObject> playerCamera;      // whose heading the bearings are from
  float viewAngle = 60.0f;  // markers within half of it either side count as on screen

  void LateUpdate() override;

  // The shown markers, kept by the markers themselves.
  static void Add(HUDNavigationElement& element);
  static void Remove(const HUDNavigationElement& element);
};

// A marker on a target object: the HUD points at the object it sits on, and forgets it when the
// object is hidden or destroyed.
class HUDNavigationElement : public engine::Component {
 public:
  // What the navigation system measured this frame.
  bool isTracked = false;  // a target and a player to measure from
  float distance = 0.0f;
  float bearing = 0.0f;     // degrees from the view heading, + to the right, -180..180
  bool isOnScreen = false;  // ahead within the view angle

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace navigation
