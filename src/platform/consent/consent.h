#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/system.h"
#include "platform/support/call_record.h"
#include "platform/support/sdk_thread.h"

namespace engine {
class Logger;
class World;
}  // namespace engine

namespace consent {

// Whether the player must be asked before personalised ads.
enum class Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// Where a test device pretends to be: 1 inside the European Economic Area, 2 outside it.
enum class DebugGeography { Disabled = 0, Eea = 1, NotEea = 2 };

struct DebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  // The debug geography applies to these devices only.
  std::vector<std::string> testDeviceIds;
};

struct RequestParameters {
  bool underAgeOfConsent = false;
  DebugSettings debugSettings;
};

struct FormError {
  int code = 0;
  std::string message;
};

using ErrorCallback = std::function<void(const std::optional<FormError>& error)>;

class Consent;
struct ConsentCore;

// A loaded consent form. It can be shown once; the player dismisses it after
// Consent::kDismissSeconds of real time.
class Form {
 public:
  Form(std::weak_ptr<ConsentCore> core, int serial);
  // `onDismissed` runs on the consent SDK's thread once the player has closed the form.
  void Show(ErrorCallback onDismissed);
  int serial() const { return serial_; }

 private:
  std::weak_ptr<ConsentCore> core_;
  const int serial_;
  std::mutex mutex_;
  bool shown_ = false;
};

using FormCallback =
    std::function<void(std::shared_ptr<Form> form, const std::optional<FormError>& error)>;

// The consent SDK. Its callbacks run on a thread of its own (at the earliest on the next frame);
// a handler that touches the game posts itself to the main thread. Thread-safe.
class Consent : public engine::WorldSystem<Consent> {
 public:
  static constexpr double kDismissSeconds = 1.0;

  explicit Consent(engine::World& world);
  ~Consent() override;

  void Update(const RequestParameters& parameters, ErrorCallback onDone);
  // False until an update has answered.
  bool IsFormAvailable() const;
  Status status() const;
  void LoadForm(FormCallback onLoaded);

  // --- what the device and the player do, for tests and the program ---
  // The status the player's region calls for (default Required); an obtained consent stays.
  void set_regionStatus(Status status);
  void set_deviceId(std::string id);
  void set_formAvailable(bool available);
  // What the status becomes when the player closes a form while consent is required.
  void set_statusAfterDismiss(Status status);
  void set_updateError(std::optional<FormError> error);
  void set_loadError(std::optional<FormError> error);
  void set_showError(std::optional<FormError> error);
  int formsShown() const;
  const platform::CallRecord& calls() const;
  std::thread::id callbackThreadId() const;

  void Animate(engine::World& world) override;

 private:
  std::shared_ptr<ConsentCore> core_;
};

}  // namespace consent
