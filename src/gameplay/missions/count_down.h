#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace game {

// The 3-2-1-go that starts each phone job in the city. The job start puts this object at the
// held truck and shows it, which runs the sequence: the driving camera and controls make way for
// four camera shots with the big numbers, their sounds and a fade between shots; at the end the
// city controller gets its views back and the truck is let go. It runs on scaled time, so a
// pause holds it; the fades run on unscaled time.
class CountDown : public engine::Component {
 public:
  static constexpr float kLeadInSeconds = 0.2f;
  static constexpr float kNumberSeconds = 1.9f;
  static constexpr float kGoSeconds = 1.0f;

  engine::Ref<engine::GameObject> Cam1, Cam2, Cam3, Cam4;
  engine::Ref<engine::GameObject> Text3, Text2, Text1, TextGo;
  engine::Ref<engine::Image> Fade;

  void OnEnable() override;

 private:
  engine::Routine Sequence();
  // The screen darkens from 1.5 s to 1.9 s after a number appears and clears by 2.2 s.
  void NumberFade();
};

}  // namespace game
