#pragma once

#include "engine/component.h"

// A constant spinner: one degree about the local y axis per frame.
class RotateUIObject1 : public engine::Component {
 public:
  void onFrame() override;
};
