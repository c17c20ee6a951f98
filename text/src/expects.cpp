// The end of a broken invariant.
#include "text/expects.h"

#include <cstdio>
#include <cstdlib>

namespace qiro {

void failedExpectation(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: expected %s\n", file, line, condition);
  std::abort();
}

}  // namespace qiro
