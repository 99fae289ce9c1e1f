#include "engine/static_resets.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& ResetList() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void StaticResets::Register(std::function<void()> reset) {
  ResetList().push_back(std::move(reset));
}

void StaticResets::RunAll() {
  // By index: a reset may be the first use of a Static made on demand, which registers another.
  auto& resets = ResetList();
  for (size_t i = 0; i < resets.size(); ++i) resets[i]();
}

}  // namespace engine
