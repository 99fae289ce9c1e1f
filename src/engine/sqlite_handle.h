#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A failed call: the result code and the connection's own words for it.
struct Failure {
  int code = SQLITE_OK;
  std::string message;
  explicit operator bool() const { return code != SQLITE_OK; }
  // Not a readable store at all, as opposed to one we may not or cannot use right now.
  bool unreadable() const {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  }
};

Failure FailureOf(sqlite3* db, int code);

// Prepared once, run many times. On a failure `statement` is null and `failure` says why.
Failure Prepare(sqlite3* db, std::string_view sql, Statement& statement);

// Runs a statement to its end, then makes it ready to run again with fresh bindings.
Failure Run(sqlite3* db, sqlite3_stmt* statement);

// For statements without parameters whose rows, if any, do not matter.
Failure Exec(sqlite3* db, const char* sql);

}  // namespace engine::sqlite
