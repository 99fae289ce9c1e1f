/*
 * Puts the object's own rigidbody to sleep during Awake.
 */
#include "gameplay/world/start_sleep_rigid.h"

namespace game {

void StartSleepRigid::Awake() {
  rb = GetComponent<engine::Rigidbody>();
  // An object without a rigidbody is left alone.
  if (rb) rb->Sleep();
}

}  // namespace game
