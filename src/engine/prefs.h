#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/system.h"

namespace engine {

class World;

// One stored value: a key holds exactly one of these.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// Where the values live between runs. Prefs serves every read from memory and hands each change
// to the backend at once; the backend may hold them until it commits.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual PrefMap LoadAll() = 0;
  virtual void Write(const std::string& key, const PrefValue& value) = 0;
  virtual void Erase(const std::string& key) = 0;
  virtual void EraseAll() = 0;
  // What was written so far is committed, now.
  virtual void Commit() = 0;
  // The end of a frame: the backend commits when its own rule says it is time.
  virtual void FrameEnded() { Commit(); }
  // Save: everything is durable on disk.
  virtual void Flush() = 0;
  // Changes the backend holds but has not committed (yet, or because writing them failed).
  virtual size_t unsavedChanges() const { return 0; }
};

// The key-value store. Type rule: a key holds one typed value; reading it as another type gives
// the caller's default, and writing it as another type replaces the old value.
class Prefs : public WorldSystem<Prefs> {
 public:
  // A store in memory: what a world has until the program opens the one on file.
  Prefs();
  explicit Prefs(std::unique_ptr<PrefsBackend> backend);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Commits and makes everything durable on disk.
  void Save();
  // Commits what was changed so far without waiting for the backend's time: before the program
  // waits for input, as on going to the background or before a scene load.
  void Commit();

  int saveCount() const { return save_count_; }
  const PrefMap& values() const { return values_; }
  PrefsBackend& backend() { return *backend_; }

  void EndOfFrame(World& world) override;
  void SceneUnloading(World& world) override;
  void ApplicationPaused(World& world, bool paused) override;
  void Quitting(World& world) override;

 private:
  void Set(const std::string& key, PrefValue value);

  std::unique_ptr<PrefsBackend> backend_;
  PrefMap values_;
  int save_count_ = 0;
};

// Values kept in memory, standing in for the disk: a new Prefs over the same storage is the
// game after a restart.
class MemoryPrefsBackend : public PrefsBackend {
 public:
  struct Storage {
    PrefMap values;
    int flushes = 0;
  };
  explicit MemoryPrefsBackend(std::shared_ptr<Storage> storage = std::make_shared<Storage>())
      : storage_(std::move(storage)) {}

  PrefMap LoadAll() override { return storage_->values; }
  void Write(const std::string& key, const PrefValue& value) override {
    storage_->values[key] = value;
  }
  void Erase(const std::string& key) override { storage_->values.erase(key); }
  void EraseAll() override { storage_->values.clear(); }
  void Commit() override {}
  void Flush() override { ++storage_->flushes; }
  const std::shared_ptr<Storage>& storage() const { return storage_; }

 private:
  std::shared_ptr<Storage> storage_;
};

}  // namespace engine
