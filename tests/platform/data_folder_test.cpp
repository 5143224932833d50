/*
 * Exercises DataFolder on a real temporary directory: whole-file replacement, refused names,
 * failed writes and the clearing of leftovers. The fixture puts the data folder one level below a
 * randomly named parent, so a write that escaped upwards would land where the test can see it, and
 * the parent is deleted afterwards. Three tests call the folder directly; the last starts a
 * Runtime on the same directory, because the clearing happens there.
 */
#include "platform/store/data_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/log.h"
#include "platform/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The span only borrows the text, so the text must outlive the call that uses it.
std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class DataFolderTest : public ::testing::Test {
 protected:
  // parent_ is declared before folder_ and so is initialised first, which lets folder_ build its
  // path from it.
  DataFolderTest()
      : parent_(fs::temp_directory_path() /
                ("data-folder-" + std::to_string(std::random_device{}()))),
        folder_(parent_ / "data") {}
  ~DataFolderTest() override { fs::remove_all(parent_); }

  fs::path parent_;
  DataFolder folder_;
};

TEST_F(DataFolderTest, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
  ASSERT_TRUE(folder_.writeAtomically("Brindle_SelfCrossPromo.json", asBytes("{\"Version\":1}")));
  ASSERT_TRUE(folder_.writeAtomically("Brindle_SelfCrossPromo.json", asBytes("{}")));
  // The explicit length keeps the leading zero byte, at which a plain C string would end.
  const std::string binary("\0\x01\xff", 3);
  ASSERT_TRUE(folder_.writeAtomically("Icon_0.png", asBytes(binary)));

  EXPECT_EQ(folder_.readText("Brindle_SelfCrossPromo.json"), "{}");
  EXPECT_EQ(folder_.readText(folder_.root().string() + "/Icon_0.png"), binary);
  EXPECT_EQ(folder_.list(),
            (std::vector<std::string>{"Brindle_SelfCrossPromo.json", "Icon_0.png"}));
  std::size_t entries = 0;
  // Counts the raw directory entries, so a temporary file that list() might leave out would still
  // show as a third.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_.root())) ++entries;
  EXPECT_EQ(entries, 2u);

  EXPECT_TRUE(folder_.remove("Icon_0.png"));
  EXPECT_TRUE(folder_.remove("Icon_0.png"));  // already gone still counts as removed
  EXPECT_FALSE(folder_.exists("Icon_0.png"));
  EXPECT_FALSE(folder_.readBytes("Icon_0.png").has_value());
}

TEST_F(DataFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
  LogCapture log;
  const std::string outside = (parent_ / "escaped").string();
  // The length given for the name with a zero byte keeps the part after the zero. "x..y" is
  // refused too, although it names no parent folder.
  for (const std::string& name :
       {std::string(), std::string("."), std::string(".."), std::string("../escaped"),
        std::string("a/b"), std::string("a\\b"), std::string("x..y"), std::string("a\0b", 3),
        outside, folder_.root().string() + "/../escaped", folder_.root().string() + "//x",
        std::string(300, 'n')}) {
    SCOPED_TRACE(name);
    // Cleared for each name, so an earlier refusal can't satisfy the log check below.
    log.clear();
    EXPECT_FALSE(folder_.writeAtomically(name, asBytes("x")));
    EXPECT_FALSE(folder_.readBytes(name).has_value());
    EXPECT_FALSE(folder_.remove(name));
    EXPECT_TRUE(log.contains("Files: refused file name"));
  }
  EXPECT_FALSE(fs::exists(parent_ / "escaped"));
  EXPECT_TRUE(folder_.list().empty());
}

TEST_F(DataFolderTest, FailedWriteKeepsTheOldContent) {
  ASSERT_TRUE(folder_.writeAtomically("VideoCrossPromotion.json", asBytes("old")));
  fs::create_directory(folder_.root() / "Promo_0.png");  // a folder where a file should go
  LogCapture log;
  EXPECT_FALSE(folder_.writeAtomically("Promo_0.png", asBytes("new")));
  EXPECT_TRUE(log.contains("Files: could not write \"Promo_0.png\""));
  EXPECT_FALSE(folder_.remove("Promo_0.png"));
  EXPECT_EQ(folder_.readText("VideoCrossPromotion.json"), "old");
  // The directory Promo_0.png is still there, but list() names files only.
  EXPECT_EQ(folder_.list(), std::vector<std::string>{"VideoCrossPromotion.json"});
}

// A writer killed between writing its temporary file and the rename leaves the file behind;
// the next start removes it, but never the file another running copy is still writing.
TEST_F(DataFolderTest, StartRemovesTheTemporariesOfWritersThatAreGone) {
  // A child that exits at once supplies the id of a process that really existed. Until waitpid
  // collects it, the id still counts as in use. _exit keeps the child from running the test
  // program's own exit handlers.
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string self = std::to_string(getpid());
  const std::string deadWriter = ".offroad-" + std::to_string(gone) + "-3.tmp";
  const std::string liveWriter = ".offroad-" + self + "-0.tmp";
  const std::string oldFile = ".offroad-" + self + "-1.tmp";
  fs::create_directories(folder_.root());
  for (const std::string& name : {deadWriter, liveWriter, oldFile, std::string("Icon_0.png")})
    std::ofstream(folder_.root() / name) << "partial";
  // This file carries the id of a living process, so only its age of two hours can condemn it; the
  // fresh one with the same id must stay.
  fs::last_write_time(folder_.root() / oldFile,
                      fs::file_time_type::clock::now() - std::chrono::hours(2));

  RuntimeConfig config;
  config.dataDir = folder_.root();
  { Runtime runtime(config); }

  EXPECT_FALSE(fs::exists(folder_.root() / deadWriter));
  EXPECT_FALSE(fs::exists(folder_.root() / oldFile));
  EXPECT_TRUE(fs::exists(folder_.root() / liveWriter));
  EXPECT_TRUE(fs::exists(folder_.root() / "Icon_0.png"));
}

}  // namespace
}  // namespace engine
