/*
 * Adds up frame times until they reach one second, then restarts the sums; 60 frames over 1.2
 * seconds report as 50.0, since the real elapsed time divides.
 */
#include "platform/desktop/fps_counter.h"

#include <algorithm>
#include <cstdio>

namespace desktop {

void FpsCounter::frame(double seconds) {
  elapsed_ += seconds;
  slowest_ = std::max(slowest_, seconds);
  ++frames_;
  if (elapsed_ < 1.0) return;
  if (on_) {
    char line[64];
    std::snprintf(line, sizeof line, "fps %.1f (slowest frame %.1f ms)",
                  static_cast<double>(frames_) / elapsed_, slowest_ * 1000.0);
    report_(line);
  }
  elapsed_ = 0;
  slowest_ = 0;
  frames_ = 0;
}

}  // namespace desktop
