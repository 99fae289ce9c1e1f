/*
 * Registers DeactiverFading by name, so that an event can call it and switch the object off.
 */
#include "menus/rewards/fade_handler.h"

#include "engine/game_object.h"

namespace game {

FadeHandler::FadeHandler() {
  RegisterMethod("DeactiverFading", [this] { DeactiverFading(); });
}

void FadeHandler::DeactiverFading() {
  gameObject().SetActive(false);
}

}  // namespace game
