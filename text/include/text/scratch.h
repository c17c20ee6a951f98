// Conversions of numbers and characters to short texts, each answered by value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/text.h"

namespace qiro {

// The result of a conversion: at most 23 bytes, zero-terminated, its own. Read it in the
// expression that made it, or copy it into a Text; a view kept past that expression would
// outlive it.
class ShortText {
 public:
  explicit ShortText(std::string_view bytes);
  operator TextView() const { return view(); }
  std::string_view view() const { return {bytes_.data(), size_}; }
  const char* c_str() const { return bytes_.data(); }

 private:
  std::array<char, 24> bytes_{};
  std::size_t size_ = 0;
};

ShortText numberText(std::int32_t n);
// Zero-filled to width, then only its last width characters; width is kept within 1..11.
ShortText paddedNumberText(std::int32_t n, int width);
// The empty text for the zero byte, which a text cannot hold.
ShortText charText(char c);

}  // namespace qiro
