#include "engine/prefs.h"

#include <bit>
#include <cstdint>

#include "engine/world.h"

namespace engine {

Prefs::Prefs() : Prefs(std::make_unique<MemoryPrefsBackend>()) {}

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
  values_ = backend_->LoadAll();
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

namespace {

// Floats by their bits: a NaN stored again is the same value, 0 and -0 are not.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

// A value already stored is not written again: a frame that sets what is there costs nothing.
void Prefs::Set(const std::string& key, PrefValue value) {
  auto it = values_.find(key);
  if (it != values_.end() && SameValue(it->second, value)) return;
  backend_->Write(key, value);
  values_[key] = std::move(value);
}

void Prefs::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
  Set(key, value);
}
void Prefs::SetString(const std::string& key, std::string value) {
  Set(key, std::move(value));
}

bool Prefs::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

// Also forwarded for a key not in memory: a stored row skipped at load (wrong kind, out of
// range) must still be deletable, or it would warn at every launch.
void Prefs::DeleteKey(const std::string& key) {
  values_.erase(key);
  backend_->Erase(key);
}

void Prefs::DeleteAll() {
  values_.clear();
  backend_->EraseAll();
}

void Prefs::Save() {
  ++save_count_;
  backend_->Commit();
  backend_->Flush();
}

void Prefs::Commit() {
  backend_->Commit();
}

void Prefs::EndOfFrame(World&) {
  backend_->FrameEnded();
}

void Prefs::SceneUnloading(World&) {
  backend_->Commit();
}

void Prefs::ApplicationPaused(World&, bool paused) {
  if (paused) backend_->Commit();
}

void Prefs::Quitting(World&) {
  Save();
}

}  // namespace engine
