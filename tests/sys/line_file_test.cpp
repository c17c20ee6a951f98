// Tests of line files: line ends, trailing spaces, the end-of-file flag, loading and safe saving.
#include "sys/line_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace qiro {
namespace {

using Lines = std::vector<std::string>;

class LineFileTest : public TempFolder {
 protected:
  // Every line readLine gives before it sets the flag; checks the flag's own rules on the way.
  Lines readAll(const std::string& name) {
    // The flag starts true, so the check below proves that opening cleared it.
    bool endOfFile = true;
    LineFile file = openForReading(pathOf(name), endOfFile);
    EXPECT_TRUE(file.isOpen());
    EXPECT_FALSE(endOfFile) << "opening clears the flag";
    Lines lines;
    // The line starts non-empty, so the call that meets the end must be seen to empty it.
    Text line("stale");
    // The cap of 100 lines ends the loop if the flag were never set.
    while (lines.size() < 100) {
      readLine(line, file, endOfFile);
      if (endOfFile) break;
      lines.emplace_back(line.view());
    }
    EXPECT_TRUE(line.isEmpty()) << "the call that meets the end gives the empty text";
    // One more read past the end must keep the flag set and the line empty.
    readLine(line, file, endOfFile);
    EXPECT_TRUE(endOfFile) << "the flag stays set";
    EXPECT_TRUE(line.isEmpty());
    return lines;
  }

  Lines loaded(TextList& list) {
    Lines lines;
    // TextList items are counted from 1 up to count().
    for (int i = 1; i <= list.count(); ++i)
      lines.emplace_back(list.item(i)->view());
    return lines;
  }
};

struct ReadCase {
  std::string bytes;
  Lines lines;
};

TEST_F(LineFileTest, ReadsEveryLineEndAndTrimsTrailingSpaces) {
  const std::string longLine(5000, 'q');
  // CR, LF, CR LF and LF CR each end one line. "a\n\r\rb" gives a, "", b, because LF CR is one end
  // and the lone CR another. A final line end adds no empty line, as "x\r" shows.
  const ReadCase cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\rb\n\r", {"a", "b"}},
      // Pairs are taken once: CR LF then LF CR is two line ends, LF LF and CR CR too.
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\n\n\rb", {"a", "", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\r\rb", {"a", "", "b"}},
      {"x", {"x"}},
      {"x\r", {"x"}},
      {"", {}},
      {"\r\n", {""}},
      {"   \r\n", {""}},
      {"abc   \r\n   abc\r\n", {"abc", "   abc"}},
      {"tab\t \r\n", {"tab\t"}},
      {"\xE9t\xE9 \xFF\r\n\x80", {"\xE9t\xE9 \xFF", "\x80"}},
      {longLine + "  \r\n" + std::string(500, '\xC8'), {longLine, std::string(500, '\xC8')}},
      // A text holds no zero byte: it is dropped and the rest of the line kept.
      {std::string("a\0b \0\r\n", 7) + "c", {"ab", "c"}},
      {std::string("\0", 1), {""}},
  };
  for (const ReadCase& c : cases) {
    writeBytes("lines.txt", c.bytes);
    EXPECT_EQ(readAll("lines.txt"), c.lines) << testing::PrintToString(c.bytes);
    // Bytes read whole are cut the same way; only the empty lines are left out.
    Lines nonEmpty;
    for (const std::string& line : c.lines)
      if (!line.empty()) nonEmpty.push_back(line);
    TextList list;
    // appendLines cuts in-memory bytes by the same rules, but drops empty lines, as loadLines
    // does.
    appendLines(list, c.bytes);
    EXPECT_EQ(loaded(list), nonEmpty) << testing::PrintToString(c.bytes);
  }
}

TEST_F(LineFileTest, FileSizeKeepsThePositionEvenAfterAPushedBackByte) {
  writeBytes("f.txt", "a\rbcdefghi");
  bool endOfFile = false;
  LineFile file = openForReading(pathOf("f.txt"), endOfFile);
  Text line;
  readLine(line, file, endOfFile);  // looks at 'b' after the CR and puts it back
  EXPECT_EQ(line.view(), "a");
  // fileSize gives all 10 bytes, and the next read still starts at the pushed-back 'b', so asking
  // the size leaves the position as it was.
  EXPECT_EQ(fileSize(file), 10);
  readLine(line, file, endOfFile);
  EXPECT_EQ(line.view(), "bcdefghi");
}

TEST_F(LineFileTest, ClosedFilesAndFoldersAreRefusedQuietly) {
  makeFolder("dir", false);
  bool endOfFile = false;
  // A folder, a missing file and an empty path each give a closed file rather than an error.
  EXPECT_FALSE(openForReading(pathOf("dir"), endOfFile));
  EXPECT_FALSE(openForReading(pathOf("missing"), endOfFile));
  EXPECT_FALSE(openForReading("", endOfFile));
  EXPECT_FALSE(openForWriting(pathOf("dir")));
  EXPECT_FALSE(openForUpdate(pathOf("missing")));
  // openForUpdate does not make a missing file.
  EXPECT_FALSE(exists("missing"));

  // A default LineFile is closed. Reading sets the flag and empties the line, writing fails, the
  // size is -1, and close still succeeds.
  LineFile closed;
  Text line("stale");
  readLine(line, closed, endOfFile);
  EXPECT_TRUE(endOfFile);
  EXPECT_TRUE(line.isEmpty());
  EXPECT_FALSE(writeLine(closed, "x"));
  EXPECT_EQ(fileSize(closed), -1);
  EXPECT_TRUE(closed.close());
}

TEST_F(LineFileTest, WritingEmptiesAndUpdatingOverwritesInPlace) {
  LineFile file = openForWriting(pathOf("w.txt"));
  ASSERT_TRUE(file);
  EXPECT_TRUE(writeLine(file, "one"));
  EXPECT_TRUE(writeLine(file, ""));
  EXPECT_TRUE(file.close());
  // writeLine ends every line with CR LF, the empty one included.
  EXPECT_EQ(readBytes("w.txt"), "one\r\n\r\n");

  file = openForUpdate(pathOf("w.txt"));
  // Update writes from the start without cutting the file: "ONE" covers "one", and the rest is
  // kept.
  EXPECT_TRUE(writeLine(file, "ONE"));
  EXPECT_TRUE(file.close());
  EXPECT_EQ(readBytes("w.txt"), "ONE\r\n\r\n");

  // Opening for writing empties the file even when nothing is written.
  file = openForWriting(pathOf("w.txt"));
  EXPECT_TRUE(file.close());
  EXPECT_EQ(readBytes("w.txt"), "");
}

TEST_F(LineFileTest, CloseReportsWritesThatNeverReachedTheFile) {
  // /dev/full opens but refuses every write, so the loss may show only when close flushes the
  // buffer.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs a device that is always full";
  LineFile file = openForWriting("/dev/full");
  ASSERT_TRUE(file);
  writeLine(file, "lost");  // may only reach the buffer
  EXPECT_FALSE(file.close());
}

TEST_F(LineFileTest, LoadLinesAppendsNonEmptyLinesAndKeepsTheList) {
  // The line of spaces trims to empty and is skipped, and "b  " loses its trailing spaces.
  writeBytes("l.txt", "a\r\n\r\n   \r\nb  ");
  TextList list;
  list.append("kept");
  loadLines(list, pathOf("l.txt"));
  // Each load appends again, and "kept" stays: the list is never cleared.
  loadLines(list, pathOf("l.txt"));
  EXPECT_EQ(loaded(list), (Lines{"kept", "a", "b", "a", "b"}));

  makeFolder("dir", true);
  writeBytes("empty.txt", "");
  // A missing file, a folder and an empty file add nothing.
  for (const char* name : {"missing", "dir", "empty.txt"}) {
    loadLines(list, pathOf(name));
    EXPECT_EQ(list.count(), 5) << name;
  }
}

TEST_F(LineFileTest, SaveLinesWritesExactBytesAndReplacesTheOldFile) {
  // The old content is longer than the new, so any leftover bytes would show if the file were
  // rewritten in place.
  writeBytes("s.txt", "a much longer old content that must not survive\r\n");
  TextList list;
  list.append("a");
  list.append("b");
  EXPECT_TRUE(saveLines(list, pathOf("s.txt")));
  EXPECT_EQ(readBytes("s.txt"), "a\r\nb\r\n");
  EXPECT_EQ(entryCount(), 1) << "no temporary file is left";

  // An empty list still makes an empty file.
  EXPECT_TRUE(saveLines(TextList(), pathOf("new.txt")));
  EXPECT_TRUE(exists("new.txt"));
  EXPECT_EQ(readBytes("new.txt"), "");
}

TEST_F(LineFileTest, SavedListsLoadBackUnchanged) {
  TextList list;
  // Leading spaces survive, since only trailing ones are trimmed. Items with trailing spaces or
  // empty items would not come back, so none are saved.
  for (const std::string& item : {std::string("   leading"), std::string("\x80\xE9\xFF"),
                                  std::string(3000, 'w'), std::string("key=value, more")}) {
    list.append(item);
  }
  ASSERT_TRUE(saveLines(list, pathOf("round.txt")));
  TextList back;
  loadLines(back, pathOf("round.txt"));
  EXPECT_EQ(loaded(back), loaded(list));
}

TEST_F(LineFileTest, FailedSaveLeavesTheOldFileExactlyAsItWas) {
  TextList list;
  list.append("new");

  // The temporary file is written but cannot take the target's place.
  makeFolder("target", true);
  const int entries = entryCount();
  EXPECT_FALSE(saveLines(list, pathOf("target")));
  EXPECT_EQ(readBytes("target/inside"), "keep");
  EXPECT_EQ(entryCount(), entries) << "the temporary file is removed";

  // The folder of the target does not exist.
  EXPECT_FALSE(saveLines(list, pathOf("nowhere/x.txt")));
  EXPECT_EQ(entryCount(), entries);
}

}  // namespace
}  // namespace qiro
