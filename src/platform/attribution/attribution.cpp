/*
 * Keeps what the game passes to the attribution SDK and answers with results set beforehand. Init
 * copies those results under mutex_ and queues both callbacks on thread_, while ReportAdImpression
 * stores the impression and writes it to the event log within the call. Animate passes the current
 * real time to thread_. The setters and getters share mutex_ with these calls, and a result set
 * after Init reaches only a later Init.
 */
#include "platform/attribution/attribution.h"

#include "engine/world.h"
#include "platform/support/event_log.h"

namespace attribution {

std::string ToText(const ObjectMap& map) {
  // The replace handler puts U+FFFD in place of bytes that are not valid UTF-8; the default
  // handler would throw on them. An indent of -1 keeps the text on one line.
  return nlohmann::json(map).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Attribution::Attribution(engine::World& world)
    : log_(platform::EventLog::Of(world)),
      thread_(platform::LogFaults(world.log(), "attribution SDK")) {}

Attribution::~Attribution() = default;

void Attribution::PreInit(const std::string& appKey) {
  // calls_ has its own lock, so it is filled before mutex_ is taken and the two are not nested.
  calls_.Add("PreInit");
  std::lock_guard lock(mutex_);
  pre_init_key_ = appKey;
}

void Attribution::Init(const std::string& appKey, const Config& config,
                       const RemoteConfigSettings& remote) {
  calls_.Add("Init");
  int code, errorCode;
  ObjectMap result;
  {
    std::lock_guard lock(mutex_);
    init_key_ = appKey;
    config_ = config;
    // The stored copy drops both callbacks, so whatever they captured is not kept alive here. The
    // job below takes them from the parameter instead.
    config_->onInit = nullptr;
    config_->onAttribution = nullptr;
    remote_ = remote;
    // The answers are fixed at this moment: with init_code_ at 0, a set_initCode(3) made before
    // the callback runs still lets onInit receive 0.
    code = init_code_;
    errorCode = attribution_error_;
    result = attribution_;
  }
  // The job owns copies and does not hold mutex_, so a callback may call the getters or Init again
  // without deadlocking on it.
  thread_.After(
      0.0, [onInit = config.onInit, onAttribution = config.onAttribution, code, errorCode, result] {
        if (onInit) onInit(code);
        if (onAttribution) onAttribution(errorCode, result);
      });
}

void Attribution::ReportAdImpression(const AdImpression& impression) {
  calls_.Add("ReportAdImpression", {impression.ad_id});
  {
    std::lock_guard lock(mutex_);
    impressions_.push_back(impression);
  }
  // An empty optional becomes JSON null, so its key is still present in the record.
  auto optional = [](const auto& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
  };
  nlohmann::ordered_json record;
  record["sdk"] = "attribution";
  record["event"] = "ad_impression";
  record["ad_platform"] = impression.ad_platform;
  record["mediation_platform"] = impression.mediation_platform;
  record["ad_appid"] = optional(impression.ad_appid);
  record["ad_id"] = impression.ad_id;
  record["ad_type"] = impression.ad_type;
  record["ad_ecpm"] = impression.ad_ecpm;
  record["currency_type"] = impression.currency_type;
  record["is_rendered"] = impression.is_rendered;
  record["customProperties"] = optional(impression.customProperties);
  record["checkId"] = optional(impression.checkId);
  log_.Write(record);
}

void Attribution::set_initCode(int code) {
  std::lock_guard lock(mutex_);
  init_code_ = code;
}

void Attribution::set_attributionResult(int errorCode, ObjectMap attribution) {
  std::lock_guard lock(mutex_);
  attribution_error_ = errorCode;
  attribution_ = std::move(attribution);
}

std::optional<std::string> Attribution::preInitKey() const {
  std::lock_guard lock(mutex_);
  return pre_init_key_;
}

std::optional<std::string> Attribution::initKey() const {
  std::lock_guard lock(mutex_);
  return init_key_;
}

std::optional<Config> Attribution::config() const {
  std::lock_guard lock(mutex_);
  return config_;
}

std::optional<RemoteConfigSettings> Attribution::remoteConfig() const {
  std::lock_guard lock(mutex_);
  return remote_;
}

std::vector<AdImpression> Attribution::impressions() const {
  std::lock_guard lock(mutex_);
  return impressions_;
}

void Attribution::Animate(engine::World& world) {
  thread_.Pump(world.time().realtimeSinceStartup());
}

}  // namespace attribution
