/*
 * Makes objects, builds them from prefabs and finds them by name or path. `objects_` owns what is
 * made here; callers get a Ref. Inside a BuildScope, Wake queues new components instead of calling
 * Awake, and the end of the outermost scope wakes them together. Searches walk the live roots
 * depth first, so hierarchy order decides between equal names.
 */
#include "engine/world.h"

namespace engine {

Ref<GameObject> World::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* go = owned.get();
  objects_.push_back(std::move(owned));
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    // Set directly from the parent: components attached under an inactive one do not wake.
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
      // A failed build is only logged; the caller still gets the root with whatever was built
      // before the throw.
      log_.Error("Instantiate " + prefab.name + ": " + e.what());
    }
  }
  return root;
}

Ref<GameObject> World::Instantiate(const Prefab& prefab, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent) {
  // The inner Instantiate raises the depth again, so its scope's end wakes nothing: Awake runs
  // only after the position and rotation are set.
  BuildScope scope(*this);
  Ref<GameObject> root = Instantiate(prefab, parent);
  root->transform().set_position(position);
  root->transform().set_rotation(rotation);
  return root;
}

void World::DontDestroyOnLoad(const Ref<GameObject>& object) {
  // DoSceneLoad reads the flag on roots only, so marking a child keeps its whole tree.
  if (GameObject* go = object.get()) go->transform_.root().gameObject().persistent_ = true;
}

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.build_depth_;
}

World::BuildScope::~BuildScope() {
  // The depth is already 0 here, so Wake calls Awake instead of queueing again.
  if (--world_.build_depth_ == 0) world_.CloseBuildScope();
}

// --- finding -------------------------------------------------------------------------------

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_)
    if (!go->transform_.parent_ && go->handle()->target) out.push_back(go.get());  // not dead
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

// The first name may match at any depth. For "/A/B/C" the head is "A" and its transform looks for
// "B/C"; if that fails, the next object named "A" is tried.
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

}  // namespace engine
