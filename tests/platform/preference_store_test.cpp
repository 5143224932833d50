#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/store/preference_backend.h"
#include "platform/store/sqlite_preference_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dataDir_ = root_ / "data";  // not there yet: opening must make it
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path file() const { return dataDir_ / "preferences.sqlite3"; }
  std::unique_ptr<PreferenceBackend> open() const { return openPreferenceStore(dataDir_); }

  fs::path root_;
  fs::path dataDir_;
};

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Value = std::variant<int, float, std::string>;

// Built with append: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string at -O3.
std::string numbered(std::string prefix, int i) {
  return prefix.append(std::to_string(i));
}

void write(PreferenceBackend& store, const std::string& key, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    store.setInt(key, *number);
  } else if (const float* number = std::get_if<float>(&value)) {
    store.setFloat(key, *number);
  } else {
    store.setString(key, std::get<std::string>(value));
  }
}

// The key reads back as exactly the value, and as missing through the other two types.
void expectStored(PreferenceBackend& store, const std::string& key, const Value& value) {
  SCOPED_TRACE("key " + key);
  if (const int* number = std::get_if<int>(&value)) {
    EXPECT_EQ(store.getInt(key), *number);
  } else {
    EXPECT_EQ(store.getInt(key), std::nullopt);
  }
  if (const float* number = std::get_if<float>(&value)) {
    const std::optional<float> stored = store.getFloat(key);
    ASSERT_TRUE(stored.has_value());
    if (std::isnan(*number)) {
      EXPECT_TRUE(std::isnan(*stored));
    } else {
      EXPECT_EQ(*stored, *number);
      EXPECT_EQ(std::signbit(*stored), std::signbit(*number));
    }
  } else {
    EXPECT_EQ(store.getFloat(key), std::nullopt);
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    EXPECT_EQ(store.getString(key), *text);
  } else {
    EXPECT_EQ(store.getString(key), std::nullopt);
  }
}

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
    auto store = open();
    for (const auto& [key, value] : roundTripCases()) {
      write(*store, key, value);
    }
    for (const auto& [key, value] : roundTripCases()) {
      expectStored(*store, key, value);
    }
  }
  auto reopened = open();
  for (const auto& [key, value] : roundTripCases()) {
    expectStored(*reopened, key, value);
  }
  EXPECT_TRUE(fs::exists(file()));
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
    store->setString("slot", "now a string");
    store->setFloat("gone", 1.5f);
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
  const std::string expected = R"({"Diamond":0,"IsFreeCash":"Yes","TyreWidth0":0.1,"coins":-5})";
  {
    auto store = open();
    store->setInt("coins", -5);
    store->setFloat("TyreWidth0", 0.1f);
    store->setString("IsFreeCash", "Yes");
    store->setInt("Diamond", 0);
    EXPECT_EQ(store->dumpJson(), expected);
    store->setString("\xFF", "bad \xFE utf-8");
    EXPECT_NE(store->dumpJson().find("bad"), std::string::npos);
    store->deleteKey("\xFF");
  }
  EXPECT_EQ(open()->dumpJson(), expected);
}

// A file that is not a database, or a folder where the file should be: the error is on the
// console, the session works from memory, and whatever is there is left exactly as it was.
TEST_F(PreferenceStoreTest, UnusableFileIsReportedAndLeftAlone) {
  fs::create_directories(dataDir_);
  const std::string garbage = "not a database, just the player's bytes \x01\x02\x03";
  std::ofstream(file(), std::ios::binary) << garbage;
  for (int launch = 0; launch < 2; ++launch) {
    LogCapture log;
    auto store = open();
    EXPECT_TRUE(log.contains("preferences.sqlite3")) << "launch " << launch;
    EXPECT_EQ(log.count("cannot use"), 1u);
    store->setInt("coins", 200);
    store->flush();
    EXPECT_EQ(store->getInt("coins"), 200);
    store.reset();
    EXPECT_EQ(readBytes(file()), garbage);
  }

  fs::remove(file());
  fs::create_directory(file());
  LogCapture log;
  auto store = open();
  EXPECT_TRUE(log.contains("cannot use"));
  store->setString("IsFreeCash", "Yes");
  EXPECT_EQ(store->getString("IsFreeCash"), "Yes");
  EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(PreferenceStoreTest, LockedWriteIsKeptInMemoryAndSavedOnceTheLockIsGone) {
  auto store = std::make_unique<store::SqlitePreferenceStore>(file());
  store->setInt("coins", 100);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    store->setInt("coins", 250);
    store->setFloat("TyreWidth1", 2.5f);
    EXPECT_EQ(log.count("cannot save"), 1u);
  }
  EXPECT_EQ(store->getInt("coins"), 250);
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

// The game may be killed at any moment; each write that returned must be in the file.
TEST_F(PreferenceStoreTest, EveryAcknowledgedWriteSurvivesSigkill) {
  constexpr int kWrites = 100000;
  constexpr int kKillAfter = 300;
  const auto numberedValue = [](int i) -> Value {
    switch (i % 3) {
      case 0:
        return i;
      case 1:
        return static_cast<float>(i) + 0.25f;
      default:
        return numbered("value ", i);
    }
  };
  int ack[2];
  ASSERT_EQ(pipe(ack), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ack[0]);
    auto store = open();
    for (int i = 0; i < kWrites; ++i) {
      write(*store, numbered("n", i), numberedValue(i));
      store->setInt("last", i);
      if (::write(ack[1], &i, sizeof i) != sizeof i) {
        _exit(1);
      }
    }
    _exit(0);
  }
  close(ack[1]);
  int acknowledged = -1;
  int i = 0;
  while (acknowledged + 1 < kKillAfter && read(ack[0], &i, sizeof i) == sizeof i) {
    acknowledged = i;
  }
  kill(child, SIGKILL);
  while (read(ack[0], &i, sizeof i) == sizeof i) {
    acknowledged = i;
  }
  close(ack[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it could be killed";
  ASSERT_GE(acknowledged, kKillAfter - 1);

  LogCapture log;
  auto store = open();
  EXPECT_FALSE(log.contains("cannot"));
  for (int k = 0; k <= acknowledged; ++k) {
    expectStored(*store, numbered("n", k), numberedValue(k));
  }
  EXPECT_GE(store->getInt("last").value_or(-1), acknowledged);
}

}  // namespace
}  // namespace engine
