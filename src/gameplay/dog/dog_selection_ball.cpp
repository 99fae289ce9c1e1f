// The ball-throw button of the dog that came out with the driver.

#include "engine/bind.h"
#include "gameplay/dog/dog_controller.h"
#include "gameplay/dog/dog_selection.h"

namespace game {

void DogSelection::BindBallThrow() {
  if (!BallThrow) return;
  BallThrow->onClick.RemoveAllListeners();
  // The dog is looked up at each press, by the `current` of that moment.
  BallThrow->onClick.AddListener(engine::Bind(*this, [this] {
    if (auto dog = ShownDog())
      if (auto controller = dog->GetComponent<dogController>()) controller->ballThrowing();
  }));
}

}  // namespace game
