/*
 * The first copy created becomes the shared instance; a later one destroys its own object.
 */
#include "ads/ad_ids.h"

void AdIds::onCreated() {
  if (_instance) {
    engine::destroy(object());
    return;
  }
  _instance = this;
}
