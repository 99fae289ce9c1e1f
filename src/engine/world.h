#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scheduler.h"
#include "engine/static_resets.h"
#include "engine/system.h"
#include "engine/time.h"

namespace engine {

class World;

// A scene file: a function that creates a scene's objects and sets their fields.
using SceneBuilder = std::function<void(World&)>;

// An object template: Instantiate creates "<name>(Clone)" and lets `build` fill it in.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

// One game instance: its objects, scenes, clocks, log, random source and systems. The frame order
// and the life-cycle rules are written down in docs/engine.md.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world game code talks to through static accessors: the one made, stepped or made current
  // last; when it goes, the newest live one. Never a world that is gone.
  static World& Current();
  static World* CurrentOrNull();
  void MakeCurrent();

  // --- objects ---
  Ref<GameObject> CreateGameObject(std::string name, Transform* parent = nullptr);
  Ref<GameObject> Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  Ref<GameObject> Instantiate(const Prefab& prefab, const Vector3& position,
                              const Quaternion& rotation, Transform* parent = nullptr);
  // Deferred to the end of the frame (or after `seconds` of scaled time).
  void Destroy(const Ref<GameObject>& object, float seconds = 0.0f);
  void Destroy(const Ref<Component>& component);
  void DontDestroyOnLoad(const Ref<GameObject>& object);

  // Active objects only; a path "A/B" walks down from a root named A.
  Ref<GameObject> Find(std::string_view nameOrPath) const;
  // Every object, active or not, in hierarchy order.
  Ref<GameObject> FindIncludingInactive(std::string_view nameOrPath) const;
  std::vector<GameObject*> Roots() const;
  std::vector<GameObject*> AllObjectsInHierarchyOrder() const;

  template <class T>
  Ref<T> FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* go : AllObjectsInHierarchyOrder()) {
      if (!includeInactive && !go->activeInHierarchy()) continue;
      if (auto r = go->GetComponent<T>()) return r;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<Ref<T>> out;
    for (GameObject* go : AllObjectsInHierarchyOrder()) {
      if (!includeInactive && !go->activeInHierarchy()) continue;
      for (auto& r : go->GetComponents<T>()) out.push_back(r);
    }
    return out;
  }

  // While a build scope is open, new objects and components get no callbacks; when the last
  // scope closes, every one of them is woken and enabled, in creation order, before any start.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // --- scenes ---
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Every registered scene's name, in name order.
  std::vector<std::string> sceneNames() const;
  // Deferred to the end of the frame; an empty or unknown name is logged and changes nothing.
  bool LoadScene(const std::string& name);
  const std::string& activeSceneName() const { return active_scene_; }
  int sceneLoadCount() const { return scene_load_count_; }
  // The frame at whose end the active scene was built; its starts ran in the frame after.
  int64_t sceneLoadedFrame() const { return scene_loaded_frame_; }
  bool sceneLoadPending() const { return !pending_scene_.empty(); }

  // --- the frame ---
  // One frame of `realSeconds` of real time.
  void Frame(double realSeconds);
  void StepFrames(int frames);
  void StepSeconds(double seconds);
  double frameDuration() const { return frame_duration_; }
  void set_frameDuration(double seconds) { frame_duration_ = seconds; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // The game's log: its switch (the splash turns it off) governs the game's own lines.
  Logger& log() { return log_; }
  const Logger& log() const { return log_; }
  // Failures that lose or may lose data (a store write that fails, an event log that cannot be
  // written, a rejected setting), from the engine, the stand-ins and the services. Apart from the
  // game's log so that its switch never hides them; the program prints them whatever it says.
  Logger& failures() { return failures_; }
  const Logger& failures() const { return failures_; }
  Random& random() { return random_; }
  Layers& layers() { return layers_; }
  MainThreadQueue& mainThread() { return *queue_; }
  // For threads that may outlive this world: posting to a closed queue is harmless.
  std::shared_ptr<MainThreadQueue> mainThreadShared() { return queue_; }

  // --- app life ---
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }
  // App-quit callbacks, then the systems' quit hooks; the program stops after this.
  void Quit();
  bool quitting() const { return quitting_; }

  // --- systems ---
  // Most systems are made on first use by their own `X::Of(world)` (WorldSystem); this adds one
  // made here, before anyone asks for it (the store on a file).
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    return static_cast<T&>(
        AdoptSystem(typeid(T), std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* GetSystem() const {
    return static_cast<T*>(FindSystem(typeid(T)));
  }
  System* FindSystem(std::type_index type) const;
  System& AdoptSystem(std::type_index type, std::unique_ptr<System> system);

  // Runs `fn` inside the engine's guard: an exception is logged with the component's name.
  template <class F>
  void Guarded(const Component* component, const char* callback, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      ReportFault(component, callback, e.what());
    } catch (...) {
      ReportFault(component, callback, "unknown exception");
    }
  }
  void ReportFault(const Component* component, const char* callback, std::string_view what);

  // Routines and delayed calls (Component::StartCoroutine and Invoke go through it).
  Scheduler& scheduler() { return scheduler_; }

  // --- used by components and objects ---
  void ComponentEnabledChanged(Component& component);
  void ComponentAttached(Component& component);
  void ActivationChanged(GameObject& object);

 private:
  struct TimedDestroy {
    Ref<GameObject> object;
    double due;
  };

  // Makes `world` current and returns the one that was (world.cpp keeps the list).
  static World* SwapCurrent(World* world);

  // Life cycle (world_life_cycle.cpp).
  void Wake(Component& c);
  void Disable(Component& c);
  void RefreshActivation(GameObject& root, bool parentActive);
  void MarkActivation(GameObject& go, bool parentActive, std::vector<Ref<GameObject>>& changed);
  void CloseBuildScope();
  void RunStarts();

  // The frame (world_frame.cpp), in its order.
  void AdvanceClocks(double realSeconds);
  void RunMainThreadEvents();
  void PhysicsSteps();
  void PhysicsStep();
  template <void (Component::*Callback)()>
  void CallStarted(const std::vector<Component*>& takers, const char* name);
  void RunTimedDestroys();
  void EndOfFrame();

  // Destroying (world_destroy.cpp). What dies is cut off at once (its Refs read as missing)
  // and freed in one sweep at the end, so that an unload is linear in what it unloads.
  void ProcessDestroys();
  void DestroyTreeNow(GameObject& go);
  void Retire(Component& c);
  void SweepDead();

  // Scenes (world_scenes.cpp) and finding (world_objects.cpp).
  void DoSceneLoad();
  void CollectTree(GameObject& go, std::vector<GameObject*>& out) const;
  std::vector<Ref<GameObject>> RootRefs() const;
  Ref<GameObject> FindIn(std::string_view path, bool includeInactive) const;

  Time time_;
  Logger log_;
  Logger failures_;
  Random random_;
  Layers layers_;
  std::shared_ptr<MainThreadQueue> queue_;
  double frame_duration_ = 1.0 / 60.0;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<Component*> components_;                // creation order
  // For each per-frame callback, the components that override it, in creation order.
  std::vector<Component*> fixed_updates_, updates_, late_updates_;
  // Components destroyed alone, off their objects but kept until the sweep.
  std::vector<std::unique_ptr<Component>> retired_;
  bool retired_any_ = false;   // components cut off and waiting for the sweep
  bool dead_objects_ = false;  // objects likewise
  std::vector<Ref<Component>> start_queue_;
  std::vector<Ref<GameObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;
  std::vector<TimedDestroy> timed_destroys_;
  std::vector<Component*> pending_components_;
  int build_depth_ = 0;

  Scheduler scheduler_;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string active_scene_;
  std::string pending_scene_;
  int scene_load_count_ = 0;
  int64_t scene_loaded_frame_ = 0;

  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systems_by_type_;

  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace engine
