#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/sqlite_handle.h"

namespace engine {

// The store cannot be used at all (folder held by another process, file not openable, a broken
// file that cannot be moved aside). The text says what and names the folder or file.
class PrefsOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace prefs_file {

// How the value column is to be read back: SQLite's own storage classes cannot tell a float that
// was NaN (stored as NULL) from nothing, nor are they ours to trust in a file someone edited.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

struct OpenedStore {
  sqlite::Db db;
  PrefMap values;
  // The store's identity (its header's application id, never 0): every commit writes it again,
  // so that the store's write-ahead log can be told from another's (prefs_log_owner.h).
  int32_t identity = 0;
};

// Opens or creates the store at `file` in WAL mode and loads every value. A write-ahead log that
// belongs to another store is moved aside first, as "<file>.foreign-<UTC time>-wal", so that it
// is never replayed. A file that is not a readable store of ours (garbage, truncated, another
// schema) is moved aside, with its write-ahead log, as "<file>.corrupt-<UTC time>" and a fresh
// store is started. Throws PrefsOpenError.
OpenedStore Open(const std::filesystem::path& file, Logger& log);

}  // namespace prefs_file
}  // namespace engine
