// The operations of the owning Text.
#include "text/text.h"

#include <functional>
#include <string>

#include "text/scratch.h"
#include "text_access.h"

namespace qiro {

namespace {

// Builds the new value aside first, so that pieces may come from the text itself.
std::string joined(TextView a, TextView b = {}, TextView c = {}) {
  // Reserving the total first means the three appends allocate at most once.
  std::string s;
  s.reserve(a.view().size() + b.view().size() + c.view().size());
  s.append(a.view()).append(b.view()).append(c.view());
  return s;
}

}  // namespace

// std::less_equal gives a total order even for pointers into unrelated buffers, where a plain <=
// would be unspecified; the end bound is included, so a view starting just past the last byte also
// counts.
bool Text::overlaps(TextView s) const {
  const std::less_equal<const char*> notAfter;
  const char* begin = value_.data();
  return notAfter(begin, s.view().data()) && notAfter(s.view().data(), begin + value_.size());
}

// When s points into value_, a copy is built aside before value_ is replaced; otherwise the bytes
// are assigned directly.
void Text::assign(TextView s) {
  if (overlaps(s)) {
    value_ = joined(s);
  } else {
    value_.assign(s.view());
  }
}

void Text::assign(TextView a, TextView b) {
  value_ = joined(a, b);
}
void Text::assign(TextView a, TextView b, TextView c) {
  value_ = joined(a, b, c);
}

// Appending from its own bytes could reallocate value_ and leave s dangling before it is read, so
// that case is joined aside.
void Text::append(TextView s) {
  if (overlaps(s)) {
    value_ = joined(value_, s);
  } else {
    value_.append(s.view());
  }
}

void Text::append(TextView a, TextView b) {
  if (overlaps(a) || overlaps(b)) {
    value_ = joined(value_, joined(a, b));
  } else {
    value_.append(a.view()).append(b.view());
  }
}

// Always built aside, whether or not a piece overlaps.
void Text::append(TextView a, TextView b, TextView c) {
  value_ = joined(value_, joined(a, b, c));
}

// other is cleared explicitly because a moved-from std::string is left in a valid but unspecified
// state.
void Text::adopt(Text&& other) {
  value_ = std::move(other.value_);
  other.value_.clear();
}

// A count of 0 or below never runs the loop, giving the empty text.
void Text::repeat(int count, TextView s) {
  std::string r;
  for (int i = 0; i < count; ++i)
    r.append(s.view());
  value_ = std::move(r);
}

// The loop stops only after pushing last, so both ends are included: 'a' to 'c' gives "abc", and
// 'C' to 'A' gives "CBA".
void Text::charRange(int first, int last) {
  const int step = first <= last ? 1 : -1;
  std::string r;
  for (int c = first;; c += step) {
    r.push_back(static_cast<char>(c));
    if (c == last) break;
  }
  assign(std::string_view(r));  // a zero code ends the text there, as in any text
}

void Text::reserve(int extra) {
  if (extra > 0) value_.reserve(value_.size() + sz(extra));
}

void Text::padRight(int width) {
  if (length() < width) value_.append(sz(width - length()), ' ');
}

// The pattern is copied first, so it may be this text itself; "Level #" with 3 gives "Level 3".
void Text::formatHash(TextView pattern, int number) {
  Text r(pattern);
  replaceInPlace(r, 1, "#", numberText(number));
  adopt(std::move(r));
}

// The second search starts over at the front, but the digits put in for first contain no "#", so
// it finds the pattern's second one.
void Text::formatHash(TextView pattern, int first, int second) {
  Text r(pattern);
  replaceInPlace(r, 1, "#", numberText(first));
  replaceInPlace(r, 1, "#", numberText(second));
  adopt(std::move(r));
}

// A count larger than buffer takes all of it; 0 or below empties this text and leaves buffer as it
// was.
void Text::cutFront(Text& buffer, int n) {
  const int k = n < buffer.length() ? n : buffer.length();
  if (k <= 0) {
    clear();
    return;
  }
  std::string front = buffer.value_.substr(0, sz(k));
  buffer.value_.erase(0, sz(k));
  value_ = std::move(front);
}

// Matching ignores ASCII case, and each search resumes after the replacement, so text put in is
// never searched again: "aAa" with "a" to "aa" gives "aaaaaa".
void Text::replaceAll(TextView search, TextView replacement) {
  if (search.empty()) return;
  std::string r;
  std::string_view rest = value_;
  for (std::size_t at = findFolded(rest, search.view()); at != std::string_view::npos;
       at = findFolded(rest, search.view())) {
    r.append(rest.substr(0, at)).append(replacement.view());
    rest.remove_prefix(at + search.view().size());
  }
  r.append(rest);
  value_ = std::move(r);
}

// p is 1-based, so 0 means no match; the text before and after the match is joined around the
// replacement.
void Text::replaceFirst(TextView search, TextView replacement) {
  const int p = findIgnoreCase(value_, search);
  if (p == 0) return;
  value_ = joined(std::string_view(value_).substr(0, at0(p)), replacement,
                  std::string_view(value_).substr(at0(p) + search.view().size()));
}

bool Text::equalsIgnoreCase(TextView s) const {
  return equalIgnoreCase(value_, s);
}

}  // namespace qiro
