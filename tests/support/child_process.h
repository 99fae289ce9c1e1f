#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace testing_support {

// What a child process sent back and how it ended.
struct ChildResult {
  std::string output;
  bool exited = false;
  int exitCode = -1;
  int signal = 0;
};

// The child's way back to the test: text sent arrives even if the child is killed right after.
class ChildChannel {
 public:
  explicit ChildChannel(int fd) : fd_(fd) {}
  void Send(const std::string& text) const {
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = write(fd_, text.data() + done, text.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }

 private:
  int fd_;
};

// Runs `body` in a forked copy of this process, a real second process with its own locks and file
// handles. The child ends with _exit (no destructors of the parent's objects run in it, no test
// framework output), or by whatever signal `body` raises. Exit code 0 when `body` returns, 3
// when it throws (the text is sent).
inline ChildResult RunInChild(const std::function<void(const ChildChannel&)>& body) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(fds[0]);
    const ChildChannel channel(fds[1]);
    int code = 0;
    try {
      body(channel);
    } catch (const std::exception& e) {
      channel.Send(std::string("exception: ") + e.what());
      code = 3;
    }
    _exit(code);
  }
  close(fds[1]);
  ChildResult result;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) != 0) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    result.output.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exited = WIFEXITED(status);
  result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return result;
}

// File permissions do not bind root: a child that must meet them as a player would (a file of
// another owner, a read-only file) gives up root for the unprivileged "nobody" first. Folders it
// must reach have to be open to every user then.
inline void BecomeAPlainUser() {
  if (geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
    throw std::runtime_error("cannot give up root");
}

}  // namespace testing_support
