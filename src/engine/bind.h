#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/component.h"
#include "engine/main_thread_queue.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace engine {

// One way to hand a callable to something that may outlive its owner (a button, an SDK event, the
// persistent ad handler): bind it to the owner, and it does nothing once the owner is gone.
//
//   Bind(menu, &MainMenuManager::PlayBtn)       a method; the call's own arguments pass through
//   Bind(levels, &LevelSelection::Select, 3)    a method with its arguments fixed here
//   Bind(*this, [this](int code) { ... })       a lambda (or std::function) owned by a component
//
// The owner is a `Ref` or the component itself (`*this`). BindOnMainThread takes the same forms
// for SDKs that call back on a thread of their own: every call is posted, with copies of its
// arguments, to the main thread of the owner's world, and runs there if the owner still exists.
// Its owner may also be the world, for a callable that owns everything it touches.

namespace bind_detail {

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class C, class R, class... Args>
struct Signature<R (C::*)(Args...) const> {
  using Function = std::function<void(Args...)>;
};
template <class C, class R, class... Args>
struct Signature<R (C::*)(Args...)> {
  using Function = std::function<void(Args...)>;
};
template <class... Args>
struct Signature<std::function<void(Args...)>> {
  using Function = std::function<void(Args...)>;
};

// The std::function a callable is called through: its own, or one made from its call operator
// (not a generic lambda).
template <class F>
using FunctionOf = typename Signature<std::decay_t<F>>::Function;

template <class... Args>
std::function<void(Args...)> Guard(Ref<const Component> owner, std::function<void(Args...)> fn) {
  return [owner = std::move(owner), fn = std::move(fn)](Args... args) {
    if (owner && fn) fn(args...);
  };
}

template <class... Args>
std::function<void(Args...)> Post(std::shared_ptr<MainThreadQueue> queue,
                                  std::function<void(Args...)> fn) {
  return [queue = std::move(queue), fn = std::move(fn)](Args... args) {
    queue->Post([fn, ... values = args] { fn(values...); });
  };
}

template <class T>
concept NotMethod = !std::is_member_function_pointer_v<std::decay_t<T>>;

}  // namespace bind_detail

// A method of `owner`.
template <class T, class C, class... Params, class... Values>
requires std::is_base_of_v<C, T>
auto Bind(const Ref<T>& owner, void (C::*method)(Params...), Values&&... values) {
  if constexpr (sizeof...(Values) == 0) {
    return std::function<void(Params...)>([owner, method](Params... args) {
      if (T* t = owner.get()) (t->*method)(std::forward<Params>(args)...);
    });
  } else {
    static_assert(sizeof...(Params) == sizeof...(Values), "one value for each parameter");
    return std::function<void()>(
        [owner, method, stored = std::make_tuple(std::decay_t<Params>(values)...)] {
          if (T* t = owner.get()) std::apply([&](const auto&... v) { (t->*method)(v...); }, stored);
        });
  }
}

template <class T, class C, class... Params, class... Values>
requires std::is_base_of_v<Component, T> && std::is_base_of_v<C, T>
auto Bind(T& owner, void (C::*method)(Params...), Values&&... values) {
  return Bind(Ref<T>(&owner), method, std::forward<Values>(values)...);
}

// A callable that belongs to `owner`.
template <class T, bind_detail::NotMethod F>
auto Bind(const Ref<T>& owner, F&& fn) {
  return bind_detail::Guard(Ref<const Component>(owner.get()),
                            bind_detail::FunctionOf<F>(std::forward<F>(fn)));
}

template <class T, bind_detail::NotMethod F>
requires std::is_base_of_v<Component, T>
auto Bind(const T& owner, F&& fn) {
  return bind_detail::Guard(Ref<const Component>(&owner),
                            bind_detail::FunctionOf<F>(std::forward<F>(fn)));
}

// The same, called from any thread and run on the owner's main thread. Make it on the main
// thread.
template <class T, class... Rest>
requires std::is_base_of_v<Component, T>
auto BindOnMainThread(T& owner, Rest&&... rest) {
  return bind_detail::Post(owner.world().mainThreadShared(),
                           Bind(owner, std::forward<Rest>(rest)...));
}

template <class T, class... Rest>
auto BindOnMainThread(const Ref<T>& owner, Rest&&... rest) {
  return bind_detail::Post(owner->world().mainThreadShared(),
                           Bind(owner, std::forward<Rest>(rest)...));
}

// Owned by the world: dropped only with the world's main-thread queue.
template <class F>
auto BindOnMainThread(World& world, F&& fn) {
  return bind_detail::Post(world.mainThreadShared(),
                           bind_detail::FunctionOf<F>(std::forward<F>(fn)));
}

}  // namespace engine
