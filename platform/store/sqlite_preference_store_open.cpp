// How the preference store opens its file: a sound one for writing, a damaged one recovered and
// moved aside, one it may only read for its values, and one it cannot read left alone.

#include <algorithm>
#include <system_error>

#include "engine/log.h"
#include "platform/store/preference_rows.h"
#include "platform/store/sqlite_preference_store.h"
#include "platform/store/store_recovery.h"

namespace engine::store {

namespace {

// Durability: write-ahead log with synchronous=FULL, so each commit flushes the log to disk
// before it returns, and a frame's writes share one commit. A process killed later loses
// nothing committed, and neither does a machine that loses power: a purchase the player saw
// stays bought. The checkpoint that copies the log back is not left to SQLite, which would run
// it inside a commit: the checkpointer thread does it (see WalCheckpointer).
constexpr const char* kPragmas =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;";

// A log this many pages long (4 KiB each) is copied back into the file.
constexpr int kCheckpointAfterFrames = 64;

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string quoted(const std::filesystem::path& path) {
  return "\"" + path.native() + "\"";
}

}  // namespace

auto SqlitePreferenceStore::stateOf(const std::filesystem::path& file) -> FileState {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return FileState::Missing;
  // Anything but an empty file (a folder too) is something there that must not be replaced.
  const bool empty = std::filesystem::is_regular_file(status) &&
                     std::filesystem::file_size(file, error) == 0 && !error;
  return empty ? FileState::Empty : FileState::HasContent;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  open();
}

void SqlitePreferenceStore::open() {
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  const FileState state = stateOf(file_);
  try {
    connectWritable(state == FileState::HasContent);
    readPreferenceRows(*db_, values_);
  } catch (const SqliteError& failure) {
    values_.clear();
    if (isDamage(failure)) {
      recoverDamaged(failure.what());
    } else {
      closeConnection();
      openReadOnly(failure.what(), state);
    }
    return;
  }
  if (state == FileState::Empty)
    tell("Preferences: " + quoted(file_) + " was empty (0 bytes); the store starts afresh",
         "Your saved progress file was empty, so the game starts afresh.");
}

void SqlitePreferenceStore::connectWritable(bool checkFirst) {
  db_ = std::make_unique<SqliteConnection>(file_);
  db_->setBusyTimeout(kBusyTimeoutMs);
  // Before anything writes: a damaged file must not be touched.
  if (checkFirst) {
    if (const std::string problem = db_->integrityProblem(); !problem.empty())
      throw SqliteError(SQLITE_CORRUPT, problem);
  }
  db_->execute(kPragmas);
  db_->execute(kCreatePreferencesTable);
  statements_.emplace(Statements{db_->prepare(kUpsertPreference), db_->prepare(kErasePreference),
                                 db_->prepare("BEGIN IMMEDIATE"), db_->prepare("COMMIT")});
  db_->onCommit(&SqlitePreferenceStore::committed, this);
  checkpointer_ = std::make_unique<WalCheckpointer>(file_);
}

void SqlitePreferenceStore::closeConnection() {
  checkpointer_.reset();
  statements_.reset();
  if (db_) db_->leaveFileOnClose();
  db_.reset();
}

int SqlitePreferenceStore::committed(void* store, sqlite3* /*db*/, const char* /*name*/,
                                     int frames) {
  auto& self = *static_cast<SqlitePreferenceStore*>(store);
  if (frames >= kCheckpointAfterFrames && self.checkpointer_) self.checkpointer_->request();
  return SQLITE_OK;
}

void SqlitePreferenceStore::recoverDamaged(const std::string& problem) {
  values_ = recoverPreferences(db_.get(), file_);
  closeConnection();
  const auto aside = moveDamagedAside(file_);
  if (!aside) {
    keepRecoveredInMemory(problem);
    return;
  }
  // The file is gone from its place, so the recovered values may be written anew, and if that
  // fails too they are retried like any refused write.
  try {
    connectWritable(false);
  } catch (const SqliteError&) {
    closeConnection();
    saving_ = Saving::Retried;
  }
  for (const auto& [key, value] : values_) unsaved_.insert_or_assign(key, value);
  retryDue_ = true;
  commitFrame();
  const std::string count = std::to_string(values_.size());
  tell("Preferences: " + quoted(file_) + " is damaged (" + oneLine(problem) +
           "); it was moved aside as " + quoted(*aside) + ", " + count +
           " values were recovered from it and the store goes on from them",
       "Your saved progress was damaged. " + count +
           " saved values were recovered and the game goes on from them; the damaged file was "
           "kept.");
}

void SqlitePreferenceStore::keepRecoveredInMemory(const std::string& problem) {
  saving_ = Saving::Never;
  tell("Preferences: " + quoted(file_) + " is damaged (" + oneLine(problem) +
           ") and cannot be moved aside; it is left as it is, " + std::to_string(values_.size()) +
           " values recovered from it are kept in memory, and nothing is saved this session",
       "Your saved progress is damaged and cannot be repaired here. What could be recovered is "
       "shown, but nothing can be saved.");
}

void SqlitePreferenceStore::openReadOnly(const std::string& why, FileState state) {
  const std::string cannotSave =
      "Your progress cannot be saved: the game's data folder cannot be written to. What you do "
      "now lasts until the game closes.";
  if (state == FileState::Missing) {
    // Nothing there to overwrite: writes are kept and retried.
    saving_ = Saving::Retried;
    tell("Preferences: cannot create " + quoted(file_) + " (" + why +
             "); values stay in memory and saving is retried",
         cannotSave);
    return;
  }
  for (const SqliteAccess access : {SqliteAccess::ReadOnly, SqliteAccess::Immutable}) {
    if (readWithoutWriting(access, state)) {
      if (saving_ == Saving::Never) return;
      saving_ = Saving::Retried;
      tell("Preferences: cannot write " + quoted(file_) + " (" + why +
               "); its values were read, new ones stay in memory and saving is retried",
           cannotSave);
      return;
    }
  }
  saving_ = Saving::Never;
  tell("Preferences: cannot use " + quoted(file_) + " (" + why +
           "); this session keeps its preferences in memory only and leaves the file as it is",
       "Your saved progress cannot be read right now. It is left untouched, and nothing is "
       "saved this session.");
}

// Reads the file's values through a connection that never writes; false when none could.
bool SqlitePreferenceStore::readWithoutWriting(SqliteAccess access, FileState state) {
  try {
    db_ = std::make_unique<SqliteConnection>(file_, access);
    const std::string problem =
        state == FileState::HasContent ? db_->integrityProblem() : std::string();
    if (!problem.empty()) throw SqliteError(SQLITE_CORRUPT, problem);
    readPreferenceRows(*db_, values_);
    closeConnection();
    return true;
  } catch (const SqliteError& failure) {
    values_.clear();
    if (isDamage(failure)) {
      values_ = recoverPreferences(db_.get(), file_);
      closeConnection();
      keepRecoveredInMemory(failure.what());
      return true;
    }
    closeConnection();
    return false;
  }
}

// Tries the file again for writing, after it refused; false while it still does.
bool SqlitePreferenceStore::reconnect() {
  try {
    connectWritable(false);
  } catch (const SqliteError&) {
    closeConnection();
    return false;
  }
  saving_ = Saving::ToFile;
  Log::info("Preferences: " + quoted(file_) + " can be written again");
  return true;
}

void SqlitePreferenceStore::tell(const std::string& console, const std::string& player) {
  Log::error(console);
  notice_ = player;
}

}  // namespace engine::store
