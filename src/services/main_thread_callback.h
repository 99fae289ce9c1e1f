#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/component.h"
#include "engine/main_thread_queue.h"
#include "engine/world.h"

namespace game {

// Wraps a handler for an SDK that calls back on a thread of its own: every call is posted to the
// main thread of `owner`'s world with copies of its arguments, and dropped there if `owner` is
// gone by then. Make it on the main thread; call it from any thread.
template <class... Args>
std::function<void(Args...)> OnMainThread(const engine::Component& owner,
                                          std::function<void(Args...)> handler) {
  std::function<void(Args...)> bound = owner.Bind(std::move(handler));
  std::shared_ptr<engine::MainThreadQueue> queue = owner.world().mainThreadShared();
  return [queue, bound](Args... args) {
    queue->Post([bound, ... values = args] { bound(values...); });
  };
}

}  // namespace game
