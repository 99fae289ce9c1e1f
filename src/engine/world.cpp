/*
 * Keeps the list of live worlds and the current one, and handles a world's creation, teardown,
 * systems and fault messages. During teardown the dying world is made current, so callbacks that
 * ask for Current reach it.
 */
#include "engine/world.h"

#include <stdexcept>

namespace engine {

namespace {
// Every live world, oldest first; the current one is the one made current last (by creation,
// MakeCurrent or a frame). When a world goes, the newest one left becomes current.
std::vector<World*>& LiveWorlds() {
  // Built on first use, so even a world created during static initialization finds it ready.
  static std::vector<World*> worlds;
  return worlds;
}
World* g_current = nullptr;
}  // namespace

World::World() : queue_(std::make_shared<MainThreadQueue>()), scheduler_(*this) {
  LiveWorlds().push_back(this);
  g_current = this;
  // Runs after this world became current, so a reset that calls Current gets it.
  StaticResets::RunAll();
}

World::~World() {
  World* const outer = SwapCurrent(this);
  for (auto& root : RootRefs())
    if (root) DestroyTreeNow(*root);
  // Handles destroys requested by the callbacks above and sweeps the dead while the scheduler and
  // lists still exist.
  ProcessDestroys();
  scheduler_.Clear();
  objects_.clear();
  while (!systems_.empty()) systems_.pop_back();
  queue_->Close();
  auto& live = LiveWorlds();
  std::erase(live, this);
  // Destroying a world that was not current gives the slot back to the one that was.
  g_current = (outer != this && outer) ? outer : (live.empty() ? nullptr : live.back());
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no game world exists");
  return *g_current;
}

World* World::CurrentOrNull() {
  return g_current;
}

void World::MakeCurrent() {
  g_current = this;
}

World* World::SwapCurrent(World* world) {
  return std::exchange(g_current, world);
}

System* World::FindSystem(std::type_index type) const {
  auto it = systems_by_type_.find(type);
  return it == systems_by_type_.end() ? nullptr : it->second;
}

System& World::AdoptSystem(std::type_index type, std::unique_ptr<System> system) {
  System& added = *system;
  // A second system of the same type takes over the lookups, while the first stays owned by
  // systems_.
  systems_by_type_[type] = system.get();
  systems_.push_back(std::move(system));
  return added;
}

namespace detail {
System* FindSystem(World& world, std::type_index type) {
  return world.FindSystem(type);
}
System& AdoptSystem(World& world, std::type_index type, std::unique_ptr<System> system) {
  return world.AdoptSystem(type, std::move(system));
}
World& CurrentWorld() {
  return World::Current();
}
}  // namespace detail

void World::ReportFault(const Component* component, const char* callback, std::string_view what) {
  std::string text = "Exception in ";
  // A freed component is not asked for its name; the message then holds just the callback and the
  // error.
  if (component && !component->freed_) {
    text += component->name() + " (" + component->TypeName() + ")." + callback;
  } else {
    text += callback;
  }
  text += ": ";
  text += what;
  log_.Error(text);
}

}  // namespace engine
