/*
 * Starts a timed hide at each enabling, and switches the object off on disabling too, whatever
 * disabled it.
 */
#include "menus/rewards/no_ad.h"

#include "engine/game_object.h"

namespace game {

void NoAD::OnEnable() {
  StartCoroutine(HideLater());
}

void NoAD::OnDisable() {
  gameObject().SetActive(false);
}

engine::Routine NoAD::HideLater() {
  co_await engine::WaitRealSeconds(kShownSeconds);
  gameObject().SetActive(false);
}

}  // namespace game
