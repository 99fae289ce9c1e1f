#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {

class World;

// Finds what a person sees on screen by its name, or by the end of its path when names repeat
// ("Panel/OkBtn" is an "OkBtn" whose parent is a "Panel", wherever that panel hangs). Only
// objects shown in the hierarchy count; the matches come in hierarchy order.
std::vector<Ref<GameObject>> FindAllShown(const World& world, std::string_view nameOrPath);
// Whether `go` is what the name or path points at, shown or not.
bool MatchesPath(const GameObject& go, std::string_view nameOrPath);
// The first match, or missing.
Ref<GameObject> FindShown(const World& world, std::string_view nameOrPath);
// Every object the name or path points at, shown or hidden, in hierarchy order.
std::vector<Ref<GameObject>> FindAllByPath(const World& world, std::string_view nameOrPath);

// The shortest end of `go`'s path that no other shown object shares ("SettingsPanel/Title"):
// the name a person or a script can address it by. Its whole path when even that repeats.
std::string ShortestShownPath(const World& world, const GameObject& go);

}  // namespace engine
