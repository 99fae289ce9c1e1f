#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A test on one parameter that a transition needs.
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

// A move from one state (or, with an empty `from`, from any state) to another, taken when all
// its conditions hold and, with `hasExitTime`, once the current state's clip has played through.
// Triggers it tests are used up when it is taken.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
};

// Plays the animations of an object from a small state machine driven by bool, trigger, int
// and float parameters, and calls the clips' timed events by method name on the object's
// components. Only the play state is kept; nothing is posed or drawn. It runs in the frame's
// animation step while it is enabled and shown, and starts again from its first state each time
// it is shown.
class Animator : public Component {
 public:
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Parameters; a parameter read before it was set reads false or 0.
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool GetTrigger(const std::string& name) const { return triggers_.count(name) > 0; }

  // States; the first one added is where the animator starts.
  void AddState(std::string name, AnimationClip clip = {});
  void AddTransition(AnimatorTransition transition);
  // Jumps to a state and plays its clip from the start.
  void Play(const std::string& state);

  const std::string& currentState() const;
  // Seconds since the current state began.
  float stateTime() const { return static_cast<float>(state_time_); }

  // Moves the animator on by the time its clock has run since the last step.
  void Step();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State {
    std::string name;
    AnimationClip clip;
  };

  const State* Current() const;
  void Enter(size_t state);
  bool Holds(const AnimatorCondition& c) const;
  bool TakeTransition();
  void FireEvents(double from, double to, bool justEntered);
  double Clock() const;

  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> triggers_;
  std::vector<State> states_;
  std::vector<AnimatorTransition> transitions_;
  size_t current_ = 0;
  double state_time_ = 0.0;
  bool just_entered_ = true;
  double last_clock_ = 0.0;
};

}  // namespace engine
