/*
 * Gathers changed preferences in memory, one pending entry per key, and writes them to SQLite in a
 * single transaction. Writes and deletions touch only this pending state; Commit sends it to the
 * database and drops it only once COMMIT has succeeded, so a failed attempt is repeated whole. The
 * end of a frame, a save and the destructor all go through Commit. A flag links checkpoints to
 * transactions: a checkpoint raises it, and the next transaction that commits with the identity
 * stamp lowers it. OpenPrefs puts the store into a world and has to run before that world has a
 * Prefs.
 */
#include "engine/prefs_sqlite.h"

#include <system_error>
#include <type_traits>

#include "engine/world.h"

namespace engine {

namespace {

sqlite::Statement Prepared(sqlite3* db, const char* sql, const std::filesystem::path& file) {
  sqlite::Statement statement;
  if (sqlite::Failure f = sqlite::Prepare(db, sql, statement))
    throw PrefsOpenError("cannot use the store \"" + file.string() + "\": " + f.message);
  return statement;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so `text` must outlive the run
// of the statement. Put and Delete run it before they return.
sqlite::Failure BindText(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& text) {
  // Bound, never spliced into the SQL: keys hold object names and text a player typed.
  return sqlite::FailureOf(db, sqlite3_bind_text64(statement, index, text.data(), text.size(),
                                                   SQLITE_STATIC, SQLITE_UTF8));
}

}  // namespace

WallClock MachineWallClock() {
  return [] { return std::chrono::steady_clock::now(); };
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::filesystem::path& dataDir,
                                                             Logger& failures, WallClock clock) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec)
    throw PrefsOpenError("cannot create the data folder \"" + dataDir.string() +
                         "\": " + ec.message());
  // The lock comes before the file: opening may move a log or a whole store aside, which must not
  // happen under another process that is using it.
  FolderLock lock = FolderLock::Acquire(dataDir);
  std::filesystem::path file = dataDir / kFileName;
  prefs_file::OpenedStore store = prefs_file::Open(file, failures);
  return std::unique_ptr<SqlitePrefsBackend>(new SqlitePrefsBackend(
      std::move(lock), std::move(file), std::move(store), failures, std::move(clock)));
}

SqlitePrefsBackend::SqlitePrefsBackend(FolderLock lock, std::filesystem::path file,
                                       prefs_file::OpenedStore store, Logger& failures,
                                       WallClock clock)
    : lock_(std::move(lock)),
      file_(std::move(file)),
      failures_(failures),
      clock_(std::move(clock)),
      last_commit_(clock_()),
      db_(std::move(store.db)),
      loaded_(std::move(store.values)) {
  begin_ = Prepared(db(), "BEGIN IMMEDIATE", file_);
  commit_ = Prepared(db(), "COMMIT", file_);
  rollback_ = Prepared(db(), "ROLLBACK", file_);
  put_ = Prepared(db(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", file_);
  delete_ = Prepared(db(), "DELETE FROM prefs WHERE key = ?1", file_);
  delete_all_ = Prepared(db(), "DELETE FROM prefs", file_);
  // Writes the header page again, identity and all (prefs_log_owner.h).
  stamp_ =
      Prepared(db(), ("PRAGMA application_id = " + std::to_string(store.identity)).c_str(), file_);
  // In place of SQLite's own checkpoints, which would start the log over unseen.
  sqlite3_wal_hook(db(), &SqlitePrefsBackend::LogGrew, this);
}

// SQLite's own rule for its checkpoints, kept: the log is folded into the file once it holds
// 1000 pages, so that it cannot grow for ever in a long session without a save.
int SqlitePrefsBackend::LogGrew(void* self, sqlite3* db, const char* name, int frames) {
  // SQLite calls this after a commit to the log, so it runs inside WriteUnsaved's COMMIT. `frames`
  // is the log's length in pages: 999 leaves it alone, 1000 checkpoints.
  constexpr int kCheckpointPages = 1000;
  if (frames >= kCheckpointPages) {
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    static_cast<SqlitePrefsBackend*>(self)->stamp_next_ = true;
  }
  // An error returned here would make the COMMIT report failure although its data is already in
  // the log.
  return SQLITE_OK;
}

SqlitePrefsBackend::~SqlitePrefsBackend() {
  Commit();
  if (unsavedChanges() > 0)
    failures_.Error("prefs: " + std::to_string(unsavedChanges()) + " change(s) to \"" +
                    file_.string() + "\" could not be written and are lost");
}

void SqlitePrefsBackend::Write(const std::string& key, const PrefValue& value) {
  unsaved_.insert_or_assign(key, value);
}

void SqlitePrefsBackend::Erase(const std::string& key) {
  unsaved_.insert_or_assign(key, std::nullopt);
}

// Earlier pending changes are moot once everything goes. Writing a, erasing all, then writing b
// leaves the clear and b, which count as 2 unsaved changes.
void SqlitePrefsBackend::EraseAll() {
  unsaved_.clear();
  cleared_ = true;
}

void SqlitePrefsBackend::FrameEnded() {
  if (unsaved_.empty() && !cleared_) return;
  // With a commit at 0 ms and a change at 40 ms, a frame ending at 96 ms waits and one ending at
  // 112 ms commits.
  if (clock_() - last_commit_ >= kCommitWindow) Commit();
}

void SqlitePrefsBackend::Commit() {
  // Taken before the attempt, so a failing store is retried once per window and not at every
  // frame.
  last_commit_ = clock_();
  if (unsaved_.empty() && !cleared_) return;
  if (sqlite::Failure f = WriteUnsaved()) {
    Failed(f);
    return;
  }
  if (failure_reported_)
    failures_.Info("prefs: wrote " + std::to_string(unsavedChanges()) + " kept change(s) to \"" +
                   file_.string() + "\" after the earlier failure");
  failure_reported_ = false;
  unsaved_.clear();
  cleared_ = false;
}

// One transaction: the whole of what changed since the last commit, or (rolled back) none of it.
sqlite::Failure SqlitePrefsBackend::WriteUnsaved() {
  const bool stamping = stamp_next_;
  sqlite::Failure f = Run(begin_);
  if (!f && stamping) f = Run(stamp_);
  // The clear goes first, since the pending entries were made after it.
  if (!f && cleared_) f = Run(delete_all_);
  for (auto it = unsaved_.begin(); !f && it != unsaved_.end(); ++it)
    f = it->second ? Put(it->first, *it->second) : Delete(it->first);
  if (f) return f;
  // Cleared before the commit, whose own checkpoint may ask for the next stamp.
  stamp_next_ = false;
  f = Run(commit_);
  // The stamp was not committed with this transaction, so the next one must carry it. The earlier
  // return leaves the flag as it was.
  if (f && stamping) stamp_next_ = true;
  return f;
}

void SqlitePrefsBackend::Flush() {
  Commit();
  if (unsavedChanges() > 0) {
    failures_.Error("prefs: save of \"" + file_.string() + "\" failed; " +
                    std::to_string(unsavedChanges()) + " change(s) are kept in memory");
    return;
  }
  const int rc = sqlite3_wal_checkpoint_v2(db(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  // Set even when the checkpoint fails; an extra stamp only rewrites the header page.
  stamp_next_ = true;
  if (sqlite::Failure f = sqlite::FailureOf(db(), rc))
    failures_.Error("prefs: save of \"" + file_.string() +
                    "\" could not reach the disk: " + f.message);
}

void SqlitePrefsBackend::Failed(const sqlite::Failure& failure) {
  // Some errors, such as a full disk, can make SQLite roll back by itself, and a failed BEGIN
  // opens nothing; ROLLBACK would then be an error of its own.
  if (!sqlite3_get_autocommit(db())) Run(rollback_);
  if (!failure_reported_)
    failures_.Error("prefs: could not write to \"" + file_.string() + "\": " + failure.message +
                    "; " + std::to_string(unsavedChanges()) +
                    " change(s) are kept in memory and written again at the next commit or save");
  failure_reported_ = true;
}

sqlite::Failure SqlitePrefsBackend::Put(const std::string& key, const PrefValue& value) {
  sqlite3_stmt* s = put_.get();
  if (sqlite::Failure f = BindText(db(), s, 1, key)) return f;
  const int rc = std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) {
          sqlite3_bind_int(s, 2, prefs_file::kInt);
          return sqlite3_bind_int64(s, 3, v);
        } else if constexpr (std::is_same_v<T, float>) {
          sqlite3_bind_int(s, 2, prefs_file::kFloat);
          // SQLite stores a NaN as NULL, which the loader turns back into NaN for this kind.
          return sqlite3_bind_double(s, 3, v);
        } else {
          sqlite3_bind_int(s, 2, prefs_file::kString);
          return sqlite3_bind_text64(s, 3, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
      },
      value);
  if (sqlite::Failure f = sqlite::FailureOf(db(), rc)) {
    // The statement is not run on this path, so the pointer to the key is dropped before the
    // caller's string can go away.
    sqlite3_clear_bindings(s);
    return f;
  }
  return Run(put_);
}

sqlite::Failure SqlitePrefsBackend::Delete(const std::string& key) {
  if (sqlite::Failure f = BindText(db(), delete_.get(), 1, key)) return f;
  // Deleting a key that has no row succeeds and changes nothing.
  return Run(delete_);
}

std::optional<std::string> OpenPrefs(World& world, const std::filesystem::path& dataDir,
                                     WallClock clock) {
  if (Prefs::Existing(world))
    return "the store of this world is already open; open the data folder \"" + dataDir.string() +
           "\" before anything reads a value";
  try {
    // The store is opened before the system is added, so a failed open leaves the world without a
    // Prefs from this call.
    world.AddSystem<Prefs>(SqlitePrefsBackend::Open(dataDir, world.failures(), std::move(clock)));
  } catch (const std::runtime_error& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace engine
