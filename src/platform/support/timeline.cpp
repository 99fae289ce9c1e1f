#include "platform/support/timeline.h"

#include <algorithm>

namespace platform {

namespace {
// The real clock advances in frame steps of 1/60 s; without this a 0.5 s wait could miss its frame.
constexpr double kEpsilon = 1e-9;
}  // namespace

void Timeline::At(double due, std::function<void()> work) {
  items_.push_back({due, next_seq_++, std::move(work)});
}

std::vector<std::function<void()>> Timeline::TakeDue(double now) {
  std::vector<Item> due;
  std::vector<Item> later;
  for (Item& item : items_) (item.due <= now + kEpsilon ? due : later).push_back(std::move(item));
  items_ = std::move(later);
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  std::vector<std::function<void()>> out;
  out.reserve(due.size());
  for (Item& item : due) out.push_back(std::move(item.work));
  return out;
}

}  // namespace platform
