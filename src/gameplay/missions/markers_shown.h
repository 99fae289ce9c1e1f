#pragma once

#include "gameplay/missions/missions_data.h"
#include "state/shown.h"

namespace game {

// Shows or hides every entry of a job's markers in order, skipping those the scene left empty.
inline void SetMarkersShown(const MissionsData::Markers& markers, bool shown) {
  for (const auto& marker : markers) SetShown(marker, shown);
}

}  // namespace game
