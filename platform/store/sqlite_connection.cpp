/*
 * Wraps the SQLite C interface so that failures become SqliteError and handles are released by
 * destructors. A connection opens the file and prepares statements; a statement is bound, stepped
 * until it reports no more rows, and is then reset and ready for new values. Errors take their
 * text from the connection, so it must be read before another call on that connection replaces it.
 */
#include "platform/store/sqlite_connection.h"

#include <cctype>

namespace engine::store {

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text.
  check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  check(sqlite3_bind_int64(statement_.get(), index, value));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
  check(sqlite3_bind_double(statement_.get(), index, value));
  return *this;
}

bool SqliteStatement::step() {
  const int code = sqlite3_step(statement_.get());
  if (code == SQLITE_ROW) {
    return true;
  }
  if (code == SQLITE_DONE) {
    // Resetting here ends the statement's hold on the database and forgets the bound pointers, so
    // every parameter must be bound again before the next use.
    rewind();
    return false;
  }
  check(code);
  return false;
}

void SqliteStatement::run() {
  while (step()) {
  }
}

std::string SqliteStatement::columnText(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), index));
  // Asked for after the text, since sqlite3_column_text may convert the value and so change its
  // size. Using the size also keeps any NUL inside the text.
  const int size = sqlite3_column_bytes(statement_.get(), index);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

void SqliteStatement::check(int code) {
  if (code == SQLITE_OK) {
    return;
  }
  // Read the message before the reset, and drop the bound views so none can dangle.
  const std::string message = sqlite3_errmsg(db_);
  rewind();
  throw SqliteError(code, message);
}

void SqliteStatement::rewind() {
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

bool isDamage(const SqliteError& error) {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xFF is 11, SQLITE_CORRUPT.
  const int primary = error.code() & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

namespace {
// A file name as an SQLite URI path: everything but plain characters percent-encoded.
std::string uriOf(const std::filesystem::path& file, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : file.native()) {
    // A '?' or '#' left as it is would end the path early. '?' is 0x3F and becomes "%3F".
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri + query;
}
}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, SqliteAccess access) {
  // The store is used from one thread per connection, so SQLite's own mutexes buy nothing.
  int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  std::string name = file.native();
  if (access == SqliteAccess::ReadWrite) {
    flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  } else {
    flags |= SQLITE_OPEN_READONLY;
  }
  if (access == SqliteAccess::Immutable) {
    // The immutable option exists only as a URI parameter, so the name must be read as a URI.
    flags |= SQLITE_OPEN_URI;
    name = uriOf(file, "?immutable=1");
  }
  const int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // A failed open can still leave a handle to close, and the destructor does not run when the
    // constructor throws. The message was copied first because it belongs to that handle.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw SqliteError(code, message);
  }
  // The file may be damaged or not ours at all: its schema must not run functions with side
  // effects (in views or triggers), and nothing it holds may turn the database's own checks off.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

SqliteConnection::~SqliteConnection() {
  sqlite3_close_v2(db_);
}

void SqliteConnection::setBusyTimeout(int milliseconds) {
  sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteConnection::execute(const char* sql) {
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    fail(code);
  }
}

SqliteStatement SqliteConnection::prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // The length is passed along, so `sql` needs no terminating NUL. The persistent flag tells
  // SQLite that the statement will be kept for long.
  const int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) {
    fail(code);
  }
  return SqliteStatement(db_, statement);
}

void SqliteConnection::rollback() noexcept {
  // Autocommit is off only inside a transaction. SQLite ends the transaction itself after some
  // errors, and a ROLLBACK would then fail.
  if (sqlite3_get_autocommit(db_) == 0) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void SqliteConnection::checkpoint() {
  // A passive checkpoint can succeed with part of the log still uncopied because a reader needs
  // it, so returning normally does not mean the log is empty.
  const int code =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (code != SQLITE_OK) {
    fail(code);
  }
}

void SqliteConnection::leaveFileOnClose() {
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::string SqliteConnection::integrityProblem() {
  // A few findings say enough; the rest would only repeat them.
  SqliteStatement check = prepare("PRAGMA integrity_check(4)");
  std::string findings;
  while (check.step()) {
    const std::string line = check.columnText(0);
    // A sound database reports the single row "ok", which leaves the result empty.
    if (line != "ok") findings += (findings.empty() ? "" : "; ") + line;
  }
  return findings;
}

void SqliteConnection::onCommit(int (*hook)(void*, sqlite3*, const char*, int), void* context) {
  // A connection has one such hook, so a later call replaces it. A hook result other than
  // SQLITE_OK comes back as an error from the statement that committed, though the commit stands.
  sqlite3_wal_hook(db_, hook, context);
}

void SqliteConnection::fail(int code) const {
  throw SqliteError(code, sqlite3_errmsg(db_));
}

}  // namespace engine::store
