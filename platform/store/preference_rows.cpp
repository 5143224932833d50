/*
 * Loads the stored preferences from SQLite into the in-memory map. It first checks that the table
 * exists, since preparing a SELECT on a missing table would throw, then walks the rows and lets
 * each row's type name decide how its value column is read.
 */
#include "platform/store/preference_rows.h"

#include <limits>

namespace engine::store {

namespace {
bool hasPreferencesTable(SqliteConnection& db) {
  SqliteStatement find =
      db.prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'");
  const bool found = find.step();
  // Steps past the hit to the end, where step() resets the statement.
  if (found) find.run();
  return found;
}
}  // namespace

void readPreferenceRows(SqliteConnection& db, PreferenceValues& values) {
  if (!hasPreferencesTable(db)) return;
  SqliteStatement select = db.prepare("SELECT key, type, value FROM preferences");
  while (select.step()) {
    std::string key = select.columnText(0);
    const std::string type = select.columnText(1);
    // A row with any other type name is skipped.
    if (type == "int") {
      values.insert_or_assign(std::move(key), static_cast<int>(select.columnInt(2)));
    } else if (type == "float") {
      // SQLite keeps a NaN as NULL.
      const bool nan = select.columnType(2) == SQLITE_NULL;
      values.insert_or_assign(std::move(key), nan ? std::numeric_limits<float>::quiet_NaN()
                                                  : static_cast<float>(select.columnDouble(2)));
    } else if (type == "string") {
      values.insert_or_assign(std::move(key), select.columnText(2));
    }
  }
}

}  // namespace engine::store
