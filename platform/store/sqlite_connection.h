#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::store {

// A failed SQLite call, with SQLite's own words for it.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// A prepared statement that is kept and reused. Text is bound without copying, so a value must
// outlive the step() calls that follow its bind; step() resets the statement when it is done.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}

  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, std::int64_t value);
  SqliteStatement& bind(int index, double value);
  // True while a row is available; false once done. Throws SqliteError on failure.
  bool step();
  // Steps a statement that yields no rows.
  void run();

  int columnType(int index) const { return sqlite3_column_type(statement_.get(), index); }
  std::int64_t columnInt(int index) const { return sqlite3_column_int64(statement_.get(), index); }
  double columnDouble(int index) const { return sqlite3_column_double(statement_.get(), index); }
  std::string columnText(int index) const;

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  void check(int code);
  void rewind();

  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

// How a connection may use its file.
enum class SqliteAccess {
  ReadWrite,  // creates the file when it is missing
  ReadOnly,   // still needs to share the write-ahead log's index with writers
  Immutable,  // reads the main file alone, as if nothing could change it: for a folder nobody
              // may write in, where even a reader cannot make the log's index
};

// Whether a failure means the file itself is damaged (or no database at all), rather than that
// it cannot be reached right now.
bool isDamage(const SqliteError& error);

// One connection to a database file. Statements made by it must be destroyed before it.
class SqliteConnection {
 public:
  explicit SqliteConnection(const std::filesystem::path& file,
                            SqliteAccess access = SqliteAccess::ReadWrite);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void setBusyTimeout(int milliseconds);
  void execute(const char* sql);
  SqliteStatement prepare(std::string_view sql);
  // Undoes a transaction a failure left open; a no-op when none is.
  void rollback() noexcept;
  // Copies what the write-ahead log holds into the database file, without waiting for others.
  void checkpoint();
  // Closing leaves the file and its log exactly as they are (no final checkpoint): for a file
  // that is only being read because it is damaged.
  void leaveFileOnClose();
  // Empty when SQLite's integrity check passes, else its first findings. Throws SqliteError when
  // the check cannot even run.
  std::string integrityProblem();
  // Calls `hook(context, frames in the log)` after each commit; replaces the automatic
  // checkpoint.
  void onCommit(int (*hook)(void*, sqlite3*, const char*, int), void* context);
  sqlite3* handle() const { return db_; }

 private:
  [[noreturn]] void fail(int code) const;

  sqlite3* db_ = nullptr;
};

}  // namespace engine::store
