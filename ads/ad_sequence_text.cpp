/*
 * Cuts the comma-separated text into pieces and turns one piece at a time into a number. The two
 * steps are separate, so a caller can stop at the first bad piece and keep those before it.
 */
#include "ads/ad_sequence_text.h"

#include <limits>

namespace AdSequenceText {

namespace {
bool isSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
}  // namespace

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // The rest after the last comma is a piece too, so an empty text gives one empty piece, never
    // an empty list.
    if (comma == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::optional<std::int32_t> ParseEntry(std::string_view piece) {
  while (!piece.empty() && isSpace(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && isSpace(piece.back())) piece.remove_suffix(1);
  bool negative = false;
  if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
    negative = piece.front() == '-';
    piece.remove_prefix(1);
  }
  // Catches blank pieces and a lone sign.
  if (piece.empty()) return std::nullopt;
  // One past the largest magnitude, so that the most negative number still fits.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Checked at each digit, so a long run of digits is refused before the 64-bit product can
    // overflow.
    if (magnitude > kLimit) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // Only the positive side can still be too large here: -2147483648 passes, 2147483648 does not.
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace AdSequenceText
