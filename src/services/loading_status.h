#pragma once

namespace game {

// Where a second-SDK banner view stands. Nothing ever enters Loading; the load guards treat it
// like Loaded all the same.
enum class LoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

}  // namespace game
