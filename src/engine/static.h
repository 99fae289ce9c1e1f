#pragma once

#include <type_traits>
#include <utility>

#include "engine/ref.h"
#include "engine/static_resets.h"

namespace engine {

namespace detail {
// A class value is the Static itself (a Static<Ref<X>> reads, calls and compares as the Ref);
// any other value is held and converts to a reference to it.
template <class T, bool = std::is_class_v<T>>
class StaticStorage : public T {
 protected:
  explicit StaticStorage(const T& value) : T(value) {}
  T& held() { return *this; }
  const T& held() const { return *this; }

 public:
  using T::operator=;
};

template <class T>
class StaticStorage<T, false> {
 public:
  operator T&() { return value_; }  // NOLINT(google-explicit-constructor): reads as the value
  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
  StaticStorage& operator=(const T& value) {
    value_ = value;
    return *this;
  }

 protected:
  explicit StaticStorage(const T& value) : value_(value) {}
  T& held() { return value_; }
  const T& held() const { return value_; }

 private:
  T value_;
};
}  // namespace detail

// Process-wide state of game code: a class's static `instance`, a flag, a table filled at run
// time. Every new World puts it back to the value it was made with, so one test never sees
// another's leftovers and no one writes the reset by hand.
//
//   class TopBar : public engine::Component {
//    public:
//     static engine::StaticRef<TopBar> instance;     // top_bar.cpp: StaticRef<TopBar>
//     TopBar::instance; static inline engine::Static<bool> isOpen{false};
//   };
//
// It reads and assigns as the value it holds (`if (!instance) instance = this;`). Only static
// storage may hold one: it registers its reset for the life of the program.
template <class T>
class Static : public detail::StaticStorage<T> {
  using Storage = detail::StaticStorage<T>;

 public:
  Static() : Static(T{}) {}
  explicit Static(T initial) : Storage(initial), initial_(std::move(initial)) {
    StaticResets::Register([this] { this->held() = initial_; });
  }
  // A copy (`auto city = CityController::instance;`) is a plain snapshot of the value: no world
  // resets it, since it may live on the stack.
  Static(const Static& other) : Storage(other), initial_(other.initial_) {}
  Static& operator=(const Static& other) {
    this->held() = other.held();
    return *this;
  }
  using Storage::operator=;

 private:
  const T initial_;
};

// The static `instance` of a component class: missing until one sets it, and again in every new
// World.
template <class T>
using StaticRef = Static<Ref<T>>;

}  // namespace engine
