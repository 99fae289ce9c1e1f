/*
 * Matches a path from its last part upward and applies that one test to the world's objects,
 * either the shown ones or all. ShortestShownPath repeats the shown search with ever longer paths.
 */
#include "engine/ui/lookup.h"

#include "engine/world.h"

namespace engine {

// True when the names from `go` upward end the path: its last part names `go`, the part before
// it `go`'s parent, and so on.
bool MatchesPath(const GameObject& go, std::string_view path) {
  const Transform* t = &go.transform();
  while (true) {
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // For "Panel/OkBtn" the first pass compares OkBtn with the object, the second Panel with its
    // parent. A path with more parts than there are ancestors runs into a null transform and
    // fails.
    if (!t || t->gameObject().name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    t = t->parent();
  }
}

std::vector<Ref<GameObject>> FindAllShown(const World& world, std::string_view nameOrPath) {
  std::vector<Ref<GameObject>> out;
  // Without this an empty path would match objects whose name is empty.
  if (nameOrPath.empty()) return out;
  for (GameObject* go : world.AllObjectsInHierarchyOrder())
    if (go->activeInHierarchy() && MatchesPath(*go, nameOrPath)) out.emplace_back(go);
  return out;
}

Ref<GameObject> FindShown(const World& world, std::string_view nameOrPath) {
  auto all = FindAllShown(world, nameOrPath);
  return all.empty() ? Ref<GameObject>() : all.front();
}

std::vector<Ref<GameObject>> FindAllByPath(const World& world, std::string_view nameOrPath) {
  std::vector<Ref<GameObject>> out;
  if (nameOrPath.empty()) return out;
  for (GameObject* go : world.AllObjectsInHierarchyOrder())
    if (MatchesPath(*go, nameOrPath)) out.emplace_back(go);
  return out;
}

std::string ShortestShownPath(const World& world, const GameObject& go) {
  std::string path = go.name();
  for (const Transform* up = go.transform().parent(); up; up = up->parent()) {
    // Zero matches also end the search, which happens when the object itself is hidden.
    if (FindAllShown(world, path).size() <= 1) return path;
    path = up->gameObject().name() + "/" + path;
  }
  // The full path is returned without a search.
  return path;
}

}  // namespace engine
