/*
 * Turns the physics callbacks an object receives into lines of text in a vector supplied by the
 * test. Several journals may share one vector, which then also shows the order of events across
 * objects. The enter callbacks write their entry before they run the optional hook, so whatever a
 * hook sets off comes later in the list.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

// Writes every contact callback it hears into a shared journal as "Self.Callback(Other)".
class ContactJournal : public engine::Component {
 public:
  explicit ContactJournal(std::vector<std::string>* journal, bool stays = false)
      : journal_(journal), stays_(stays) {}

  std::function<void(ContactJournal&, engine::Collider&)> onTriggerEnter;
  std::function<void(ContactJournal&, const engine::Collision&)> onCollisionEnter;
  std::vector<engine::Collision> collisions;

  void OnTriggerEnter(engine::Collider& other) override {
    Note("OnTriggerEnter", other.gameObject().name());
    if (onTriggerEnter) onTriggerEnter(*this, other);
  }
  void OnTriggerStay(engine::Collider& other) override {
    // Stays can repeat at every step, so they are left out unless asked for; otherwise exact
    // comparisons of the list would depend on the running time.
    if (stays_) Note("OnTriggerStay", other.gameObject().name());
  }
  void OnTriggerExit(engine::Collider& other) override {
    Note("OnTriggerExit", other.gameObject().name());
  }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("OnCollisionEnter", c.gameObject->name());
    // Stored before the hook runs, so the hook can already read this collision here.
    collisions.push_back(c);
    if (onCollisionEnter) onCollisionEnter(*this, c);
  }
  void OnCollisionStay(const engine::Collision& c) override {
    if (stays_) Note("OnCollisionStay", c.gameObject->name());
  }
  void OnCollisionExit(const engine::Collision& c) override {
    Note("OnCollisionExit", c.gameObject->name());
  }

 private:
  void Note(const char* what, const std::string& other) {
    journal_->push_back(name() + "." + what + "(" + other + ")");
  }
  // Not owned: the vector must be non-null and outlive the component.
  std::vector<std::string>* journal_;
  bool stays_;
};
