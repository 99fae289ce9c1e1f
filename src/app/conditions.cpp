/*
 * Answers whether one parsed condition holds at this moment, by reading the world and the game
 * without waiting or retrying. Observe picks a checker by the condition's kind, and each returns
 * an Observation. A miss that may still change goes into `seen`; a condition that cannot be
 * checked as written goes into `error`. The checkers index the arguments directly, so they depend
 * on ParseCondition having fixed their count.
 */
#include "app/conditions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/screen_names.h"
#include "engine/format.h"
#include "engine/ui/lookup.h"
#include "engine/world.h"

namespace app {

namespace {

// How many of the latest events a failed `event` check names.
constexpr size_t kLatestEvents = 3;

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

Observation Scene(const engine::World& world, const std::string& wanted) {
  const std::string& active = world.activeSceneName();
  // A scene counts once it stands as a player sees it: built, and its starts run.
  const bool stands =
      !world.sceneLoadPending() && world.time().frameCount() > world.sceneLoadedFrame();
  // With a load recorded at frame 10, the scene first counts at frame 11.
  if (active == wanted && stands) return {true, {}, {}};
  if (active == wanted) return {false, "the scene " + wanted + " is still loading", {}};
  return {false, "the scene is " + active, {}};
}

Observation Pref(engine::World& world, const std::string& kind, const Condition& c) {
  const auto& values = engine::Prefs::Of(world).values();
  auto it = values.find(c.args[0]);
  // A missing key satisfies `nopref` and fails `pref`.
  if (it == values.end()) return {kind == "nopref", "there is no key " + c.args[0], {}};
  const std::string stored = PrefText(it->second);
  // The comparison is between texts, not numbers: a stored int 5 matches "5" but not "5.0".
  const bool holds = kind == "pref" && stored == c.args[1];
  return {holds, c.args[0] + " is " + stored, {}};
}

Observation Text(engine::World& world, GameAccess& game, const Condition& c) {
  const Found found = FindOnScreen(world, c.args[0], Use::Look);
  if (found.ambiguous) return {false, {}, found.error};
  // A missing object is only a miss, since it may appear later.
  if (!found.object) return {false, found.error, {}};
  std::string text;
  if (auto error = game.ReadText(*found.object, text); !error.empty()) return {false, {}, error};
  return {text == c.args[1], Quoted(c.args[0]) + " shows " + Quoted(text), {}};
}

Observation Shown(engine::World& world, const std::string& kind, const std::string& name) {
  const auto shown = engine::FindAllShown(world, name);
  if (kind == "hidden") {
    // A name that no object carries also counts as hidden.
    if (shown.empty()) return {true, {}, {}};
    const std::string path = engine::ShortestShownPath(world, *shown.front());
    return {false, Quoted(name) + " is shown" + (path == name ? "" : " (as " + path + ")"), {}};
  }
  if (!shown.empty()) return {true, {}, {}};
  // The second lookup serves only to explain why nothing is shown.
  return {false, FindOnScreen(world, name, Use::Look).error, {}};
}

Observation Event(GameAccess& game, const std::string& name) {
  const auto names = game.EventNames();
  if (std::find(names.begin(), names.end(), name) != names.end()) return {true, {}, {}};
  if (names.empty()) return {false, "no event has been logged yet", {}};
  const std::string seen = "no event " + name + " has been logged";
  std::string latest;
  // The size test keeps the unsigned subtraction from wrapping: 5 names start at index 2, 2 names
  // at 0.
  for (size_t i = names.size() > kLatestEvents ? names.size() - kLatestEvents : 0; i < names.size();
       ++i)
    latest += (latest.empty() ? "" : ", ") + names[i];
  return {false, seen + "; the latest: " + latest, {}};
}

}  // namespace

std::string PrefText(const engine::PrefValue& v) {
  if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) {
    std::ostringstream s;
    // Default stream formatting keeps six significant digits and drops trailing zeros, so 1.0f
    // gives "1", like the int 1.
    s << *f;
    return s.str();
  }
  return std::get<std::string>(v);
}

Observation Observe(engine::World& world, GameAccess& game, const Condition& c) {
  if (c.kind == "scene") return Scene(world, c.args[0]);
  if (c.kind == "pref" || c.kind == "nopref") return Pref(world, c.kind, c);
  if (c.kind == "text") return Text(world, game, c);
  if (c.kind == "shown" || c.kind == "hidden") return Shown(world, c.kind, c.args[0]);
  if (c.kind == "timescale") {
    const float scale = world.time().timeScale();
    // The tolerance absorbs float rounding; `seen` is filled even when the condition holds.
    return {std::abs(scale - static_cast<float>(c.number)) < 1e-4f,
            "the time scale is " + engine::DefaultFloatText(scale),
            {}};
  }
  if (c.kind == "event") return Event(game, c.args[0]);
  return {false, {}, "unknown condition " + Quoted(c.kind)};
}

}  // namespace app
