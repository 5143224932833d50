/*
 * Keeps preferences in a map that answers every read, and queues each change for the SQLite file.
 * Setters and deletions go through `write`, which updates the map at once and notes the key's
 * latest state in `unsaved_`. `commitFrame`, `flush` and the destructor then hand that queue to
 * `saveUnsaved`, which empties it only after the commit succeeded. `saving_` decides whether
 * changes are queued at all, and a null `db_` means the file must be reopened first.
 */
#include "platform/store/sqlite_preference_store.h"

#include <initializer_list>
#include <utility>

#include "engine/log.h"

namespace engine {

std::unique_ptr<PreferenceBackend> openPreferenceStore(const std::filesystem::path& dataDir) {
  return std::make_unique<store::SqlitePreferenceStore>(dataDir / "preferences.sqlite3");
}

namespace store {

// Makes a last attempt, reopening the file if needed, and reports what still could not be saved.
SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (saving_ == Saving::Retried && !db_ && !unsaved_.empty()) reconnect();
  if (db_ != nullptr && !unsaved_.empty()) saveUnsaved(true);
  if (!unsaved_.empty() && saving_ != Saving::Never) {
    Log::error("Preferences: could not save to \"" + file_.native() + "\"; " +
               std::to_string(unsaved_.size()) + " values of this session are lost");
  }
}

// A value of another type counts as absent: after `setInt("a", 1)`, `getFloat("a")` gives nothing
// although `hasKey("a")` is true.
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

std::string SqlitePreferenceStore::dumpJson() {
  return preferencesToJson(values_);
}

void SqlitePreferenceStore::write(const std::string& key, std::optional<PreferenceValue> value) {
  if (value.has_value()) {
    values_.insert_or_assign(key, *value);
  } else if (const auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
  }
  // Nothing is queued for a file that must not be overwritten, so the map alone holds the change.
  if (saving_ == Saving::Never) {
    return;
  }
  // A later write to the same key replaces the queued one, so three writes in a frame save one
  // row. This must follow the copy into `values_`, because it moves `value` away.
  unsaved_.insert_or_assign(key, std::move(value));
  retryDue_ = true;
}

// `retryDue_` limits only reopening: while a connection is open, values left by a failed save are
// tried again on the next call even if nothing new was written.
void SqlitePreferenceStore::commitFrame() {
  if (unsaved_.empty() || saving_ == Saving::Never) {
    return;
  }
  // A file that refused writes is tried again only when there is something new to save.
  if (db_ == nullptr && (!retryDue_ || !reconnect())) {
    retryDue_ = false;
    return;
  }
  retryDue_ = false;
  saveUnsaved(false);
}

// Unlike `commitFrame`, tries to reopen the file even when no new value came, and waits for a
// lock.
void SqlitePreferenceStore::flush() {
  if (saving_ == Saving::Retried && db_ == nullptr && !unsaved_.empty()) {
    reconnect();
  }
  if (db_ != nullptr && !unsaved_.empty()) {
    saveUnsaved(true);
  }
}

bool SqlitePreferenceStore::saveUnsaved(bool waitForLock) {
  // The first failing frame may wait 250 ms for a lock, later frames 0 ms; a flush waits up to 250
  // ms each time.
  db_->setBusyTimeout(waitForLock || !saveFailing_ ? kBusyTimeoutMs : 0);
  try {
    statements_->begin.run();
    for (const auto& [key, value] : unsaved_) {
      save(key, value);
    }
    statements_->commit.run();
  } catch (const SqliteError& error) {
    // `unsaved_` is left whole here, so the next attempt repeats the entire transaction.
    db_->rollback();
    if (!saveFailing_) {
      saveFailing_ = true;
      Log::error("Preferences: cannot save to \"" + file_.native() + "\" (" + error.what() +
                 "); the values stay in memory for this session and saving is retried");
    }
    return false;
  }
  if (saveFailing_) {
    saveFailing_ = false;
    Log::info("Preferences: saving to \"" + file_.native() + "\" works again");
  }
  unsaved_.clear();
  return true;
}

// Runs inside the transaction of `saveUnsaved`. The type name is stored beside the value, since
// int and float are widened to 64 bits for binding.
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
