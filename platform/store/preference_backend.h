#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Where the preference store keeps its values. Reads see every write at once; writes become
// durable together at the end of the frame (`commitFrame`), at once on `flush`, and when the
// store closes.
class PreferenceBackend {
 public:
  virtual ~PreferenceBackend() = default;
  virtual std::optional<int> getInt(const std::string& key) = 0;
  virtual std::optional<float> getFloat(const std::string& key) = 0;
  virtual std::optional<std::string> getString(const std::string& key) = 0;
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool hasKey(const std::string& key) = 0;
  virtual void deleteKey(const std::string& key) = 0;
  // Makes every write so far durable before it returns.
  virtual void flush() = 0;
  // Makes the writes of the frame that ends durable, together; the main loop calls it.
  virtual void commitFrame() = 0;
  // Every key and value, as one JSON object text.
  virtual std::string dumpJson() = 0;
  // What the player must be told about the store (damaged, cannot be saved), or "".
  virtual std::string playerNotice() const = 0;
};

// The store in the persistent data folder ("preferences.sqlite3").
std::unique_ptr<PreferenceBackend> openPreferenceStore(const std::filesystem::path& dataDir);

}  // namespace engine
