#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine::store {

// Copies the write-ahead log back into the database file on a thread of its own, through its
// own connection. A checkpoint waits on two disk flushes (the log's and the file's); done by
// the committing thread it would land in some frame on top of that frame's commit. Commits go
// on meanwhile: a checkpoint that does not wait for others never blocks the writer.
class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::filesystem::path file);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks for a checkpoint soon; returns at once.
  void request();

 private:
  void run();

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine::store
