// The game may be killed at any moment: nothing a frame's end committed, and nothing a flush
// made durable, may be lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/log.h"
#include "platform/store/sqlite_preference_store.h"
#include "tests/platform/preference_store_fixture.h"

namespace engine::store_test {
namespace {

constexpr int kTrials = 200;
// Long enough a run, in some trials, for the log to be copied back meanwhile.
constexpr int kMostFrames = 100;

Value frameValue(int frame) {
  switch (frame % 3) {
    case 0:
      return frame;
    case 1:
      return static_cast<float>(frame) + 0.25f;
    default:
      return numbered("value ", frame);
  }
}

// The writer: each frame writes a few values, and every fourth ends with a flush instead of the
// frame's commit; each frame is acknowledged once its commit returned.
[[noreturn]] void writeFrames(const fs::path& file, int acknowledge) {
  store::SqlitePreferenceStore store(file);
  for (int frame = 0;; ++frame) {
    write(store, numbered("n", frame), frameValue(frame));
    store.setInt("last", frame);
    if (frame % 4 == 3) {
      store.flush();
    } else {
      store.commitFrame();
    }
    if (::write(acknowledge, &frame, sizeof frame) != sizeof frame) _exit(1);
  }
}

// Kills the writer after it acknowledged `frames` frames; returns the last one acknowledged.
int killAfter(const fs::path& file, int frames) {
  int ack[2];
  if (pipe(ack) != 0) return -2;
  const pid_t child = fork();
  if (child == 0) {
    close(ack[0]);
    writeFrames(file, ack[1]);
  }
  close(ack[1]);
  int acknowledged = -1;
  int frame = 0;
  while (acknowledged + 1 < frames && read(ack[0], &frame, sizeof frame) == sizeof frame)
    acknowledged = frame;
  kill(child, SIGKILL);
  while (read(ack[0], &frame, sizeof frame) == sizeof frame) acknowledged = frame;
  close(ack[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? acknowledged : -3;
}

// On a memory-backed folder when there is one: a killed process loses nothing the kernel holds,
// whether or not it reached the disk, so the disk only slows the trials down.
class KillTest : public PreferenceStoreTest {
 protected:
  void SetUp() override {
    PreferenceStoreTest::SetUp();
    if (fs::is_directory("/dev/shm")) {
      shm_ = fs::path("/dev/shm") / root_.filename();
      dataDir_ = shm_ / "data";
    }
  }
  void TearDown() override {
    if (!shm_.empty()) fs::remove_all(shm_);
    PreferenceStoreTest::TearDown();
  }
  fs::path shm_;
};

TEST_F(KillTest, NothingCommittedAtAFrameEndOrByAFlushIsLostToAKill) {
  std::mt19937 random(15);
  std::uniform_int_distribution<int> frames(1, kMostFrames);
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    const int wanted = frames(random);
    const int acknowledged = killAfter(file(), wanted);
    ASSERT_GE(acknowledged, wanted - 1) << "the writer ended before it could be killed";
    LogCapture log;
    auto store = open();
    ASSERT_FALSE(log.contains("Preferences:")) << (log.lines().empty() ? "" : log.lines()[0].text);
    for (int frame = 0; frame <= acknowledged; ++frame)
      expectStored(*store, numbered("n", frame), frameValue(frame));
    EXPECT_GE(store->getInt("last").value_or(-1), acknowledged);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace engine::store_test
