#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Raised when a folder is already held or cannot be locked at all; the text names the folder.
class FolderLockError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Exclusive use of a data folder for as long as this object lives. The lock is taken on a file in
// the folder with flock, so it dies with the process however that ends (a crash leaves the file but
// no lock), and a second holder is refused whether it is another process or this one.
class FolderLock {
 public:
  static constexpr const char* kFileName = "data.lock";

  // Throws FolderLockError when another holder has the folder or the lock file cannot be made.
  static FolderLock Acquire(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
