/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * The setters and SetParent end in Changed, which raises a counter through the whole subtree and
 * tells watchers; Derived compares that counter with the one its cache was made at. World setters
 * convert into the parent's space first and then store local values. Watchers form a linked list
 * threaded through the watchers themselves, so whichever side is destroyed first clears the
 * connection.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

TransformWatcher::~TransformWatcher() {
  if (watched_) watched_->Unwatch(*this);
}

Transform::~Transform() {
  // A watcher may outlive this transform; with the pointer cleared, its destructor and its next
  // Watch do not call Unwatch on a destroyed object.
  for (TransformWatcher* w = watchers_; w; w = w->next_) w->watched_ = nullptr;
}

void Transform::Watch(TransformWatcher& watcher) {
  if (watcher.watched_ == this) return;
  if (watcher.watched_) watcher.watched_->Unwatch(watcher);
  watcher.watched_ = this;
  watcher.next_ = watchers_;
  watchers_ = &watcher;
}

void Transform::Unwatch(TransformWatcher& watcher) {
  if (watcher.watched_ != this) return;
  // Walks the links rather than the watchers, so taking out the head and taking out a later entry
  // are the same write.
  for (TransformWatcher** link = &watchers_; *link; link = &(*link)->next_) {
    if (*link != &watcher) continue;
    *link = watcher.next_;
    break;
  }
  watcher.watched_ = nullptr;
  watcher.next_ = nullptr;
}

void Transform::Changed() {
  // Raised before the watchers hear of it, so one that reads this transform's world values gets
  // the new ones. Children are ticked only after that, so theirs may still come from the cache
  // during the call.
  ++change_count_;
  for (TransformWatcher* w = watchers_; w;) {
    TransformWatcher* next = w->next_;  // a watcher may let go of us while told
    w->TransformChanged(*this);
    w = next;
  }
  for (Transform* child : children_) child->Changed();
}

void Transform::set_localPosition(const Vector3& p) {
  if (p == local_position_) return;
  local_position_ = p;
  Changed();
}

void Transform::set_localRotation(const Quaternion& q) {
  AssignLocalRotation(glm::normalize(q));
}

void Transform::AssignLocalRotation(const Quaternion& q) {
  if (q == local_rotation_) return;
  local_rotation_ = q;
  Changed();
}

void Transform::set_localScale(const Vector3& s) {
  if (s == local_scale_) return;
  local_scale_ = s;
  Changed();
}

// Needs a parent; the getters check for one. It climbs through the parent's own getters, which
// refresh their caches on the way. Scale applies first, then rotation, then offset: an unrotated
// parent at (10,0,0) with scale 2 puts local (1,0,0) at (12,0,0).
const Transform::WorldPose& Transform::Derived() const {
  // world_known_ covers the first read, when both counts may still be 0.
  if (!world_known_ || world_count_ != change_count_) {
    const Vector3 ps = parent_->lossyScale();
    const Quaternion pr = parent_->rotation();
    world_.position = parent_->position() + pr * (ps * local_position_);
    world_.rotation = glm::normalize(pr * local_rotation_);
    world_.scale = ps * local_scale_;
    world_count_ = change_count_;
    world_known_ = true;
  }
  return world_;
}

Vector3 Transform::position() const {
  return parent_ ? Derived().position : local_position_;
}

Vector3 Transform::LocalPositionFor(const Vector3& p) const {
  return parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::LocalRotationFor(const Quaternion& q) const {
  // Solves parent * local = q for local. The inverse stands on the left because quaternion
  // products do not commute.
  return glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : glm::normalize(q));
}

void Transform::set_position(const Vector3& p) {
  set_localPosition(LocalPositionFor(p));
}

Quaternion Transform::rotation() const {
  return parent_ ? Derived().rotation : local_rotation_;
}

void Transform::set_rotation(const Quaternion& q) {
  AssignLocalRotation(LocalRotationFor(q));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  const Vector3 position = LocalPositionFor(p);
  const Quaternion rotation = LocalRotationFor(q);
  if (position == local_position_ && rotation == local_rotation_) return;
  local_position_ = position;
  local_rotation_ = rotation;
  Changed();
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Derived().scale : local_scale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return position() + rotation() * (lossyScale() * local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 s = lossyScale();
  const Vector3 unrotated = glm::inverse(rotation()) * (world - position());
  // An axis scaled to 0 has lost its local value, so it reads as 0 rather than infinity or NaN; an
  // offset of 6 at scale 2 gives 3.
  auto safe = [](float v, float d) { return d != 0.0f ? v / d : 0.0f; };
  return {safe(unrotated.x, s.x), safe(unrotated.y, s.y), safe(unrotated.z, s.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
  set_position(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
  const Quaternion q = Euler(eulerDegrees);
  // The left factor acts last, in world axes; on the right, q turns about the transform's own
  // axes.
  if (worldSpace)
    set_rotation(q * rotation());
  else
    set_localRotation(local_rotation_ * q);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 d = target - position();
  // A target at this very position gives no direction, so the rotation is kept.
  if (Magnitude(d) > 1e-6f) set_rotation(LookRotation(d, up));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read while the old parent is still linked; after the switch the getters no longer describe the
  // old pose.
  const Vector3 pos = position();
  const Quaternion rot = rotation();
  const Vector3 scale = lossyScale();
  if (parent_) parent_->gameObject().TreeChanged();  // the old tree lost this branch
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // Written straight to the fields, not through the setters, so watchers are told once, when
    // link and values agree.
    local_position_ = LocalPositionFor(pos);
    local_rotation_ = LocalRotationFor(rot);
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.0f);
    // World scale 6 under a parent scale of 2 stores 3. A parent axis of 0 keeps the world value,
    // unlike InverseTransformPoint, which gives 0.
    auto safe = [](float v, float d) { return d != 0.0f ? v / d : v; };
    local_scale_ = {safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)};
  }
  Changed();
  owner_->HierarchyChanged();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the index counts places among the other siblings: of three
  // children two remain, and the 3 from SetAsLastSibling becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  parent_->gameObject().TreeChanged();  // lookups walk the children in order
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Goes on to the next match when a branch fails: if two children are named A and only the second
  // holds B, "A/B" still finds it.
  for (Transform* c : children_) {
    if (c->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* found = c->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace engine
