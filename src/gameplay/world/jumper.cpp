#include "gameplay/world/jumper.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "gameplay/world/player_tags.h"

namespace game {

void Jumper::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& part = other.gameObject();
  if (part.CompareTag(kPlayerTag)) {
    PlayJump();
    // A tagged part hangs under the truck's body. The engine hands a zone the truck's first
    // collider, which the level trucks keep on the body's own object, the root: there is no
    // parent above it then, and the root's own body is the truck's.
    const engine::Transform* parent = part.transform().parent();
    Launch(parent ? parent->gameObject().GetComponent<engine::Rigidbody>()
                  : part.GetComponent<engine::Rigidbody>());
    return;
  }
  engine::GameObject& root = part.transform().root().gameObject();
  if (!root.CompareTag(kPlayerTag)) return;
  PlayJump();
  world().log().Info(root.name());
  auto body = root.GetComponent<engine::Rigidbody>();
  if (!body) return;
  world().log().Info(root.name());
  Launch(body);
}

void Jumper::PlayJump() const {
  if (auto animator = GetComponent<engine::Animator>()) animator->SetTrigger("IsJump");
}

void Jumper::Launch(const engine::Ref<engine::Rigidbody>& body) {
  if (!body) return;
  rb = body;
  const engine::Vector3 v = rb->velocity();
  rb->set_velocity({v.x, kLaunchSpeed, v.z + kForwardPush});
}

}  // namespace game
