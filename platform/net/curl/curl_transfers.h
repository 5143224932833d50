#pragma once

#include <memory>

#include "platform/modules/web_module.h"

namespace engine {

// The web module's transfers, on libcurl.
std::unique_ptr<WebTransfers> makeCurlTransfers();

}  // namespace engine
