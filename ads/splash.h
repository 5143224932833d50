#pragma once

#include "engine/component.h"
#include "engine/task.h"

// The ad demonstration's opening screen: on to its main menu a moment after it starts.
class Splash : public engine::Component {
 public:
  void onStart() override;

 private:
  engine::Task waitThenLoadMenu();
};
