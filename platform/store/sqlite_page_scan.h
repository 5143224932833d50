#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/store/preference_values.h"

namespace engine::store {

// One row of the preferences table as it lies in a database page.
struct ScannedRow {
  std::string key;
  PreferenceValue value;
};

// Reads the rows of the preferences table straight from the pages of a database file, without
// SQLite's b-tree walk: on a damaged file that walk stops at the first broken page, while every
// intact page still holds its rows. Only pages shaped like the table's own (index b-tree pages,
// which nothing else in the store uses) are read, pages on the free list are skipped, and every
// length and offset is checked against the bytes there, so any input is safe to scan. Rows come
// in page order; a key may appear twice when a stale copy of a page survived.
std::vector<ScannedRow> scanPreferencePages(std::span<const std::uint8_t> file);

}  // namespace engine::store
