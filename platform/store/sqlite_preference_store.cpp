#include "platform/store/sqlite_preference_store.h"

#include <exception>
#include <initializer_list>
#include <limits>
#include <utility>

#include "engine/log.h"

namespace engine {

std::unique_ptr<PreferenceBackend> openPreferenceStore(const std::filesystem::path& dataDir) {
  return std::make_unique<store::SqlitePreferenceStore>(dataDir / "preferences.sqlite3");
}

namespace store {
namespace {

// Durability: write-ahead log with synchronous=FULL, so every commit fsyncs the log before the
// call returns. Surviving a killed process needs no fsync at all (NORMAL would do), but a phone
// can also lose power or crash its kernel, and then NORMAL can drop the last purchases or an
// unlock the player has already seen. FULL costs one fsync of one log page per write, about
// 150 us on our test machine against a raw fsync floor of about 110 us; a rollback journal needs
// several fsyncs per commit (about 1.1 ms). Exclusive locking would save another 15 us or so,
// but it shuts every other reader (a developer's sqlite3 shell, a second copy of the game) out
// of the file. Writes follow player actions, at most one per frame while a tuning slider is
// dragged, so the cost is affordable.
constexpr const char* kPragmas =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;"
    // The store is a few KiB: a short log is rewritten in place, cheaper to fsync than one that
    // keeps growing.
    "PRAGMA wal_autocheckpoint = 100;";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr std::string_view kSelectAll = "SELECT key, type, value FROM preferences";
constexpr std::string_view kUpsert =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr std::string_view kErase = "DELETE FROM preferences WHERE key = ?1";

// Another connection (a second copy of the game, a backup tool) may hold the write lock for a
// moment. Wait that long once; while saving keeps failing, later writes do not wait at all, so
// the game never freezes a frame per write on a file that stays locked.
constexpr int kBusyTimeoutMs = 250;

// Joined by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::string at -O3.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) {
    text.append(part);
  }
  return text;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  try {
    open();
  } catch (const std::exception& error) {
    // A file we cannot read is never repaired, replaced or deleted: it may hold the player's
    // progress, and a later launch may read it fine. Nothing of this session reaches it, so
    // first-start values cannot overwrite the real ones. Values read before the failure stay.
    statements_.reset();
    db_.reset();
    Log::error(joined({"Preferences: cannot use \"", file_.native(), "\" (", error.what(),
                       "); this session keeps its preferences in memory only and leaves the "
                       "file as it is"}));
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (db_ != nullptr && !unsaved_.empty() && !saveUnsaved(true)) {
    Log::error(joined({"Preferences: could not save to \"", file_.native(), "\"; ",
                       std::to_string(unsaved_.size()), " values of this session are lost"}));
  }
}

void SqlitePreferenceStore::open() {
  if (file_.has_parent_path()) {
    std::filesystem::create_directories(file_.parent_path());
  }
  db_ = std::make_unique<SqliteConnection>(file_);
  db_->setBusyTimeout(kBusyTimeoutMs);
  db_->execute(kPragmas);
  db_->execute(kCreateTable);
  statements_.emplace(Statements{db_->prepare(kUpsert), db_->prepare(kErase),
                                 db_->prepare("BEGIN IMMEDIATE"), db_->prepare("COMMIT")});
  loadValues();
}

void SqlitePreferenceStore::loadValues() {
  SqliteStatement select = db_->prepare(kSelectAll);
  while (select.step()) {
    std::string key = select.columnText(0);
    const std::string type = select.columnText(1);
    if (type == "int") {
      values_.insert_or_assign(std::move(key), static_cast<int>(select.columnInt(2)));
    } else if (type == "float") {
      // SQLite keeps a NaN as NULL.
      const bool nan = select.columnType(2) == SQLITE_NULL;
      values_.insert_or_assign(std::move(key), nan ? std::numeric_limits<float>::quiet_NaN()
                                                   : static_cast<float>(select.columnDouble(2)));
    } else if (type == "string") {
      values_.insert_or_assign(std::move(key), select.columnText(2));
    }
  }
}

template <typename T>
std::optional<T> SqlitePreferenceStore::read(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return std::nullopt;
  }
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? std::optional<T>(*value) : std::nullopt;
}

std::optional<int> SqlitePreferenceStore::getInt(const std::string& key) {
  return read<int>(key);
}

std::optional<float> SqlitePreferenceStore::getFloat(const std::string& key) {
  return read<float>(key);
}

std::optional<std::string> SqlitePreferenceStore::getString(const std::string& key) {
  return read<std::string>(key);
}

void SqlitePreferenceStore::setInt(const std::string& key, int value) {
  write(key, value);
}

void SqlitePreferenceStore::setFloat(const std::string& key, float value) {
  write(key, value);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
  write(key, value);
}

bool SqlitePreferenceStore::hasKey(const std::string& key) {
  return values_.contains(key);
}

void SqlitePreferenceStore::deleteKey(const std::string& key) {
  write(key, std::nullopt);
}

void SqlitePreferenceStore::flush() {
  if (db_ == nullptr || (!unsaved_.empty() && !saveUnsaved(true))) {
    return;
  }
  try {
    db_->checkpoint();
  } catch (const SqliteError& error) {
    // Every value is already durable in the log; only moving it into the main file failed.
    Log::warning(
        joined({"Preferences: cannot checkpoint \"", file_.native(), "\" (", error.what(), ")"}));
  }
}

std::string SqlitePreferenceStore::dumpJson() {
  return preferencesToJson(values_);
}

void SqlitePreferenceStore::write(const std::string& key, std::optional<PreferenceValue> value) {
  if (value.has_value()) {
    values_.insert_or_assign(key, *value);
  } else if (const auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
  }
  if (db_ == nullptr) {
    return;
  }
  unsaved_.insert_or_assign(key, std::move(value));
  saveUnsaved(false);
}

bool SqlitePreferenceStore::saveUnsaved(bool waitForLock) {
  db_->setBusyTimeout(waitForLock || !saveFailing_ ? kBusyTimeoutMs : 0);
  try {
    // A single write is its own transaction; a backlog goes in one, so it lands whole or not.
    const bool batch = unsaved_.size() > 1;
    if (batch) {
      statements_->begin.run();
    }
    for (const auto& [key, value] : unsaved_) {
      save(key, value);
    }
    if (batch) {
      statements_->commit.run();
    }
  } catch (const SqliteError& error) {
    db_->rollback();
    if (!saveFailing_) {
      saveFailing_ = true;
      Log::error(joined({"Preferences: cannot save to \"", file_.native(), "\" (", error.what(),
                         "); the values stay in memory for this session and saving is "
                         "retried"}));
    }
    return false;
  }
  if (saveFailing_) {
    saveFailing_ = false;
    Log::info(joined({"Preferences: saving to \"", file_.native(), "\" works again"}));
  }
  unsaved_.clear();
  return true;
}

void SqlitePreferenceStore::save(const std::string& key,
                                 const std::optional<PreferenceValue>& value) {
  if (!value.has_value()) {
    statements_->erase.bind(1, key).run();
    return;
  }
  SqliteStatement& upsert = statements_->upsert;
  upsert.bind(1, key);
  if (const int* number = std::get_if<int>(&*value)) {
    upsert.bind(2, std::string_view("int")).bind(3, static_cast<std::int64_t>(*number));
  } else if (const float* number = std::get_if<float>(&*value)) {
    upsert.bind(2, std::string_view("float")).bind(3, static_cast<double>(*number));
  } else {
    upsert.bind(2, std::string_view("string"))
        .bind(3, std::string_view(std::get<std::string>(*value)));
  }
  upsert.run();
}

}  // namespace store
}  // namespace engine
