#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/ref.h"

namespace engine {

// A listener that calls a method of a scene object with fixed arguments, the way a scene binds a
// button to its handler ("LevelSelect" with 3, "PlayBtn" with none). Once the target is gone the
// listener does nothing.
template <class T, class... Params, class... Values>
std::function<void()> Call(Ref<T> target, void (T::*method)(Params...), Values&&... values) {
  static_assert(sizeof...(Params) == sizeof...(Values), "one value for each parameter");
  return [target, method, stored = std::make_tuple(std::decay_t<Params>(values)...)] {
    if (T* t = target.get()) std::apply([&](const auto&... v) { (t->*method)(v...); }, stored);
  };
}

}  // namespace engine
