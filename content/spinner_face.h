#pragma once

#include "engine/component.h"

// A level button's spinner is there on every button but turns only on the current level's;
// its face (the children) shows only while it turns, so the other buttons stay plain.
class SpinnerFace : public engine::Component {
 public:
  void onFrame() override;
};
