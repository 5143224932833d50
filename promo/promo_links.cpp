/*
 * Builds store links from package identifiers and wraps links as click actions. storePage encodes
 * the identifier and joins it to the configured prefix, and opener keeps the result until the
 * click.
 */
#include "promo/promo_links.h"

#include "engine/device.h"
#include "engine/settings.h"

namespace PromoLinks {

namespace {
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, a byte of 0x80 or more is negative, and its shifted value would index
    // before kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // High half first: a space is 0x20 and becomes %20.
      out += kHex[c >> 4];
      out += kHex[c & 0x0f];
    }
  }
  return out;
}

std::string storePage(const std::string& packageId) {
  return engine::Settings::get("links.storePagePrefix", "market://details?id=") +
         percentEncode(packageId);
}

std::function<void()> opener(std::string link) {
  return [link = std::move(link)] { engine::Device::openLink(link); };
}

}  // namespace PromoLinks
