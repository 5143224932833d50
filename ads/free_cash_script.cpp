/*
 * Checks reachability first, so an offline player gets a toast and AdsLoader is not asked for a
 * video.
 */
#include "ads/free_cash_script.h"

#include "ads/ads_loader.h"
#include "engine/device.h"
#include "engine/toast.h"

void FreeCashScript::FreeCashVideoShow() {
  if (engine::Device::reachability() == engine::Reachability::NotReachable) {
    engine::Toast::show("No Internet Available..");
    return;
  }
  if (AdsLoader::instance) AdsLoader::instance->FreeCash();
}
