#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/preference_backend.h"
#include "platform/store/preference_values.h"
#include "platform/store/sqlite_connection.h"

namespace engine::store {

// The preference store on an SQLite file, with every value mirrored in memory.
//
// Reads are served from the mirror; every write goes to the mirror and then, in the same call,
// to the file as its own durable transaction (write-through). When the file cannot be used the
// store keeps working from the mirror, so the game goes on, and says so on the console.
class SqlitePreferenceStore final : public PreferenceBackend {
 public:
  explicit SqlitePreferenceStore(std::filesystem::path file);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::optional<int> getInt(const std::string& key) override;
  std::optional<float> getFloat(const std::string& key) override;
  std::optional<std::string> getString(const std::string& key) override;
  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) override;
  void deleteKey(const std::string& key) override;
  void flush() override;
  std::string dumpJson() override;

  // False when the file could not be opened and this session lives in memory only.
  bool persistent() const { return db_ != nullptr; }
  // Writes held in memory because the file refused them; they are retried.
  std::size_t unsavedCount() const { return unsaved_.size(); }

 private:
  struct Statements {
    SqliteStatement upsert;
    SqliteStatement erase;
    SqliteStatement begin;
    SqliteStatement commit;
  };

  void open();
  void loadValues();
  void write(const std::string& key, std::optional<PreferenceValue> value);
  // Saves the backlog of unsaved writes; false when the file refused it.
  bool saveUnsaved(bool waitForLock);
  void save(const std::string& key, const std::optional<PreferenceValue>& value);
  template <typename T>
  std::optional<T> read(const std::string& key) const;

  std::filesystem::path file_;
  PreferenceValues values_;
  // Key to its latest value, or to nothing for a deletion, not yet in the file.
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> unsaved_;
  bool saveFailing_ = false;
  // Declared before the statements, so they are finalised before the connection closes.
  std::unique_ptr<SqliteConnection> db_;
  std::optional<Statements> statements_;
};

}  // namespace engine::store
