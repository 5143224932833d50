/*
 * Turns off the engine's log echo once per process, however often it is called.
 */
#include "fuzz/fuzz_input.h"

#include "platform/log.h"

namespace FuzzInput {

void silenceLog() {
  static const bool silenced = [] {
    engine::setLogEcho(false);
    return true;
  }();
  (void)silenced;
}

}  // namespace FuzzInput
