/*
 * Checks the preference store from both sides: what its own interface returns, and what a separate
 * SQLite connection or a reopened store finds in the file. Writes are readable at once in the
 * session but reach the file later, at a frame's end, a flush or a quit. The tests therefore close
 * or reopen the store, or read the file directly, wherever saving is the point. The last test
 * holds a lock from a second connection to make saving fail for a while.
 */
#include <sqlite3.h>

#include <climits>
#include <limits>

#include "engine/log.h"
#include "engine/preferences.h"
#include "platform/runtime.h"
#include "platform/store/sqlite_preference_store.h"
#include "tests/platform/preference_store_fixture.h"

namespace engine::store_test {
namespace {

// Values at the edges of each type, plus text that would break SQL built by pasting strings
// together. The last key and value are given with their lengths, 18 and 3, because a plain literal
// would end at the embedded NUL.
const std::vector<std::pair<std::string, Value>>& roundTripCases() {
  static const std::vector<std::pair<std::string, Value>> cases = {
      {"coins", 200},
      {"lowest", INT_MIN},
      {"highest", INT_MAX},
      {"TyreWidth3", 0.1f},
      {"negativeZero", -0.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"huge", std::numeric_limits<float>::max()},
      {"infinite", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"IsFreeCash", std::string("Yes")},
      {"empty", std::string()},
      {"unicode", std::string("Fahrzeug \xC3\xBC \xE2\x9C\x93")},
      {"injection", std::string("x'); DROP TABLE preferences; --")},
      {std::string("key'\"; --\0with nul", 18), std::string("a\0b", 3)},
  };
  return cases;
}

TEST_F(PreferenceStoreTest, EachTypeReadsBackAsWrittenInTheSessionAndAfterReopening) {
  {
    // Neither commitFrame nor flush is called in this block, so the reopened store finds the
    // values only if destroying this one saved them.
    auto store = open();
    for (const auto& [key, value] : roundTripCases()) {
      write(*store, key, value);
    }
    // A second loop, after every write, also catches one key overwriting another.
    for (const auto& [key, value] : roundTripCases()) {
      expectStored(*store, key, value);
    }
  }
  auto reopened = open();
  for (const auto& [key, value] : roundTripCases()) {
    expectStored(*reopened, key, value);
  }
  EXPECT_TRUE(fs::exists(file()));
  EXPECT_EQ(reopened->playerNotice(), "");
}

TEST_F(PreferenceStoreTest, MissingKeysReadAsMissing) {
  auto store = open();
  EXPECT_EQ(store->getInt("coins"), std::nullopt);
  EXPECT_EQ(store->getFloat("coins"), std::nullopt);
  EXPECT_EQ(store->getString("coins"), std::nullopt);
  EXPECT_FALSE(store->hasKey("coins"));
  EXPECT_EQ(store->dumpJson(), "{}");
}

TEST_F(PreferenceStoreTest, OverwriteAndDeleteLastAcrossReopening) {
  {
    auto store = open();
    store->setInt("coins", 200);
    store->setInt("coins", 300);
    store->setInt("slot", 1);
    // The key changes type. expectStored later checks that the old int no longer reads back as
    // well.
    store->setString("slot", "now a string");
    store->setFloat("gone", 1.5f);
    // Commits "gone" first, so that the deletion has to remove a saved value and not just a
    // waiting write.
    store->commitFrame();
    store->deleteKey("gone");
    store->deleteKey("never-there");
    EXPECT_FALSE(store->hasKey("gone"));
  }
  auto store = open();
  expectStored(*store, "coins", 300);
  expectStored(*store, "slot", std::string("now a string"));
  EXPECT_FALSE(store->hasKey("gone"));
  EXPECT_TRUE(store->hasKey("slot"));
}

TEST_F(PreferenceStoreTest, DumpIsOneSortedObjectWithTypedValues) {
  // The order is by byte, so capitals come before "coins" although it was written first. The float
  // prints as 0.1, not as the longer decimal of its nearest double.
  const std::string expected = R"({"Diamond":0,"IsFreeCash":"Yes","TyreWidth0":0.1,"coins":-5})";
  {
    auto store = open();
    store->setInt("coins", -5);
    store->setFloat("TyreWidth0", 0.1f);
    store->setString("IsFreeCash", "Yes");
    store->setInt("Diamond", 0);
    EXPECT_EQ(store->dumpJson(), expected);
    // Neither the key nor the value is valid UTF-8; the dump must still come out with the readable
    // part. The key is deleted again so that the final dump matches `expected`.
    store->setString("\xFF", "bad \xFE utf-8");
    EXPECT_NE(store->dumpJson().find("bad"), std::string::npos);
    store->deleteKey("\xFF");
  }
  EXPECT_EQ(open()->dumpJson(), expected);
}

// What another reader of the file (a second copy of the game, a backup) finds for `key`.
std::optional<long long> inTheFile(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &select, nullptr);
  sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::optional<long long> value;
  // Anything but a row gives nullopt, including a failed prepare, which leaves `select` null.
  if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 0);
  sqlite3_finalize(select);
  sqlite3_close(db);
  return value;
}

// A frame's writes wait for its end and then reach the file together; a flush does not wait,
// and neither does quitting.
TEST_F(PreferenceStoreTest, WritesReachTheFileAtTheFrameEndAtAFlushAndAtQuit) {
  RuntimeConfig config;
  config.dataDir = dataDir_;
  auto runtime = std::make_unique<Runtime>(config);
  Preferences::setInt("coins", 250);
  Preferences::setInt("Diamond", 3);
  EXPECT_EQ(Preferences::getInt("coins", 0), 250);
  // The session already reads 250 while another connection sees nothing: the write is still
  // waiting for the frame's end.
  EXPECT_EQ(inTheFile(file(), "coins"), std::nullopt);
  runtime->frame();
  EXPECT_EQ(inTheFile(file(), "coins"), 250);
  EXPECT_EQ(inTheFile(file(), "Diamond"), 3);

  Preferences::setInt("MY_REWARD_KEY", 40);
  Preferences::flush();
  EXPECT_EQ(inTheFile(file(), "MY_REWARD_KEY"), 40);

  Preferences::setInt("UnlockLevel", 9);
  // No frame runs after this write, so only the shutdown can save it.
  runtime->quitApplication();
  runtime.reset();
  EXPECT_EQ(inTheFile(file(), "UnlockLevel"), 9);
}

TEST_F(PreferenceStoreTest, LockedWriteIsKeptInMemoryAndSavedOnceTheLockIsGone) {
  auto store = std::make_unique<store::SqlitePreferenceStore>(file());
  store->setInt("coins", 100);
  store->commitFrame();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
  // store's commits fail from here on.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    store->setInt("coins", 250);
    store->commitFrame();
    store->setFloat("TyreWidth1", 2.5f);
    store->commitFrame();
    // Two commits fail under the lock, yet the log gets one line, not one per frame.
    EXPECT_EQ(log.count("cannot save"), 1u);
  }
  EXPECT_EQ(store->getInt("coins"), 250);
  // Counts the two keys waiting, "coins" and "TyreWidth1"; the earlier 100 was committed before
  // the lock.
  EXPECT_EQ(store->unsavedCount(), 2u);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  store->flush();
  EXPECT_EQ(store->unsavedCount(), 0u);
  store.reset();
  auto reopened = open();
  expectStored(*reopened, "coins", 250);
  expectStored(*reopened, "TyreWidth1", 2.5f);
}

}  // namespace
}  // namespace engine::store_test
