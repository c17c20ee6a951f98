// An exclusive lock that programs take before they read, merge and replace a shared file.
// The file itself is replaced by each rename, so it cannot carry the lock: a lock file
// beside it does, made when missing and never removed.
#pragma once

#include <chrono>
#include <string>

#include "text/text.h"

namespace qiro {

enum class LockFailure {
  kNone,          // held
  kBusy,          // another holder kept it for the whole wait
  kNotPlainFile,  // a link, a folder, a pipe or a device stands at the lock's name
  kSystem,        // the system refused: the reason says why
};

class FileLock {
 public:
  // Locks the lock file of path: beside its final target (its links followed), named after
  // it with ".lock" added. Waits at most wait for another holder to let go.
  FileLock(TextView path, std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return failure_ == LockFailure::kNone; }
  LockFailure failure() const { return failure_; }
  const std::string& systemReason() const { return systemReason_; }
  // The lock file's path.
  const Text& path() const { return path_; }

 private:
  Text path_;
  int fd_ = -1;
  LockFailure failure_ = LockFailure::kNone;
  std::string systemReason_;
};

}  // namespace qiro
