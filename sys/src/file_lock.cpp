// The lock file beside a shared file, locked with flock where the system has it.
#include "sys/file_lock.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

#include "sys/whole_file.h"

#if __has_include(<unistd.h>) && __has_include(<sys/file.h>)
#define QIRO_POSIX_LOCKS 1
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qiro {

namespace {

constexpr std::string_view kLockSuffix = ".lock";
// Often enough that a save waits hardly longer than the one before it took.
constexpr std::chrono::milliseconds kRetryPause{10};

}  // namespace

#if defined(QIRO_POSIX_LOCKS)

FileLock::FileLock(TextView path, std::chrono::milliseconds wait) {
  std::string name(linkTarget(path).view());
  name.append(kLockSuffix);
  path_ = Text(TextView(name));
  // Never through a link, and never waiting on a pipe someone put at the name.
  constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  fd_ = ::open(name.c_str(), O_RDWR | kFlags, 0666);
  // A lock file another user made may be read-only to this one; flock needs no write.
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(name.c_str(), O_RDONLY | kFlags, 0666);
  if (fd_ < 0) {
    const int error = errno;
    failure_ =
        error == ELOOP || error == EISDIR ? LockFailure::kNotPlainFile : LockFailure::kSystem;
    systemReason_ = std::generic_category().message(error);
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    failure_ = LockFailure::kNotPlainFile;
    return;
  }
  const auto end = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      failure_ = LockFailure::kSystem;
      systemReason_ = std::generic_category().message(errno);
      return;
    }
    if (std::chrono::steady_clock::now() >= end) {
      failure_ = LockFailure::kBusy;
      return;
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

FileLock::~FileLock() {
  // Closing the descriptor lets go of the lock.
  if (fd_ >= 0) ::close(fd_);
}

#else

// Systems without flock: one program at a time is all that is promised there.
FileLock::FileLock(TextView path, std::chrono::milliseconds /*wait*/) {
  std::string name(linkTarget(path).view());
  name.append(kLockSuffix);
  path_ = Text(TextView(name));
}

FileLock::~FileLock() = default;

#endif

}  // namespace qiro
