/*
 * Reads, writes, lists and removes files by plain name inside one root folder. Names go through
 * resolve, which refuses separators and "..", and a write then passes through a temporary file
 * that is synced and renamed over the target. Temporaries are known by their prefix and suffix:
 * list leaves them out, and removeStaleTemporaries clears those left behind. The object's only
 * state is root_, which the constructor normalises because resolve compares names against it.
 */
#include "platform/store/data_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/log.h"

namespace engine {

namespace {

constexpr std::size_t kMaxNameLength = 255;
constexpr std::string_view kTempPrefix = ".offroad-";
constexpr std::string_view kTempSuffix = ".tmp";

std::string printable(std::string_view text) {
  std::string out;
  // isprint is undefined for negative values, hence the cast. Bytes that do not print become '?',
  // which keeps control characters out of the log.
  for (char c : text.substr(0, 100)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  return text.size() > 100 ? out + "..." : out;
}

bool isTempName(std::string_view name) {
  return name.starts_with(kTempPrefix) && name.ends_with(kTempSuffix);
}

// A writer's own temporaries are named after its process: a file of a process that no longer
// runs can never be finished. Process numbers are reused, so age settles the rest.
bool isStaleTemporary(const std::filesystem::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  if (!isTempName(name)) return false;
  const std::string_view middle = std::string_view(name).substr(kTempPrefix.size());
  pid_t pid = 0;
  // What follows the prefix looks like "4321-7.tmp"; from_chars stops at the dash and yields 4321.
  const auto [end, error] = std::from_chars(middle.data(), middle.data() + middle.size(), pid);
  // Signal 0 delivers nothing and only tests whether the process exists. Any error other than
  // ESRCH, such as a lack of permission, means it may be running, so the age test decides. A name
  // without a usable process number counts as stale at once.
  if (error != std::errc() || pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH)) return true;
  std::error_code ec;
  const auto written = entry.last_write_time(ec);
  // When the time cannot be read, the file is kept.
  return !ec && std::filesystem::file_time_type::clock::now() - written > std::chrono::hours(1);
}

// The process number separates processes and the counter separates calls within one.
// isStaleTemporary relies on the number coming right after the prefix.
std::filesystem::path tempPathIn(const std::filesystem::path& root) {
  static std::atomic<unsigned> counter{0};
  return root / (std::string(kTempPrefix) + std::to_string(::getpid()) + "-" +
                 std::to_string(counter++) + std::string(kTempSuffix));
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A zero return does not set errno, so an error is supplied for writeDurably to report.
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Empty on success, else why not.
std::string writeDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // O_EXCL makes the open fail if the name is already taken, instead of writing into a file that
  // is there.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  std::string error;
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = std::strerror(errno);
  // The descriptor is closed in either case, but an earlier error is the one kept.
  if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
  return error;
}

// The rename is only durable once the folder's entry is on disk too.
void syncFolder(const std::filesystem::path& root) {
  const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name == ".") return false;
  // Refuses two dots anywhere, so "a..b" is turned down as well.
  if (name.find("..") != std::string_view::npos) return false;
  // The explicit length keeps the NUL in the set. A name with a NUL inside would otherwise be cut
  // short when passed to the system as a C string.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

DataFolder::DataFolder(std::filesystem::path root) : root_(root.lexically_normal()) {
  // Normalising keeps a trailing slash: "/data/save/" has no file name, so its parent "/data/save"
  // is taken, and the prefix built in resolve ends in a single slash. The filesystem root is left
  // alone.
  if (!root_.has_filename() && root_.has_parent_path() && root_ != root_.root_path())
    root_ = root_.parent_path();
}

std::optional<std::filesystem::path> DataFolder::resolve(std::string_view name) const {
  std::string_view plain = name;
  const std::string prefix = root_.string() + "/";
  // A full path directly under the root is accepted too: with root "/data/save", both
  // "/data/save/a.json" and "a.json" name the same file. The remainder must still be plain, so a
  // path into a subfolder is refused.
  if (plain.starts_with(prefix)) plain.remove_prefix(prefix.size());
  if (!isPlainFileName(plain)) {
    Log::error("Files: refused file name \"" + printable(name) + "\"");
    return std::nullopt;
  }
  return root_ / std::string(plain);
}

bool DataFolder::exists(std::string_view name) const {
  const auto path = resolve(name);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::vector<std::uint8_t>> DataFolder::readBytes(std::string_view name) const {
  const auto path = resolve(name);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> DataFolder::readText(std::string_view name) const {
  auto bytes = readBytes(name);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool DataFolder::writeAtomically(std::string_view name, std::span<const std::uint8_t> bytes) const {
  const auto target = resolve(name);
  if (!target) return false;
  std::error_code ec;
  // A failure here is not checked, because opening the temporary then fails and supplies the
  // error.
  std::filesystem::create_directories(root_, ec);
  const std::filesystem::path temp = tempPathIn(root_);
  std::string error = writeDurably(temp, bytes);
  // Within one folder rename replaces the target in a single step, so readers see the old contents
  // or the new.
  if (error.empty() && ::rename(temp.c_str(), target->c_str()) != 0) error = std::strerror(errno);
  if (!error.empty()) {
    ::unlink(temp.c_str());
    Log::error("Files: could not write \"" + printable(name) + "\": " + error);
    return false;
  }
  // Runs after the rename, whose folder entry it flushes; its outcome does not affect the result.
  syncFolder(root_);
  return true;
}

bool DataFolder::remove(std::string_view name) const {
  const auto path = resolve(name);
  if (!path) return false;
  std::error_code ec;
  // filesystem::remove would also delete an empty directory, so directories are turned away first.
  if (std::filesystem::is_directory(*path, ec)) return false;
  std::filesystem::remove(*path, ec);
  // A file that was not there leaves ec clear and counts as success.
  return !ec;
}

std::vector<std::string> DataFolder::list() const {
  std::vector<std::string> names;
  std::error_code ec;
  // If the folder cannot be opened, the iterator starts at its end and the list is empty.
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    std::error_code typeError;
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(typeError) && !isTempName(name)) names.push_back(name);
  }
  // Directory order is unspecified, so sorting gives callers a stable one.
  std::sort(names.begin(), names.end());
  return names;
}

std::size_t DataFolder::removeStaleTemporaries() const {
  std::size_t removed = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    std::error_code removeError;
    // Counts only files actually removed; one that cannot be deleted does not stop the sweep.
    if (isStaleTemporary(entry) && std::filesystem::remove(entry.path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace engine
