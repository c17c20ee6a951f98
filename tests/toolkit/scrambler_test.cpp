// Tests of the text scrambler: the alphabets, unscramble's steps and the round trip.
#include "toolkit/scrambler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qiro {
namespace {

// The byte is read as unsigned so that characters above 0x7F index entries 128 to 255 rather than
// a negative slot.
char substituted(char c) {
  return static_cast<char>(scrambleTable().entries[static_cast<unsigned char>(c)]);
}

std::string unscrambled(std::string_view stored) {
  return std::string(unscramble(stored).view());
}

// Scrambles, then unscrambles what was stored, so a lossless pair gives back the input.
std::string roundTrip(std::string_view plain) {
  const ScrambleResult result = scramble(plain);
  return unscrambled(result.stored.view());
}

TEST(Scrambler, PlainAlphabetHoldsTheLettersDigitsAccentsAndPunctuation) {
  const std::string_view plain = plainAlphabet();
  // 62 letters and digits, 19 accented letters and 9 further characters, the space among them,
  // make 90.
  ASSERT_EQ(plain.size(), 90U);
  EXPECT_EQ(plain.substr(0, 62), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  for (const char c : plain.substr(62, 19)) {
    // Latin-1 small accented letters sit from 0xE0 to 0xFF, the division sign aside.
    const int code = static_cast<unsigned char>(c);
    EXPECT_TRUE(code >= 0xE0 && code != 0xF7) << code;
  }
  EXPECT_NE(plain.substr(81).find(' '), std::string_view::npos);
  // find gives the first index of a character, which equals i only when no earlier copy exists, so
  // the loop proves all 90 are distinct.
  for (std::size_t i = 0; i < plain.size(); ++i)
    EXPECT_EQ(plain.find(plain[i]), i) << "repeated character at " << i;
}

TEST(Scrambler, CipherAlphabetIsAReflectionOfThePlainOne) {
  const std::string_view plain = plainAlphabet();
  const std::string_view cipher = cipherAlphabet();
  ASSERT_EQ(cipher.size(), 90U);
  // k is where the cipher's first character sits in the plain alphabet; each later cipher
  // character steps one place back from it.
  const std::size_t k = plain.find(cipher[0]);
  for (std::size_t i = 0; i < cipher.size(); ++i)
    EXPECT_EQ(cipher[i], plain[(k + 90 - i) % 90]) << i;
}

TEST(Scrambler, TableSwapsAlphabetCharactersInPairsAndKeepsTheRest) {
  // All 256 byte values: alphabet characters swap with a different alphabet character and back
  // again; every other byte maps to itself.
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    if (inScrambleAlphabet(c)) {
      EXPECT_NE(substituted(c), c) << code;
      EXPECT_TRUE(inScrambleAlphabet(substituted(c))) << code;
      EXPECT_EQ(substituted(substituted(c)), c) << code;
    } else {
      EXPECT_EQ(substituted(c), c) << code;
    }
  }
}

TEST(Scrambler, ShortTextsAreSubstitutedAndTwoCharactersSwapped) {
  EXPECT_EQ(unscrambled(""), "");
  for (const char c : std::string(plainAlphabet()) + "#\x01\xFF") {
    // A single character is only substituted, and so is a byte outside the alphabets, such as '#',
    // which stays as it is.
    EXPECT_EQ(unscrambled(std::string(1, c)), std::string(1, substituted(c)));
    const std::string pair{c, 'q'};
    // With two characters, both are substituted and their order is swapped: stored c then 'q'
    // comes back as q's partner first.
    EXPECT_EQ(unscrambled(pair), std::string({substituted('q'), substituted(c)}));
  }
}

TEST(Scrambler, HalvesAreReversedThenInterleaved) {
  // Characters outside the alphabets show the movement alone.
  struct Case {
    std::string_view stored;
    std::string_view plain;
  };
  const Case cases[] = {
      {"#$&", "&#$"},
      {"#$&*", "*$&#"},
      {"#$&*+", "+$*#&"},
      {"#$&*+/", "/&+$*#"},
  };
  for (const Case& c : cases) {
    // Both directions are checked, so the movement is fixed for odd and even lengths from 3 to 6.
    EXPECT_EQ(unscrambled(c.stored), c.plain) << c.stored;
    EXPECT_EQ(scramble(c.plain).stored.view(), c.stored) << c.plain;
  }
}

TEST(Scrambler, EveryAllowedCharacterComesBack) {
  const std::string plain(plainAlphabet());
  EXPECT_EQ(roundTrip(plain), plain);
  std::string reversed(plain.rbegin(), plain.rend());
  EXPECT_EQ(roundTrip(reversed), reversed);
  for (const char c : plain)
    EXPECT_EQ(roundTrip(std::string(1, c)), std::string(1, c));
}

TEST(Scrambler, RandomTextsComeBackWithTheirLength) {
  std::mt19937 random(20240519);
  const std::string_view plain = plainAlphabet();
  // Lengths run from 0 to kMaxStoredLength inclusive, so both the empty text and the longest
  // accepted text can be drawn.
  std::uniform_int_distribution<std::size_t> length(0, kMaxStoredLength);
  std::uniform_int_distribution<std::size_t> letter(0, plain.size() - 1);
  // Zero is left out; each other byte must come back unchanged, and the stored length must equal
  // the plain length.
  std::uniform_int_distribution<int> anyByte(1, 255);
  for (int round = 0; round < 2000; ++round) {
    std::string text(length(random), ' ');
    // Half the texts use the alphabets only, half any byte but zero.
    for (char& c : text)
      c = round % 2 == 0 ? plain[letter(random)] : static_cast<char>(anyByte(random));
    const ScrambleResult result = scramble(text);
    ASSERT_EQ(result.stored.length(), static_cast<int>(text.size()));
    ASSERT_EQ(unscrambled(result.stored.view()), text) << round;
    if (round % 2 == 0) {
      // Only texts drawn from the alphabets are required to be clean; the any-byte rounds may hold
      // characters outside them.
      EXPECT_TRUE(result.clean());
    }
  }
}

TEST(Scrambler, CharactersOutsideTheAlphabetsAreReportedAndKept) {
  const ScrambleResult result = scramble("A#b\xC3\xA9;");
  EXPECT_FALSE(result.clean());
  EXPECT_FALSE(result.tooLong);
  // Positions count from 1 and each byte counts alone: '#' at index 1 gives 2, and the three bytes
  // at indexes 3 to 5 give 4, 5 and 6.
  EXPECT_EQ(result.outside, (std::vector<int>{2, 4, 5, 6}));
  for (const char c : std::string_view("#\xC3\xA9;"))
    EXPECT_NE(result.stored.view().find(c), std::string_view::npos);
  EXPECT_EQ(unscrambled(result.stored.view()), "A#b\xC3\xA9;");
}

TEST(Scrambler, TextsLongerThanTheResultAreaAreRefused) {
  const std::string longest(kMaxStoredLength, 'e');
  // Exactly kMaxStoredLength characters still round-trip; one more sets tooLong and stores
  // nothing.
  EXPECT_EQ(roundTrip(longest), longest);
  const std::string tooLong(kMaxStoredLength + 1, 'e');
  const ScrambleResult result = scramble(tooLong);
  EXPECT_TRUE(result.tooLong);
  EXPECT_EQ(result.stored.view(), "");
  EXPECT_EQ(unscrambled(tooLong), "");
}

TEST(Scrambler, EachResultIsItsOwnAndMayBeUnscrambledAgain) {
  // "Bonjour" read as stored text gives the value that unscrambling the round-trip result a second
  // time must match.
  const std::string expected = unscrambled("Bonjour");
  const Text first = unscramble(scramble("Bonjour").stored);
  const Text second = unscramble(first);
  EXPECT_EQ(first.view(), "Bonjour") << "a later call leaves an earlier result alone";
  EXPECT_EQ(second.view(), expected);
}

}  // namespace
}  // namespace qiro
