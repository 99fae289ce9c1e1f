#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/folder_lock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/prefs_sqlite_file.h"
#include "engine/sqlite_handle.h"

namespace engine {

class World;

// The store on disk: "prefs.sqlite3" in the data folder, which this backend holds for itself.
// Every change is written through into an open transaction, committed at the end of its frame;
// Save checkpoints the write-ahead log into the file with fsync. A change that fails to reach the
// disk is logged once, kept (Prefs still serves it from memory), and written again at the next
// change or save; what is not written by the time the store closes is logged as lost.
class SqlitePrefsBackend final : public PrefsBackend {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Creates the folder if need be, takes its lock, opens the store. Throws PrefsOpenError or
  // FolderLockError (both std::runtime_error) with a text that names the folder or the file.
  static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& dataDir,
                                                  Logger& log);
  ~SqlitePrefsBackend() override;

  PrefMap LoadAll() override { return std::move(loaded_); }
  void Write(const std::string& key, const PrefValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;
  void Commit() override;
  void Flush() override;

  const std::filesystem::path& file() const { return file_; }
  // Changes not yet committed to the file: the open transaction's, or those waiting for a retry.
  size_t unsavedChanges() const override { return unsaved_.size() + (cleared_ ? 1 : 0); }
  bool failing() const { return failing_; }

 private:
  SqlitePrefsBackend(FolderLock lock, std::filesystem::path file, prefs_file::OpenedStore store,
                     Logger& log);

  template <class Change>
  void Apply(Change&& change);
  bool Retry();
  void Failed(const sqlite::Failure& failure, const char* doing);
  sqlite::Failure BeginIfNeeded();
  sqlite::Failure Put(const std::string& key, const PrefValue& value);
  sqlite::Failure Delete(const std::string& key);
  sqlite::Failure Run(const sqlite::Statement& statement) {
    return sqlite::Run(db(), statement.get());
  }
  sqlite3* db() const { return db_.get(); }

  // Declared first so that it is released last, after the file is closed.
  FolderLock lock_;
  std::filesystem::path file_;
  Logger& log_;
  sqlite::Db db_;
  sqlite::Statement begin_, commit_, rollback_, put_, delete_, delete_all_;
  PrefMap loaded_;
  // Every change since the last commit that reached the file, so that a transaction SQLite
  // rolled back on a failure can be written again whole. nullopt marks a deleted key.
  std::map<std::string, std::optional<PrefValue>, std::less<>> unsaved_;
  bool cleared_ = false;
  // The file lacks unsaved changes that no open transaction holds: the next change or save
  // writes them all again.
  bool failing_ = false;
  // A failure was logged and no commit has reached the file since: one line per spell, not one
  // per frame while the disk stays full.
  bool failure_reported_ = false;
};

// Puts the data folder's store into `world`. Returns the reason when the store cannot be used
// (another process holds the folder, the file cannot be opened); the program should say it and
// stop. A world that already has a store is refused too: its values would be lost.
[[nodiscard]] std::optional<std::string> OpenPrefs(World& world,
                                                   const std::filesystem::path& dataDir);

}  // namespace engine
