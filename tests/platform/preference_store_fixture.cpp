/*
 * Gives the preference store tests a temporary folder, helpers that write and check typed values,
 * and a way to run code in a child process. SetUp makes root_ and only names dataDir_ inside it,
 * so whatever opens the store has to create that folder. Write and expectStored branch on the type
 * held by a Value, so one table of cases can drive both. The child process reports through a pipe,
 * since a gtest failure recorded in it would never reach the parent.
 */
#include "tests/platform/preference_store_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine::store_test {

namespace {
constexpr uid_t kNobody = 65534;
}  // namespace

void PreferenceStoreTest::SetUp() {
  // mkdtemp replaces the X's in place, so it needs this writable string, and root_ may only be
  // taken from it afterwards.
  std::string pattern = (fs::temp_directory_path() / "prefs-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  // Reachable by the unprivileged user the read-only tests run as.
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  dataDir_ = root_ / "data";
}

void PreferenceStoreTest::TearDown() {
  std::error_code ignored;
  // A test may have taken permissions away from the data folder, which would stop remove_all from
  // emptying it. The error is ignored because the folder need not exist.
  fs::permissions(dataDir_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(root_);
}

std::vector<std::string> PreferenceStoreTest::files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dataDir_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string numbered(std::string prefix, int i) {
  return prefix.append(std::to_string(i));
}

void write(PreferenceBackend& store, const std::string& key, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    store.setInt(key, *number);
  } else if (const float* number = std::get_if<float>(&value)) {
    store.setFloat(key, *number);
  } else {
    store.setString(key, std::get<std::string>(value));
  }
}

void expectStored(PreferenceBackend& store, const std::string& key, const Value& value) {
  SCOPED_TRACE("key " + key);
  if (const int* number = std::get_if<int>(&value)) {
    EXPECT_EQ(store.getInt(key), *number);
  } else {
    EXPECT_EQ(store.getInt(key), std::nullopt);
  }
  if (const float* number = std::get_if<float>(&value)) {
    const std::optional<float> stored = store.getFloat(key);
    ASSERT_TRUE(stored.has_value());
    // NaN never equals itself, so it needs its own check.
    if (std::isnan(*number)) {
      EXPECT_TRUE(std::isnan(*stored));
    } else {
      EXPECT_EQ(*stored, *number);
      // -0.0f == 0.0f is true, so only the sign bit shows that a negative zero kept its sign.
      EXPECT_EQ(std::signbit(*stored), std::signbit(*number));
    }
  } else {
    EXPECT_EQ(store.getFloat(key), std::nullopt);
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    EXPECT_EQ(store.getString(key), *text);
  } else {
    EXPECT_EQ(store.getString(key), std::nullopt);
  }
}

Values writePlayedStore(const fs::path& dataDir, int vehicles) {
  Values values = {{"coins", 4100}, {"UnlockLevel", 27}, {"Onetime", 1}, {"IsFreeCash", "Yes"}};
  for (int vehicle = 0; vehicle < vehicles; ++vehicle) {
    // Multiples of 0.25 this small are exact in a float: vehicle 3 gives 0.75. With the default 60
    // vehicles the store holds 4 + 3 * 60 = 184 keys.
    values[numbered("CenterSuspension", vehicle)] = 0.25f * static_cast<float>(vehicle);
    values[numbered("GunObj", vehicle)] = 1;
    values[numbered("PaintHowerSelected", vehicle)] = std::string("swatch ") + "of vehicle";
  }
  auto store = openPreferenceStore(dataDir);
  for (const auto& [key, value] : values) write(*store, key, value);
  store->flush();
  return values;
}

uid_t childUser() {
  return geteuid() == 0 ? kNobody : geteuid();
}

std::string inChild(const std::function<std::string()>& body) {
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(report[0]);
    // The group goes first: once setuid has given up root, the process may no longer change its
    // group.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    const std::string said = body();
    const bool sent =
        ::write(report[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which would
    // otherwise run or be written twice.
    _exit(sent ? 0 : 2);
  }
  // While the parent holds a write end open, the read loop below never sees the end of the pipe.
  close(report[1]);
  std::string said;
  char buffer[512];
  // Reads to the end before waiting: a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(n));
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child failed (status " + std::to_string(status) + ") after: " + said;
  return said;
}

}  // namespace engine::store_test
