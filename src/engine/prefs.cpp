#include "engine/prefs.h"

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

void Prefs::Set(const std::string& key, PrefValue value) {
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

void Prefs::EndOfFrame(World&) {
  backend_->Commit();
}

void Prefs::Quitting(World&) {
  Save();
}

}  // namespace engine
