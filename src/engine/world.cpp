#include "engine/world.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace engine {

namespace {
// Every live world, oldest first; the current one is the one made current last (by creation,
// MakeCurrent or a frame). When a world goes, the newest one left becomes current.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
World* g_current = nullptr;

std::vector<std::function<void()>>& ResetList() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

// Scaled time accumulates in 1/60 steps; without this a 1 s wait could miss its frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

void StaticResets::Register(std::function<void()> reset) {
  ResetList().push_back(std::move(reset));
}

void StaticResets::RunAll() {
  for (auto& r : ResetList()) r();
}

namespace detail {
void PrepareWait(World& world, RoutineWait& wait) {
  world.PrepareRoutineWait(wait);
}
}  // namespace detail

World::World() : queue_(std::make_shared<MainThreadQueue>()) {
  LiveWorlds().push_back(this);
  g_current = this;
  StaticResets::RunAll();
}

World::~World() {
  World* const outer = g_current;
  g_current = this;
  for (auto& root : RootRefs())
    if (root) DestroyTreeNow(*root);
  ProcessDestroys();
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
  routines_.clear();
  objects_.clear();
  while (!systems_.empty()) systems_.pop_back();
  queue_->Close();
  auto& live = LiveWorlds();
  std::erase(live, this);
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

// --- objects -------------------------------------------------------------------------------

Ref<GameObject> World::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* go = owned.get();
  objects_.push_back(std::move(owned));
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    go->active_in_hierarchy_ = parent->gameObject().activeInHierarchy();
  }
  return Ref<GameObject>(go);
}

Ref<GameObject> World::Instantiate(const Prefab& prefab, Transform* parent) {
  BuildScope scope(*this);
  Ref<GameObject> root = CreateGameObject(prefab.name + "(Clone)", parent);
  if (prefab.build) {
    try {
      prefab.build(*root);
    } catch (const std::exception& e) {
      log_.Error("Instantiate " + prefab.name + ": " + e.what());
    }
  }
  return root;
}

Ref<GameObject> World::Instantiate(const Prefab& prefab, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent) {
  BuildScope scope(*this);
  Ref<GameObject> root = Instantiate(prefab, parent);
  root->transform().set_position(position);
  root->transform().set_rotation(rotation);
  return root;
}

void World::Destroy(const Ref<GameObject>& object, float seconds) {
  GameObject* go = object.get();
  if (!go) return;
  if (seconds > 0.0f) {
    timed_destroys_.push_back({object, time_.time_ + seconds});
    return;
  }
  if (go->destroy_requested_) return;
  go->destroy_requested_ = true;
  destroy_objects_.push_back(object);
}

void World::Destroy(const Ref<Component>& component) {
  Component* c = component.get();
  if (!c || c->destroy_requested_) return;
  c->destroy_requested_ = true;
  destroy_components_.push_back(component);
}

void World::DontDestroyOnLoad(const Ref<GameObject>& object) {
  if (GameObject* go = object.get()) go->transform_.root().gameObject().persistent_ = true;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_)
    if (!go->transform_.parent_) out.push_back(go.get());
  return out;
}

std::vector<Ref<GameObject>> World::RootRefs() const {
  std::vector<Ref<GameObject>> out;
  for (GameObject* go : Roots()) out.emplace_back(go);
  return out;
}

void World::CollectTree(GameObject& go, std::vector<GameObject*>& out) const {
  out.push_back(&go);
  for (Transform* child : go.transform_.children_) CollectTree(child->gameObject(), out);
}

std::vector<GameObject*> World::AllObjectsInHierarchyOrder() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (GameObject* root : Roots()) CollectTree(*root, out);
  return out;
}

Ref<GameObject> World::FindIn(std::string_view path, bool includeInactive) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* go : AllObjectsInHierarchyOrder()) {
    if (go->name() != head) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) return Ref<GameObject>(go);
    Transform* t = go->transform_.Find(path.substr(slash + 1));
    if (t && (includeInactive || t->gameObject().activeInHierarchy()))
      return Ref<GameObject>(&t->gameObject());
  }
  return {};
}

Ref<GameObject> World::Find(std::string_view nameOrPath) const {
  return FindIn(nameOrPath, false);
}

Ref<GameObject> World::FindIncludingInactive(std::string_view nameOrPath) const {
  return FindIn(nameOrPath, true);
}

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.build_depth_;
}

World::BuildScope::~BuildScope() {
  if (--world_.build_depth_ == 0) world_.CloseBuildScope();
}

void World::CloseBuildScope() {
  std::vector<Component*> pending;
  pending.swap(pending_components_);
  for (Component* c : pending) c->pending_ = false;
  for (Component* c : pending)
    if (!c->freed_ && c->owner_->activeInHierarchy()) Wake(*c);
}

// --- activation ----------------------------------------------------------------------------

void World::Wake(Component& c) {
  if (c.silenced_ || c.freed_) return;
  if (!c.awoken_) {
    if (build_depth_ > 0) {
      if (!c.pending_) {
        c.pending_ = true;
        pending_components_.push_back(&c);
      }
      return;
    }
    c.awoken_ = true;
    Guarded(&c, "Awake", [&] { c.Awake(); });
    if (c.destroy_requested_ || c.owner_->destroy_requested_) {
      c.silenced_ = true;
      return;
    }
  }
  if (c.enabled_ && !c.enable_delivered_ && c.owner_->activeInHierarchy()) {
    c.enable_delivered_ = true;
    Guarded(&c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_ && !c.start_queued_) {
      c.start_queued_ = true;
      start_queue_.emplace_back(&c);
    }
  }
}

void World::Disable(Component& c) {
  if (!c.enable_delivered_) return;
  c.enable_delivered_ = false;
  Guarded(&c, "OnDisable", [&] { c.OnDisable(); });
}

void World::MarkActivation(GameObject& go, bool parentActive,
                           std::vector<Ref<GameObject>>& changed) {
  const bool now = go.active_self_ && parentActive;
  if (now == go.active_in_hierarchy_) return;
  go.active_in_hierarchy_ = now;
  changed.emplace_back(&go);
  for (Transform* child : go.transform_.children_)
    MarkActivation(child->gameObject(), now, changed);
}

void World::RefreshActivation(GameObject& root, bool parentActive) {
  // The whole subtree takes its new state first, so that every callback reads the hierarchy as
  // it now is (a parent's OnEnable sees its children active); then the callbacks run, parents
  // first.
  std::vector<Ref<GameObject>> changed;
  MarkActivation(root, parentActive, changed);
  for (const auto& ref : changed) {
    GameObject* go = ref.get();
    if (!go) continue;
    const bool now = go->active_in_hierarchy_;
    // Index loop: a callback may add components while we walk; one that flips this object
    // again has delivered its own callbacks.
    for (size_t i = 0; i < go->components_.size() && go->active_in_hierarchy_ == now; ++i) {
      Component& c = *go->components_[i];
      if (now) {
        Wake(c);
      } else {
        Disable(c);
        StopRoutines(c);
      }
    }
  }
}

void World::ActivationChanged(GameObject& go) {
  const Transform* parent = go.transform_.parent_;
  RefreshActivation(go, parent ? parent->gameObject().active_in_hierarchy_ : true);
}

void World::ComponentAttached(Component& c) {
  components_.push_back(&c);
  if (c.owner_->activeInHierarchy()) Wake(c);
}

void World::ComponentEnabledChanged(Component& c) {
  if (!c.awoken_ || c.silenced_ || c.pending_) return;
  if (c.enabled_)
    Wake(c);
  else
    Disable(c);
}

// --- scenes --------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

std::vector<std::string> World::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : scenes_) names.push_back(name);
  return names;
}

bool World::HasScene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

bool World::LoadScene(const std::string& name) {
  if (name.empty() || !HasScene(name)) {
    log_.Error("LoadScene: there is no scene named \"" + name + "\"; nothing was loaded");
    return false;
  }
  pending_scene_ = name;
  return true;
}

void World::DoSceneLoad() {
  const std::string name = std::exchange(pending_scene_, {});
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneUnloading(*this);
  for (auto& root : RootRefs())
    if (root && !root->persistent_) DestroyTreeNow(*root);
  ProcessDestroys();
  active_scene_ = name;
  ++scene_load_count_;
  scene_loaded_frame_ = time_.frame_count_;
  BuildScope scope(*this);
  try {
    scenes_.find(name)->second(*this);
  } catch (const std::exception& e) {
    log_.Error("Building scene \"" + name + "\" failed: " + e.what());
  }
}

// --- destroying ----------------------------------------------------------------------------

void World::DestroyTreeNow(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* go : tree) {
    go->destroy_requested_ = true;
    for (auto& c : go->components_) {
      Disable(*c);
      StopRoutines(*c);
    }
  }
  std::vector<Component*> dying;
  for (GameObject* go : tree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      dying.push_back(&c);
      if (c.awoken_ && !c.silenced_) {
        c.silenced_ = true;
        Guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
      }
    }
  }
  // OnDestroy may have added components to a dying object; they die with it.
  dying.clear();
  for (GameObject* go : tree)
    for (auto& c : go->components_) dying.push_back(c.get());
  FreeComponents(dying);
  root.transform_.DetachFromParent();
  std::unordered_set<GameObject*> doomed(tree.begin(), tree.end());
  for (GameObject* go : tree) go->Invalidate();
  std::erase_if(objects_,
                [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()); });
}

void World::FreeComponents(const std::vector<Component*>& dying) {
  if (dying.empty()) return;
  std::unordered_set<const Component*> set(dying.begin(), dying.end());
  for (Component* c : dying) {
    c->freed_ = true;
    c->silenced_ = true;
    c->Invalidate();
  }
  std::erase_if(components_, [&](Component* c) { return set.count(c); });
  std::erase_if(pending_components_, [&](Component* c) { return set.count(c); });
  for (auto& e : routines_) {
    if (set.count(e.owner) && e.handle) {
      e.handle.destroy();
      e.handle = {};
      e.stopped = true;
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
  std::erase_if(invokes_, [&](const InvokeEntry& e) { return set.count(e.owner); });
}

void World::ProcessDestroys() {
  for (int round = 0; round < 64 && (!destroy_objects_.empty() || !destroy_components_.empty());
       ++round) {
    auto objects = std::exchange(destroy_objects_, {});
    auto components = std::exchange(destroy_components_, {});
    for (auto& r : objects)
      if (GameObject* go = r.get()) DestroyTreeNow(*go);
    for (auto& r : components) {
      Component* c = r.get();
      if (!c) continue;
      Disable(*c);
      StopRoutines(*c);
      if (c->awoken_ && !c->silenced_) {
        c->silenced_ = true;
        Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
      }
      GameObject* owner = c->owner_;
      FreeComponents({c});
      std::erase_if(owner->components_,
                    [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
  }
}

// --- routines and delayed calls ------------------------------------------------------------

void World::PrepareRoutineWait(RoutineWait& w) const {
  w.after_frame = time_.frame_count_;
  w.after_step = time_.step_count_;
  if (w.kind == RoutineWait::Kind::ScaledSeconds) w.until = time_.time_ + w.until;
  if (w.kind == RoutineWait::Kind::RealSeconds) w.until = time_.real_time_ + w.until;
}

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  if (!owner.owner_->activeInHierarchy() || owner.freed_) {
    log_.Error("A routine could not be started: the game object \"" + owner.name() +
               "\" is inactive");
    h.destroy();
    return 0;
  }
  h.promise().world = this;
  const RoutineId id = next_routine_id_++;
  routines_.push_back({id, &owner, h});
  RunRoutine(routines_.back());
  return id;
}

void World::RunRoutine(RoutineEntry& entry) {
  const RoutineId id = entry.id;
  Routine::Handle h = entry.handle;
  Component* owner = entry.owner;
  entry.running = true;
  h.resume();
  // The segment may have started routines, so the vector may have moved.
  auto it = std::find_if(routines_.begin(), routines_.end(),
                         [&](const RoutineEntry& e) { return e.id == id; });
  if (it == routines_.end()) return;
  it->running = false;
  if (auto error = std::exchange(h.promise().error, nullptr)) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      ReportFault(owner, "routine", e.what());
    } catch (...) {
      ReportFault(owner, "routine", "unknown exception");
    }
    it->stopped = true;
  }
  if (h.done()) it->stopped = true;
}

void World::StopRoutine(RoutineId id) {
  for (auto& e : routines_)
    if (e.id == id) e.stopped = true;
}

void World::StopRoutines(const Component& owner) {
  for (auto& e : routines_)
    if (e.owner == &owner) e.stopped = true;
}

bool World::RoutineRunning(RoutineId id) const {
  for (const auto& e : routines_)
    if (e.id == id) return !e.stopped;
  return false;
}

void World::ResumeRoutines(bool physics) {
  const size_t n = routines_.size();
  const int64_t frame = time_.frame_count_;
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    if (routines_[i].stopped || routines_[i].running) continue;
    RoutineWait& w = routines_[i].handle.promise().wait;
    bool ready = false;
    using K = RoutineWait::Kind;
    if (physics) {
      ready = w.kind == K::PhysicsStep && time_.step_count_ > w.after_step;
    } else if (w.kind != K::PhysicsStep && frame > w.after_frame) {
      switch (w.kind) {
        case K::NextFrame:
          ready = true;
          break;
        case K::ScaledSeconds:
          ready = time_.time_ + kTimeEpsilon >= w.until;
          break;
        case K::RealSeconds:
          ready = time_.real_time_ + kTimeEpsilon >= w.until;
          break;
        case K::Condition: {
          bool failed = true;
          Guarded(routines_[i].owner, "routine condition", [&] {
            ready = !w.condition || w.condition();
            failed = false;
          });
          if (failed) routines_[i].stopped = true;
          break;
        }
        default:
          break;
      }
    }
    if (ready && !routines_[i].stopped) RunRoutine(routines_[i]);
  }
  SweepRoutines();
}

void World::SweepRoutines() {
  for (auto& e : routines_) {
    if (e.stopped && !e.running && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

void World::ScheduleInvoke(Component& owner, const std::string& method, double delay, double rate) {
  if (!owner.HasMethod(method)) {
    log_.Error("Invoke: " + owner.name() + " (" + owner.TypeName() + ") has no method \"" + method +
               "\"");
    return;
  }
  invokes_.push_back(
      {next_invoke_seq_++, &owner, method, time_.time_ + std::max(0.0, delay), rate});
}

void World::CancelInvokes(const Component& owner, const std::string* method) {
  for (auto& e : invokes_)
    if (e.owner == &owner && (!method || e.method == *method)) e.cancelled = true;
}

bool World::HasInvoke(const Component& owner, const std::string* method) const {
  for (const auto& e : invokes_)
    if (!e.cancelled && e.owner == &owner && (!method || e.method == *method)) return true;
  return false;
}

void World::RunInvokes() {
  std::vector<size_t> due;
  for (size_t i = 0; i < invokes_.size(); ++i)
    if (!invokes_[i].cancelled && invokes_[i].due <= time_.time_ + kTimeEpsilon) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due
                                              : invokes_[a].seq < invokes_[b].seq;
  });
  for (size_t i : due) {
    if (invokes_[i].cancelled) continue;
    Component* owner = invokes_[i].owner;
    const std::string method = invokes_[i].method;
    if (invokes_[i].rate > 0.0)
      invokes_[i].due += invokes_[i].rate;
    else
      invokes_[i].cancelled = true;
    if (!owner->freed_) owner->SendMessage(method);
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// --- the frame -----------------------------------------------------------------------------

void World::RunStarts() {
  for (size_t i = 0; i < start_queue_.size(); ++i) {
    Component* c = start_queue_[i].get();
    if (!c) continue;
    c->start_queued_ = false;
    if (c->started_ || !c->enable_delivered_ || c->silenced_) continue;
    c->started_ = true;
    Guarded(c, "Start", [&] { c->Start(); });
  }
  start_queue_.clear();
}

void World::PhysicsSteps() {
  time_.fixed_accumulator_ += time_.delta_time_;
  const double step = Time::kFixedDeltaTime;
  while (time_.fixed_accumulator_ + kTimeEpsilon >= step) {
    time_.fixed_accumulator_ -= step;
    time_.fixed_time_ += step;
    ++time_.step_count_;
    time_.in_fixed_step_ = true;
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c->started_ && c->enable_delivered_ && !c->silenced_)
        Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(*this, step);
    time_.in_fixed_step_ = false;
    ResumeRoutines(true);
  }
}

void World::Frame(double realSeconds) {
  World* const outer = g_current;
  g_current = this;
  realSeconds = std::max(0.0, realSeconds);
  ++time_.frame_count_;
  const double capped = std::min(realSeconds, Time::kMaxFrameTime);
  time_.unscaled_delta_time_ = static_cast<float>(realSeconds);
  time_.delta_time_ = static_cast<float>(capped * time_.time_scale_);
  time_.real_time_ += realSeconds;
  time_.unscaled_time_ += realSeconds;
  time_.time_ += capped * time_.time_scale_;

  for (auto& fn : queue_->TakeAll()) Guarded(nullptr, "main-thread event", fn);
  PhysicsSteps();

  RunStarts();
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && c->enable_delivered_ && !c->silenced_)
      Guarded(c, "Update", [c] { c->Update(); });
  }

  ResumeRoutines(false);
  RunInvokes();
  for (size_t i = 0; i < timed_destroys_.size(); ++i) {
    if (timed_destroys_[i].due <= time_.time_ + kTimeEpsilon) {
      Destroy(timed_destroys_[i].object);
      timed_destroys_[i].object.reset();
    }
  }
  std::erase_if(timed_destroys_, [](const TimedDestroy& t) { return !t.object; });

  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animate(*this);

  const size_t m = components_.size();
  for (size_t i = 0; i < m; ++i) {
    Component* c = components_[i];
    if (c->started_ && c->enable_delivered_ && !c->silenced_)
      Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
  }

  EndOfFrame();
  g_current = outer ? outer : this;
}

void World::EndOfFrame() {
  ProcessDestroys();
  if (!pending_scene_.empty()) DoSceneLoad();
  SweepRoutines();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame(*this);
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames && !quitting_; ++i) Frame(frame_duration_);
}

void World::StepSeconds(double seconds) {
  if (!(seconds > 0.0)) return;
  const double frames = std::ceil(seconds / frame_duration_ - 1e-9);
  StepFrames(frames >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(frames));
}

// --- app life ------------------------------------------------------------------------------

void World::SetApplicationPaused(bool paused) {
  paused_ = paused;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->enable_delivered_ && !c->silenced_)
      Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

void World::Quit() {
  if (quitting_) return;
  quitting_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->enable_delivered_ && !c->silenced_)
      Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Quitting(*this);
}

void World::ReportFault(const Component* component, const char* callback, std::string_view what) {
  std::string text = "Exception in ";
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
