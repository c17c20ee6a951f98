// BitSet: a set of small indexes (cells, units), one bit each, with room fixed when made.
// The hints' chain trials copy and scan such sets by the thousand, so members are bits
// in words, walked in ascending order without a look at the empty words' bits, and a board
// of up to 512 cells or units needs no heap block: copying a set is copying its words.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace qiro {

class BitSet {
 public:
  BitSet() = default;
  // Room for the indexes 0 to highest.
  explicit BitSet(int highest) : size_(wordOf(highest) + 1) {
    if (size_ > kInline) heap_.assign(size_, 0);
  }

  void set(int i) { data()[wordOf(i)] |= bitOf(i); }
  void reset(int i) { data()[wordOf(i)] &= ~bitOf(i); }
  bool test(int i) const { return (data()[wordOf(i)] & bitOf(i)) != 0; }
  void clear() { std::fill(data(), data() + size_, 0); }
  bool none() const {
    return std::all_of(data(), data() + size_, [](std::uint64_t w) { return w == 0; });
  }
  int count() const {
    int count = 0;
    for (std::size_t w = 0; w < size_; ++w)
      count += std::popcount(data()[w]);
    return count;
  }
  // The smallest member at from or above; -1 for none. Reads the set as it is now, so a
  // walk by next() sees members added ahead of it on the way.
  int next(int from) const {
    std::size_t w = wordOf(from);
    if (from < 0 || w >= size_) return -1;
    const std::uint64_t* words = data();
    std::uint64_t bits = words[w] & (~std::uint64_t{0} << (from % 64));
    while (bits == 0) {
      if (++w == size_) return -1;
      bits = words[w];
    }
    return static_cast<int>(w * 64) + std::countr_zero(bits);
  }

  // The members in ascending order, as they were when the walk began.
  class Iterator {
   public:
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const std::uint64_t* base, std::size_t word, std::size_t words)
        : base_(base), word_(word), words_(words) {
      if (word_ < words_) bits_ = base_[word_];
      skipEmpty();
    }
    int operator*() const { return static_cast<int>(word_ * 64) + std::countr_zero(bits_); }
    Iterator& operator++() {
      bits_ &= bits_ - 1;
      skipEmpty();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const {
      return word_ == other.word_ && bits_ == other.bits_;
    }

   private:
    void skipEmpty() {
      while (bits_ == 0 && word_ < words_) {
        ++word_;
        bits_ = word_ < words_ ? base_[word_] : 0;
      }
    }
    const std::uint64_t* base_ = nullptr;
    std::size_t word_ = 0;
    std::size_t words_ = 0;
    std::uint64_t bits_ = 0;
  };
  Iterator begin() const { return {data(), 0, size_}; }
  Iterator end() const { return {data(), size_, size_}; }

  BitSet& operator|=(const BitSet& other) {
    for (std::size_t w = 0; w < size_ && w < other.size_; ++w)
      data()[w] |= other.data()[w];
    return *this;
  }
  friend bool operator==(const BitSet& a, const BitSet& b) {
    return std::equal(a.data(), a.data() + a.size_, b.data(), b.data() + b.size_);
  }

 private:
  static std::size_t wordOf(int i) { return static_cast<std::size_t>(i) / 64; }
  static std::uint64_t bitOf(int i) { return std::uint64_t{1} << (i % 64); }

  static constexpr std::size_t kInline = 8;
  std::uint64_t* data() { return size_ <= kInline ? inline_.data() : heap_.data(); }
  const std::uint64_t* data() const { return size_ <= kInline ? inline_.data() : heap_.data(); }

  std::size_t size_ = 0;  // words
  std::array<std::uint64_t, kInline> inline_{};
  std::vector<std::uint64_t> heap_;
};

static_assert(std::forward_iterator<BitSet::Iterator>);

}  // namespace qiro
