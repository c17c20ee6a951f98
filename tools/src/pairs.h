// Reading "X,Y" arguments of qiro-tool: two whole numbers or two decimal numbers.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "arguments.h"

namespace qiro {

// Two whole numbers from lo to hi, separated by one comma.
inline std::optional<std::pair<int, int>> integerPair(std::string_view text, int lo, int hi) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<int> first = integerIn(text.substr(0, comma), lo, hi);
  const std::optional<int> second = integerIn(text.substr(comma + 1), lo, hi);
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

// A decimal number with nothing around it.
inline std::optional<float> decimalIn(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

inline std::optional<std::pair<float, float>> decimalPair(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<float> first = decimalIn(text.substr(0, comma));
  const std::optional<float> second = decimalIn(text.substr(comma + 1));
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

}  // namespace qiro
