// Writing qiro-tool's pictures so that a file is only ever replaced by a whole new one.
#include "picture_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace qiro {

namespace {

// A PNG starts with its signature and ends with the empty IEND chunk.
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kPngEnd{"\0\0\0\0IEND\xae\x42\x60\x82", 12};

// Creates an empty file of a fresh name beside path; never opens a file that is there
// already, so nothing of anyone else's is overwritten or removed. Empty on failure.
std::string createTemporaryBeside(std::string_view path) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(path);
    name += ".tmp" + std::to_string(random() % 1'000'000);
    std::FILE* file = std::fopen(name.c_str(), "wbx");
    if (file != nullptr) {
      std::fclose(file);
      return name;
    }
    if (errno != EEXIST) break;
  }
  return {};
}

// A write cut short as the writer closes the file (a full disk, a size limit) may go
// unreported: such a file lacks its end, which is checked here.
bool isWholePng(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  const auto length = static_cast<std::streamoff>(kPngSignature.size() + kPngEnd.size());
  if (size < length) return false;
  std::array<char, kPngSignature.size()> start{};
  std::array<char, kPngEnd.size()> end{};
  in.seekg(0);
  in.read(start.data(), start.size());
  in.seekg(size - static_cast<std::streamoff>(end.size()));
  in.read(end.data(), end.size());
  return in && std::string_view(start.data(), start.size()) == kPngSignature &&
         std::string_view(end.data(), end.size()) == kPngEnd;
}

// So that the rename can never expose a file whose content is still only in memory.
bool flushToDisk(const std::string& path) {
#if __has_include(<unistd.h>)
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
#else
  (void)path;
  return true;
#endif
}

}  // namespace

bool savePngReplacing(const Layer& layer, std::string_view path) {
  const std::string temporary = createTemporaryBeside(path);
  if (temporary.empty()) return false;
  const bool written = layer.savePng(temporary) && isWholePng(temporary) && flushToDisk(temporary);
  std::error_code error;
  if (written) std::filesystem::rename(temporary, std::filesystem::path(path), error);
  if (written && !error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace qiro
