#pragma once

#include "engine/component.h"

// A free-coins button: asks the ad layer for a rewarded video that pays coins when watched.
class BuyScript : public engine::Component {
 public:
  void FreeCashGet();
};
