// The remote settings document, and every value of it read as the game reads settings.
#include "fuzz/fuzz_input.h"
#include "platform/sim/remote_settings_document.h"

namespace Document = engine::sim::RemoteSettingsDocument;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = Document::parse(FuzzInput::text(data, size));
  if (!document) return 0;
  if (!document->is_object()) __builtin_trap();
  for (const auto& [key, value] : document->items()) {
    (void)Document::asString(value);
    (void)Document::asInt(value);
  }
  return 0;
}
