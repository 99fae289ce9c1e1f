#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/system.h"
#include "platform/ads/banner_view.h"
#include "platform/support/call_record.h"

namespace engine {
class World;
}

namespace ads {

namespace detail {
struct BannerNetCore;
}

// The second ad SDK: banner views at a size and a position. Unlike the mediation SDK it calls
// back on a thread of its own (the start callback and every view event), as the real one does.
// Timings follow the world's real clock (Behaviour::kLoadSeconds for a load); the frame hook hands
// what is due to the SDK thread and waits for it, so a run stays the same every time.
class BannerNet : public engine::WorldSystem<BannerNet> {
 public:
  explicit BannerNet(engine::World& world);
  ~BannerNet() override;

  // `onComplete` runs on the SDK thread, at the earliest on the next frame; every call gets its
  // own answer.
  void Initialize(std::function<void()> onComplete);
  std::shared_ptr<BannerView> CreateView(const std::string& adUnitId, AdSize size,
                                         ViewPosition position);

  // --- for tests and the program ---
  const platform::CallRecord& calls() const;
  bool initialized() const;
  std::thread::id callbackThreadId() const;

  void Animate(engine::World& world) override;

 private:
  std::shared_ptr<detail::BannerNetCore> core_;
};

}  // namespace ads
