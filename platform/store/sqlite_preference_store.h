#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/preference_backend.h"
#include "platform/store/preference_values.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/wal_checkpointer.h"

namespace engine::store {

// The preference store on an SQLite file, with every value mirrored in memory.
//
// Reads are served from the mirror. A write goes to the mirror and to a list of unsaved values;
// the list reaches the file as one durable transaction at the end of the frame, or at once on
// flush, so a frame waits on at most one disk flush however many values it wrote.
//
// A file that fails SQLite's integrity check is never written over: what still reads is
// recovered, the file is moved aside and a new one made from the recovered values. A file that
// reads but cannot be written (a read-only folder, a full disk) gives its values; writes are
// then kept in memory and retried. A file that cannot be read at all is never touched, so
// first-start values cannot overwrite it. Each case is said once on the console and in
// `playerNotice`.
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
  void commitFrame() override;
  std::string dumpJson() override;
  std::string playerNotice() const override { return notice_; }

  // Whether writes reach the file now.
  bool persistent() const { return db_ != nullptr; }
  // Whether this session's writes can ever reach the file: false once the file could not be
  // read, so that it is never overwritten.
  bool savesEver() const { return saving_ != Saving::Never; }
  // Writes not yet in the file: this frame's, or those the file refused and that are retried.
  std::size_t unsavedCount() const { return unsaved_.size(); }

 private:
  enum class Saving { ToFile, Retried, Never };
  // Another connection (a second copy of the game, a backup tool) may hold the write lock for a
  // moment. Wait that long once; while saving keeps failing, later attempts do not wait at all,
  // so the game never freezes a frame on a file that stays locked.
  static constexpr int kBusyTimeoutMs = 250;
  enum class FileState { Missing, Empty, HasContent };
  struct Statements {
    SqliteStatement upsert;
    SqliteStatement erase;
    SqliteStatement begin;
    SqliteStatement commit;
  };

  static FileState stateOf(const std::filesystem::path& file);
  void open();
  void connectWritable(bool checkFirst);
  void closeConnection();
  void recoverDamaged(const std::string& problem);
  void openReadOnly(const std::string& why, FileState state);
  bool readWithoutWriting(SqliteAccess access, FileState state);
  void keepRecoveredInMemory(const std::string& problem);
  bool reconnect();
  void write(const std::string& key, std::optional<PreferenceValue> value);
  // Saves the unsaved values in one transaction; false when the file refused them.
  bool saveUnsaved(bool waitForLock);
  void save(const std::string& key, const std::optional<PreferenceValue>& value);
  void tell(const std::string& console, const std::string& player);
  static int committed(void* store, sqlite3* db, const char* name, int frames);
  template <typename T>
  std::optional<T> read(const std::string& key) const;

  std::filesystem::path file_;
  PreferenceValues values_;
  // Key to its latest value, or to nothing for a deletion, not yet in the file.
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> unsaved_;
  Saving saving_ = Saving::ToFile;
  bool saveFailing_ = false;
  // A value came since the last attempt to reach a file that refused writes.
  bool retryDue_ = false;
  std::string notice_;
  // Declared before the statements, so they are finalised before the connection closes.
  std::unique_ptr<SqliteConnection> db_;
  std::optional<Statements> statements_;
  // Declared last, so it stops before the connection closes.
  std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace engine::store
