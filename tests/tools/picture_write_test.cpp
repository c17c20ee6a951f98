// Tests of how qiro-tool render and page write their pictures: a file is only ever
// replaced by a whole new one, and a failed write is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "file_size_limit.h"
#include "tool_run.h"

namespace qiro {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

// Each command that writes a picture, with its arguments before --out.
struct PictureCommand {
  std::string_view name;
  std::vector<std::string_view> args;
};
const std::vector<PictureCommand> kCommands = {
    {"render", {"render", "X"}},
    {"page", {"page", "3", "--english"}},
};

ToolRun runWriting(const PictureCommand& command, const fs::path& out) {
  const std::string target = out.string();
  std::vector<std::string_view> args = command.args;
  args.push_back("--out");
  args.push_back(target);
  return run(args);
}

// A folder of its own for each test, holding an earlier picture.
class PictureWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder_);
    std::ofstream(target_, std::ios::binary) << kOldPicture;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  static constexpr std::string_view kOldPicture = "an earlier picture\r\n\x89PNG";
  const fs::path folder_ =
      fs::temp_directory_path() / ("qiro-picture-" + std::to_string(std::random_device{}()));
  const fs::path target_ = folder_ / "picture.png";
};

TEST_F(PictureWrite, AWholePictureReplacesTheEarlierOne) {
  for (const PictureCommand& command : kCommands) {
    const ToolRun result = runWriting(command, target_);
    EXPECT_EQ(result.status, kToolSuccess) << command.name << ": " << result.err;
    const std::string written = contentsOf(target_);
    EXPECT_TRUE(written.starts_with("\x89PNG\r\n\x1a\n")) << command.name;
    EXPECT_TRUE(written.ends_with("IEND\xae\x42\x60\x82")) << command.name;
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"picture.png"}) << command.name;
  }
}

TEST_F(PictureWrite, AFailedWriteIsReportedAndLeavesTheEarlierPictureAsItWas) {
  for (const PictureCommand& command : kCommands) {
    // Cut short as on a full disk: the new file is incomplete and must not replace the old.
    ToolRun result{};
    {
      const FileSizeLimit limit(200);
      result = runWriting(command, target_);
    }
    EXPECT_EQ(result.status, kToolFailure) << command.name;
    EXPECT_TRUE(result.err.starts_with("qiro-tool " + std::string(command.name) + ": cannot write"))
        << result.err;
    EXPECT_NE(result.err.find(target_.string()), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << command.name;
    EXPECT_EQ(contentsOf(target_), kOldPicture) << command.name;
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"picture.png"}) << command.name;

    // No file can be made at all: a folder that is a regular file stops root too.
    const fs::path underAFile = target_ / "inside.png";
    result = runWriting(command, underAFile);
    EXPECT_EQ(result.status, kToolFailure) << command.name;
    EXPECT_NE(result.err.find(underAFile.string()), std::string::npos) << result.err;
    EXPECT_EQ(contentsOf(target_), kOldPicture) << command.name;
  }
}

}  // namespace
}  // namespace qiro
