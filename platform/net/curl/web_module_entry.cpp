/*
 * Exports the web module's table, whose one entry makes the libcurl transfers.
 */
#include "platform/net/curl/curl_transfers.h"

extern "C" const engine::WebModule* offroad_web_module() {
  static const engine::WebModule module{&engine::makeCurlTransfers};
  return &module;
}
