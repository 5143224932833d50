#pragma once

#include "engine/component.h"

// A free-coins button: asks for a rewarded video when the internet is there.
class FreeCashScript : public engine::Component {
 public:
  void FreeCashVideoShow();
};
