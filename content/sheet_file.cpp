/*
 * Turns a sheet's text into sections of named strings, each kept with its place, and converts a
 * value only when an accessor asks for it. Sheet::parse checks the form of the lines; the
 * accessors check type, count and range, and report through SheetError. Lookups record what was
 * read in mutable sets even though they are const. rejectUnread compares those sets with what was
 * written, so it belongs after the last read.
 */
#include "content/sheet_file.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "core/data_files.h"

namespace content {

namespace {

// Gives "file:line:column", with lines and columns counted from 1.
std::string where(const SheetPlace& place) {
  return place.file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column);
}

// The offset of the first and one past the last non-blank character of text[from, to).
std::pair<std::size_t, std::size_t> trimmedRange(const std::string& text, std::size_t from,
                                                 std::size_t to) {
  while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
  while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
  // For "  ab " over 0..5 this gives {2, 4}. A blank range comes back with both ends equal, which
  // is how parse recognises an empty line, key or value.
  return {from, to};
}

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string listed(const std::vector<std::string>& choices) {
  std::string out;
  for (const std::string& choice : choices) out += (out.empty() ? "" : ", ") + choice;
  return out;
}

// A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
std::string shown(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// The place is kept only as the front of the message, not as a field.
SheetError::SheetError(const SheetPlace& place, const std::string& message)
    : std::runtime_error(where(place) + ": " + message) {}

SheetSection::SheetSection(std::string name, SheetPlace header)
    : name_(std::move(name)), header_(std::move(header)) {}

void SheetSection::add(const std::string& key, SheetValue value) {
  // The error points at the second of the two keys, and the check comes first so that a rejected
  // key leaves the section unchanged.
  if (has(key)) throw SheetError(value.keyPlace, "'" + key + "' is given twice in [" + name_ + "]");
  order_.push_back(key);
  values_.emplace(key, std::move(value));
}

// The typed accessors all end up here, so this is where a key gets marked as read. has() does not
// mark, so a key that is only tested for still counts as unread. A missing key is blamed on the
// section's header, the only place there is to name.
const SheetValue& SheetSection::value(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw SheetError(header_, "[" + name_ + "] has no '" + key + "'");
  read_.insert(key);
  return found->second;
}

// The place comes from value(), so the error points at the start of the whole value even when a
// later word is wrong, and a key that is absent raises the missing-key error instead of this
// message.
void SheetSection::fail(const std::string& key, const std::string& message) const {
  throw SheetError(value(key).place, name_ + "." + key + ": " + message);
}

std::vector<float> SheetSection::numbers(const std::string& key, std::size_t count) const {
  const auto words = splitWords(value(key).text);
  std::vector<float> out;
  for (const std::string& word : words) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The word must be used up entirely: "1.5m" stops at the m and is rejected. A leading plus
    // sign and a number too large for a float are refused too.
    if (error != std::errc{} || end != word.data() + word.size())
      fail(key, "'" + word + "' is not a number");
    out.push_back(number);
  }
  if (out.size() != count)
    fail(key, "needs " + std::to_string(count) + (count == 1 ? " number" : " numbers") + ", has " +
                  std::to_string(out.size()));
  return out;
}

float SheetSection::number(const std::string& key, float low, float high) const {
  const float v = numbers(key, 1)[0];
  // Written as a negated test so that "nan", which from_chars accepts, fails it; comparing with <
  // and > would let it through.
  if (!(v >= low && v <= high))
    fail(key, shown(v) + " is out of range " + shown(low) + ".." + shown(high));
  return v;
}

int SheetSection::integer(const std::string& key, int low, int high) const {
  // The value travels as a float, so "3.0" passes as 3 and "2.5" fails below. Floats hold whole
  // numbers exactly only up to 16777216, so wider limits would lose exactness.
  const float v = number(key, static_cast<float>(low), static_cast<float>(high));
  if (v != static_cast<float>(static_cast<int>(v))) fail(key, shown(v) + " is not a whole number");
  return static_cast<int>(v);
}

engine::Vec3 SheetSection::vector(const std::string& key, engine::Vec3 low,
                                  engine::Vec3 high) const {
  const auto v = numbers(key, 3);
  for (int i = 0; i < 3; ++i)
    if (!(v[i] >= low[i] && v[i] <= high[i]))
      fail(key, "component " + std::to_string(i + 1) + " (" + shown(v[i]) + ") is out of range " +
                    shown(low[i]) + ".." + shown(high[i]));
  return {v[0], v[1], v[2]};
}

// Exactly three numbers are taken, so a fourth one for alpha is an error; alpha is fixed at 1.
engine::Color SheetSection::color(const std::string& key) const {
  const engine::Vec3 rgb = vector(key, engine::Vec3(0), engine::Vec3(1));
  return {rgb.x, rgb.y, rgb.z, 1};
}

std::string SheetSection::word(const std::string& key,
                               const std::vector<std::string>& choices) const {
  // A misspelt word is reported by words() first; the count is checked only once every word is a
  // known choice.
  const auto all = words(key, choices);
  if (all.size() != 1) fail(key, "needs one of: " + listed(choices));
  return all[0];
}

// Order and repeats are kept: a choice written twice comes back twice.
std::vector<std::string> SheetSection::words(const std::string& key,
                                             const std::vector<std::string>& choices) const {
  auto all = splitWords(value(key).text);
  for (const std::string& w : all)
    if (std::find(choices.begin(), choices.end(), w) == choices.end())
      fail(key, "'" + w + "' is not one of: " + listed(choices));
  return all;
}

std::vector<std::string> SheetSection::names(const std::string& key) const {
  return splitWords(value(key).text);
}

std::string SheetSection::text(const std::string& key) const {
  return value(key).text;
}

// Walks the keys in written order, not the map's alphabetical one, so the first unread key in the
// file is the one reported.
void SheetSection::rejectUnread() const {
  for (const std::string& key : order_)
    if (!read_.count(key))
      throw SheetError(values_.at(key).keyPlace, "unknown name '" + key + "' in [" + name_ + "]");
}

Sheet Sheet::parse(const std::string& file, const std::string& text) {
  Sheet sheet;
  sheet.file_ = file;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // A '#' ends the line wherever it stands, so no value can contain one. Cutting at '\r' keeps
    // files with Windows line endings readable.
    const std::size_t end = std::min(line.find_first_of("#\r"), line.size());
    const auto [from, to] = trimmedRange(line, 0, end);
    if (from == to) continue;
    const SheetPlace place{file, number, static_cast<int>(from) + 1};
    if (line[from] == '[') {
      // A lone '[' fails here too, being its own last character, so the name's range below cannot
      // run backwards.
      if (line[to - 1] != ']') throw SheetError(place, "a section header ends with ']'");
      const auto [nameFrom, nameTo] = trimmedRange(line, from + 1, to - 1);
      const std::string name = line.substr(nameFrom, nameTo - nameFrom);
      for (const SheetSection& s : sheet.sections_)
        if (s.name() == name) throw SheetError(place, "[" + name + "] is given twice");
      sheet.sections_.emplace_back(name, place);
      continue;
    }
    const std::size_t equals = line.find('=', from);
    // Only an '=' before the comment counts, and the first one splits the line, so a value may
    // itself contain '='.
    if (equals == std::string::npos || equals >= to)
      throw SheetError(place, "expected \"key = value\" or \"[section]\"");
    // This has to come before the value is stored, since back() on an empty list is undefined.
    if (sheet.sections_.empty()) throw SheetError(place, "a value before the first [section]");
    // In "  speed = 12.5  # fast" the '=' is at offset 8, so the key is 2..7 and the value 10..14,
    // reported as columns 3 and 11.
    const auto [keyFrom, keyTo] = trimmedRange(line, from, equals);
    const auto [valueFrom, valueTo] = trimmedRange(line, equals + 1, to);
    const std::string key = line.substr(keyFrom, keyTo - keyFrom);
    if (key.empty()) throw SheetError(place, "a value without a name");
    const SheetPlace valuePlace{file, number, static_cast<int>(valueFrom) + 1};
    if (valueFrom == valueTo) throw SheetError(place, "'" + key + "' has no value");
    sheet.sections_.back().add(key,
                               {line.substr(valueFrom, valueTo - valueFrom), valuePlace, place});
  }
  // An empty text has no lines, but places count from 1.
  sheet.lastLine_ = std::max(number, 1);
  return sheet;
}

Sheet Sheet::load(const std::string& dataName) {
  // The joined path is used for error messages; the file itself is read by its data name.
  return parse((GameData::dataFolder() / dataName).string(), GameData::readDataFile(dataName));
}

// The result refers into this sheet, so the sheet must outlive it. A missing section is reported
// at the last line, as it has no place of its own.
const SheetSection& Sheet::section(const std::string& name) const {
  for (const SheetSection& s : sections_)
    if (s.name() == name) {
      read_.insert(name);
      return s;
    }
  throw SheetError({file_, lastLine_, 1}, "no [" + name + "] section");
}

// Listing the names marks nothing as read, so each section must still be asked for before
// rejectUnread.
std::vector<std::string> Sheet::sectionNames() const {
  std::vector<std::string> names;
  for (const SheetSection& s : sections_) names.push_back(s.name());
  return names;
}

const SheetSection& Sheet::handOver(const std::string& name) const {
  // section() also marks the name as read, so rejectUnread accepts the section and skips only its
  // keys.
  handedOver_.insert(name);
  return section(name);
}

void Sheet::rejectUnread() const {
  for (const SheetSection& s : sections_) {
    if (!read_.count(s.name())) throw SheetError(s.place(), "unknown section [" + s.name() + "]");
    if (!handedOver_.count(s.name())) s.rejectUnread();
  }
}

}  // namespace content
