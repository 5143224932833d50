// A store file that is damaged, empty, or in a folder that cannot be written: the player's
// progress is never replaced by a first start's values without a word.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/log.h"
#include "platform/store/sqlite_preference_store.h"
#include "tests/platform/preference_store_fixture.h"

namespace engine::store_test {
namespace {

using store::SqlitePreferenceStore;

// The one file beside the store that a damaged store was moved aside to.
fs::path movedAside(const std::vector<std::string>& names, const fs::path& folder) {
  for (const std::string& name : names)
    if (name.starts_with("preferences.sqlite3.damaged-") && !name.ends_with("-wal"))
      return folder / name;
  return {};
}

class DamagedStoreTest : public PreferenceStoreTest {
 protected:
  // Opens the damaged file and checks what every kind of damage must give: said once, the
  // damaged bytes kept aside, only true values recovered, and a store that saves again.
  std::size_t openDamaged(const std::string& damaged, const Values& original) {
    writeBytes(file(), damaged);
    std::size_t recovered = 0;
    {
      LogCapture log;
      auto store = open();
      EXPECT_EQ(log.count("is damaged"), 1u);
      EXPECT_NE(store->playerNotice().find("damaged"), std::string::npos);
      EXPECT_EQ(readBytes(movedAside(files(), dataDir_)), damaged);
      for (const auto& [key, value] : original) {
        if (!store->hasKey(key)) continue;
        ++recovered;
        expectStored(*store, key, value);
      }
      store->setInt("afterwards", 1);
    }
    LogCapture log;
    auto reopened = open();
    EXPECT_FALSE(log.contains("Preferences:"));
    EXPECT_EQ(reopened->playerNotice(), "");
    EXPECT_EQ(reopened->getInt("afterwards"), 1);
    for (const auto& [key, value] : original)
      if (reopened->hasKey(key)) expectStored(*reopened, key, value);
    return recovered;
  }
};

// Cut short inside a data page, as a full disk or a copy that stopped may leave it: the file
// opened without a word and the menu's first start wrote 200 coins over 4100. A small store's
// only data page keeps its rows at its end, so a cut there leaves nothing to recover, but it is
// still said and kept.
TEST_F(DamagedStoreTest, ATruncatedStoreIsKeptAsideAndTheRowsThatReadAreRecovered) {
  constexpr std::size_t kPage = 4096;
  const struct {
    const char* name;
    int vehicles;
    std::function<std::size_t(std::size_t)> cut;
    bool rowsSurvive;
  } cases[] = {
      {"a first weeks' store, 6000 bytes left", 2, [](std::size_t) { return 6000; }, false},
      {"a played store, 1000 bytes short", 60, [](std::size_t size) { return size - 1000; }, true},
      {"a played store, last page and a quarter gone", 60,
       [](std::size_t size) { return size - kPage - 1000; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataDir_);
    const Values original = writePlayedStore(dataDir_, c.vehicles);
    const std::string whole = readBytes(file());
    ASSERT_LT(c.cut(whole.size()), whole.size());
    const std::size_t recovered = openDamaged(whole.substr(0, c.cut(whole.size())), original);
    if (c.rowsSurvive) {
      EXPECT_GT(recovered, 0u);
    }
  }
}

// The page scan reads each intact page on its own: with the schema page gone, where SQLite
// itself can read nothing, every row on the other pages still comes back.
TEST_F(DamagedStoreTest, ABrokenFirstPageStillGivesEveryRowOfTheOthers) {
  const Values original = writePlayedStore(dataDir_);
  std::string damaged = readBytes(file());
  std::fill(damaged.begin() + 100, damaged.begin() + 4096, '\x5A');
  EXPECT_EQ(openDamaged(damaged, original), original.size());
}

TEST_F(DamagedStoreTest, AFileThatIsNoDatabaseIsKeptAsideAndTheStoreStartsAfresh) {
  fs::create_directories(dataDir_);
  EXPECT_EQ(openDamaged("not a database, just the player's bytes \x01\x02\x03", {}), 0u);
}

TEST_F(PreferenceStoreTest, AnEmptyFileIsReportedNotTakenForAFreshInstall) {
  fs::create_directories(dataDir_);
  writeBytes(file(), "");
  LogCapture log;
  auto store = open();
  EXPECT_EQ(log.count("was empty (0 bytes)"), 1u);
  EXPECT_NE(store->playerNotice().find("was empty"), std::string::npos);
  store->setInt("coins", 200);
  store.reset();
  EXPECT_EQ(open()->getInt("coins"), 200);
}

// A folder where the file should be: nothing can be read, so nothing is ever written there.
TEST_F(PreferenceStoreTest, AStoreThatCannotBeReadIsLeftAloneAndNeverWritten) {
  fs::create_directories(file());
  LogCapture log;
  auto store = open();
  EXPECT_EQ(log.count("cannot use"), 1u);
  EXPECT_NE(store->playerNotice().find("cannot be read"), std::string::npos);
  store->setString("IsFreeCash", "Yes");
  store->flush();
  EXPECT_EQ(store->getString("IsFreeCash"), "Yes");
  EXPECT_TRUE(fs::is_directory(file()));
}

// Read-only: the folder and the file belong to the child's user, who may not write them until
// it gives itself the right again; a full disk: the child may not grow any file until it
// raises its own limit. Either way the real progress shows, the player hears that it cannot be
// saved, and what was written meanwhile is saved once the disk takes it.
TEST_F(PreferenceStoreTest, AReadOnlyFolderOrAFullDiskShowsTheRealProgressAndRetries) {
  const Values original = writePlayedStore(dataDir_);
  struct Case {
    const char* name;
    std::function<void()> block;
    std::function<void()> unblock;
  };
  const fs::path folder = dataDir_;
  const fs::path store = file();
  const auto writable = [folder, store](bool yes) {
    fs::permissions(folder, fs::perms::owner_write,
                    yes ? fs::perm_options::add : fs::perm_options::remove);
    fs::permissions(store, fs::perms::owner_write,
                    yes ? fs::perm_options::add : fs::perm_options::remove);
  };
  const auto fileLimit = [store](bool full) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? static_cast<rlim_t>(fs::file_size(store)) : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  const Case cases[] = {{"read-only folder", [=] { writable(false); }, [=] { writable(true); }},
                        {"full disk", [=] { fileLimit(true); }, [=] { fileLimit(false); }}};
  ASSERT_EQ(chown(folder.c_str(), childUser(), childUser()), 0);
  ASSERT_EQ(chown(store.c_str(), childUser(), childUser()), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string said = inChild([&]() -> std::string {
      c.block();
      LogCapture log;
      SqlitePreferenceStore blocked(store);
      if (blocked.getInt("coins") != 4100 || blocked.getInt("UnlockLevel") != 27)
        return "progress not shown: " + blocked.dumpJson().substr(0, 80);
      if (blocked.playerNotice().find("cannot be saved") == std::string::npos)
        return "not told: " + blocked.playerNotice();
      if (log.count("cannot write") != 1) return "console not told once";
      blocked.setInt("coins", 4150);
      blocked.commitFrame();
      if (blocked.unsavedCount() != 1 || !blocked.savesEver()) return "write not kept for later";
      c.unblock();
      blocked.setInt("UnlockLevel", 28);
      blocked.commitFrame();
      return blocked.unsavedCount() == 0 ? "" : "not saved once the disk took it";
    });
    EXPECT_EQ(said, "");
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("coins"), 4150);
    EXPECT_EQ(reopened->getInt("UnlockLevel"), 28);
    EXPECT_EQ(reopened->getFloat("CenterSuspension7"),
              std::get<float>(original.at("CenterSuspension7")));
    reopened->setInt("coins", 4100);
    reopened->setInt("UnlockLevel", 27);
  }
}

}  // namespace
}  // namespace engine::store_test
