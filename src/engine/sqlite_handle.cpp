/*
 * Turns SQLite result codes into Failure values and steps prepared statements to their end; Exec
 * is one Prepare and one Run on a statement finalized on return.
 */
#include "engine/sqlite_handle.h"

namespace engine::sqlite {

Failure FailureOf(sqlite3* db, int code) {
  if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return {};
  // Without a connection only the general text for the code is available.
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return {code, std::move(message)};
}

Failure Prepare(sqlite3* db, std::string_view sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return FailureOf(db, rc);
}

Failure Run(sqlite3* db, sqlite3_stmt* statement) {
  int rc;
  do {
    rc = sqlite3_step(statement);
  } while (rc == SQLITE_ROW);
  // Taken before the reset and clear, since later calls on the connection may replace its message.
  Failure failure = FailureOf(db, rc);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return failure;
}

Failure Exec(sqlite3* db, const char* sql) {
  Statement statement;
  if (Failure f = Prepare(db, sql, statement)) return f;
  return Run(db, statement.get());
}

}  // namespace engine::sqlite
