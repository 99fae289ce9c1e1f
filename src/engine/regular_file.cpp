/*
 * Opens a path and hands back a descriptor only if a regular file was opened. OpenRegularFile
 * opens first and examines the descriptor afterwards, so the check and later use concern the same
 * file even if the path is replaced in between. The outcome is an open handle, the missing flag or
 * a problem text.
 */
#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "not a regular file";
}

std::string Quoted(const std::filesystem::path& path) {
  return "\"" + path.string() + "\"";
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    // The old descriptor is closed before the new one is taken over; the source gets -1 so that
    // its destructor does not close it too.
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) close(fd_);
}

std::string ErrorText(int error) {
  return std::generic_category().message(error);
}

std::string NotARegularFile(const std::filesystem::path& path, bool followLinks) {
  struct stat st {};
  // A failed stat gives the same empty text as a regular file. Only lstat can report a symbolic
  // link, since stat looks through it.
  if ((followLinks ? stat(path.c_str(), &st) : lstat(path.c_str(), &st)) != 0) return {};
  return KindOf(st.st_mode);
}

OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags, int mode) {
  OpenedFile opened;
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) {
    // Saved at once, because the stat call made for the message can overwrite errno.
    const int error = errno;
    // With O_CREAT, ENOENT points to something else, such as an absent parent folder, so it
    // becomes a problem text.
    if (error == ENOENT && !(flags & O_CREAT)) {
      opened.missing = true;
      return opened;
    }
    // A directory opened for writing fails here rather than at the check below.
    const std::string kind = NotARegularFile(path, true);
    opened.problem = Quoted(path) + (kind.empty() ? " cannot be opened: " + ErrorText(error)
                                                  : " is " + kind + ", not a file");
    return opened;
  }
  // Owns the descriptor from here on, so the early returns below close it.
  FileHandle file(fd);
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    opened.problem = Quoted(path) + " cannot be examined: " + ErrorText(errno);
    return opened;
  }
  if (const std::string kind = KindOf(st.st_mode); !kind.empty()) {
    opened.problem = Quoted(path) + " is " + kind + ", not a file";
    return opened;
  }
  // Regular files never block; later reads and writes are plain ones.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  opened.file = std::move(file);
  return opened;
}

}  // namespace engine
