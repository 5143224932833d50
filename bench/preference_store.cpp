// Aims: a write call at most 2 us, a read at most 2 us, and at most one disk flush (fsync) per
// frame on the frame's own thread. The store's folder is made under the temporary folder: keep
// TMPDIR on a real disk (not tmpfs), or the commit figure flatters.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/store/preference_backend.h"

namespace {

namespace fs = std::filesystem;

// Disk flushes asked for on the thread that runs the frames; the checkpointer's own, on its
// thread, are not the frame's to wait for.
const std::thread::id kFrameThread = std::this_thread::get_id();
std::atomic<long long> frameThreadFlushes{0};

template <class Call>
Call real(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

void countFlush() {
  if (std::this_thread::get_id() == kFrameThread) ++frameThreadFlushes;
}

}  // namespace

// SQLite flushes through these; the program's own definitions come first, so every flush of
// the store passes here on its way to the C library.
extern "C" int fsync(int fd) {
  static const auto next = real<int (*)(int)>("fsync");
  countFlush();
  return next(fd);
}

extern "C" int fdatasync(int fd) {
  static const auto next = real<int (*)(int)>("fdatasync");
  countFlush();
  return next(fd);
}

namespace {

// A played-in store: a couple of hundred keys of every type, as after a few weeks of play.
class PlayedStore {
 public:
  PlayedStore() {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    folder_ = pattern;
    store_ = engine::openPreferenceStore(folder_);
    for (int vehicle = 0; vehicle < 50; ++vehicle) {
      const std::string index = std::to_string(vehicle);
      store_->setFloat(std::string("CenterSuspension").append(index), 0.5f);
      store_->setFloat(std::string("TyreWidth").append(index), 0.3f);
      store_->setInt(std::string("GunObj").append(index), 1);
      store_->setString(std::string("Package").append(index), "the package's own text");
    }
    store_->setInt("coins", 200);
    store_->setString("IsFreeCash", "Yes");
    store_->flush();
  }
  ~PlayedStore() {
    store_.reset();
    fs::remove_all(folder_);
  }
  PlayedStore(const PlayedStore&) = delete;
  PlayedStore& operator=(const PlayedStore&) = delete;

  engine::PreferenceBackend& store() { return *store_; }

 private:
  fs::path folder_;
  std::unique_ptr<engine::PreferenceBackend> store_;
};

// The call a component makes: the value is in the mirror at once, on disk at the frame's end.
void BM_WriteCall(benchmark::State& state) {
  PlayedStore played;
  int coins = 0;
  for (auto _ : state) {
    played.store().setInt("coins", ++coins);
  }
}
BENCHMARK(BM_WriteCall)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame that wrote: a tuning slider dragged writes one float, a level's end a handful of
// values; either way one commit. Reports the most flushes any one frame waited on.
void BM_FrameCommit(benchmark::State& state) {
  PlayedStore played;
  const int writes = static_cast<int>(state.range(0));
  float width = 0.0f;
  long long most = 0;
  for (auto _ : state) {
    const long long before = frameThreadFlushes.load();
    for (int i = 0; i < writes; ++i) {
      played.store().setFloat(std::string("TyreWidth").append(std::to_string(i)), width += 0.001f);
    }
    played.store().commitFrame();
    most = std::max(most, frameThreadFlushes.load() - before);
  }
  state.counters["most_fsyncs_per_frame"] = static_cast<double>(most);
  if (most > 1) state.SkipWithError("a frame waited on more than one disk flush");
}
BENCHMARK(BM_FrameCommit)
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor a durable commit stands on, in the same run: one page written and flushed to the
// same disk. The run fails if the flush does not happen.
void BM_RawFlushFloor(benchmark::State& state) {
  const fs::path file = fs::temp_directory_path() / ("prefs-floor-" + std::to_string(getpid()));
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const std::string page(4096, 'x');
  const long long before = frameThreadFlushes.load();
  for (auto _ : state) {
    if (::pwrite(fd, page.data(), page.size(), 0) != static_cast<ssize_t>(page.size()) ||
        fdatasync(fd) != 0)
      state.SkipWithError("the floor's write or flush failed");
  }
  if (frameThreadFlushes.load() - before != static_cast<long long>(state.iterations()))
    state.SkipWithError("the floor did not flush once per iteration");
  ::close(fd);
  fs::remove(file);
}
BENCHMARK(BM_RawFlushFloor)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The reward listener's flush: durable before it returns.
void BM_Flush(benchmark::State& state) {
  PlayedStore played;
  int reward = 0;
  for (auto _ : state) {
    played.store().setInt("MY_REWARD_KEY", reward += 10);
    played.store().flush();
  }
}
BENCHMARK(BM_Flush)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadInt(benchmark::State& state) {
  PlayedStore played;
  const std::string key = "coins";
  for (auto _ : state) {
    benchmark::DoNotOptimize(played.store().getInt(key));
  }
}
BENCHMARK(BM_ReadInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadString(benchmark::State& state) {
  PlayedStore played;
  const std::string key = "IsFreeCash";
  for (auto _ : state) {
    benchmark::DoNotOptimize(played.store().getString(key));
  }
}
BENCHMARK(BM_ReadString)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadMissing(benchmark::State& state) {
  PlayedStore played;
  const std::string key = "TyreRadious7";
  for (auto _ : state) {
    benchmark::DoNotOptimize(played.store().getFloat(key));
  }
}
BENCHMARK(BM_ReadMissing)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
