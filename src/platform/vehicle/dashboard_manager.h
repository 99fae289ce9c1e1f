#pragma once

#include "engine/component_cache.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "platform/vehicle/car_nos.h"

namespace vehicle {

// The driving screen's read-outs of the active player car, refreshed every frame: its speed,
// engine revs and NOS gauge (0..1). Without a car they keep their last values. The gauge is also
// shown: `nosGauge`, when the scene gives one, is filled to the NOS left every frame.
class DashboardManager : public engine::Component {
 public:
  float speed = 0.0f;  // km/h
  float engineRPM = 0.0f;
  float nosGaugeFill = 1.0f;
  engine::Ref<engine::Image> nosGauge;

  void Update() override;

 private:
  engine::ComponentCache<CarNos> nos_;  // looked up every frame
};

}  // namespace vehicle
