// Fuzz target: a label read by the path parser, every canonical form, the rotation and
// the direction walker, and a definition token read by the grid's token reader.
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "game/hex_label.h"
#include "hexagon/hex_path.h"
#include "hexagon/labels.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qiro;
  FuzzInput input(data, size);
  const Text label(input.rest());

  HexPath path;
  parsePath(path, label);
  const Text expanded = expandedText(path);
  const Text compact = compactText(path);
  // Both forms name the same hexagon.
  HexPath back;
  parsePath(back, compact);
  check(expandedText(back).view() == expanded.view());

  (void)canonicalLabel(label, 'D');
  (void)canonicalLabel(label, 'C');
  (void)canonicalCorner(label);
  (void)canonicalSide(label);
  Text turned(label);
  for (int i = 0; i < 6; ++i)
    turned = rotateLabel(turned);
  (void)walkRowColumn(expanded);
  (void)pathPart(label);
  (void)suffixPart(label);

  // A token's hexagon label read again names the same hexagon.
  const HexLabel token = parseHexLabel(label);
  if (token.isHexagon) {
    const Text hexagon = hexagonLabelOf(token);
    check(distanceOf(path) >= 0 && hexagon.length() <= kMaxTokenDistance);
    const std::string again = "X" + std::string(hexagon.view());
    check(hexagonLabelOf(parseHexLabel(again.c_str())).view() == hexagon.view());
  }
  if (token.isCell) (void)cellLabelOf(token);
  return 0;
}
