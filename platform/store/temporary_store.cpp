// Stand-in until the SQLite store lands.
#include <map>
#include <variant>

#include "platform/store/preference_backend.h"

namespace engine {
namespace {
// Keeps preferences in a map in memory, so they last as long as the object does and nothing is
// read from or written to the path given to openPreferenceStore. Each value carries its type in a
// variant: a setter replaces value and type together, and the typed getters answer through one
// shared lookup.
class MemoryStore : public PreferenceBackend {
 public:
  std::optional<int> getInt(const std::string& k) override { return get<int>(k); }
  std::optional<float> getFloat(const std::string& k) override { return get<float>(k); }
  std::optional<std::string> getString(const std::string& k) override {
    return get<std::string>(k);
  }
  void setInt(const std::string& k, int v) override { values_[k] = v; }
  void setFloat(const std::string& k, float v) override { values_[k] = v; }
  void setString(const std::string& k, const std::string& v) override { values_[k] = v; }
  bool hasKey(const std::string& k) override { return values_.count(k) > 0; }
  void deleteKey(const std::string& k) override { values_.erase(k); }
  void flush() override {}
  std::string dumpJson() override { return "{}"; }

 private:
  template <class T>
  std::optional<T> get(const std::string& k) {
    auto it = values_.find(k);
    // A key stored under another type reads as absent, without conversion: after setInt("a", 3),
    // getFloat("a") is empty while hasKey("a") is true.
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
  }
  std::map<std::string, std::variant<int, float, std::string>> values_;
};
}  // namespace

std::unique_ptr<PreferenceBackend> openPreferenceStore(const std::filesystem::path&) {
  return std::make_unique<MemoryStore>();
}
}  // namespace engine
