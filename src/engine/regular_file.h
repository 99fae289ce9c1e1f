#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An open file descriptor that is closed with this object.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The game's own files (settings, event log) are used only when they are regular files, or links
// to one: reading a device or a pipe may never end or block, writing one loses what is written,
// and a directory is not a file at all.
struct OpenedFile {
  FileHandle file;
  bool missing = false;  // nothing is there (not an error for a file that is optional)
  std::string problem;   // why it cannot be used, naming the path; empty when `file` is open
};

// `flags` as for open(2); O_NONBLOCK and O_CLOEXEC are added so that opening a pipe never waits.
OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags, int mode = 0644);

// "a directory", "a device", ... for what stands at `path` when it is not a regular file; empty
// when it is one or when nothing is there.
std::string NotARegularFile(const std::filesystem::path& path, bool followLinks);

// The system's words for an errno value.
std::string ErrorText(int error);

}  // namespace engine
