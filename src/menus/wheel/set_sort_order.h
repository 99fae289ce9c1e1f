#pragma once

#include "engine/component.h"

namespace game::Brisvane {

// Puts its object's sprite in front of the wheel's other sprites.
class SetSortOrder : public engine::Component {
 public:
  int layerID = 8;

  void Start() override;
};

}  // namespace game::Brisvane
