/*
 * Each frame retires cars that are too far away or over the limit, then fills the free places.
 * Update finds the centre, moves retired cars from active_ to parked_ and calls SpawnOne until the
 * limit is reached or no spot will do. SpawnOne picks the spot and gets a car from Take, which
 * prefers a parked one. Without a centre the traffic is left as it is.
 */
#include "platform/traffic/traffic_spawner.h"

#include <algorithm>

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/scene_manager.h"

namespace traffic {

using engine::Vector3;

bool TrafficSpawner::Centre(Vector3& centre) const {
  if (player && player->activeInHierarchy()) {
    centre = player->transform().position();
    return true;
  }
  if (auto car = vehicle::SceneManager::activePlayerVehicle()) {
    centre = car->transform().position();
    return true;
  }
  return false;
}

// Returns an inactive car, which the caller must switch on, or an empty ref when nothing is parked
// and there are no templates. Parked refs that have become empty are thrown away on the way.
engine::Ref<TrafficVehicle> TrafficSpawner::Take() {
  while (!parked_.empty()) {
    auto car = parked_.back();
    parked_.pop_back();
    if (car) return car;
  }
  if (vehicles.empty()) return {};
  const engine::Prefab& prefab = vehicles[next_template_++ % vehicles.size()];
  auto go = world().Instantiate(prefab);
  auto car = go->GetComponent<TrafficVehicle>();
  if (!car) car = go->AddComponent<TrafficVehicle>();
  go->SetActive(false);
  return car;
}

bool TrafficSpawner::SpawnOne(const Vector3& centre) {
  std::vector<std::pair<engine::Ref<WaypointCircuit>, int>> spots;
  for (const auto& c : circuits)
    if (c)
      for (int i = 0; i < c->count(); ++i) spots.emplace_back(c, i);
  // From where the last search stopped, so the spots are used in turn.
  for (size_t k = 0; k < spots.size(); ++k) {
    const auto& [circuit, index] = spots[(cursor_ + k) % spots.size()];
    Vector3 spot;
    if (!circuit->Point(index, spot)) continue;
    const float d = engine::Distance(spot, centre);
    if (d > spawnRadius || d < minimumSpawnDistance) continue;
    const bool crowded = std::any_of(active_.begin(), active_.end(), [&](const auto& other) {
      return other && engine::Distance(other->transform().position(), spot) < spacing;
    });
    if (crowded) continue;
    auto car = Take();
    if (!car) return false;
    car->gameObject().SetActive(true);
    car->PlaceOn(circuit, index);
    active_.push_back(car);
    // The next search starts just past the spot used: with 5 spots, cursor_ 3 and k 1, spot 4 was
    // taken and the next search begins at 0.
    cursor_ = (cursor_ + k + 1) % spots.size();
    return true;
  }
  return false;
}

void TrafficSpawner::Update() {
  // Empty refs must go first, because the distance checks and the sort below dereference every
  // entry.
  std::erase_if(active_, [](const auto& c) { return !c; });
  Vector3 centre;
  if (!Centre(centre)) return;
  // Off the road: beyond the radius, and the farthest ones when the limit was lowered. Most
  // frames no car goes, and the cars need no sorting.
  const size_t limit = static_cast<size_t>(std::max(maxActiveVehicles, 0));
  const auto away = [&](const engine::Ref<TrafficVehicle>& car) {
    return engine::Distance(car->transform().position(), centre) > spawnRadius;
  };
  if (active_.size() > limit || std::any_of(active_.begin(), active_.end(), away)) {
    std::stable_sort(active_.begin(), active_.end(), [&](const auto& a, const auto& b) {
      return engine::Distance(a->transform().position(), centre) <
             engine::Distance(b->transform().position(), centre);
    });
  }
  // Runs from the back so that an erase shifts no entry still to be visited. `car` refers into
  // active_, so it is parked before it is erased.
  for (size_t i = active_.size(); i-- > 0;) {
    auto& car = active_[i];
    if (i >= limit || engine::Distance(car->transform().position(), centre) > spawnRadius) {
      car->gameObject().SetActive(false);
      parked_.push_back(car);
      active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  while (active_.size() < limit && SpawnOne(centre)) {
  }
}

}  // namespace traffic
