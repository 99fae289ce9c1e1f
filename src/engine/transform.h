#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;
class Transform;

// Hears that a watched transform's place in the world may have changed: its own position,
// rotation or scale, an ancestor's, or its parent. It is told inside the change, so it only
// takes note; systems that mirror transforms (the physics) keep one per mirrored transform and
// so look at what moved instead of at everything.
class TransformWatcher {
 public:
  TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;
  virtual ~TransformWatcher();

  virtual void TransformChanged(Transform& transform) = 0;
  // The transform watched, or nullptr.
  Transform* watched() const { return watched_; }

 private:
  friend class Transform;
  Transform* watched_ = nullptr;
  TransformWatcher* next_ = nullptr;
};

// Position, rotation and scale of one game object, relative to its parent, and the hierarchy
// itself. World values are derived from the chain of parents when first asked for, and kept
// until the next change of this transform or an ancestor (its change count tells).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return local_position_; }
  void set_localPosition(const Vector3& p);
  Quaternion localRotation() const { return local_rotation_; }
  void set_localRotation(const Quaternion& q);
  Vector3 localScale() const { return local_scale_; }
  void set_localScale(const Vector3& s);
  Vector3 localEulerAngles() const { return EulerAngles(local_rotation_); }
  void set_localEulerAngles(const Vector3& e) { AssignLocalRotation(Euler(e)); }

  // Ticks whenever the world pose or scale may have changed: a set of this transform's values,
  // of an ancestor's, or a new parent. Equal counts mean the world values are exactly as they
  // were, so a reader can keep what it derived from them.
  uint32_t changeCount() const { return change_count_; }
  // `watcher` hears every change from now on, until Unwatch (or until this transform goes).
  // A watcher watches one transform at a time.
  void Watch(TransformWatcher& watcher);
  void Unwatch(TransformWatcher& watcher);

  Vector3 position() const;
  void set_position(const Vector3& p);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& q);
  // Both at once, telling watchers once.
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void set_eulerAngles(const Vector3& e) { set_rotation(Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * kForward; }
  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;

  void Translate(const Vector3& delta, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
  void LookAt(const Vector3& target, const Vector3& up = kUp);

  // Hierarchy. A parent of nullptr makes this a root of its scene.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // nullptr outside the range
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A child by name, or a path "A/B" below this one; inactive children count.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

 private:
  friend class World;
  void DetachFromParent();
  void AssignLocalRotation(const Quaternion& q);
  // The local values that put this transform at world position `p` or rotation `q` under its
  // present parent.
  Vector3 LocalPositionFor(const Vector3& p) const;
  Quaternion LocalRotationFor(const Quaternion& q) const;
  // This transform and all below it moved.
  void Changed();
  // The world values of a transform with a parent, derived anew after a change.
  struct WorldPose {
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation();
    Vector3 scale{1.0f};
  };
  const WorldPose& Derived() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  TransformWatcher* watchers_ = nullptr;
  uint32_t change_count_ = 0;
  Vector3 local_position_{0.0f};
  Quaternion local_rotation_ = IdentityRotation();
  Vector3 local_scale_{1.0f};
  mutable WorldPose world_;
  mutable uint32_t world_count_ = 0;  // the change count `world_` was derived at
  mutable bool world_known_ = false;
};

}  // namespace engine
