/*
 * Drains standard input with zero-timeout polls into a buffer and hands back the finished lines,
 * so the caller is not held up between frames; an unfinished line stays buffered for a later call.
 */
#include "app/console_input.h"

#include <poll.h>
#include <unistd.h>

std::vector<std::string> ConsoleInput::takeLines() {
  std::vector<std::string> lines;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // A hang-up also leads to a read, since end of input is noticed by a read that returns nothing.
  while (!closed_ && poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP))) {
    char buffer[4096];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
      closed_ = true;
      break;
    }
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
  for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
    lines.push_back(pending_.substr(0, end));
    pending_.erase(0, end + 1);
  }
  return lines;
}
