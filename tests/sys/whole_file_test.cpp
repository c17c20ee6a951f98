// Tests of whole files: what can and cannot be read, saves that never write through a link or
// leave a mix of two writers, and the standard descriptors.
#include "sys/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace qiro {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public TempFolder {
 protected:
  void TearDown() override {
    setReadFaultForTesting({});
    setTemporaryNamesForTesting({});
    TempFolder::TearDown();
  }

  WholeWrite write(const std::string& name, const std::string& bytes) {
    return writeWholeFile(bytes, pathOf(name));
  }
  unsigned modeOf(const std::string& name) const {
    struct stat info {};
    EXPECT_EQ(::stat(native(name).c_str(), &info), 0) << name;
    return info.st_mode & 07777;
  }
  // The names in the folder that a save's temporary files would have.
  std::vector<std::string> temporaries(const std::string& target) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(native("")))
      if (isTemporaryNameOf(entry.path().filename().string(), target))
        names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(WholeFileTest, ReadsAPlainFileWholeAndTellsWhyAnythingElseIsNot) {
  writeBytes("plain", "a\r\nb\r\n");
  writeBytes("bound", std::string(100, 'x'));
  makeFolder("folder", false);
  ASSERT_EQ(mkfifo(native("pipe").c_str(), 0600), 0);  // opened, it would wait for a writer
  fs::create_symlink("missing", native("dangling"));
  fs::create_symlink("plain", native("link"));
  struct Case {
    const char* name;
    std::int64_t bound;
    ReadFailure failure;
    std::string bytes;
  };
  const Case cases[] = {
      {"plain", 100, ReadFailure::kNone, "a\r\nb\r\n"},
      {"link", 100, ReadFailure::kNone, "a\r\nb\r\n"},
      {"bound", 100, ReadFailure::kNone, std::string(100, 'x')},
      {"bound", 99, ReadFailure::kTooLarge, ""},
      {"missing", 100, ReadFailure::kMissing, ""},
      {"dangling", 100, ReadFailure::kMissing, ""},
      {"folder", 100, ReadFailure::kNotPlainFile, ""},
      {"pipe", 100, ReadFailure::kNotPlainFile, ""},
      {"plain/below", 100, ReadFailure::kSystem, ""},
  };
  for (const Case& c : cases) {
    std::string bytes = "stale";
    const WholeRead read = readWholeFile(bytes, pathOf(c.name), c.bound);
    EXPECT_EQ(read.failure, c.failure) << c.name << " " << c.bound;
    EXPECT_EQ(bytes, c.bytes) << c.name;
    EXPECT_EQ(read.unreadable(),
              c.failure != ReadFailure::kNone && c.failure != ReadFailure::kMissing);
  }
}

TEST_F(WholeFileTest, AHugeFileIsRefusedWithoutReadingIt) {
  {
    const int fd = ::open(native("huge").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{200} << 20), 0);  // sparse: nothing to read but zeros
    ::close(fd);
  }
  std::string bytes;
  EXPECT_EQ(readWholeFile(bytes, pathOf("huge"), std::int64_t{4} << 20).failure,
            ReadFailure::kTooLarge);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(fs::file_size(native("huge")), std::uintmax_t{200} << 20) << "kept as it was";
}

TEST_F(WholeFileTest, ReadErrorsAndRefusedPermissionGiveTheSystemsReason) {
  writeBytes("file", "content");
  setReadFaultForTesting([](std::string_view path) { return path.ends_with("file") ? EIO : 0; });
  std::string bytes;
  WholeRead read = readWholeFile(bytes, pathOf("file"), 100);
  EXPECT_EQ(read.failure, ReadFailure::kSystem);
  EXPECT_EQ(read.systemReason, std::generic_category().message(EIO));
  EXPECT_TRUE(read.unreadable());
  setReadFaultForTesting({});

  // A file of mode 000, read by a user who is not its owner: the superuser reads anything,
  // so it reads as nobody in a child process.
  fs::permissions(native("file"), fs::perms::none);
  fs::permissions(native(""),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const auto refused = [&] {
    std::string content;
    const WholeRead denied = readWholeFile(content, pathOf("file"), 100);
    return denied.failure == ReadFailure::kSystem &&
           denied.systemReason == std::generic_category().message(EACCES) && content.empty();
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(refused());
    return;
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    ::_exit(dropped && refused() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(WholeFileTest, ASaveReplacesTheFileAndKeepsItsPermissionBits) {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_TRUE(write("new", "first").written);
  EXPECT_EQ(readBytes("new"), "first");
  EXPECT_EQ(modeOf("new"), 0666U & ~mask) << "a new file as any the player makes";

  for (const unsigned mode : {0600U, 0444U, 0640U}) {
    writeBytes("kept", "old");
    fs::permissions(native("kept"), static_cast<fs::perms>(mode));
    const WholeWrite saved = write("kept", "new");
    EXPECT_TRUE(saved.written) << saved.systemReason;
    EXPECT_EQ(readBytes("kept"), "new");
    EXPECT_EQ(modeOf("kept"), mode);
  }
  EXPECT_TRUE(temporaries("new").empty());
  EXPECT_TRUE(temporaries("kept").empty());
}

TEST_F(WholeFileTest, ALinkIsSavedThroughToItsTargetAndStays) {
  makeFolder("elsewhere", false);
  writeBytes("elsewhere/real.TXT", "old");
  fs::permissions(native("elsewhere/real.TXT"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("elsewhere/real.TXT", native("middle"));
  fs::create_symlink("middle", native("prefs.TXT"));
  EXPECT_EQ(fs::path(linkTarget(pathOf("prefs.TXT")).view()), native("elsewhere/real.TXT"));

  ASSERT_TRUE(write("prefs.TXT", "new").written);
  EXPECT_TRUE(fs::is_symlink(native("prefs.TXT")));
  EXPECT_TRUE(fs::is_symlink(native("middle")));
  EXPECT_EQ(readBytes("elsewhere/real.TXT"), "new");
  EXPECT_EQ(modeOf("elsewhere/real.TXT"), 0600U);

  // A link to nothing yet: the file is made where it points.
  fs::create_symlink("elsewhere/later.TXT", native("later.TXT"));
  ASSERT_TRUE(write("later.TXT", "made").written);
  EXPECT_TRUE(fs::is_symlink(native("later.TXT")));
  EXPECT_EQ(readBytes("elsewhere/later.TXT"), "made");
}

TEST_F(WholeFileTest, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
  writeBytes("victim", "precious");
  writeBytes("prefs.TXT", "old");
  // The first two names a save tries are taken by planted links, one of them dangling.
  fs::create_symlink(native("victim"), native("prefs.TXT.tmp-AAAAAA"));
  fs::create_symlink(native("nothing"), native("prefs.TXT.tmp-BBBBBB"));
  std::vector<int> attempts;
  setTemporaryNamesForTesting([&](std::string_view target, int attempt) {
    attempts.push_back(attempt);
    const char* letters[] = {"AAAAAA", "BBBBBB", "CCCCCC"};
    return std::string(target) + ".tmp-" + letters[std::min(attempt, 2)];
  });
  const WholeWrite saved = write("prefs.TXT", "new");
  EXPECT_TRUE(saved.written) << saved.systemReason;
  EXPECT_EQ(attempts, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(readBytes("prefs.TXT"), "new");
  EXPECT_EQ(readBytes("victim"), "precious");
  EXPECT_FALSE(exists("nothing")) << "nothing is made at a dangling link's target";
  // The clean-up of the next save leaves links alone as well.
  ASSERT_TRUE(write("prefs.TXT", "newer").written);
  EXPECT_TRUE(fs::is_symlink(native("prefs.TXT.tmp-AAAAAA")));
  EXPECT_EQ(readBytes("victim"), "precious");
}

TEST_F(WholeFileTest, TheNextSaveRemovesWhatAKilledWriterLeftButNotALiveWritersFile) {
  writeBytes("prefs.TXT.tmp-dead01", "half a fi");
  writeBytes("prefs.TXT.tmp-live01", "being written");
  writeBytes("prefs.TXT.tmp-toolong1", "not our pattern");
  writeBytes("other.TXT.tmp-dead02", "another file's");
  const int live = ::open(native("prefs.TXT.tmp-live01").c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  ASSERT_TRUE(write("prefs.TXT", "whole").written);
  EXPECT_FALSE(exists("prefs.TXT.tmp-dead01"));
  EXPECT_TRUE(exists("prefs.TXT.tmp-live01"));
  EXPECT_TRUE(exists("prefs.TXT.tmp-toolong1"));
  EXPECT_TRUE(exists("other.TXT.tmp-dead02"));
  ::close(live);
  ASSERT_TRUE(write("prefs.TXT", "whole").written);
  EXPECT_EQ(temporaries("prefs.TXT"), std::vector<std::string>{});
}

// Two processes save the same file at the same moment, again and again: every time the
// file is one of the two, whole.
TEST_F(WholeFileTest, TwoWritersAtOnceAlwaysLeaveOneWholeFile) {
  const std::string small = "small\r\n";
  const std::string large(200000, 'L');
  for (int round = 0; round < 60; ++round) {
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
      children[k] = ::fork();
      ASSERT_GE(children[k], 0);
      if (children[k] == 0) {
        ::close(gate[1]);
        char go = 0;
        const bool opened = ::read(gate[0], &go, 1) == 0;  // both start when the gate closes
        const bool written = writeWholeFile(k == 0 ? small : large, pathOf("race.TXT")).written;
        ::_exit(opened && written ? 0 : 1);
      }
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << round;
    }
    const std::string bytes = readBytes("race.TXT");
    ASSERT_TRUE(bytes == small || bytes == large) << round << ": " << bytes.size() << " bytes";
    ASSERT_TRUE(temporaries("race.TXT").empty()) << round;
  }
}

TEST_F(WholeFileTest, AFailedSaveLeavesNoTemporaryFileAndTellsWhy) {
  // Every name the temporary file may take is taken.
  writeBytes("kept", "old");
  makeFolder("kept.tmp-XXXXXX", false);
  setTemporaryNamesForTesting(
      [](std::string_view target, int) { return std::string(target) + ".tmp-XXXXXX"; });
  WholeWrite saved = write("kept", "new");
  EXPECT_FALSE(saved.written);
  EXPECT_EQ(saved.systemReason, std::generic_category().message(EEXIST));
  EXPECT_EQ(readBytes("kept"), "old");
  setTemporaryNamesForTesting({});

  saved = write("nowhere/x.TXT", "new");
  EXPECT_FALSE(saved.written);
  EXPECT_EQ(saved.systemReason, std::generic_category().message(ENOENT));
}

// A folder, a pipe or a device at the name, or at the end of its links, is neither replaced
// nor moved aside, whatever it is and wherever it lies.
TEST_F(WholeFileTest, NothingButAPlainFileIsEverReplacedOrMovedAside) {
  makeFolder("folder", true);
  makeFolder("empty", false);
  makeFolder("elsewhere/dir", true);
  ASSERT_EQ(::mkfifo(native("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(native("elsewhere/pipe").c_str(), 0600), 0);
  fs::create_symlink(native("elsewhere/dir"), native("to-folder"));
  fs::create_symlink(native("elsewhere/pipe"), native("to-pipe"));
  std::vector<std::string> names = {"folder", "empty", "pipe", "to-folder", "to-pipe"};
  // A device node of the test's own, where the test may make one.
  if (::mknod(native("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    fs::create_symlink(native("null"), native("to-null"));
    names.insert(names.end(), {"null", "to-null"});
  }
  for (const std::string& name : names) {
    const fs::path target = fs::path(linkTarget(pathOf(name)).view());
    const fs::file_type type = fs::symlink_status(target).type();
    const WholeWrite saved = write(name, "new");
    EXPECT_FALSE(saved.written) << name;
    EXPECT_TRUE(saved.notPlainFile) << name;
    EXPECT_EQ(moveAside(pathOf(name), "unread").failure, AsideFailure::kNotPlainFile) << name;
    EXPECT_EQ(fs::symlink_status(target).type(), type) << name;
    EXPECT_TRUE(temporaries(name).empty()) << name;
  }
  EXPECT_EQ(readBytes("folder/inside"), "keep");
  EXPECT_EQ(readBytes("elsewhere/dir/inside"), "keep");
  EXPECT_TRUE(fs::is_empty(native("empty")));
  EXPECT_TRUE(fs::is_symlink(native("to-folder")));
}

// Many saves of a file only its owner may read: each temporary file, looked at as soon as
// it is made, is never readable by anyone else.
TEST_F(WholeFileTest, TheTemporaryFileNeverHasAWiderModeThanTheTarget) {
  writeBytes("private.TXT", "secret");
  fs::permissions(native("private.TXT"), fs::perms::owner_read | fs::perms::owner_write);
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, native("").c_str(), IN_CREATE), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::umask(022);
    const std::string bytes(100000, 's');
    bool written = true;
    for (int i = 0; i < 200; ++i)
      written = written && writeWholeFile(bytes, pathOf("private.TXT")).written;
    ::_exit(written ? 0 : 1);
  }
  int seen = 0;
  std::vector<std::string> wider;
  bool ended = false;
  int status = 0;
  while (!ended) {
    ended = ::waitpid(child, &status, WNOHANG) == child;
    pollfd ready{watch, POLLIN, 0};
    ::poll(&ready, 1, 50);
    alignas(inotify_event) char events[4096];
    for (ssize_t got = ::read(watch, events, sizeof events); got > 0;
         got = ::read(watch, events, sizeof events)) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->len == 0 || !isTemporaryNameOf(event->name, "private.TXT")) continue;
        struct stat info {};
        if (::stat(native(event->name).c_str(), &info) != 0) continue;  // renamed already
        ++seen;
        if ((info.st_mode & 077) != 0) wider.emplace_back(event->name);
      }
    }
  }
  ::close(watch);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_GT(seen, 0);
  EXPECT_TRUE(wider.empty()) << wider.size() << " of " << seen << " temporary files";
  EXPECT_EQ(modeOf("private.TXT"), 0600U);
}

TEST_F(WholeFileTest, MoveAsideTakesAFreeNameAndNeverReplacesAnything) {
  writeBytes("prefs.TXT", "first");
  const KeptAside first = moveAside(pathOf("prefs.TXT"), "unread");
  ASSERT_TRUE(first.kept()) << first.systemReason;
  const std::string firstName = fs::path(first.path.view()).filename().string();
  EXPECT_TRUE(firstName.starts_with("prefs.TXT.unread-")) << firstName;
  EXPECT_EQ(firstName.size(), std::string("prefs.TXT.unread-20261212-153000").size());
  EXPECT_FALSE(exists("prefs.TXT"));
  EXPECT_EQ(readBytes(firstName), "first");

  // The same second again: the name is taken, so the next one is numbered. Through a link
  // in the same folder, the link's target moves and the link stays.
  writeBytes("real.TXT", "second");
  fs::create_symlink("real.TXT", native("prefs.TXT"));
  writeBytes("real.TXT.unread-" + firstName.substr(firstName.size() - 15), "taken");
  const KeptAside second = moveAside(pathOf("prefs.TXT"), "unread");
  ASSERT_TRUE(second.kept()) << second.systemReason;
  const std::string secondName = fs::path(second.path.view()).filename().string();
  EXPECT_TRUE(secondName.starts_with("real.TXT.unread-")) << secondName;
  EXPECT_EQ(readBytes(secondName), "second");
  EXPECT_TRUE(fs::is_symlink(native("prefs.TXT")));

  const KeptAside missing = moveAside(pathOf("missing"), "unread");
  EXPECT_EQ(missing.failure, AsideFailure::kSystem);
  EXPECT_EQ(missing.systemReason, std::generic_category().message(ENOENT));
}

// The same bytes come back at the name: they are already kept, so no second copy is made.
TEST_F(WholeFileTest, BytesKeptAsideOnceAreNeverCopiedAgain) {
  writeBytes("prefs.TXT", "unreadable");
  const KeptAside first = moveAside(pathOf("prefs.TXT"), "unread");
  ASSERT_TRUE(first.kept());
  writeBytes("prefs.TXT", "unreadable");
  const KeptAside again = moveAside(pathOf("prefs.TXT"), "unread");
  ASSERT_TRUE(again.kept());
  EXPECT_EQ(again.path.view(), first.path.view());
  EXPECT_TRUE(exists("prefs.TXT")) << "left for the save to replace";
  EXPECT_EQ(entryCount(), 2);

  writeBytes("prefs.TXT", "unreadable, and more");
  const KeptAside other = moveAside(pathOf("prefs.TXT"), "unread");
  ASSERT_TRUE(other.kept());
  EXPECT_NE(other.path.view(), first.path.view());
  EXPECT_FALSE(exists("prefs.TXT"));
}

// Through a link, only a file in the link's own folder is moved: elsewhere, the link may
// lead anywhere the player can write, and a rename there is no business of the game's.
TEST_F(WholeFileTest, ALinkToAnotherFolderIsNeverFollowedByMoveAside) {
  makeFolder("elsewhere", false);
  writeBytes("elsewhere/system.conf", "not the game's");
  fs::create_symlink(native("elsewhere/system.conf"), native("prefs.TXT"));
  EXPECT_TRUE(linkLeavesFolder(pathOf("prefs.TXT")));
  EXPECT_EQ(moveAside(pathOf("prefs.TXT"), "unread").failure, AsideFailure::kLinkElsewhere);
  EXPECT_EQ(readBytes("elsewhere/system.conf"), "not the game's");
  EXPECT_EQ(std::distance(fs::directory_iterator(native("elsewhere")), fs::directory_iterator()),
            1);

  // The same folder by another spelling is the same folder.
  fs::create_symlink("../" + native("").parent_path().filename().string() + "/real.TXT",
                     native("near.TXT"));
  writeBytes("real.TXT", "mine");
  EXPECT_FALSE(linkLeavesFolder(pathOf("near.TXT")));
  EXPECT_FALSE(linkLeavesFolder(pathOf("real.TXT")));
}

TEST(StandardDescriptors, ClosedOnesAreOpenedOnTheNullDevice) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(0);
    ::close(2);
    openClosedStandardDescriptors();
    struct stat null {};
    struct stat in {};
    struct stat err {};
    const bool ok = ::stat("/dev/null", &null) == 0 && ::fstat(0, &in) == 0 &&
                    ::fstat(2, &err) == 0 && in.st_rdev == null.st_rdev &&
                    err.st_rdev == null.st_rdev;
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace qiro
