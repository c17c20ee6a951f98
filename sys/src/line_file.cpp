// Line files: opening, reading and writing lines, and whole lists saved safely.
#include "sys/line_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "sys/whole_file.h"

namespace qiro {

namespace {

constexpr int kCR = 13;
constexpr int kLF = 10;

}  // namespace

LineFile openStream(TextView path, const char* mode);

bool LineFile::close() {
  std::FILE* f = stream_.release();
  if (f == nullptr) return true;
  const bool clean = std::ferror(f) == 0;
  return std::fclose(f) == 0 && clean;
}

LineFile openStream(TextView path, const char* mode) {
  LineFile file;
  // The C library opens a folder for reading on some systems; it is never a line file.
  std::error_code ignored;
  if (std::filesystem::is_directory(std::filesystem::path(path.view()), ignored)) return file;
  file.stream_.reset(std::fopen(std::string(path.view()).c_str(), mode));
  return file;
}

LineFile openForReading(TextView path, bool& endOfFile) {
  endOfFile = false;
  return openStream(path, "rb");
}

LineFile openForWriting(TextView path) {
  return openStream(path, "wb");
}

LineFile openForUpdate(TextView path) {
  return openStream(path, "rb+");
}

void readLine(Text& target, LineFile& file, bool& endOfFile) {
  std::FILE* f = file.stream();
  if (f == nullptr) {
    target.clear();
    endOfFile = true;
    return;
  }
  std::string line;
  line.reserve(120);
  bool readAny = false;
  for (;;) {
    const int c = std::fgetc(f);
    if (c == EOF) {
      if (!readAny) endOfFile = true;
      break;
    }
    readAny = true;
    if (c == kCR || c == kLF) {
      // The other byte of a CR LF or LF CR pair belongs to the same line end.
      const int next = std::fgetc(f);
      if (next != (c == kCR ? kLF : kCR) && next != EOF) std::ungetc(next, f);
      break;
    }
    if (c != 0) line.push_back(static_cast<char>(c));
  }
  line.erase(line.find_last_not_of(' ') + 1);
  target.assign(TextView(line));
}

bool writeLine(LineFile& file, TextView text) {
  std::FILE* f = file.stream();
  if (f == nullptr) return false;
  const std::string_view bytes = text.view();
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
         std::fwrite("\r\n", 1, 2, f) == 2;
}

long fileSize(LineFile& file) {
  std::FILE* f = file.stream();
  if (f == nullptr) return -1;
  const long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  std::fseek(f, here, SEEK_SET);
  return size;
}

void loadLines(TextList& list, TextView path) {
  // No bound a line file could reach: the file is read in one piece, then cut.
  constexpr std::int64_t kAnySize = std::int64_t{1} << 40;
  std::string bytes;
  if (readWholeFile(bytes, path, kAnySize).read()) appendLines(list, bytes);
}

void appendLines(TextList& list, std::string_view bytes) {
  std::string line;
  const auto flush = [&] {
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) list.append(TextView(line));
    line.clear();
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == kCR || c == kLF) {
      // The other byte of a CR LF or LF CR pair belongs to the same line end.
      if (i + 1 < bytes.size() && bytes[i + 1] == (c == kCR ? kLF : kCR)) ++i;
      flush();
    } else if (c != 0) {
      line.push_back(c);
    }
  }
  flush();
}

std::string linesBytes(const TextList& list) {
  std::string bytes;
  for (const Text& line : list)
    bytes.append(line.view()).append("\r\n");
  return bytes;
}

bool saveLines(const TextList& list, TextView path) {
  return writeWholeFile(linesBytes(list), path).written;
}

}  // namespace qiro
