#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/physics/collision.h"
#include "engine/ref.h"

namespace engine {

class Collider;
class Rigidbody;

// Contacts between pairs of owners (a body with all its colliders, or one static collider): one
// enter, a stay at every later step while they touch, one exit. A pair touching through a
// trigger is a trigger contact, otherwise a solid one; a body and a zone can have one of each.
class ContactTracker {
 public:
  struct Side {
    Ref<Collider> collider;  // the lowest-numbered collider of the owner that touches
    Ref<Rigidbody> body;
    uint64_t owner = 0;
    uint64_t collider_serial = 0;
    Vector3 velocity_before{0.0f};
    Vector3 velocity{0.0f};
  };
  // One touching pair of colliders seen in this step; side a has the lower owner.
  struct Touch {
    bool trigger = false;
    Side a, b;
    std::vector<ContactPoint> points;  // normals toward a
  };

  // A cleared touch to fill in for this step; DropTouch takes back the last one given.
  Touch& AddTouch();
  void DropTouch() { --observed_count_; }
  // Compares this step's touches with the last step's and delivers the contacts in pair order.
  void Dispatch();
  // A collider left the world (hidden, switched off or destroyed): its pairs end now, and the
  // parties that heard the enter hear the exit.
  void End(const Collider& collider);
  // A body left the world: the pairs it owns end now, in the same way.
  void End(const Rigidbody& body);
  // While a scene unloads nobody hears anything.
  void set_suppressed(bool on) { suppressed_ = on; }
  void Clear() { pairs_.clear(); }

 private:
  // Everything here is kept from step to step, so that a step of lasting contacts allocates
  // nothing: touches are swapped, not copied, between this step's list and the pairs.
  struct Key {
    uint64_t lo, hi;
    bool trigger;
    bool operator<(const Key& o) const {
      if (lo != o.lo) return lo < o.lo;
      if (hi != o.hi) return hi < o.hi;
      return trigger < o.trigger;
    }
    bool operator==(const Key& o) const = default;
  };
  struct Pair {
    Key key{};
    uint64_t id = 0;
    Touch touch;
    bool entered_a = false, entered_b = false;
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Key key;
    Kind kind;
    uint64_t id;
    size_t ended;  // for an exit: the pair as it stood, in ended_
  };
  // What one delivery works on, one per depth of callbacks that deliver again.
  struct Scratch {
    Touch touch;
    Collision collision;
  };
  class ScratchUse;

  static Key KeyOf(const Touch& touch) { return {touch.a.owner, touch.b.owner, touch.trigger}; }
  static const char* CallbackName(bool trigger, Kind kind);
  static void Merge(Touch& into, const Touch& from);
  Pair* FindPair(const Key& key);
  void MergeObserved();
  template <class Leaves>
  void EndWhere(const Leaves& leaves);
  void Deliver(const Event& e);
  void DeliverExit(const Pair& pair);
  // Delivers to one side of a pair; `self_is_a` tells which side receives.
  void Send(const Touch& touch, bool self_is_a, Kind kind);

  std::vector<Touch> observed_;  // the first observed_count_ are this step's
  size_t observed_count_ = 0;
  std::vector<uint32_t> order_;  // this step's distinct touches, in key order
  std::vector<Pair> pairs_;      // in key order
  std::vector<Pair> next_;
  std::vector<Pair> ended_;
  std::vector<Event> events_;
  std::vector<std::unique_ptr<Scratch>> scratch_;
  size_t depth_ = 0;
  uint64_t next_id_ = 0;
  bool suppressed_ = false;
};

}  // namespace engine
