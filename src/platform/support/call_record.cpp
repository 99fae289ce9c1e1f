/*
 * Stores calls in the order they arrive, with one mutex around each operation. Readers get copies,
 * so they can go through them while other threads add more.
 */
#include "platform/support/call_record.h"

#include <algorithm>

namespace platform {

void CallRecord::Add(std::string name, std::vector<std::string> args, double time) {
  std::lock_guard lock(mutex_);
  calls_.push_back({std::move(name), std::move(args), time});
}

std::vector<Call> CallRecord::All() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<Call> CallRecord::Named(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::vector<Call> out;
  for (const Call& c : calls_)
    if (c.name == name) out.push_back(c);
  return out;
}

int CallRecord::Count(std::string_view name) const {
  // Each query locks separately, so a count may already be out of date when Named is called next.
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

void CallRecord::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace platform
