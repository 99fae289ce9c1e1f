/*
 * Hands closures between threads by swapping the whole vector out under the mutex, so a batch can
 * run after the lock is released.
 */
#include "engine/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (!closed_) items_.push_back(std::move(fn));
}

std::vector<std::function<void()>> MainThreadQueue::TakeAll() {
  std::lock_guard lock(mutex_);
  std::vector<std::function<void()>> out;
  out.swap(items_);
  return out;
}

void MainThreadQueue::Close() {
  // Outlives the lock, so a closure's destructor may call Post without deadlock.
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(items_);
  }
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return items_.empty();
}

}  // namespace engine
