/*
 * Sends each log line first to the registered LogCapture objects and then, while echo is on, to
 * the console. The Log functions differ only in the level they pass to write, and captures
 * register themselves for as long as they live.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

namespace {
std::vector<LogCapture*>& captures() {
  static std::vector<LogCapture*> all;
  return all;
}
bool g_echo = true;

void write(LogLevel level, std::string_view text) {
  deliverToCaptures(level, text);
  if (!g_echo) return;
  static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
  // Errors go to stderr; information and warnings share stdout.
  std::FILE* stream = level == LogLevel::Error ? stderr : stdout;
  // The length is passed along because a string_view need not end in a null character.
  std::fprintf(stream, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(text.size()),
               text.data());
  std::fflush(stream);
}
}  // namespace

void setLogEcho(bool echo) {
  g_echo = echo;
}

void deliverToCaptures(LogLevel level, std::string_view text) {
  for (LogCapture* c : captures()) c->lines_.push_back({level, std::string(text)});
}

LogCapture::LogCapture() {
  captures().push_back(this);
}
LogCapture::~LogCapture() {
  std::erase(captures(), this);
}

bool LogCapture::contains(std::string_view text) const {
  return count(text) > 0;
}

// Counts matching lines, not occurrences: a line holding the text twice counts once.
std::size_t LogCapture::count(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](auto& l) {
    return l.text.find(text) != std::string::npos;
  }));
}

namespace Log {
void info(std::string_view text) {
  write(LogLevel::Info, text);
}
void warning(std::string_view text) {
  write(LogLevel::Warning, text);
}
void error(std::string_view text) {
  write(LogLevel::Error, text);
}
}  // namespace Log

}  // namespace engine
