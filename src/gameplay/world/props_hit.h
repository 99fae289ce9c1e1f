#pragma once

#include "engine/engine.h"

namespace game {

// A prop (a football, a cone) that thuds when the truck runs into it. Only the truck counts: the
// object carrying the other party's body must have the tag "Player" itself.
class PropsHit : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
