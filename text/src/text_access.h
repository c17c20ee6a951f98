// Write access to a Text's bytes for the routines of the text layer itself.
#pragma once

#include <string>
#include <string_view>

#include "text/text.h"

namespace qiro {

struct TextAccess {
  static std::string& bytes(Text& t) { return t.value_; }
};

// Index of a 1-based position in a std::string.
inline std::size_t at0(int pos) {
  return static_cast<std::size_t>(pos - 1);
}
inline std::size_t sz(int n) {
  return static_cast<std::size_t>(n);
}

// Index of the first occurrence of pattern in text, ASCII case ignored; npos when none or
// when pattern is empty. Reads only the bytes it compares, so a loop that searches the rest
// of a long text again and again stays linear in the text.
std::size_t findFolded(std::string_view text, std::string_view pattern);

}  // namespace qiro
