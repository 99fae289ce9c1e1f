/*
 * Takes an exclusive flock on a file in the folder and returns an object that owns the open
 * descriptor; closing it in the destructor gives the lock up. The file itself is left in place,
 * and the process id written in it serves only the text of a refusal.
 */
#include "engine/folder_lock.h"

#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

namespace {

// The holder writes its process id into the file; it only makes the refusal easier to act on.
std::string HolderOf(int fd) {
  char buffer[32] = {};
  const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
  std::string text = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  // Anything but digits is dropped; an empty text passes and stays empty, and the refusal then
  // names no pid.
  return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

}  // namespace

FolderLock FolderLock::Acquire(const std::filesystem::path& folder) {
  const std::string where =
      "\"" + std::filesystem::absolute(folder).lexically_normal().string() + "\"";
  const std::filesystem::path file = folder / kFileName;
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0)
    throw FolderLockError("cannot lock the data folder " + where + ": " + ErrorText(errno));

  int rc;
  do {
    // A held lock fails at once with EWOULDBLOCK instead of waiting; only a call interrupted by a
    // signal is repeated.
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Kept first, as the read in HolderOf and the close may overwrite errno.
    const int error = errno;
    const std::string holder = error == EWOULDBLOCK ? HolderOf(fd) : std::string();
    close(fd);
    if (error != EWOULDBLOCK)
      throw FolderLockError("cannot lock the data folder " + where + ": " + ErrorText(error));
    throw FolderLockError("another process" + (holder.empty() ? "" : " (pid " + holder + ")") +
                          " is already using the data folder " + where +
                          "; only one may use it at a time");
  }

  const std::string pid = std::to_string(getpid()) + "\n";
  // Truncated only once the lock is held, so a refused process never wipes the holder's id.
  if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // Only the courtesy note in a later refusal is lost; the lock itself holds.
  }
  return FolderLock(fd);
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
