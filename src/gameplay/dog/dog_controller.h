#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace game {

// A dog in the city that keeps by the driver on foot and fetches the ball he throws. Each
// physics step it is in one of three states: following (it eases toward a spot beside the
// driver and takes his heading), fetching (it runs straight at the ball and picks it up) or
// returning (it runs back in front of the driver, looking at him). The dog moves by this rule
// alone: it has no collider and goes straight through whatever stands in its way.
//
// Every second fetch opens an interstitial, at the throw. Hiding the dog (the driver gets into a
// truck) and showing it again ends a fetch: the ball goes and the dog follows again.
class dogController : public engine::Component {
 public:
  enum class State { Following, Fetching, Returning };

  static constexpr float kPickUpDistance = 0.5f;  // from the ball's spot
  static constexpr float kBackDistance = 0.1f;    // from the spot in front of the driver
  static constexpr float kStillSpeed = 0.1f;      // a driver slower than this stands
  static constexpr float kWindUp = 0.5f;          // press to the dog's bark, scaled seconds
  static constexpr float kBarkToBall = 0.15f;     // bark to the ball leaving the hand
  static constexpr float kThrowAhead = 2.0f;      // where the ball appears, ahead and up
  static constexpr float kThrowUp = 1.0f;
  static constexpr float kThrowImpulse = 10.0f;  // along the driver's forward

  engine::Ref<engine::GameObject> player;  // the driver on foot
  engine::Ref<engine::Animator> playerAnim;
  float distanceFromPlayer = 2.0f;  // along the driver's right
  float forwardDistance = 2.0f;
  float upwardDistance = 1.0f;
  float walkSpeedThreshold = 1.0f;  // the driver's speed between walking and running
  float followSpeed = 5.0f;
  float fetchSpeed = 10.0f;
  float returnSpeed = 5.0f;
  engine::Ref<engine::Animator> dogAnimator;  // bools "IsRunning" and "IsWalking"
  engine::Ref<engine::GameObject> ball;       // the ball in flight
  engine::Prefab Ball;                        // the ball's template, with a rigid body
  bool isFollowingPlayer = true;
  bool isFetchingBall = false;
  bool nextBall = false;  // a throw is under way
  engine::Ref<engine::AudioSource> dogSound;
  bool adShow = false;  // this fetch has been counted for the ads
  int FetchBallAdInterval = 1;

  void OnEnable() override;
  void FixedUpdate() override;

  // The ball-throw button.
  void ballThrowing();
  void ShowInterstitial();

  State state() const;
  static const char* StateName(State state);

 private:
  engine::Routine ThrowBall();
  void Follow(const engine::Transform& driver);
  void Fetch();
  void Return(const engine::Transform& driver);
  void SetRunning(bool running, bool walking) const;
  void DropBall();
};

}  // namespace game
