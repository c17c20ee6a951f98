// What the fuzz targets share: the fuzzer's bytes as text, a control byte and lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/text.h"
#include "text/text_list.h"

namespace qiro {

// The fuzzer's bytes, taken from the front.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, 0 once the input is used up.
  int byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  // Whatever is left; a Text ends at its first zero byte, as files read by the game do.
  std::string_view rest() const { return rest_; }

  // The rest as lines, split at line feeds with any carriage return dropped.
  TextList lines() const {
    TextList list;
    std::string_view r = rest_;
    while (!r.empty()) {
      std::size_t end = r.find('\n');
      std::string_view line = r.substr(0, end);
      if (line.ends_with('\r')) line.remove_suffix(1);
      list.append(Text(line));
      if (end == std::string_view::npos) break;
      r.remove_prefix(end + 1);
    }
    return list;
  }

 private:
  std::string_view rest_;
};

}  // namespace qiro
