#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A node of a JSON document. Reading is lenient: a missing key, an index past the end or a
// wrong type never throws; it reads as an absent node whose values are 0, "" and false.
// A Json is a value: copies and nodes read out of a document are cheap views of the same data,
// and `set` or `push` first give the node its own copy when anything else still sees it.
class Json {
 public:
  class Iterator;

  Json();  // absent
  Json(std::nullptr_t);
  Json(bool value);
  Json(int value);
  Json(long long value);
  Json(double value);
  Json(const char* text);
  Json(std::string text);
  static Json object();
  static Json array();

  // Nothing when the text is not one JSON document (or nests deeper than `kMaxDepth`); `error`
  // then says why.
  static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
  static constexpr int kMaxDepth = 256;

  bool isAbsent() const { return node_ == nullptr; }
  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  // A number (truncated towards zero and clamped to the int range) or a string holding a
  // decimal integer in that range; anything else is 0.
  int asInt() const;
  // A number or a string holding one; anything else is 0.
  double asDouble() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  // A string as it is, a number printed; anything else is "".
  std::string asString() const;
  // true, a non-zero number, or the string "true" (any case); anything else is false.
  bool asBool() const;

  Json operator[](std::string_view key) const;
  Json operator[](std::size_t index) const;
  bool has(std::string_view key) const;
  // Elements of an array or members of an object; 0 for anything else.
  std::size_t size() const;
  std::vector<std::string> keys() const;

  // Building. `set` turns an absent or null node into an object and `push` into an array; on any
  // other type they do nothing. An absent value is stored as null.
  Json& set(std::string_view key, const Json& value);
  Json& push(const Json& value);

  // Compact with a negative indent; absent prints as "".
  std::string dump(int indent = -1) const;

  // Iterates the elements of an array; anything else is an empty range.
  Iterator begin() const;
  Iterator end() const;

 private:
  struct Node;
  explicit Json(std::shared_ptr<Node> node) : node_(std::move(node)) {}
  std::shared_ptr<Node> node_;
};

class Json::Iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = Json;
  using difference_type = std::ptrdiff_t;
  Iterator(Json parent, std::size_t index) : parent_(std::move(parent)), index_(index) {}
  Json operator*() const { return parent_[index_]; }
  Iterator& operator++() {
    ++index_;
    return *this;
  }
  bool operator==(const Iterator& other) const { return index_ == other.index_; }

 private:
  Json parent_;
  std::size_t index_;
};

}  // namespace engine
