// Random numbers that are the same on every machine and with every standard library: the
// generator's grids are shared by seed and by date, so nothing of its randomness may depend
// on how a library implements a distribution or a shuffle.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace qiro {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // The next 64 random bits (splitmix64).
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }
  // A number from 0 to n - 1 (0 when n is not above 0).
  int below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(((next() >> 32U) * static_cast<std::uint64_t>(n)) >> 32U);
  }
  // The items in a random order (Fisher-Yates).
  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
      std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(below(i + 1))]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace qiro
