/*
 * Plays through a consent flow with preset answers. Consent and its forms share one ConsentCore,
 * which holds the status, the presets and the callback thread. Update, LoadForm and Form::Show
 * record the call and queue a job; the job does its work on the shared state under the core's
 * mutex and runs the callback after releasing it. Animate passes real time to that thread. The
 * working order is Update, LoadForm, Show, since no form loads before an update has succeeded.
 */
#include "platform/consent/consent.h"

#include <algorithm>

#include "engine/world.h"

namespace consent {

// Consent owns the core and forms hold only weak references, so a form the game still keeps does
// not keep the thread alive.
struct ConsentCore {
  explicit ConsentCore(engine::Logger& logger)
      : thread(platform::LogFaults(logger, "consent SDK")) {}

  platform::CallRecord calls;
  mutable std::mutex mutex;  // guards everything below but the thread
  Status status = Status::Unknown;
  Status region_status = Status::Required;
  Status status_after_dismiss = Status::Obtained;
  std::string device_id = "standin-device";
  bool form_available = true;
  bool updated = false;
  std::optional<FormError> update_error, load_error, show_error;
  int next_form = 1;
  int forms_shown = 0;

  platform::SdkThread thread;  // last: joined first
};

Form::Form(std::weak_ptr<ConsentCore> core, int serial) : core_(std::move(core)), serial_(serial) {}

void Form::Show(ErrorCallback onDismissed) {
  auto core = core_.lock();
  // With the Consent gone nothing is recorded and onDismissed is not called.
  if (!core) return;
  core->calls.Add("Form.Show", {std::to_string(serial_)});
  bool again;
  {
    std::lock_guard lock(mutex_);
    // Test and set happen under one lock, so of two simultaneous calls only one sees false. The
    // flag is set even when show_error makes this call fail, so a second try on the same form gets
    // error 5.
    again = shown_;
    shown_ = true;
  }
  std::optional<FormError> error;
  {
    std::lock_guard lock(core->mutex);
    // A repeated show takes precedence over show_error. The outcome is settled now, so changing
    // show_error while the form is up has no effect on it, and forms_shown counts the form before
    // it is dismissed.
    error = again ? std::optional<FormError>(FormError{5, "This form has already been shown"})
                  : core->show_error;
    if (!error) ++core->forms_shown;
  }
  // The job gets a raw pointer because the core's own thread runs it and is joined before the
  // other members go. A shared_ptr in the job would let the core keep itself alive.
  ConsentCore* c = core.get();
  const double delay = error ? 0.0 : Consent::kDismissSeconds;
  core->thread.After(delay, [c, error, onDismissed = std::move(onDismissed)] {
    if (!error) {
      std::lock_guard lock(c->mutex);
      // Only Required changes on dismissal; a status of Obtained or NotRequired survives another
      // form.
      if (c->status == Status::Required) c->status = c->status_after_dismiss;
    }
    if (onDismissed) onDismissed(error);
  });
}

Consent::Consent(engine::World& world) : core_(std::make_shared<ConsentCore>(world.log())) {}

Consent::~Consent() = default;

void Consent::Update(const RequestParameters& parameters, ErrorCallback onDone) {
  // Recorded in a fixed order: age, geography number, then the device ids, for example "of age",
  // "1", "standin-device".
  std::vector<std::string> args{
      parameters.underAgeOfConsent ? "underage" : "of age",
      std::to_string(static_cast<int>(parameters.debugSettings.geography))};
  for (const auto& id : parameters.debugSettings.testDeviceIds) args.push_back(id);
  core_->calls.Add("Update", std::move(args));
  ConsentCore* c = core_.get();
  // The parameters are copied, since the caller's may be gone when the job runs.
  core_->thread.After(0.0, [c, parameters, onDone = std::move(onDone)] {
    std::optional<FormError> error;
    {
      std::lock_guard lock(c->mutex);
      // A failed update leaves status and `updated` alone, so forms made available by an earlier
      // success stay available.
      error = c->update_error;
      if (!error) {
        const auto& ids = parameters.debugSettings.testDeviceIds;
        // The debug geography counts only if this device's id is listed. With a region status of
        // NotRequired and geography Eea, a listed device gets Required and an unlisted one
        // NotRequired.
        const bool testDevice = std::find(ids.begin(), ids.end(), c->device_id) != ids.end();
        Status wanted = c->region_status;
        if (testDevice && parameters.debugSettings.geography == DebugGeography::Eea)
          wanted = Status::Required;
        if (testDevice && parameters.debugSettings.geography == DebugGeography::NotEea)
          wanted = Status::NotRequired;
        // Obtained outlasts later updates, even under a debug geography; other statuses are
        // overwritten.
        if (c->status != Status::Obtained) c->status = wanted;
        c->updated = true;
      }
    }
    if (onDone) onDone(error);
  });
}

bool Consent::IsFormAvailable() const {
  core_->calls.Add("IsFormAvailable");
  std::lock_guard lock(core_->mutex);
  return core_->updated && core_->form_available;
}

Status Consent::status() const {
  std::lock_guard lock(core_->mutex);
  return core_->status;
}

void Consent::LoadForm(FormCallback onLoaded) {
  core_->calls.Add("LoadForm");
  ConsentCore* c = core_.get();
  std::weak_ptr<ConsentCore> weak = core_;
  core_->thread.After(0.0, [c, weak, onLoaded = std::move(onLoaded)] {
    std::optional<FormError> error;
    int serial = 0;
    {
      std::lock_guard lock(c->mutex);
      error = c->load_error;
      // Availability is judged when the job runs, not when LoadForm is called, so an update that
      // answers in between counts. A preset load_error wins over this check.
      if (!error && !(c->updated && c->form_available))
        error = FormError{1, "No consent form is available"};
      // A failed load uses up no serial; a successful one does, even without a callback to receive
      // the form.
      if (!error) serial = c->next_form++;
    }
    if (!onLoaded) return;
    if (error)
      onLoaded(nullptr, error);
    else
      onLoaded(std::make_shared<Form>(weak, serial), std::nullopt);
  });
}

void Consent::set_regionStatus(Status status) {
  std::lock_guard lock(core_->mutex);
  core_->region_status = status;
}

void Consent::set_deviceId(std::string id) {
  std::lock_guard lock(core_->mutex);
  core_->device_id = std::move(id);
}

void Consent::set_formAvailable(bool available) {
  std::lock_guard lock(core_->mutex);
  core_->form_available = available;
}

void Consent::set_statusAfterDismiss(Status status) {
  std::lock_guard lock(core_->mutex);
  core_->status_after_dismiss = status;
}

void Consent::set_updateError(std::optional<FormError> error) {
  std::lock_guard lock(core_->mutex);
  core_->update_error = std::move(error);
}

void Consent::set_loadError(std::optional<FormError> error) {
  std::lock_guard lock(core_->mutex);
  core_->load_error = std::move(error);
}

void Consent::set_showError(std::optional<FormError> error) {
  std::lock_guard lock(core_->mutex);
  core_->show_error = std::move(error);
}

int Consent::formsShown() const {
  std::lock_guard lock(core_->mutex);
  return core_->forms_shown;
}

// No lock is needed here, as CallRecord guards itself. The reference is good only while this
// Consent lives.
const platform::CallRecord& Consent::calls() const {
  return core_->calls;
}

std::thread::id Consent::callbackThreadId() const {
  return core_->thread.id();
}

void Consent::Animate(engine::World& world) {
  core_->thread.Pump(world.time().realtimeSinceStartup());
}

}  // namespace consent
