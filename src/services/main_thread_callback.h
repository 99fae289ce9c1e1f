#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/component.h"
#include "engine/main_thread_queue.h"
#include "engine/world.h"

namespace game {

// Wraps a handler for an SDK that calls back on a thread of its own: every call is posted to the
// main thread of `world` with copies of its arguments. For a handler that owns what it touches;
// it is dropped only once the world is gone. Make it on the main thread; call it from any thread.
template <class... Args>
std::function<void(Args...)> PostedToMainThread(engine::World& world,
                                                std::function<void(Args...)> handler) {
  std::shared_ptr<engine::MainThreadQueue> queue = world.mainThreadShared();
  return [queue, handler = std::move(handler)](Args... args) {
    queue->Post([handler, ... values = args] { handler(values...); });
  };
}

// As above for a handler that belongs to `owner`: dropped on the main thread if `owner` is gone
// by then.
template <class... Args>
std::function<void(Args...)> OnMainThread(const engine::Component& owner,
                                          std::function<void(Args...)> handler) {
  return PostedToMainThread(owner.world(), owner.Bind(std::move(handler)));
}

}  // namespace game
