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

sqlite::Failure BindText(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& text) {
  // Bound, never spliced into the SQL: keys hold object names and text a player typed.
  return sqlite::FailureOf(db, sqlite3_bind_text64(statement, index, text.data(), text.size(),
                                                   SQLITE_STATIC, SQLITE_UTF8));
}

}  // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::filesystem::path& dataDir,
                                                             Logger& log) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec)
    throw PrefsOpenError("cannot create the data folder \"" + dataDir.string() +
                         "\": " + ec.message());
  FolderLock lock = FolderLock::Acquire(dataDir);
  std::filesystem::path file = dataDir / kFileName;
  prefs_file::OpenedStore store = prefs_file::Open(file, log);
  return std::unique_ptr<SqlitePrefsBackend>(
      new SqlitePrefsBackend(std::move(lock), std::move(file), std::move(store), log));
}

SqlitePrefsBackend::SqlitePrefsBackend(FolderLock lock, std::filesystem::path file,
                                       prefs_file::OpenedStore store, Logger& log)
    : lock_(std::move(lock)),
      file_(std::move(file)),
      log_(log),
      db_(std::move(store.db)),
      loaded_(std::move(store.values)) {
  begin_ = Prepared(db(), "BEGIN IMMEDIATE", file_);
  commit_ = Prepared(db(), "COMMIT", file_);
  rollback_ = Prepared(db(), "ROLLBACK", file_);
  put_ = Prepared(db(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", file_);
  delete_ = Prepared(db(), "DELETE FROM prefs WHERE key = ?1", file_);
  delete_all_ = Prepared(db(), "DELETE FROM prefs", file_);
}

SqlitePrefsBackend::~SqlitePrefsBackend() {
  if (failing_) Retry();
  Commit();
  if (failing_)
    log_.Error("prefs: " + std::to_string(unsavedChanges()) + " change(s) to \"" + file_.string() +
               "\" could not be written and are lost");
}

void SqlitePrefsBackend::Write(const std::string& key, const PrefValue& value) {
  unsaved_.insert_or_assign(key, value);
  Apply([&] { return Put(key, value); });
}

void SqlitePrefsBackend::Erase(const std::string& key) {
  unsaved_.insert_or_assign(key, std::nullopt);
  Apply([&] { return Delete(key); });
}

void SqlitePrefsBackend::EraseAll() {
  unsaved_.clear();
  cleared_ = true;
  Apply([&] { return Run(delete_all_); });
}

template <class Change>
void SqlitePrefsBackend::Apply(Change&& change) {
  // After a failure the change is already among the unsaved ones that the retry writes.
  if (failing_) {
    Retry();
    return;
  }
  sqlite::Failure f = BeginIfNeeded();
  if (!f) f = change();
  if (f) Failed(f, "write to");
}

bool SqlitePrefsBackend::Retry() {
  if (!sqlite3_get_autocommit(db())) Run(rollback_);
  sqlite::Failure f = BeginIfNeeded();
  if (!f && cleared_) f = Run(delete_all_);
  for (auto it = unsaved_.begin(); !f && it != unsaved_.end(); ++it)
    f = it->second ? Put(it->first, *it->second) : Delete(it->first);
  if (f) {
    Failed(f, "write to");
    return false;
  }
  failing_ = false;
  return true;
}

void SqlitePrefsBackend::Commit() {
  if (failing_ || sqlite3_get_autocommit(db())) return;
  if (sqlite::Failure f = Run(commit_)) {
    Failed(f, "commit to");
    return;
  }
  if (failure_reported_)
    log_.Info("prefs: wrote " + std::to_string(unsavedChanges()) + " kept change(s) to \"" +
              file_.string() + "\" after the earlier failure");
  failure_reported_ = false;
  unsaved_.clear();
  cleared_ = false;
}

void SqlitePrefsBackend::Flush() {
  if (failing_) Retry();
  Commit();
  if (failing_) {
    log_.Error("prefs: save of \"" + file_.string() + "\" failed; " +
               std::to_string(unsavedChanges()) + " change(s) are kept in memory");
    return;
  }
  const int rc = sqlite3_wal_checkpoint_v2(db(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (sqlite::Failure f = sqlite::FailureOf(db(), rc))
    log_.Error("prefs: save of \"" + file_.string() + "\" could not reach the disk: " + f.message);
}

void SqlitePrefsBackend::Failed(const sqlite::Failure& failure, const char* doing) {
  if (!sqlite3_get_autocommit(db())) Run(rollback_);
  if (!failure_reported_)
    log_.Error(std::string("prefs: could not ") + doing + " \"" + file_.string() +
               "\": " + failure.message + "; " + std::to_string(unsavedChanges()) +
               " change(s) are kept in memory and written again at the next change or save");
  failing_ = true;
  failure_reported_ = true;
}

sqlite::Failure SqlitePrefsBackend::BeginIfNeeded() {
  return sqlite3_get_autocommit(db()) ? Run(begin_) : sqlite::Failure{};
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
          return sqlite3_bind_double(s, 3, v);
        } else {
          sqlite3_bind_int(s, 2, prefs_file::kString);
          return sqlite3_bind_text64(s, 3, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
      },
      value);
  if (sqlite::Failure f = sqlite::FailureOf(db(), rc)) {
    sqlite3_clear_bindings(s);
    return f;
  }
  return Run(put_);
}

sqlite::Failure SqlitePrefsBackend::Delete(const std::string& key) {
  if (sqlite::Failure f = BindText(db(), delete_.get(), 1, key)) return f;
  return Run(delete_);
}

std::optional<std::string> OpenPrefs(World& world, const std::filesystem::path& dataDir) {
  if (Prefs::Existing(world))
    return "the store of this world is already open; open the data folder \"" + dataDir.string() +
           "\" before anything reads a value";
  try {
    world.AddSystem<Prefs>(SqlitePrefsBackend::Open(dataDir, world.failures()));
  } catch (const std::runtime_error& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace engine
