#pragma once

#include <string_view>

#include "platform/store/preference_values.h"
#include "platform/store/sqlite_connection.h"

namespace engine::store {

// The preferences table: one row a key, its type's name and its value.
inline constexpr const char* kCreatePreferencesTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
inline constexpr std::string_view kUpsertPreference =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
inline constexpr std::string_view kErasePreference = "DELETE FROM preferences WHERE key = ?1";

// Adds every row of the table to `values`, in key order. On a damaged file it throws
// SqliteError at the first row that cannot be read, and the rows read before it stay. A file
// without the table (an empty one) has no rows.
void readPreferenceRows(SqliteConnection& db, PreferenceValues& values);

}  // namespace engine::store
