// The exercise content: two dictations of ten French sentences each, the
// digit form of dictation 1's first sentence, and the stored solution of
// dictation 2. Plain C++: nothing here knows about Windows.
#pragma once

#include <array>
#include <string_view>

namespace nolt {

inline constexpr int kLineCount = 10;

struct Dictation {
    int number;  // 1 = Paris, 2 = Bretagne
    std::array<std::u16string_view, kLineCount> sentences;  // index 0 = line 1
};

// dictation is 1 or 2.
const Dictation& DictationOf(int dictation);

// Sentence `line` (1..10) of `dictation` (1 or 2).
std::u16string_view Sentence(int dictation, int line);

// Dictation 1's first sentence with "sept" written as "7".
std::u16string_view DigitVariant();

// Dictation 2's ten sentences run together, kept as a text of its own.
std::u16string_view StoredSolution2();

}  // namespace nolt
