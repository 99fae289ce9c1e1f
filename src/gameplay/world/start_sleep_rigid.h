#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace game {

// A physics prop that starts at rest where the scene put it, until something hits or pushes it.
class StartSleepRigid : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;

  void Awake() override;
};

}  // namespace game
