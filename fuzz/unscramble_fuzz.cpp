// Fuzz target: any bytes unscrambled as a stored text, and scrambled as a plain one,
// which must come back unchanged.
#include <cstdlib>

#include "fuzz_input.h"
#include "toolkit/scrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qiro;
  FuzzInput input(data, size);
  const Text text(input.rest());
  const Text plain = unscramble(text);
  if (text.length() <= kMaxStoredLength && plain.view().size() != text.view().size()) std::abort();

  const ScrambleResult stored = scramble(text);
  if (!stored.tooLong && unscramble(stored.stored).view() != text.view()) std::abort();
  return 0;
}
