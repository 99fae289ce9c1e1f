/*
 * Moves the dog in fixed steps and runs the ball throw. Two flags hold the state: a press starts
 * the ThrowBall coroutine, which switches from following to fetching once the ball exists; Fetch
 * clears the fetching flag at the ball, which leaves returning; Return sets following again.
 * `nextBall` stays set from the throw until the dog is back, so presses in between start no second
 * throw.
 */
#include "gameplay/dog/dog_controller.h"

#include "engine/physics/rigidbody.h"
#include "services/interstitial_request.h"

namespace game {

using engine::Vector3;

// Hiding the dog stops a coroutine still in its wind-up, which would leave `nextBall` set and
// block further throws, so the state is reset at each show.
void dogController::OnEnable() {
  nextBall = false;
  isFollowingPlayer = true;
  isFetchingBall = false;
  DropBall();
}

void dogController::FixedUpdate() {
  if (!player) return;
  const engine::Transform& driver = player->transform();
  switch (state()) {
    case State::Following:
      Follow(driver);
      break;
    case State::Fetching:
      Fetch();
      break;
    case State::Returning:
      Return(driver);
      break;
  }
}

dogController::State dogController::state() const {
  // Following wins over the fetching flag; with both clear the dog is returning.
  if (isFollowingPlayer) return State::Following;
  return isFetchingBall ? State::Fetching : State::Returning;
}

const char* dogController::StateName(State state) {
  switch (state) {
    case State::Following:
      return "following";
    case State::Fetching:
      return "fetching";
    case State::Returning:
      return "returning";
  }
  return "";
}

void dogController::Follow(const engine::Transform& driver) {
  const Vector3 target = driver.position() + driver.forward() * forwardDistance +
                         driver.right() * distanceFromPlayer + driver.up() * upwardDistance;
  // Covers a fraction of the remaining gap: at speed 5 and a step of 0.02 s, a tenth of it, so the
  // dog slows as it nears the spot.
  transform().set_position(
      engine::Lerp(transform().position(), target, followSpeed * time().deltaTime()));
  transform().set_rotation(driver.rotation());
  auto body = driver.gameObject().GetComponent<engine::Rigidbody>();
  const float v = body ? body->speed() : 0.0f;
  // With the defaults, a driver at 0.05 leaves the dog standing, 0.5 makes it walk and 3 makes it
  // run; without a body the speed counts as 0.
  const bool walking = v >= kStillSpeed && v < walkSpeedThreshold;
  SetRunning(!walking && v > walkSpeedThreshold, walking);
}

void dogController::Fetch() {
  if (!ball) return;  // taken away from outside: the dog waits to be shown again
  const Vector3 target = ball->transform().position() + engine::kUp * upwardDistance;
  transform().set_position(
      engine::MoveTowards(transform().position(), target, fetchSpeed * time().deltaTime()));
  SetRunning(true, false);
  // Measured to the raised point the dog runs to, not to the ball itself.
  if (engine::Distance(transform().position(), target) < kPickUpDistance) {
    isFetchingBall = false;
    DropBall();
    isFollowingPlayer = false;
  }
}

void dogController::Return(const engine::Transform& driver) {
  const Vector3 target =
      driver.position() + driver.forward() * forwardDistance + engine::kUp * upwardDistance;
  transform().set_position(
      engine::MoveTowards(transform().position(), target, returnSpeed * time().deltaTime()));
  transform().LookAt(driver.position());
  SetRunning(true, false);
  if (engine::Distance(transform().position(), target) <= kBackDistance) {
    adShow = false;
    nextBall = false;
    isFollowingPlayer = true;
    isFetchingBall = false;
  }
}

void dogController::SetRunning(bool running, bool walking) const {
  if (!dogAnimator) return;
  dogAnimator->SetBool("IsRunning", running);
  dogAnimator->SetBool("IsWalking", walking);
}

void dogController::DropBall() {
  if (ball) world().Destroy(ball);
  // Emptied at once, so Fetch and ballThrowing see no ball from here on.
  ball.reset();
}

void dogController::ballThrowing() {
  if (!nextBall && !ball) StartCoroutine(ThrowBall());
  if (!adShow) {
    // Starting from 1, the first throw shows nothing and makes it 2, the second shows the ad and
    // makes it 3. `adShow` keeps repeated presses in one fetch from counting again.
    if (FetchBallAdInterval % 2 == 0) ShowInterstitial();
    ++FetchBallAdInterval;
    adShow = true;
  }
}

void dogController::ShowInterstitial() {
  RequestInterstitial();
}

engine::Routine dogController::ThrowBall() {
  if (playerAnim) playerAnim->SetTrigger("BallThrow");
  nextBall = true;
  co_await engine::WaitSeconds(kWindUp);
  if (dogSound) dogSound->Play();
  co_await engine::WaitSeconds(kBarkToBall);
  if (!player) co_return;  // nobody to throw it
  const engine::Transform& driver = player->transform();
  ball = world().Instantiate(
      Ball, driver.position() + driver.forward() * kThrowAhead + engine::kUp * kThrowUp,
      engine::IdentityRotation());
  if (auto body = ball->GetComponent<engine::Rigidbody>())
    body->AddForce(driver.forward() * kThrowImpulse, engine::ForceMode::Impulse);
  // Changed last: until the ball is out, the dog goes on following.
  isFollowingPlayer = false;
  isFetchingBall = true;
}

}  // namespace game
