/*
 * Replaces a file by writing, syncing and closing a sibling and renaming it over the target, with
 * ok carrying a failure past the steps that remain.
 */
#include "platform/store/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/log.h"

namespace engine {

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  // Placed beside the target because rename works only within one filesystem.
  const std::filesystem::path temporary = path.string() + ".partial";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::error("Cannot write " + path.string());
    return false;
  }
  bool ok = true;
  for (std::size_t done = 0; ok && done < contents.size();) {
    // write may take fewer bytes than asked, so the loop continues from done.
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released even after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(temporary.c_str());
    Log::error("Cannot write " + path.string());
  }
  return ok;
}

}  // namespace engine
