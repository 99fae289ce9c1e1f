#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/folder_lock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/prefs_sqlite_file.h"
#include "engine/sqlite_handle.h"

namespace engine {

class World;

// Wall time, for the store's commit window. The program reads the machine's monotonic clock;
// tests hand in their own so that they stay on the injected clock.
using WallClock = std::function<std::chrono::steady_clock::time_point()>;
WallClock MachineWallClock();

// The store on disk: "prefs.sqlite3" in the data folder, which this backend holds for itself.
// Changes wait in memory and are written together in one transaction: at the end of the first
// frame that ends kCommitWindow or more of wall time after the last commit, and at once on Save,
// on going to the background, before a scene load and on quit. A process killed at any moment
// so loses at most the changes of the last window, and never part of a commit. Save also
// checkpoints the write-ahead log into the file with fsync. A commit that fails is rolled back,
// said once on the failure channel, and tried again whole at the next commit; what is not written
// by the time the store closes is said to be lost.
class SqlitePrefsBackend final : public PrefsBackend {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr std::chrono::milliseconds kCommitWindow{100};

  // Creates the folder if need be, takes its lock, opens the store. Throws PrefsOpenError or
  // FolderLockError (both std::runtime_error) with a text that names the folder or the file.
  static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& dataDir,
                                                  Logger& failures,
                                                  WallClock clock = MachineWallClock());
  ~SqlitePrefsBackend() override;

  PrefMap LoadAll() override { return std::move(loaded_); }
  void Write(const std::string& key, const PrefValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;
  void Commit() override;
  void FrameEnded() override;
  void Flush() override;

  const std::filesystem::path& file() const { return file_; }
  // Changes not yet committed to the file: waiting for their commit, or for a retry.
  size_t unsavedChanges() const override { return unsaved_.size() + (cleared_ ? 1 : 0); }
  bool failing() const { return failure_reported_; }

 private:
  SqlitePrefsBackend(FolderLock lock, std::filesystem::path file, prefs_file::OpenedStore store,
                     Logger& failures, WallClock clock);

  sqlite::Failure WriteUnsaved();
  static int LogGrew(void* self, sqlite3* db, const char* name, int frames);
  void Failed(const sqlite::Failure& failure);
  sqlite::Failure Put(const std::string& key, const PrefValue& value);
  sqlite::Failure Delete(const std::string& key);
  sqlite::Failure Run(const sqlite::Statement& statement) {
    return sqlite::Run(db(), statement.get());
  }
  sqlite3* db() const { return db_.get(); }

  // Declared first so that it is released last, after the file is closed.
  FolderLock lock_;
  std::filesystem::path file_;
  Logger& failures_;
  WallClock clock_;
  std::chrono::steady_clock::time_point last_commit_;
  sqlite::Db db_;
  sqlite::Statement begin_, commit_, rollback_, put_, delete_, delete_all_, stamp_;
  PrefMap loaded_;
  // Every change since the last commit that reached the file; nullopt marks a deleted key.
  std::map<std::string, std::optional<PrefValue>, std::less<>> unsaved_;
  // Everything was deleted since that commit, before the changes above.
  bool cleared_ = false;
  // A failure was said and no commit has reached the file since: one line per spell, not one
  // per window while the disk stays full.
  bool failure_reported_ = false;
  // The next transaction writes the store's identity (prefs_log_owner.h): the first after the
  // store opens and the first after a checkpoint, where SQLite may start its log over.
  bool stamp_next_ = true;
};

// Puts the data folder's store into `world`. Returns the reason when the store cannot be used
// (another process holds the folder, the file cannot be opened or written); the program should
// say it and stop. A world that already has a store is refused too: its values would be lost.
[[nodiscard]] std::optional<std::string> OpenPrefs(World& world,
                                                   const std::filesystem::path& dataDir,
                                                   WallClock clock = MachineWallClock());

}  // namespace engine
