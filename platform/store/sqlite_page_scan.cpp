#include "platform/store/sqlite_page_scan.h"

#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <set>

namespace engine::store {

namespace {

constexpr std::size_t kFileHeaderBytes = 100;
constexpr std::uint8_t kInteriorIndexPage = 2;
constexpr std::uint8_t kLeafIndexPage = 10;
// A stored text longer than this is no preference: refuse it rather than follow its chain.
constexpr std::uint64_t kMaxPayload = 1024 * 1024;

using Varint = std::pair<std::uint64_t, std::size_t>;

// The varint at `at` and the offset after it; nothing when it runs past the bytes.
std::optional<Varint> readVarint(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 9 && at + i < bytes.size(); ++i) {
    const std::uint8_t b = bytes[at + i];
    if (i == 8) return Varint{value << 8 | b, at + i + 1};
    value = value << 7 | (b & 0x7F);
    if ((b & 0x80) == 0) return Varint{value, at + i + 1};
  }
  return std::nullopt;
}

// The file as numbered pages; every read is bounds-checked and yields nothing past the end. A
// last page cut short still counts: its first part may hold whole cells.
class PageFile {
 public:
  explicit PageFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    if (bytes.size() < kFileHeaderBytes) return;
    const unsigned raw = read16(16).value_or(0);
    pageSize_ = raw == 1 ? 65536u : raw;
    if (pageSize_ < 512 || !std::has_single_bit(pageSize_)) {
      pageSize_ = 0;
      return;
    }
    const unsigned reserved = bytes[20];
    usable_ = pageSize_ > reserved + 480u ? pageSize_ - reserved : 0;
  }

  bool valid() const { return usable_ > 0; }
  std::size_t pageCount() const {
    return valid() ? (bytes_.size() + pageSize_ - 1) / pageSize_ : 0;
  }
  unsigned usable() const { return usable_; }
  // Offset of page `number` (from 1) in the file.
  std::size_t pageStart(std::uint64_t number) const { return (number - 1) * pageSize_; }
  bool hasPage(std::uint64_t number) const { return number >= 1 && number <= pageCount(); }

  std::optional<std::uint8_t> byte(std::size_t at) const {
    if (at >= bytes_.size()) return std::nullopt;
    return bytes_[at];
  }
  std::optional<unsigned> read16(std::size_t at) const {
    if (at + 2 > bytes_.size()) return std::nullopt;
    return static_cast<unsigned>(bytes_[at] << 8 | bytes_[at + 1]);
  }
  std::optional<std::uint32_t> read32(std::size_t at) const {
    if (at + 4 > bytes_.size()) return std::nullopt;
    return static_cast<std::uint32_t>(bytes_[at]) << 24 | bytes_[at + 1] << 16 |
           bytes_[at + 2] << 8 | bytes_[at + 3];
  }
  // A varint at `at` that ends before `limit`.
  std::optional<Varint> varint(std::size_t at, std::size_t limit) const {
    return readVarint(bytes_.first(std::min(limit, bytes_.size())), at);
  }
  std::span<const std::uint8_t> slice(std::size_t at, std::size_t size) const {
    if (at > bytes_.size() || size > bytes_.size() - at) return {};
    return bytes_.subspan(at, size);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  unsigned pageSize_ = 0;
  unsigned usable_ = 0;
};

// Pages the header's free list names: their old content is no longer part of the table.
std::set<std::uint64_t> freePages(const PageFile& file) {
  std::set<std::uint64_t> free;
  std::uint64_t trunk = file.read32(32).value_or(0);
  while (file.hasPage(trunk) && free.insert(trunk).second) {
    const std::size_t start = file.pageStart(trunk);
    const std::uint32_t leaves = file.read32(start + 4).value_or(0);
    for (std::uint32_t i = 0; i < leaves && i < file.usable() / 4; ++i)
      free.insert(file.read32(start + 8 + 4 * std::size_t{i}).value_or(0));
    trunk = file.read32(start).value_or(0);
  }
  return free;
}

// A cell's whole payload, gathered from the page and its overflow chain. `budget` bounds the
// bytes all cells may gather together, so a file of cells that all claim one long chain cannot
// make the scan run for ever.
std::optional<std::vector<std::uint8_t>> payloadOf(const PageFile& file, std::size_t at,
                                                   std::size_t pageEnd, std::size_t& budget) {
  const auto size = file.varint(at, pageEnd);
  if (!size || size->first > kMaxPayload || size->first > budget) return std::nullopt;
  budget -= size->first;
  const std::uint64_t total = size->first;
  // How much of a payload an index page keeps in place (the file format's own rule).
  const std::uint64_t usable = file.usable();
  const std::uint64_t maxLocal = (usable - 12) * 64 / 255 - 23;
  const std::uint64_t minLocal = (usable - 12) * 32 / 255 - 23;
  std::uint64_t local = total;
  if (total > maxLocal) {
    const std::uint64_t k = minLocal + (total - minLocal) % (usable - 4);
    local = k <= maxLocal ? k : minLocal;
  }
  const auto here = file.slice(size->second, local);
  if (here.size() != local || size->second + local > pageEnd) return std::nullopt;
  std::vector<std::uint8_t> payload(here.begin(), here.end());
  std::uint64_t next = local < total ? file.read32(size->second + local).value_or(0) : 0;
  std::set<std::uint64_t> seen;
  while (payload.size() < total) {
    if (!file.hasPage(next) || !seen.insert(next).second) return std::nullopt;
    const std::size_t start = file.pageStart(next);
    const std::size_t take = std::min<std::size_t>(total - payload.size(), usable - 4);
    const auto part = file.slice(start + 4, take);
    if (part.size() != take) return std::nullopt;
    payload.insert(payload.end(), part.begin(), part.end());
    next = file.read32(start).value_or(0);
  }
  return payload;
}

// One record column: its serial type and its bytes.
struct Column {
  std::uint64_t type = 0;
  std::span<const std::uint8_t> body;
};

std::uint64_t serialSize(std::uint64_t type) {
  static constexpr std::uint64_t kFixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
  if (type < 10) return kFixed[type];
  return type >= 12 ? (type - 12) / 2 : std::numeric_limits<std::uint64_t>::max();
}

std::optional<std::vector<Column>> columnsOf(std::span<const std::uint8_t> record) {
  const auto headerSize = readVarint(record, 0);
  if (!headerSize || headerSize->first > record.size()) return std::nullopt;
  std::vector<Column> columns;
  std::size_t at = headerSize->second;
  std::size_t body = headerSize->first;
  while (at < headerSize->first && columns.size() < 3) {
    const auto type = readVarint(record, at);
    if (!type) return std::nullopt;
    const std::uint64_t size = serialSize(type->first);
    if (size > record.size() - body) return std::nullopt;
    columns.push_back({type->first, record.subspan(body, size)});
    body += size;
    at = type->second;
  }
  return columns;
}

std::optional<std::string> textOf(const Column& column) {
  if (column.type < 13 || column.type % 2 == 0) return std::nullopt;
  return std::string(column.body.begin(), column.body.end());
}

std::int64_t integerOf(const Column& column) {
  if (column.type == 8 || column.type == 9) return column.type == 9 ? 1 : 0;
  std::uint64_t value = 0;
  for (const std::uint8_t b : column.body) value = value << 8 | b;
  const unsigned bits = static_cast<unsigned>(column.body.size()) * 8;
  if (bits > 0 && bits < 64 && (value >> (bits - 1)) != 0) value |= ~std::uint64_t{0} << bits;
  return static_cast<std::int64_t>(value);
}

bool isInteger(const Column& column) {
  return (column.type >= 1 && column.type <= 6) || column.type == 8 || column.type == 9;
}

double realOf(const Column& column) {
  std::uint64_t bits = 0;
  for (const std::uint8_t b : column.body) bits = bits << 8 | b;
  return std::bit_cast<double>(bits);
}

// The value a "type" column names, as the store reads it back through SQL.
std::optional<PreferenceValue> valueOf(const std::string& type, const Column& column) {
  if (type == "int" && isInteger(column)) return static_cast<int>(integerOf(column));
  if (type == "float" && column.type == 7) return static_cast<float>(realOf(column));
  if (type == "float" && column.type == 0) return std::numeric_limits<float>::quiet_NaN();
  if (type == "float" && isInteger(column)) return static_cast<float>(integerOf(column));
  if (type == "string") {
    if (auto text = textOf(column)) return *std::move(text);
  }
  return std::nullopt;
}

std::optional<ScannedRow> rowOf(std::span<const std::uint8_t> record) {
  const auto columns = columnsOf(record);
  if (!columns || columns->size() != 3) return std::nullopt;
  auto key = textOf((*columns)[0]);
  const auto type = textOf((*columns)[1]);
  if (!key || !type) return std::nullopt;
  auto value = valueOf(*type, (*columns)[2]);
  if (!value) return std::nullopt;
  return ScannedRow{*std::move(key), *std::move(value)};
}

void scanPage(const PageFile& file, std::uint64_t number, std::size_t& budget,
              std::vector<ScannedRow>& rows) {
  const std::size_t start = file.pageStart(number);
  const std::size_t header = start + (number == 1 ? kFileHeaderBytes : 0);
  const auto type = file.byte(header);
  if (type != kInteriorIndexPage && type != kLeafIndexPage) return;
  const bool interior = type == kInteriorIndexPage;
  const std::size_t pointers = header + (interior ? 12 : 8);
  const std::size_t pageEnd = start + file.usable();
  const unsigned cells = file.read16(header + 3).value_or(0);
  for (unsigned i = 0; i < cells; ++i) {
    const std::size_t pointer = pointers + 2 * std::size_t{i};
    const auto offset = file.read16(pointer);
    if (!offset || pointer + 2 > pageEnd) return;
    const std::size_t cell = start + *offset + (interior ? 4 : 0);
    if (cell < pointers || cell >= pageEnd) continue;
    const auto payload = payloadOf(file, cell, pageEnd, budget);
    if (!payload) continue;
    if (auto row = rowOf(*payload)) rows.push_back(*std::move(row));
  }
}

}  // namespace

std::vector<ScannedRow> scanPreferencePages(std::span<const std::uint8_t> bytes) {
  std::vector<ScannedRow> rows;
  const PageFile file(bytes);
  if (!file.valid()) return rows;
  const std::set<std::uint64_t> free = freePages(file);
  // A sound file gathers each stored byte about once; four times the file is ample.
  std::size_t budget = 4 * bytes.size();
  for (std::uint64_t page = 1; page <= file.pageCount(); ++page)
    if (!free.contains(page)) scanPage(file, page, budget, rows);
  return rows;
}

}  // namespace engine::store
