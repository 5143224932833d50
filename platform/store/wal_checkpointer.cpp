#include "platform/store/wal_checkpointer.h"

#include <memory>

#include "platform/store/sqlite_connection.h"

namespace engine::store {

WalCheckpointer::WalCheckpointer(std::filesystem::path file)
    : file_(std::move(file)), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::request() {
  {
    const std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::run() {
  std::unique_ptr<SqliteConnection> db;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) return;
    requested_ = false;
    lock.unlock();
    try {
      if (!db) db = std::make_unique<SqliteConnection>(file_);
      db->checkpoint();
    } catch (const SqliteError&) {
      // Busy or unreachable for now: the log only grows until a later request gets through,
      // and nothing committed is at risk.
    }
    lock.lock();
  }
}

}  // namespace engine::store
