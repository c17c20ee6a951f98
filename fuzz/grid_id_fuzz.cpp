// Fuzz target: any text read as a grid ID is refused with a reason or gives a grid whose
// ID is that text again.
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "generator/grid_id.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qiro;
  FuzzInput input(data, size);
  const std::string text(input.rest());
  const GridIdReading reading = readGridId(text);
  if (reading.content.has_value() != (reading.error == GridIdError::kNone)) std::abort();
  if (reading.content && gridIdOf(*reading.content) != text) std::abort();
  return 0;
}
