// Invariants the code relies on and cannot mend. Where QIRO_CHECKS is defined (the test
// builds), a broken one prints its place and condition on standard error and aborts, so a
// test finds it; in the program built for play it is not evaluated.
#pragma once

namespace qiro {

[[noreturn]] void failedExpectation(const char* condition, const char* file, int line);

}  // namespace qiro

#ifdef QIRO_CHECKS
#define QIRO_EXPECT(condition) \
  ((condition) ? static_cast<void>(0) : ::qiro::failedExpectation(#condition, __FILE__, __LINE__))
#else
#define QIRO_EXPECT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif
