// Which sentences each answer line accepts, and the exact check of a line.
#pragma once

#include <span>
#include <string_view>

namespace nolt {

// The texts that count as correct on `line` (1..10), in order of comparison:
// dictation 1's sentence, on line 1 also its digit form, then dictation 2's.
// Empty for a line outside 1..10.
std::span<const std::u16string_view> AcceptedSentences(int line);

// How many of the line's accepted sentences equal `text` exactly, code unit
// for code unit (0 or 1, since they all differ).
unsigned CheckAnswerLine(int line, std::u16string_view text);

}  // namespace nolt
