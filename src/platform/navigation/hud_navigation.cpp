/*
 * Measures distance and bearing from the player to each registered marker. Markers enter and leave
 * a shared list as they are enabled and disabled, and LateUpdate writes the results back into
 * them.
 */
#include "platform/navigation/hud_navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/static.h"

namespace navigation {

using engine::Vector3;

namespace {
engine::Static<std::vector<engine::Ref<HUDNavigationElement>>> g_elements;
}  // namespace

void HUDNavigationSystem::Add(HUDNavigationElement& element) {
  g_elements.emplace_back(&element);
}

void HUDNavigationSystem::Remove(const HUDNavigationElement& element) {
  std::erase_if(g_elements, [&](const auto& e) { return !e || e.get() == &element; });
}

void HUDNavigationElement::OnEnable() {
  HUDNavigationSystem::Add(*this);
}

void HUDNavigationElement::OnDisable() {
  HUDNavigationSystem::Remove(*this);
  isTracked = isOnScreen = false;
}

void HUDNavigationSystem::LateUpdate() {
  // Dead references must go first, because the loop below dereferences each entry.
  std::erase_if(g_elements, [](const auto& e) { return !e; });
  const bool has_player = playerController && playerController->activeInHierarchy();
  const Vector3 from = has_player ? playerController->transform().position() : Vector3(0.0f);
  const engine::GameObject* view = playerCamera && playerCamera->activeInHierarchy()
                                       ? playerCamera.get()
                                       : (has_player ? playerController.get() : nullptr);
  const float heading = view ? view->transform().eulerAngles().y : 0.0f;
  for (auto& e : g_elements) {
    // The list is shared between worlds; each system measures only its own.
    if (&e->world() != &world()) continue;
    e->isTracked = has_player;
    // Distance and bearing keep their last values, so read them only while isTracked is set.
    if (!e->isTracked) {
      e->isOnScreen = false;
      continue;
    }
    const Vector3 to = e->transform().position() - from;
    e->distance = engine::Magnitude(to);
    float b = glm::degrees(std::atan2(to.x, to.z)) - heading;
    // Wraps into -180..180: a target at -170 with heading 100 gives -270, then 270 after adding
    // 540, then 90, to the right.
    b = std::fmod(b + 540.0f, 360.0f) - 180.0f;
    e->bearing = b;
    e->isOnScreen = std::abs(b) <= viewAngle / 2;
  }
}

}  // namespace navigation
