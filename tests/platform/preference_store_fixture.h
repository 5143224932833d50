#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "platform/store/preference_backend.h"

namespace engine::store_test {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

// A fresh folder per test; the store's data folder inside it does not exist yet, so opening
// must make it.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  fs::path file() const { return dataDir_ / "preferences.sqlite3"; }
  std::unique_ptr<PreferenceBackend> open() const { return openPreferenceStore(dataDir_); }
  // Every file in the data folder, by name.
  std::vector<std::string> files() const;

  fs::path root_;
  fs::path dataDir_;
};

std::string readBytes(const fs::path& file);
void writeBytes(const fs::path& file, const std::string& bytes);
// Built with append: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string at -O3.
std::string numbered(std::string prefix, int i);

void write(PreferenceBackend& store, const std::string& key, const Value& value);
// The key reads back as exactly the value, and as missing through the other two types.
void expectStored(PreferenceBackend& store, const std::string& key, const Value& value);

// A store as after weeks of play, closed cleanly: 4100 coins, level 27 unlocked and three keys
// of every type for each of `vehicles` vehicles. Returns what it holds.
Values writePlayedStore(const fs::path& dataDir, int vehicles = 60);

// Runs `body` in a child process, as an unprivileged user when the tests run as root (so that
// file permissions hold), and returns what it reported: empty when everything it checked held.
std::string inChild(const std::function<std::string()>& body);
// The user `inChild` runs as when the tests run as root.
uid_t childUser();

}  // namespace engine::store_test
