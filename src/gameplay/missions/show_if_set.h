#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "gameplay/missions/missions_data.h"

namespace game {

// Shows or hides an object of the jobs' scene data; one the scene left out is skipped.
inline void ShowIfSet(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The same for every entry of a job's markers, in order.
inline void ShowIfSet(const MissionsData::Markers& markers, bool shown) {
  for (const auto& marker : markers) ShowIfSet(marker, shown);
}

}  // namespace game
