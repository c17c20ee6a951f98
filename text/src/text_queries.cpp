// Read-only queries on texts: lengths, searches, comparisons and character classes.
#include <algorithm>
#include <string_view>

#include "text/text.h"
#include "text_access.h"

namespace qiro {

namespace {

// Folds through upperChar, so only ASCII small letters change; the unsigned result places bytes
// above 127 after every ASCII code rather than below it.
unsigned char folded(char c) {
  return static_cast<unsigned char>(upperChar(c));
}

bool sameFolded(std::string_view a, std::string_view b) {
  // Texts of different lengths never match; two empty texts match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (folded(a[i]) != folded(b[i])) return false;
  }
  return true;
}

// Index of the first occurrence, npos when none or when pattern is empty.
template <typename Equal>
std::size_t indexWith(std::string_view text, std::string_view pattern, Equal equal) {
  // An empty pattern finds nothing, so findIgnoreCase("abc", "") is 0 rather than a match at the
  // start.
  if (pattern.empty() || pattern.size() > text.size()) return std::string_view::npos;
  // A plain scan of every start: text "xabab" with pattern "ab" tries 0, then matches at index 1.
  for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i) {
    if (equal(text.substr(i, pattern.size()), pattern)) return i;
  }
  return std::string_view::npos;
}

// 1-based position of the first occurrence, 0 when none or when pattern is empty.
template <typename Equal>
int findWith(std::string_view text, std::string_view pattern, Equal equal) {
  const std::size_t i = indexWith(text, pattern, equal);
  // Index 1 becomes position 2; npos becomes 0.
  return i == std::string_view::npos ? 0 : static_cast<int>(i) + 1;
}

}  // namespace

int textLength(TextView s) {
  return s.size();
}
bool textEmpty(TextView s) {
  return s.empty();
}
bool textNotEmpty(TextView s) {
  return !s.empty();
}

// Unlike the other searches it answers a 0-based index, or npos when there is none.
std::size_t findFolded(std::string_view text, std::string_view pattern) {
  return indexWith(text, pattern, sameFolded);
}

int findIgnoreCase(TextView text, TextView pattern) {
  return findWith(text.view(), pattern.view(), sameFolded);
}

int findExact(TextView text, TextView pattern) {
  return findWith(text.view(), pattern.view(),
                  [](std::string_view a, std::string_view b) { return a == b; });
}

int findLast(TextView text, TextView pattern) {
  // Each search resumes behind the occurrence found last, so occurrences do not overlap.
  std::string_view rest = text.view();
  int last = 0;
  int consumed = 0;
  // With text "aaa" and pattern "aa", the first match is at 1, the rest becomes "a" and the answer
  // is 1, although an occurrence also starts at 2. An empty pattern gives 0.
  for (int p = findExact(rest, pattern); p > 0; p = findExact(rest, pattern)) {
    last = consumed + p;
    // Steps past the whole occurrence: p - 1 characters before it plus the pattern itself.
    const int skip = p - 1 + pattern.size();
    consumed += skip;
    rest.remove_prefix(sz(skip));
  }
  return last;
}

bool contains(TextView text, TextView pattern) {
  return findExact(text, pattern) > 0;
}
bool containsIgnoreCase(TextView text, TextView pattern) {
  return findIgnoreCase(text, pattern) > 0;
}

bool startsWith(TextView text, TextView prefix) {
  std::string_view rest = text.view();
  // Leading blanks are skipped; an all-blank text has no position not blank, so npos is capped to
  // the size and the rest is empty. An empty prefix always matches.
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  if (prefix.view().size() > rest.size()) return false;
  return sameFolded(rest.substr(0, prefix.view().size()), prefix.view());
}

bool endsWith(TextView text, TextView suffix) {
  const std::string_view t = text.view();
  const std::string_view s = suffix.view();
  // Unlike startsWith, an empty suffix never matches.
  if (s.empty() || s.size() > t.size()) return false;
  return sameFolded(t.substr(t.size() - s.size()), s);
}

bool equalIgnoreCase(TextView a, TextView b) {
  return sameFolded(a.view(), b.view());
}

std::weak_ordering compareText(TextView a, TextView b) {
  const std::string_view x = a.view();
  const std::string_view y = b.view();
  const std::size_t common = std::min(x.size(), y.size());
  // Identical bytes are skipped without folding; differing ones are compared folded, so "abc"
  // against "ABD" ends at 'C' against 'D' and is less. Folding to capitals puts "_" after "a",
  // since 95 is above 65.
  for (std::size_t i = 0; i < common; ++i) {
    if (x[i] == y[i]) continue;
    const unsigned char cx = folded(x[i]);
    const unsigned char cy = folded(y[i]);
    if (cx != cy) return cx <=> cy;
  }
  // The end of a text sorts before every character, so a prefix sorts first.
  return x.size() <=> y.size();
}

char upperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHexLetter(char c) {
  return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool isHexDigit(char c) {
  // The ranges are read in pairs: A to F, a to f, 0 to 9.
  return inRanges(c, "AFaf09");
}

bool inRanges(char c, TextView ranges) {
  const std::string_view r = ranges.view();
  const auto code = static_cast<unsigned char>(c);
  // Each pair of bytes is an inclusive range of unsigned codes; a final unpaired byte is ignored.
  for (std::size_t i = 0; i + 1 < r.size(); i += 2) {
    if (static_cast<unsigned char>(r[i]) <= code && code <= static_cast<unsigned char>(r[i + 1])) {
      return true;
    }
  }
  return false;
}

}  // namespace qiro
