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
  for (auto& r : ResetList()) r();
}

}  // namespace engine
