#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Closures posted from any thread, run on the main thread at the start of the next frame.
// SDK stand-ins deliver every event through it. Once closed (the world is gone) posts are dropped,
// so a late SDK thread can never reach a dead game.
class MainThreadQueue {
 public:
  void Post(std::function<void()> fn);
  std::vector<std::function<void()>> TakeAll();
  void Close();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  bool closed_ = false;
  std::vector<std::function<void()>> items_;
};

}  // namespace engine
