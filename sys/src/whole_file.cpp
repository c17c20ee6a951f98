// Whole files read within a bound and written through a unique, locked temporary file.
#include "sys/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#if __has_include(<unistd.h>) && __has_include(<sys/file.h>)
#define QIRO_POSIX_FILES 1
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qiro {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;
constexpr int kNameAttempts = 100;
constexpr int kAsideAttempts = 100;
constexpr std::string_view kTemporaryTag = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::function<int(std::string_view)>& readFault() {
  static std::function<int(std::string_view)> fault;
  return fault;
}

std::function<std::string(std::string_view, int)>& temporaryNames() {
  static std::function<std::string(std::string_view, int)> names;
  return names;
}

std::string systemWords(int error) {
  return std::generic_category().message(error);
}

std::string randomLetters() {
  static std::mt19937_64 random(std::random_device{}() ^
                                static_cast<std::uint64_t>(std::time(nullptr)));
  std::uniform_int_distribution<std::size_t> pick(0, kNameLetters.size() - 1);
  std::string letters;
  for (std::size_t i = 0; i < kTemporaryLetters; ++i)
    letters.push_back(kNameLetters[pick(random)]);
  return letters;
}

std::string temporaryNameFor(std::string_view targetName, int attempt) {
  if (temporaryNames()) return temporaryNames()(targetName, attempt);
  std::string name(targetName);
  name.append(kTemporaryTag).append(randomLetters());
  return name;
}

WholeWrite wholeWrite() {
  WholeWrite write;
  write.written = true;
  return write;
}

WholeWrite failedWrite(std::string reason) {
  WholeWrite write;
  write.systemReason = std::move(reason);
  return write;
}

WholeWrite notPlainWrite() {
  WholeWrite write;
  write.notPlainFile = true;
  return write;
}

KeptAside keptAt(Text path) {
  KeptAside kept;
  kept.path = std::move(path);
  return kept;
}

KeptAside notKept(AsideFailure failure, std::string reason = {}) {
  KeptAside kept;
  kept.failure = failure;
  kept.systemReason = std::move(reason);
  return kept;
}

// The bytes read, when they are within the bound.
WholeRead keepWithin(std::string& content, std::size_t got, std::int64_t maxBytes,
                     std::string& bytes) {
  if (got > static_cast<std::size_t>(maxBytes)) return {ReadFailure::kTooLarge, {}};
  content.resize(got);
  bytes = std::move(content);
  return {};
}

fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// "20261212-153000" in local time.
std::string localStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

// Whether two files hold the same bytes, read a piece at a time.
bool sameBytes(const fs::path& a, const fs::path& b) {
  std::error_code errorA;
  std::error_code errorB;
  if (fs::file_size(a, errorA) != fs::file_size(b, errorB) || errorA || errorB) return false;
  std::FILE* fa = std::fopen(a.string().c_str(), "rb");
  std::FILE* fb = std::fopen(b.string().c_str(), "rb");
  bool same = fa != nullptr && fb != nullptr;
  constexpr std::size_t kPiece = 1 << 16;
  std::string pa(kPiece, '\0');
  std::string pb(kPiece, '\0');
  while (same) {
    const std::size_t na = std::fread(pa.data(), 1, kPiece, fa);
    const std::size_t nb = std::fread(pb.data(), 1, kPiece, fb);
    same = na == nb && std::ferror(fa) == 0 && std::ferror(fb) == 0 &&
           pa.compare(0, na, pb, 0, nb) == 0;
    if (na < kPiece) break;
  }
  if (fa != nullptr) std::fclose(fa);
  if (fb != nullptr) std::fclose(fb);
  return same;
}

// A plain file that an earlier moveAside of target made with tag and that holds target's
// bytes, or the empty text.
Text earlierCopyOf(const std::string& target, std::string_view tag) {
  const fs::path file(target);
  const std::string prefix = file.filename().string() + "." + std::string(tag) + "-";
  std::error_code error;
  for (fs::directory_iterator it(folderOf(file), error), end; !error && it != end;
       it.increment(error)) {
    const fs::path candidate = it->path();
    std::error_code status;
    if (!candidate.filename().string().starts_with(prefix) ||
        !fs::is_regular_file(fs::symlink_status(candidate, status)) || status) {
      continue;
    }
    if (sameBytes(candidate, file)) return Text(TextView(candidate.string()));
  }
  return Text();
}

#if defined(QIRO_POSIX_FILES)

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&&) = delete;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and answers whether the close succeeded.
  bool close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A temporary file left by a writer that was killed: nobody holds its lock any more.
void removeStaleTemporaries(const fs::path& folder, const std::string& targetName) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path candidate = it->path();
    if (!isTemporaryNameOf(candidate.filename().string(), targetName)) continue;
    // A link planted at such a name is never followed, and left alone.
    const Descriptor fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    struct stat named {};
    if (!fd.valid() || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a live writer's
    if (::lstat(candidate.c_str(), &named) == 0 && sameFile(named, opened))
      ::unlink(candidate.c_str());
  }
}

// A new temporary file beside target, created exclusively, never through a link, and
// locked so that no other writer's clean-up takes it away.
// Made with the mode the file will keep, so that no byte is ever readable by more people
// than the file it replaces allows.
Descriptor createTemporary(const fs::path& folder, const std::string& targetName, mode_t mode,
                           fs::path& made, int& error) {
  error = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path candidate = folder / temporaryNameFor(targetName, attempt);
    Descriptor fd(
        ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd.valid()) {
      error = errno;
      if (error == EEXIST) continue;
      return Descriptor();
    }
    struct stat opened {};
    struct stat named {};
    // Another writer's clean-up may have taken the name between the creation and the lock.
    if (::flock(fd.get(), LOCK_EX) != 0 || ::fstat(fd.get(), &opened) != 0 ||
        ::lstat(candidate.c_str(), &named) != 0 || !sameFile(opened, named)) {
      continue;
    }
    made = candidate;
    return fd;
  }
  return Descriptor();
}

void flushFolder(const fs::path& folder) {
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

#endif

}  // namespace

bool isTemporaryNameOf(std::string_view fileName, std::string_view targetName) {
  if (fileName.size() != targetName.size() + kTemporaryTag.size() + kTemporaryLetters ||
      !fileName.starts_with(targetName)) {
    return false;
  }
  fileName.remove_prefix(targetName.size());
  if (!fileName.starts_with(kTemporaryTag)) return false;
  fileName.remove_prefix(kTemporaryTag.size());
  return fileName.find_first_not_of(kNameLetters) == std::string_view::npos;
}

Text linkTarget(TextView path) {
  fs::path current(path.view());
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) break;
    const fs::path next = fs::read_symlink(current, error);
    if (error) break;
    current = next.is_absolute() ? next : folderOf(current) / next;
  }
  return Text(TextView(current.string()));
}

bool linkLeavesFolder(TextView path) {
  const fs::path named(path.view());
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(named, error))) return false;
  const fs::path target(linkTarget(path).view());
  // The folders themselves, whatever links or spellings lead to them.
  const fs::path from = fs::weakly_canonical(fs::absolute(folderOf(named), error), error);
  const fs::path to = fs::weakly_canonical(fs::absolute(folderOf(target), error), error);
  return error || from != to;
}

void setReadFaultForTesting(std::function<int(std::string_view path)> fault) {
  readFault() = std::move(fault);
}

void setTemporaryNamesForTesting(
    std::function<std::string(std::string_view targetName, int attempt)> names) {
  temporaryNames() = std::move(names);
}

#if defined(QIRO_POSIX_FILES)

WholeRead readWholeFile(std::string& bytes, TextView path, std::int64_t maxBytes) {
  bytes.clear();
  const std::string name(path.view());
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    if (errno == ENOENT) return {ReadFailure::kMissing, {}};
    return {ReadFailure::kSystem, systemWords(errno)};
  }
  // A pipe would wait for a writer for ever and a device could give bytes without end.
  if (!S_ISREG(info.st_mode)) return {ReadFailure::kNotPlainFile, {}};
  if (info.st_size > maxBytes) return {ReadFailure::kTooLarge, {}};
  const Descriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) return {ReadFailure::kSystem, systemWords(errno)};
  if (::fstat(fd.get(), &info) != 0) return {ReadFailure::kSystem, systemWords(errno)};
  if (!S_ISREG(info.st_mode)) return {ReadFailure::kNotPlainFile, {}};
  if (readFault()) {
    if (const int error = readFault()(path.view()); error != 0)
      return {ReadFailure::kSystem, systemWords(error)};
  }
  // Room for the size measured and one byte more, which shows a file that grew since; it
  // grows on demand up to one byte past the bound.
  const auto limit = static_cast<std::size_t>(maxBytes) + 1;
  std::string content(std::min(static_cast<std::size_t>(info.st_size) + 1, limit), '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == content.size()) {
      if (content.size() == limit) break;
      content.resize(std::min(content.size() * 2, limit));
    }
    const ssize_t n = ::read(fd.get(), content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {ReadFailure::kSystem, systemWords(errno)};
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return keepWithin(content, got, maxBytes, bytes);
}

WholeWrite writeWholeFile(std::string_view bytes, TextView path) {
  const fs::path target(linkTarget(path).view());
  const fs::path folder = folderOf(target);
  const std::string targetName = target.filename().string();

  struct stat old {};
  const bool replacing = ::lstat(target.c_str(), &old) == 0;
  // A rename would put the file in place of a device or an empty folder.
  if (replacing && !S_ISREG(old.st_mode)) return notPlainWrite();
  removeStaleTemporaries(folder, targetName);

  fs::path temporary;
  int error = 0;
  const mode_t mode = replacing ? old.st_mode & 07777 : 0666;
  Descriptor fd = createTemporary(folder, targetName, mode, temporary, error);
  if (!fd.valid()) return failedWrite(systemWords(error));

  // The creation took the umask away from the target's bits; they come back before the
  // rename, never wider than the target's.
  bool written = (!replacing || ::fchmod(fd.get(), mode) == 0) && writeAll(fd.get(), bytes) &&
                 ::fsync(fd.get()) == 0;
  written = written && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!written) {
    error = errno;
    ::unlink(temporary.c_str());
    return failedWrite(systemWords(error));
  }
  flushFolder(folder);
  // The lock goes with the descriptor, only once the file has its final name.
  fd.close();
  return wholeWrite();
}

KeptAside moveAside(TextView path, std::string_view tag) {
  const std::string target(linkTarget(path).view());
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0)
    return notKept(AsideFailure::kSystem, systemWords(errno));
  if (!S_ISREG(info.st_mode)) return notKept(AsideFailure::kNotPlainFile);
  if (linkLeavesFolder(path)) return notKept(AsideFailure::kLinkElsewhere);
  if (Text earlier = earlierCopyOf(target, tag); earlier.isNotEmpty())
    return keptAt(std::move(earlier));
  const std::string base = target + "." + std::string(tag) + "-" + localStamp();
  for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
    const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    // Never over something: renameat2 refuses an existing name where the file system can;
    // elsewhere the name is checked first.
    int result = ::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) {
      struct stat taken {};
      if (::lstat(aside.c_str(), &taken) == 0) {
        errno = EEXIST;
      } else {
        result = ::rename(target.c_str(), aside.c_str());
      }
    }
    if (result == 0) return keptAt(Text(TextView(aside)));
    if (errno != EEXIST) break;
  }
  return notKept(AsideFailure::kSystem, systemWords(errno));
}

void openClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is the one that is closed, as the lower ones are open.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

#else

// Systems without descriptors: the same guarantees as far as the C library reaches.
WholeRead readWholeFile(std::string& bytes, TextView path, std::int64_t maxBytes) {
  bytes.clear();
  const fs::path file(path.view());
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return {ReadFailure::kMissing, {}};
  if (!fs::is_regular_file(status)) return {ReadFailure::kNotPlainFile, {}};
  const auto size = fs::file_size(file, error);
  if (error) return {ReadFailure::kSystem, error.message()};
  if (static_cast<std::int64_t>(size) > maxBytes) return {ReadFailure::kTooLarge, {}};
  std::FILE* f = std::fopen(file.string().c_str(), "rb");
  if (f == nullptr) return {ReadFailure::kSystem, systemWords(errno)};
  std::string content(static_cast<std::size_t>(maxBytes) + 1, '\0');
  const std::size_t got = std::fread(content.data(), 1, content.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return {ReadFailure::kSystem, systemWords(EIO)};
  return keepWithin(content, got, maxBytes, bytes);
}

WholeWrite writeWholeFile(std::string_view bytes, TextView path) {
  const fs::path target(linkTarget(path).view());
  std::error_code status;
  const fs::file_status old = fs::symlink_status(target, status);
  if (fs::exists(old) && !fs::is_regular_file(old)) return notPlainWrite();
  const fs::path temporary = folderOf(target) / temporaryNameFor(target.filename().string(), 0);
  std::FILE* f = std::fopen(temporary.string().c_str(), "wbx");
  if (f == nullptr) return {false, systemWords(errno)};
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  written = std::fclose(f) == 0 && written;
  std::error_code error;
  if (written) fs::rename(temporary, target, error);
  if (written && !error) return wholeWrite();
  fs::remove(temporary, error);
  return failedWrite(systemWords(EIO));
}

KeptAside moveAside(TextView path, std::string_view tag) {
  const fs::path target(linkTarget(path).view());
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(target, error)))
    return notKept(AsideFailure::kNotPlainFile);
  if (linkLeavesFolder(path)) return notKept(AsideFailure::kLinkElsewhere);
  if (Text earlier = earlierCopyOf(target.string(), tag); earlier.isNotEmpty())
    return keptAt(std::move(earlier));
  const std::string base = target.string() + "." + std::string(tag) + "-" + localStamp();
  for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
    const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(target, aside, error);
    if (!error) return keptAt(Text(TextView(aside)));
    return notKept(AsideFailure::kSystem, error.message());
  }
  return notKept(AsideFailure::kSystem, systemWords(EEXIST));
}

void openClosedStandardDescriptors() {}

#endif

}  // namespace qiro
