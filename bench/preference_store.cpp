// Durable write: at most 100 us wanted. Read: at most 2 us. The store's folder is made under the
// temporary folder: keep TMPDIR on a real disk (not tmpfs), or the write figure flatters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/preference_backend.h"

namespace {

namespace fs = std::filesystem;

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

void BM_DurableWriteInt(benchmark::State& state) {
  PlayedStore played;
  int coins = 0;
  for (auto _ : state) {
    played.store().setInt("coins", ++coins);
  }
}
BENCHMARK(BM_DurableWriteInt)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// A tuning slider dragged: one float write per frame.
void BM_DurableWriteFloat(benchmark::State& state) {
  PlayedStore played;
  float width = 0.0f;
  for (auto _ : state) {
    played.store().setFloat("TyreWidth3", width += 0.001f);
  }
}
BENCHMARK(BM_DurableWriteFloat)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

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
