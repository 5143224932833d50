#include "menu/buy_script.h"

#include "ads/ads_loader.h"

// The request itself belongs with the rewards of the ad layer; this is its one entry point.
void BuyScript::FreeCashGet() {
  if (AdsLoader::instance) AdsLoader::instance->FreeCash();
}
