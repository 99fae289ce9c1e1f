#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Work an SDK stand-in has promised for a later moment of the real clock. Not thread-safe: the
// owner guards it.
class Timeline {
 public:
  void At(double due, std::function<void()> work);
  // Everything due by `now`, earliest first, same moments in the order they were promised.
  std::vector<std::function<void()>> TakeDue(double now);
  bool empty() const { return items_.empty(); }

 private:
  struct Item {
    double due;
    uint64_t seq;
    std::function<void()> work;
  };
  std::vector<Item> items_;
  uint64_t next_seq_ = 1;
};

}  // namespace platform
