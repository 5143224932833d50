// The remote ad sequence text: split at commas and each piece read as a network number.
#include "ads/ad_sequence_text.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = FuzzInput::text(data, size);
  std::size_t joined = 0;
  for (const std::string& piece : AdSequenceText::Split(text)) {
    joined += piece.size() + 1;
    (void)AdSequenceText::ParseEntry(piece);
  }
  // The pieces and their commas are the text again.
  if (joined != size + 1) __builtin_trap();
  return 0;
}
