// The page scan that recovers rows from a damaged store file, on any bytes at all.
#include "fuzz/fuzz_input.h"
#include "platform/store/sqlite_page_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& row : engine::store::scanPreferencePages(FuzzInput::bytes(data, size)))
    if (row.key.size() > size) __builtin_trap();
  return 0;
}
