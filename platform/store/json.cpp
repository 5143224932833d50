/*
 * Wraps nlohmann values in light handles. A handle points to a Node, which names one value and
 * shares ownership of the whole tree around it, so lookups hand out views without copying and a
 * view keeps its tree alive after the parent handle is gone. The mutators first take a private
 * copy if another view could see the change. Reading a missing value or one of the wrong kind
 * falls back to zero, false, empty text or an empty handle.
 */
#include "engine/json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// A view of one value inside a shared document tree.
struct Json::Node {
  std::shared_ptr<json> root;
  // Points into the tree of `root`, at its top or at a nested value. It stays valid because
  // `writable` only lets a tree change while a single Node views it.
  const json* value;

  static std::shared_ptr<Node> own(json value) {
    auto root = std::make_shared<json>(std::move(value));
    // Taken before `root` is moved from; the move leaves the tree at the same address.
    const json* top = root.get();
    return std::make_shared<Node>(Node{std::move(root), top});
  }
  static const json* of(const Json& j) { return j.node_ ? j.node_->value : nullptr; }
  // The node's value, made private to `j` first so no other view sees the change.
  static json& writable(Json& j, json fresh) {
    // Only an empty handle takes `fresh`. A JSON null stays null here, and the callers turn it
    // into a container.
    if (!j.node_) j.node_ = own(std::move(fresh));
    Node& n = *j.node_;
    // A copy is needed when another handle shares this Node, when another Node shares the tree, or
    // when this Node views a nested value, since writing to the root would then change the wrong
    // one. After `c = p["a"]`, setting a key on `c` changes c's own copy and `p` keeps its
    // content.
    if (j.node_.use_count() > 1 || n.root.use_count() > 1 || n.value != n.root.get())
      j.node_ = own(*n.value);
    return *j.node_->root;
  }
  static Json child(const Json& parent, const json& value) {
    return Json(std::make_shared<Node>(Node{parent.node_->root, &value}));
  }
};

namespace {

std::string_view trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The number must fill the text apart from outer white space: " 42 " gives 42, while "42px", or
// "3.5" read as an int, gives nothing.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
  text = trimmed(text);
  // std::from_chars does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, err] = std::from_chars(text.data(), end, value);
  if (text.empty() || err != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Casting NaN or an out-of-range double to int is undefined, so both are handled before the cast:
// 2.9 gives 2, -2.9 gives -2 and 1e10 gives 2147483647.
int clampedInt(double value) {
  if (std::isnan(value)) return 0;
  const double low = std::numeric_limits<int>::min();
  const double high = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(value), low, high));
}

// Deeply nested input would exhaust the stack when printed or copied; refuse it up front.
bool nestsWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    // Brackets inside a string are plain text and must not count, and an escaped quote must not
    // end the string.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[1]]" passes and "[[[" is refused at its third bracket.
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) : node_(Node::own(nullptr)) {}
Json::Json(bool value) : node_(Node::own(value)) {}
Json::Json(int value) : node_(Node::own(value)) {}
Json::Json(long long value) : node_(Node::own(value)) {}
Json::Json(double value) : node_(Node::own(value)) {}
// A null pointer becomes a JSON null, as a string cannot be built from it.
Json::Json(const char* text) : node_(Node::own(text ? json(text) : json())) {}
Json::Json(std::string text) : node_(Node::own(std::move(text))) {}
Json Json::object() {
  return Json(Node::own(json::object()));
}
Json Json::array() {
  return Json(Node::own(json::array()));
}

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
  if (!nestsWithin(text, kMaxDepth)) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return Json(Node::own(json::parse(text.begin(), text.end())));
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// An empty handle is not a JSON null: this is false for `Json()` and true for `Json(nullptr)`.
bool Json::isNull() const {
  return Node::of(*this) && Node::of(*this)->is_null();
}
bool Json::isBool() const {
  return Node::of(*this) && Node::of(*this)->is_boolean();
}
bool Json::isNumber() const {
  return Node::of(*this) && Node::of(*this)->is_number();
}
bool Json::isString() const {
  return Node::of(*this) && Node::of(*this)->is_string();
}
bool Json::isArray() const {
  return Node::of(*this) && Node::of(*this)->is_array();
}
bool Json::isObject() const {
  return Node::of(*this) && Node::of(*this)->is_object();
}

int Json::asInt() const {
  const json* v = Node::of(*this);
  if (!v) return 0;
  // Tested first because nlohmann also counts unsigned numbers as integers, and a value above the
  // int64 range would turn negative in the branch below.
  if (v->is_number_unsigned())
    return static_cast<int>(
        std::min<std::uint64_t>(v->get<std::uint64_t>(), std::numeric_limits<int>::max()));
  if (v->is_number_integer()) {
    const auto wide = v->get<std::int64_t>();
    return static_cast<int>(std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
  }
  if (v->is_number_float()) return clampedInt(v->get<double>());
  // Text is not clamped: "99999999999" gives 0, while the same number unquoted gives the largest
  // int.
  if (v->is_string()) return parseWhole<int>(v->get_ref<const std::string&>()).value_or(0);
  return 0;
}

double Json::asDouble() const {
  const json* v = Node::of(*this);
  if (!v) return 0;
  if (v->is_number()) return v->get<double>();
  if (!v->is_string()) return 0;
  const auto parsed = parseWhole<double>(v->get_ref<const std::string&>());
  // std::from_chars also reads "inf" and "nan", which become 0 here.
  return parsed && std::isfinite(*parsed) ? *parsed : 0;
}

std::string Json::asString() const {
  const json* v = Node::of(*this);
  if (!v) return {};
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number()) return v->dump();
  return {};
}

bool Json::asBool() const {
  const json* v = Node::of(*this);
  if (!v) return false;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() != 0;
  if (!v->is_string()) return false;
  std::string lower(trimmed(v->get_ref<const std::string&>()));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Text counts only as this word, in any letter case: " True " is true and "1" is false, though
  // the number 1 is true.
  return lower == "true";
}

Json Json::operator[](std::string_view key) const {
  const json* v = Node::of(*this);
  if (!v || !v->is_object()) return {};
  const auto it = v->find(key);
  return it == v->end() ? Json() : Node::child(*this, *it);
}

Json Json::operator[](std::size_t index) const {
  const json* v = Node::of(*this);
  if (!v || !v->is_array() || index >= v->size()) return {};
  return Node::child(*this, (*v)[index]);
}

bool Json::has(std::string_view key) const {
  const json* v = Node::of(*this);
  return v && v->is_object() && v->contains(key);
}

std::size_t Json::size() const {
  const json* v = Node::of(*this);
  return v && (v->is_array() || v->is_object()) ? v->size() : 0;
}

std::vector<std::string> Json::keys() const {
  std::vector<std::string> names;
  const json* v = Node::of(*this);
  if (v && v->is_object())
    for (const auto& item : v->items()) names.push_back(item.key());
  return names;
}

Json& Json::set(std::string_view key, const Json& value) {
  // Copied before the target is touched, because `value` may be this very handle or a view into
  // its tree.
  json copy = Node::of(value) ? *Node::of(value) : json();
  json& target = Node::writable(*this, json::object());
  if (target.is_null()) target = json::object();
  // A target that is neither null nor an object keeps its content, and the caller gets no sign of
  // it.
  if (target.is_object()) target[std::string(key)] = std::move(copy);
  return *this;
}

Json& Json::push(const Json& value) {
  json copy = Node::of(value) ? *Node::of(value) : json();
  json& target = Node::writable(*this, json::array());
  if (target.is_null()) target = json::array();
  if (target.is_array()) target.push_back(std::move(copy));
  return *this;
}

std::string Json::dump(int indent) const {
  const json* v = Node::of(*this);
  // Invalid UTF-8 is replaced instead of making the dump throw. An empty handle gives "", a JSON
  // null gives "null".
  return v ? v->dump(indent, ' ', false, json::error_handler_t::replace) : std::string();
}

Json::Iterator Json::begin() const {
  return Iterator(*this, 0);
}
Json::Iterator Json::end() const {
  // For anything but an array the end equals the start, so looping over an object visits nothing.
  return Iterator(*this, isArray() ? size() : 0);
}

}  // namespace engine
