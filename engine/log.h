/*
 * Writes console text at three severities and hands each line, with its level, to the captures
 * alive at that moment.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
}  // namespace Log

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every console line written while it lives; tests read it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  // Collecting is tied to this one object's lifetime; declaring these also rules out moves.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // A view of the growing list: a later log line or clear() can invalidate references to its
  // elements.
  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  std::size_t count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  // Lets the free function reach `lines_`, which has no public way to append.
  friend void deliverToCaptures(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
};

}  // namespace engine
