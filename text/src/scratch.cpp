// The conversions of numbers and characters to short texts.
#include "text/scratch.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace qiro {

namespace {

// An int32 takes at most 11 characters with its sign, so 16 bytes always hold it; a failing
// snprintf (negative length) gives the empty string.
std::string decimal(std::int32_t n) {
  std::array<char, 16> digits{};
  const int len = std::snprintf(digits.data(), digits.size(), "%ld", static_cast<long>(n));
  return std::string(digits.data(), static_cast<std::size_t>(std::max(len, 0)));
}

}  // namespace

// Bytes past the 23rd are dropped; bytes_ starts zeroed, so the byte after the copy is always the
// terminator.
ShortText::ShortText(std::string_view bytes) {
  size_ = std::min(bytes.size(), bytes_.size() - 1);
  std::copy_n(bytes.begin(), size_, bytes_.begin());
}

ShortText numberText(std::int32_t n) {
  return ShortText(decimal(n));
}

// For example 7 at width 3 gives "007", and 12345 at width 3 keeps only its last three digits,
// "345".
ShortText paddedNumberText(std::int32_t n, int width) {
  const auto kept = static_cast<std::size_t>(std::clamp(width, 1, 11));
  std::string digits = decimal(n);
  if (digits.size() < kept) digits.insert(0, kept - digits.size(), '0');
  return ShortText(std::string_view(digits).substr(digits.size() - kept));
}

ShortText charText(char c) {
  return ShortText(c == '\0' ? std::string_view() : std::string_view(&c, 1));
}

}  // namespace qiro
