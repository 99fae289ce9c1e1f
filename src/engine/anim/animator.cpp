/*
 * Plays one state at a time and calls the methods that its clip's events name. Step turns clock
 * time into state time, fires the events passed on the way, then takes at most one transition,
 * whose conditions read the parameter maps. Play, OnEnable and transitions change the state
 * through Enter, which zeroes the state time and marks the state as just entered, so that the next
 * Step includes events at time 0. OnEnable takes the clock reading from which the first Step
 * measures.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator_runner.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

namespace {

// A name that was never set reads as false or zero, and reading it does not insert it.
template <class Map>
auto Read(const Map& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// A looping clip shorter than this is treated as not looping, so one step never has to walk
// through an endless number of rounds.
constexpr double kShortestLoop = 1e-3;

}  // namespace

bool Animator::GetBool(const std::string& name) const {
  return Read(bools_, name);
}
int Animator::GetInteger(const std::string& name) const {
  return Read(ints_, name);
}
float Animator::GetFloat(const std::string& name) const {
  return Read(floats_, name);
}

void Animator::AddState(std::string name, AnimationClip clip) {
  states_.push_back({std::move(name), std::move(clip)});
}

void Animator::AddTransition(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
}

const Animator::State* Animator::Current() const {
  return current_ < states_.size() ? &states_[current_] : nullptr;
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  const State* s = Current();
  return s ? s->name : kNone;
}

void Animator::Enter(size_t state) {
  current_ = state;
  state_time_ = 0.0;
  just_entered_ = true;
}

void Animator::Play(const std::string& state) {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == state) {
      Enter(i);
      return;
    }
  }
  world().log().Warning("Animator on " + name() + " has no state \"" + state + "\"");
}

double Animator::Clock() const {
  return updateMode == AnimatorUpdateMode::UnscaledTime ? time().unscaledTime() : time().time();
}

void Animator::OnEnable() {
  triggers_.clear();
  if (!states_.empty()) Enter(0);
  // Without a fresh reading, the first Step would count the time spent disabled.
  last_clock_ = Clock();
  AnimatorRunner::Of(world()).Add(*this);
}

void Animator::OnDisable() {
  if (auto* runner = AnimatorRunner::Existing(world())) runner->Remove(*this);
}

bool Animator::Holds(const AnimatorCondition& c) const {
  using Mode = AnimatorCondition::Mode;
  // A float parameter hides an integer one of the same name.
  const auto number = [&]() -> float {
    auto f = floats_.find(c.parameter);
    return f != floats_.end() ? f->second : static_cast<float>(Read(ints_, c.parameter));
  };
  switch (c.mode) {
    case Mode::If:
      return Read(bools_, c.parameter) || GetTrigger(c.parameter);
    case Mode::IfNot:
      return !Read(bools_, c.parameter);
    case Mode::Greater:
      return number() > c.threshold;
    case Mode::Less:
      return number() < c.threshold;
    case Mode::Equals:
      // Compares integers only; the threshold loses its fraction, so 2.9 matches 2.
      return Read(ints_, c.parameter) == static_cast<int>(c.threshold);
    case Mode::NotEqual:
      return Read(ints_, c.parameter) != static_cast<int>(c.threshold);
  }
  return false;
}

bool Animator::TakeTransition() {
  const State* now = Current();
  if (!now) return false;
  for (const AnimatorTransition& t : transitions_) {
    if (!t.from.empty() && t.from != now->name) continue;
    // An empty `from` matches every state except the target itself, which would otherwise restart
    // on each step.
    if (t.from.empty() && t.to == now->name) continue;
    // State time does not wrap in a loop, so after the first round this stays satisfied.
    if (t.hasExitTime && state_time_ < now->clip.length) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const AnimatorCondition& c) { return Holds(c); }))
      continue;
    // Triggers are used up only once all the conditions hold; a transition that fails leaves them
    // set for later.
    for (const AnimatorCondition& c : t.conditions) ResetTrigger(c.parameter);
    const std::string target = t.to;
    Play(target);
    return true;
  }
  return false;
}

void Animator::FireEvents(double from, double to, bool justEntered) {
  const State* s = Current();
  if (!s || s->clip.events.empty()) return;
  const AnimationClip clip = s->clip;  // an event may change the states
  const double length = clip.length;
  const bool loops = clip.loop && length >= kShortestLoop;
  std::vector<std::pair<double, const AnimationEvent*>> due;
  for (const AnimationEvent& e : clip.events) {
    if (!loops) {
      // A step covers times after `from` up to and including `to`, so an event on the border of
      // two steps fires once.
      const bool passed = e.time <= to && (justEntered ? e.time >= 0.0f : e.time > from);
      if (passed && e.time <= length) due.emplace_back(e.time, &e);
      continue;
    }
    // The rounds of the loop that this step passes through, from the one that holds `from`.
    const double first = std::max(0.0, std::floor((from - e.time) / length));
    // With length 1, an event at 0.25 and a step from 0.9 to 2.3, `first` is 0; 0.25 is already
    // past, and 1.25 and 2.25 fire.
    for (double at = e.time + first * length; at <= to; at += length)
      if (at > from || (justEntered && at == e.time)) due.emplace_back(at, &e);
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const size_t state = current_;
  for (const auto& [at, e] : due) {
    bool received = false;
    for (const auto& c : gameObject().components())
      if (c->HasMethod(e->method)) received = c->SendMessage(e->method) || received;
    if (!received)
      world().log().Warning("Animation event \"" + e->method + "\" on " + name() +
                            " has no receiver");
    // An event that hides the object or changes the state ends this run of events.
    if (!isActiveAndEnabled() || current_ != state) return;
  }
}

void Animator::Step() {
  const double clock = Clock();
  // A negative speed holds the state still instead of running it backwards.
  const double passed = std::max(0.0, (clock - last_clock_) * speed);
  last_clock_ = clock;
  const State* s = Current();
  if (!s) return;
  const double from = state_time_;
  const bool entered = just_entered_;
  // Cleared before the events fire, so a state entered by one of them keeps its own mark for the
  // next step.
  just_entered_ = false;
  // Advanced before the events, so an Enter made by one of them leaves the new state at zero.
  state_time_ += passed;
  FireEvents(from, state_time_, entered);
  if (isActiveAndEnabled()) TakeTransition();
}

}  // namespace engine
