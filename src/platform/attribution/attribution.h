#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/system.h"
#include "platform/support/call_record.h"
#include "platform/support/sdk_thread.h"

namespace engine {
class World;
}

namespace platform {
class EventLog;
}

namespace attribution {

// A string-to-object map, as the SDK passes attribution data and custom properties.
using ObjectMap = std::map<std::string, nlohmann::json>;
// The map as text.
std::string ToText(const ObjectMap& map);

// How the SDK is started. The callbacks may run on any thread.
struct Config {
  bool logEnabled = false;
  bool debugMode = false;
  bool gdprArea = false;
  bool adPersonalization = false;
  bool adUserData = false;
  bool report2G = false;
  bool childProtection = false;
  bool kidsApp = false;
  bool deferredDeepLink = false;
  int waitTrackingAuthorizationSeconds = 0;
  std::string socialNetworkAppId;
  std::function<void(int code)> onInit;
  std::function<void(int errorCode, const ObjectMap& attribution)> onAttribution;
};

struct RemoteConfigSettings {
  bool enabled = false;
  int mergeType = 0;  // the SDK's default
  std::string customId;
  ObjectMap eventProperties;
  ObjectMap userProperties;
};

// One paid ad impression, field for field as the SDK takes it.
struct AdImpression {
  std::string ad_platform;
  std::string mediation_platform;
  std::optional<std::string> ad_appid;
  std::string ad_id;
  int ad_type = 0;
  double ad_ecpm = 0.0;
  std::string currency_type;
  bool is_rendered = false;
  std::optional<ObjectMap> customProperties;
  std::optional<std::string> checkId;
};

// The attribution SDK. Start callbacks run on a thread of its own, at the earliest on the next
// frame: first the init callback, then the attribution callback. Impression reports go to the
// event log (events.jsonl); the app key is kept for tests only, never written there. Thread-safe.
class Attribution : public engine::WorldSystem<Attribution> {
 public:
  explicit Attribution(engine::World& world);
  ~Attribution() override;

  void PreInit(const std::string& appKey);
  void Init(const std::string& appKey, const Config& config, const RemoteConfigSettings& remote);
  void ReportAdImpression(const AdImpression& impression);

  // --- for tests and the program ---
  // What the SDK answers at start: the init code (0 is success) and the attribution result.
  void set_initCode(int code);
  void set_attributionResult(int errorCode, ObjectMap attribution);
  std::optional<std::string> preInitKey() const;
  std::optional<std::string> initKey() const;
  // The configuration of the last Init, without its callbacks.
  std::optional<Config> config() const;
  std::optional<RemoteConfigSettings> remoteConfig() const;
  std::vector<AdImpression> impressions() const;
  const platform::CallRecord& calls() const { return calls_; }
  std::thread::id callbackThreadId() const { return thread_.id(); }

  void Animate(engine::World& world) override;

 private:
  platform::EventLog& log_;
  platform::CallRecord calls_;
  mutable std::mutex mutex_;
  int init_code_ = 0;
  int attribution_error_ = 0;
  ObjectMap attribution_{{"network", "organic"}};
  std::optional<std::string> pre_init_key_, init_key_;
  std::optional<Config> config_;
  std::optional<RemoteConfigSettings> remote_;
  std::vector<AdImpression> impressions_;
  platform::SdkThread thread_;  // last: joined first
};

}  // namespace attribution
