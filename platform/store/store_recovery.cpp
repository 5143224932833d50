#include "platform/store/store_recovery.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

#include "platform/store/preference_rows.h"
#include "platform/store/sqlite_page_scan.h"

namespace engine::store {

namespace {

// A store is a few KiB; a damaged file far larger than any store is read only this far.
constexpr std::size_t kMaxScannedBytes = 64 * 1024 * 1024;

std::vector<std::uint8_t> leadingBytes(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::vector<std::uint8_t> bytes(error ? 0 : std::min<std::uintmax_t>(size, kMaxScannedBytes));
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.native() + suffix);
}

}  // namespace

PreferenceValues recoverPreferences(SqliteConnection* db, const std::filesystem::path& file) {
  PreferenceValues values;
  if (db) {
    try {
      readPreferenceRows(*db, values);
    } catch (const SqliteError&) {
      // The rows before the broken page are in; the page scan looks for the rest.
    }
  }
  for (ScannedRow& row : scanPreferencePages(leadingBytes(file)))
    values.try_emplace(std::move(row.key), std::move(row.value));
  return values;
}

std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file) {
  std::filesystem::path aside = withSuffix(file, ".damaged-" + utcStamp());
  for (int n = 2; std::filesystem::exists(aside); ++n)
    aside = withSuffix(file, ".damaged-" + utcStamp() + "-" + std::to_string(n));
  if (std::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
  // The log belongs with its file, unless reading the file only just made it; the index beside
  // it is rebuilt from the log by any reader.
  std::error_code ignored;
  const std::filesystem::path log = withSuffix(file, "-wal");
  const std::uintmax_t logSize = std::filesystem::file_size(log, ignored);
  if (!ignored && logSize > 0) std::rename(log.c_str(), withSuffix(aside, "-wal").c_str());
  std::filesystem::remove(log, ignored);
  std::filesystem::remove(withSuffix(file, "-shm"), ignored);
  return aside;
}

}  // namespace engine::store
