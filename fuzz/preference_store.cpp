// The preference store opening whatever file it finds: damaged, truncated, not a database. It
// must open, serve what it recovered, take a write and close without fault.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_input.h"
#include "platform/store/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;

// Memory-backed when the machine has it: each run writes and syncs a file.
fs::path folder() {
  static const fs::path path = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("offroad-fuzz-store-" + std::to_string(::getpid()));
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput::silenceLog();
  fs::remove_all(folder());
  fs::create_directories(folder());
  const fs::path file = folder() / "preferences.sqlite3";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    engine::store::SqlitePreferenceStore store(file);
    (void)store.dumpJson();
    const int coins = store.getInt("coins").value_or(0);
    store.setInt("coins", coins + 1);
    store.setString("IsFreeCash", "Yes");
    store.commitFrame();
    if (store.getInt("coins") != coins + 1) __builtin_trap();
  }
  // What it saved must read back.
  engine::store::SqlitePreferenceStore reopened(file);
  if (!reopened.getString("IsFreeCash") && reopened.savesEver()) __builtin_trap();
  return 0;
}
