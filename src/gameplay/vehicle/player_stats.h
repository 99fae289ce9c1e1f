#pragma once

#include "engine/engine.h"

namespace game {

// A truck's own numbers: its copy of the fuel level, its health points and its tyre smoke.
class PlayerStats : public engine::Component {
 public:
  // Shown and hidden by the career NOS aid and the city's tyre-effect switch.
  engine::Ref<engine::GameObject> TyreEffect;
  float CurrentFuel = 100.0f;  // the city's fuel tank keeps it up to date
  int CurrentHealth = 10;
};

}  // namespace game
