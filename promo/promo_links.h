#pragma once

#include <functional>
#include <string>
#include <string_view>

// Links the promotion cards open. Identifiers come from a downloaded descriptor, so they are
// percent-encoded before they join a store address: a space, a quote or a shell character in
// one can never change what the link says.
namespace PromoLinks {

// RFC 3986 unreserved characters stay; every other byte becomes %XX.
std::string percentEncode(std::string_view text);
// The store's details page of a package: the "links.storePagePrefix" setting followed by the
// encoded identifier.
std::string storePage(const std::string& packageId);
// A click action that opens `link`.
std::function<void()> opener(std::string link);

}  // namespace PromoLinks
