#include "app/screen_names.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/ui/widgets.h"
#include "engine/world.h"

namespace app {

namespace {

using engine::GameObject;

// Long lists help nobody at a terminal: past this many names the rest are counted.
constexpr size_t kMaxListed = 24;
constexpr size_t kMaxNearest = 5;

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size() && i < kMaxListed; ++i) out += (i ? ", " : "") + names[i];
  if (names.size() > kMaxListed)
    out += " and " + std::to_string(names.size() - kMaxListed) + " more";
  return out;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// How far a name is from what a player typed, or npos when it is not near: a slip of a letter or
// two, another case, a part of it, or its beginning ("Acept" for "AcceptBtn").
size_t Distance(const std::string& wanted, const std::string& name) {
  const std::string w = Lower(wanted), n = Lower(name);
  if (w.size() >= 3 && n.size() >= 3 &&
      (n.find(w) != std::string::npos || w.find(n) != std::string::npos))
    return w == n ? 0 : 1;
  if (const size_t d = EditDistance(w, n); d <= std::max<size_t>(1, w.size() / 3)) return d;
  // The beginning of a longer name, typed with a slip: a step further off than a whole match.
  for (size_t k = w.size() > 0 ? w.size() - 1 : 0; k <= w.size() + 1 && k < n.size(); ++k)
    if (EditDistance(w, n.substr(0, k)) <= w.size() / 5) return 1 + w.size() / 5;
  return std::string::npos;
}

bool Serves(const GameObject& go, Use use) {
  switch (use) {
    case Use::Tap:
      return go.GetComponent<engine::Button>() || go.GetComponent<engine::Toggle>();
    case Use::Type:
      return static_cast<bool>(go.GetComponent<engine::InputField>());
    case Use::Slide:
      return static_cast<bool>(go.GetComponent<engine::Slider>());
    case Use::Press:
      return static_cast<bool>(go.GetComponent<engine::Selectable>());
    case Use::Look:
      return false;
  }
  return false;
}

const char* ServesWhat(Use use) {
  switch (use) {
    case Use::Tap:
      return "can be tapped";
    case Use::Type:
      return "can be typed into";
    case Use::Slide:
      return "can be slid";
    case Use::Press:
      return "can be pressed";
    case Use::Look:
      return "";
  }
  return "";
}

std::string Missing(const engine::World& world, const std::string& nameOrPath, Use use) {
  std::string text =
      "there is no object " + Quoted(nameOrPath) + " in the scene " + world.activeSceneName();
  const size_t slash = nameOrPath.rfind('/');
  const std::string last = slash == std::string::npos ? nameOrPath : nameOrPath.substr(slash + 1);
  // Objects first, paths only for those the message names: a path is a search of its own.
  std::vector<std::pair<size_t, const GameObject*>> near;
  std::vector<const GameObject*> serving;
  for (GameObject* go : world.AllObjectsInHierarchyOrder()) {
    // A check may name what is hidden now; a touch only what is shown.
    if (!go->activeInHierarchy() && use != Use::Look) continue;
    if (const size_t d = Distance(last, go->name()); d != std::string::npos)
      near.emplace_back(d, go);
    if (go->activeInHierarchy() && Serves(*go, use)) serving.push_back(go);
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> nearest;
  for (size_t i = 0; i < near.size() && i < kMaxNearest; ++i)
    nearest.push_back(engine::ShortestShownPath(world, *near[i].second));
  if (!nearest.empty()) return text + "; the nearest names: " + JoinNames(nearest);
  if (use == Use::Look) return text;
  if (serving.empty()) return text + "; nothing on this screen " + ServesWhat(use);
  std::vector<std::string> paths;
  for (const GameObject* go : serving) paths.push_back(engine::ShortestShownPath(world, *go));
  return text + "; what " + ServesWhat(use) + ": " + JoinNames(paths);
}

// The object is in the scene but not shown: say which object keeps it hidden.
std::string Hidden(const GameObject& go, const std::string& nameOrPath) {
  if (!go.activeSelf()) return Quoted(nameOrPath) + " is hidden";
  for (const engine::Transform* up = go.transform().parent(); up; up = up->parent())
    if (!up->gameObject().activeSelf())
      return Quoted(nameOrPath) + " is not shown: " + up->gameObject().name() + " is hidden";
  return Quoted(nameOrPath) + " is not shown";
}

}  // namespace

Found FindOnScreen(const engine::World& world, const std::string& nameOrPath, Use use) {
  Found found;
  const auto shown = engine::FindAllShown(world, nameOrPath);
  if (shown.size() == 1) {
    found.object = shown.front().get();
    return found;
  }
  if (shown.size() > 1) {
    std::vector<std::string> paths;
    for (const auto& go : shown) paths.push_back(engine::ShortestShownPath(world, *go));
    found.ambiguous = true;
    found.error = Quoted(nameOrPath) + " names " + std::to_string(shown.size()) +
                  " shown objects; say which by its path: " + JoinNames(paths);
    return found;
  }
  if (const auto all = engine::FindAllByPath(world, nameOrPath); !all.empty()) {
    found.error = Hidden(*all.front(), nameOrPath);
    return found;
  }
  found.error = Missing(world, nameOrPath, use);
  return found;
}

}  // namespace app
