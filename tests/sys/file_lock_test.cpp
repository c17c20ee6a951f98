// Tests of the lock file that serialises the saves of several programs.
#include "sys/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace qiro {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

using FileLockTest = TempFolder;

TEST_F(FileLockTest, IsTakenBesideTheLinksTargetAndLeftInPlace) {
  makeFolder("real", false);
  fs::create_symlink("real/prefs.TXT", native("prefs.TXT"));
  {
    const FileLock lock(pathOf("prefs.TXT"), milliseconds(0));
    ASSERT_TRUE(lock.held()) << lock.systemReason();
    EXPECT_EQ(fs::path(lock.path().view()), native("real/prefs.TXT.lock"));
    // A second holder in the same program waits like another program would.
    const FileLock second(pathOf("prefs.TXT"), milliseconds(30));
    EXPECT_EQ(second.failure(), LockFailure::kBusy);
  }
  EXPECT_TRUE(fs::is_regular_file(native("real/prefs.TXT.lock"))) << "never removed";
  EXPECT_FALSE(exists("real/prefs.TXT")) << "the file itself is not made";
  const FileLock again(pathOf("prefs.TXT"), milliseconds(0));
  EXPECT_TRUE(again.held()) << "let go when its holder went";
}

TEST_F(FileLockTest, WaitsForAnotherHolderAndTakesItOnceFree) {
  const int other = ::open(native("prefs.TXT.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  EXPECT_EQ(FileLock(pathOf("prefs.TXT"), milliseconds(50)).failure(), LockFailure::kBusy);
  ::close(other);
  EXPECT_TRUE(FileLock(pathOf("prefs.TXT"), milliseconds(50)).held());
}

// Whatever stands at the lock's name that is no plain file is neither followed nor waited on.
TEST_F(FileLockTest, ALinkAFolderOrAPipeAtTheLocksNameIsRefused) {
  writeBytes("victim", "precious");
  fs::create_symlink(native("victim"), native("a.TXT.lock"));
  fs::create_symlink(native("nothing"), native("b.TXT.lock"));
  makeFolder("c.TXT.lock", false);
  ASSERT_EQ(::mkfifo(native("d.TXT.lock").c_str(), 0600), 0);
  for (const char* name : {"a.TXT", "b.TXT", "c.TXT", "d.TXT"}) {
    const FileLock lock(pathOf(name), milliseconds(0));
    EXPECT_EQ(lock.failure(), LockFailure::kNotPlainFile) << name;
  }
  EXPECT_EQ(readBytes("victim"), "precious");
  EXPECT_FALSE(exists("nothing"));
}

}  // namespace
}  // namespace qiro
