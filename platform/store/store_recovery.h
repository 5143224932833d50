#pragma once

#include <filesystem>
#include <optional>

#include "platform/store/preference_values.h"
#include "platform/store/sqlite_connection.h"

namespace engine::store {

// Every value a damaged store file still gives: first what SQLite reads through its own tables
// (the write-ahead log included) until the first broken page, then, for the keys it did not
// reach, what the file's intact pages hold (scanPreferencePages). `db` is a connection to the
// file, or null when none could be made. Nothing is written to the file or its log.
PreferenceValues recoverPreferences(SqliteConnection* db, const std::filesystem::path& file);

// Renames the damaged file, and its log, beside itself as "<name>.damaged-<UTC time>" so the
// player's bytes are kept for whoever wants to look; the new name, or nothing (the file stays)
// when the folder refuses.
std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file);

}  // namespace engine::store
