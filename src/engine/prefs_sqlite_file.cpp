#include "engine/prefs_sqlite_file.h"

#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <system_error>

#include "engine/prefs_log_owner.h"
#include "engine/regular_file.h"

namespace engine::prefs_file {

namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// Either a usable connection with its values, or the reason the file is not a store.
struct Attempt {
  OpenedStore store;
  std::string unreadable;
};

class NotAStore {
 public:
  explicit NotAStore(std::string why) : why_(std::move(why)) {}
  const std::string& why() const { return why_; }

 private:
  std::string why_;
};

// Failures that mean "this file is not a store" unwind as NotAStore; any other failure means the
// file may be fine but cannot be used now, and is refused without touching it.
void Check(const sqlite::Failure& failure, const fs::path& file) {
  if (!failure) return;
  if (failure.unreadable()) throw NotAStore(failure.message);
  throw PrefsOpenError("cannot open the store \"" + file.string() + "\": " + failure.message);
}

// Rows of a one-column query, as text.
std::vector<std::string> Column(sqlite3* db, const char* sql, const fs::path& file) {
  sqlite::Statement statement;
  Check(sqlite::Prepare(db, sql, statement), file);
  std::vector<std::string> rows;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    rows.emplace_back(text ? text : "");
  }
  Check(sqlite::FailureOf(db, rc), file);
  return rows;
}

// A random identity for a new store; never 0, which marks a store made before stores had one.
int32_t NewIdentity() {
  std::random_device random;
  int32_t identity = 0;
  while (identity == 0) identity = static_cast<int32_t>(random());
  return identity;
}

std::string SetIdentity(int32_t identity) {
  return "PRAGMA application_id = " + std::to_string(identity);
}

void CheckSchemaOrCreate(sqlite3* db, const fs::path& file) {
  if (Column(db, "SELECT name FROM sqlite_schema", file).empty()) {
    Check(sqlite::Exec(db, "BEGIN IMMEDIATE"), file);
    sqlite::Failure f = sqlite::Exec(db, kCreateSchema);
    if (!f)
      f = sqlite::Exec(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    if (!f) f = sqlite::Exec(db, SetIdentity(NewIdentity()).c_str());
    if (!f) f = sqlite::Exec(db, "COMMIT");
    if (f) sqlite::Exec(db, "ROLLBACK");
    Check(f, file);
    return;
  }
  const auto version = Column(db, "PRAGMA user_version", file);
  const auto columns = Column(db, "SELECT name FROM pragma_table_info('prefs')", file);
  const std::vector<std::string> expected = {"key", "kind", "value"};
  if (version != std::vector<std::string>{std::to_string(kSchemaVersion)} || columns != expected)
    throw NotAStore("its tables or version are not those of this store");
}

// Stored rows are outside input: anything that does not fit its kind is left out, not guessed.
std::optional<PrefValue> ValueOf(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
  const int type = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int64(row, 1)) {
    case kInt: {
      if (type != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      if (v < INT_MIN || v > INT_MAX) return std::nullopt;
      return PrefValue(static_cast<int>(v));
    }
    case kFloat: {
      if (type == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
      if (type != SQLITE_FLOAT) return std::nullopt;
      const double v = sqlite3_column_double(row, 2);
      if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;
      return PrefValue(static_cast<float>(v));
    }
    case kString: {
      if (type != SQLITE_TEXT) return std::nullopt;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      return PrefValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2))));
    }
    default:
      return std::nullopt;
  }
}

PrefMap LoadValues(sqlite3* db, const fs::path& file, Logger& log) {
  sqlite::Statement statement;
  Check(sqlite::Prepare(db, "SELECT key, kind, value FROM prefs", statement), file);
  PrefMap values;
  int ignored = 0;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = statement.get();
    std::optional<PrefValue> value = ValueOf(row);
    if (!value || sqlite3_column_type(row, 0) != SQLITE_TEXT) {
      ++ignored;
      continue;
    }
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    values.emplace(std::string(key, static_cast<size_t>(sqlite3_column_bytes(row, 0))),
                   std::move(*value));
  }
  Check(sqlite::FailureOf(db, rc), file);
  if (ignored > 0)
    log.Warning("prefs: ignored " + std::to_string(ignored) + " stored value(s) in \"" +
                file.string() + "\" that do not fit their type");
  return values;
}

// A store made before stores had an identity is given one now, and the store file itself takes it
// at once, so that its log can be judged after a crash.
int32_t IdentityOf(sqlite3* db, const fs::path& file) {
  const auto stored = Column(db, "PRAGMA application_id", file);
  const int32_t identity =
      stored.empty() ? 0 : static_cast<int32_t>(std::strtoll(stored.front().c_str(), nullptr, 10));
  if (identity != 0) return identity;
  const int32_t fresh = NewIdentity();
  Check(sqlite::Exec(db, "BEGIN IMMEDIATE"), file);
  sqlite::Failure f = sqlite::Exec(db, SetIdentity(fresh).c_str());
  if (!f) f = sqlite::Exec(db, "COMMIT");
  if (f) sqlite::Exec(db, "ROLLBACK");
  Check(f, file);
  Check(sqlite::FailureOf(
            db, sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr)),
        file);
  return fresh;
}

Attempt TryOpen(const fs::path& file, Logger& log) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(
      file.c_str(), &raw,
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
      nullptr);
  Attempt attempt{{sqlite::Db(raw), {}}, {}};
  sqlite3* db = attempt.store.db.get();
  try {
    sqlite::Failure opened = sqlite::FailureOf(db, rc);
    // "unable to open database file" alone does not say that the file may not be read.
    if (opened && db && sqlite3_system_errno(db) != 0)
      opened.message += " (" + ErrorText(sqlite3_system_errno(db)) + ")";
    Check(opened, file);
    // SQLite quietly opens a file it may not write read-only; every change would then be lost.
    if (sqlite3_db_readonly(db, "main") == 1) {
      const int error = access(file.c_str(), W_OK) == 0 ? EROFS : errno;
      throw PrefsOpenError("cannot write the store \"" + file.string() + "\": " + ErrorText(error) +
                           "; the game would lose every change, so it does not start");
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Closing a connection folds its write-ahead log into the file and deletes it: not before
    // we know the file is ours, or a broken one would be changed before it is moved aside.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Reads first: a file that turns out not to be ours is moved aside as it was found.
    const auto check = Column(db, "PRAGMA quick_check", file);
    if (check != std::vector<std::string>{"ok"})
      throw NotAStore(check.empty() ? "its check found nothing" : check.front());
    CheckSchemaOrCreate(db, file);
    const auto mode = Column(db, "PRAGMA journal_mode = WAL", file);
    if (mode != std::vector<std::string>{"wal"})
      throw PrefsOpenError("cannot switch the store \"" + file.string() + "\" to WAL mode");
    // In WAL mode NORMAL commits survive a crash of the process; Save checkpoints with fsync.
    Check(sqlite::Exec(db, "PRAGMA synchronous = NORMAL"), file);
    // The folder lock keeps every other process away already; holding SQLite's own lock for
    // the whole run spares each commit its locking round trips (about half of its cost).
    Check(sqlite::Exec(db, "PRAGMA locking_mode = EXCLUSIVE"), file);
    attempt.store.values = LoadValues(db, file, log);
    attempt.store.identity = IdentityOf(db, file);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  } catch (const NotAStore& e) {
    attempt.store.db.reset();
    attempt.unreadable = e.why();
  }
  return attempt;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// The companions SQLite keeps beside a store; a stale log must never be replayed into a new file.
constexpr const char* kWholeStore[] = {"", "-wal", "-shm", "-journal"};
// A log and the index SQLite keeps of it.
constexpr const char* kLogOnly[] = {"-wal", "-shm"};

bool AnyExists(const std::string& base) {
  std::error_code ec;
  for (const char* suffix : kWholeStore)
    if (fs::exists(base + suffix, ec) || ec) return true;
  return false;
}

// Moves `parts` of the store to "<file>.<label>-<UTC time>" plus each part's suffix and returns
// that name. Never overwrites an earlier one from the same second.
std::string MoveAside(const fs::path& file, const char* label, std::span<const char* const> parts,
                      const char* because) {
  const std::string stamp = file.string() + "." + label + "-" + UtcStamp();
  std::string target = stamp;
  for (int n = 2; AnyExists(target); ++n) target = stamp + "-" + std::to_string(n);
  for (const char* suffix : parts) {
    const fs::path from = file.string() + suffix;
    std::error_code ec;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, target + suffix, ec);
    if (ec)
      throw PrefsOpenError("the store \"" + file.string() + "\" " + because +
                           " and cannot be moved aside: " + ec.message());
  }
  return target;
}

}  // namespace

OpenedStore Open(const fs::path& file, Logger& log) {
  // Links are not followed (a link could point the store anywhere), and a directory, a device or
  // a pipe is no store: say so plainly rather than with SQLite's "unable to open".
  if (const std::string kind = NotARegularFile(file, /*followLinks=*/false); !kind.empty())
    throw PrefsOpenError("cannot open the store \"" + file.string() + "\": it is " + kind +
                         ", not a file; move it out of the way to start");
  if (OwnerOfLog(file) == LogOwner::kAnotherStore) {
    const std::string moved =
        MoveAside(file, "foreign", kLogOnly, "has a write-ahead log of another store beside it");
    log.Error("prefs: the write-ahead log \"" + file.string() +
              "-wal\" belongs to another store; moved it aside as \"" +
              fs::path(moved + "-wal").filename().string() + "\" and opened the store without it");
  }
  Attempt first = TryOpen(file, log);
  if (first.unreadable.empty()) return std::move(first.store);

  const std::string moved = MoveAside(file, "corrupt", kWholeStore, "is not readable");
  log.Error("prefs: \"" + file.string() + "\" is not a readable store (" + first.unreadable +
            "); moved it aside as \"" + fs::path(moved).filename().string() +
            "\" and starting fresh");
  Attempt fresh = TryOpen(file, log);
  if (!fresh.unreadable.empty())
    throw PrefsOpenError("cannot start a fresh store \"" + file.string() +
                         "\": " + fresh.unreadable);
  return std::move(fresh.store);
}

}  // namespace engine::prefs_file
