#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/world.h"

namespace engine {

using ListenerId = uint64_t;

// The listeners of one widget event (a click, a new slider value). Each listener runs inside
// the engine's guard, so one that throws is logged and the others still run. Listeners added or
// removed while the event runs take effect from its next run.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) {
    listeners_.push_back({next_id_, std::move(listener)});
    return next_id_++;
  }
  // A listener that does not need the event's values (a "SetVolume()" bound to a slider).
  ListenerId AddListener(std::function<void()> listener) requires(sizeof...(Args) > 0) {
    return AddListener([fn = std::move(listener)](Args...) { fn(); });
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Runs every listener; `source` is the widget the log names when one throws.
  void Invoke(Component& source, const char* what, Args... args) const {
    const std::vector<Entry> now = listeners_;
    for (const Entry& e : now)
      if (e.fn) source.world().Guarded(&source, what, [&] { e.fn(args...); });
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  ListenerId next_id_ = 1;
};

}  // namespace engine
