/*
 * Switches on a list of objects one by one from a coroutine, then destroys its own object.
 */
#include "gameplay/world/memory_staged_enable.h"

namespace game {

void EnableComponentsDelay::Start() {
  wait = engine::WaitSeconds(delayBetweenObjects);
  StartCoroutine(EnableObjectsWithDelay());
}

engine::Routine EnableComponentsDelay::EnableObjectsWithDelay() {
  for (const auto& object : gameObjectsToEnable) {
    if (object) object->SetActive(true);
    // An empty slot still costs a wait; three slots at 1 second end in removal after about 4.
    co_await wait;
  }
  co_await wait;
  world().Destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

}  // namespace game
