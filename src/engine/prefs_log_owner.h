#pragma once

#include <cstdint>
#include <filesystem>

namespace engine::prefs_file {

// SQLite replays any well-formed write-ahead log it finds beside a database, whoever wrote it: a
// log copied in from another save folder would put another player's values into this store.
// Every store therefore carries an identity (a random number in its header's application id), and
// the store writes that header page again into the first transaction after it opens and after
// every checkpoint (the only moments at which SQLite starts its log over), so every log it writes
// carries the identity. A log is this store's when what SQLite would replay of it holds the header
// page and every copy of that page carries the identity kept in the store file.
enum class LogOwner {
  kNothingToReplay,  // no log, or none of it would be replayed
  kThisStore,
  kAnotherStore,
  kCannotTell,  // the store file has no identity yet (made before stores had one) or no header
};

// Reads the store file's header and its "-wal" beside it, as SQLite would, without opening them
// with SQLite (which could replay the log before it is judged).
LogOwner OwnerOfLog(const std::filesystem::path& storeFile);

// The identity in a store file's header, 0 when it has none or no header.
int32_t IdentityInHeader(const std::filesystem::path& storeFile);

}  // namespace engine::prefs_file
