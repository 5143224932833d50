#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

// A data sheet: "[section]" headers and "key = value" lines, '#' starting a comment. Every value
// remembers where it was written, so a reader that rejects it names the file, line and column.
namespace content {

struct SheetPlace {
  std::string file;
  int line = 1;
  int column = 1;
};

class SheetError : public std::runtime_error {
 public:
  SheetError(const SheetPlace& place, const std::string& message);
};

struct SheetValue {
  std::string text;
  SheetPlace place;     // of the value
  SheetPlace keyPlace;  // of its name
};

// One section's values, read by typed accessors that check ranges. A key read is marked, so
// `rejectUnread` can name a key the reader does not know (a misspelling, usually).
class SheetSection {
 public:
  SheetSection() = default;
  SheetSection(std::string name, SheetPlace header);

  const std::string& name() const { return name_; }
  const SheetPlace& place() const { return header_; }
  void add(const std::string& key, SheetValue value);
  bool has(const std::string& key) const { return values_.count(key) != 0; }

  float number(const std::string& key, float low, float high) const;
  int integer(const std::string& key, int low, int high) const;
  engine::Vec3 vector(const std::string& key, engine::Vec3 low, engine::Vec3 high) const;
  engine::Color color(const std::string& key) const;  // "r g b", each 0..1
  std::string word(const std::string& key, const std::vector<std::string>& choices) const;
  std::vector<std::string> words(const std::string& key,
                                 const std::vector<std::string>& choices) const;
  // Words of any spelling (names of things the sheet does not define), at least one.
  std::vector<std::string> names(const std::string& key) const;
  std::string text(const std::string& key) const;

  [[noreturn]] void fail(const std::string& key, const std::string& message) const;
  void rejectUnread() const;

 private:
  const SheetValue& value(const std::string& key) const;
  std::vector<float> numbers(const std::string& key, std::size_t count) const;

  std::string name_;
  SheetPlace header_;
  std::map<std::string, SheetValue> values_;
  std::vector<std::string> order_;
  mutable std::set<std::string> read_;
};

class Sheet {
 public:
  // Throws SheetError for a line that is neither a header, a value nor a comment.
  static Sheet parse(const std::string& file, const std::string& text);
  // A sheet shipped under content/data/, named by its path there.
  static Sheet load(const std::string& dataName);

  const std::string& file() const { return file_; }
  const SheetSection& section(const std::string& name) const;
  // Every section's name, in the order written.
  std::vector<std::string> sectionNames() const;
  // A section whose keys another reader checks (with its own `rejectUnread`).
  const SheetSection& handOver(const std::string& name) const;
  // Rejects a section nobody asked for, and an unread key in any section asked for and not
  // handed over.
  void rejectUnread() const;

 private:
  std::string file_;
  int lastLine_ = 1;
  std::vector<SheetSection> sections_;
  mutable std::set<std::string> read_;
  mutable std::set<std::string> handedOver_;
};

}  // namespace content
