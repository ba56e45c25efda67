/*
 * Builds, once, a per-line table of the texts that count as correct, and answers a typed line by
 * exact comparison against it. AcceptedSentences hands out spans into that table; CheckAnswerLine
 * walks such a span and counts the equal entries.
 */
#include "line_check.h"

#include <array>
#include <vector>

#include "dictation.h"

namespace nolt {
namespace {

using Accepted = std::vector<std::u16string_view>;

std::array<Accepted, kLineCount> BuildAcceptedTable() {
    std::array<Accepted, kLineCount> table;
    for (int line = 1; line <= kLineCount; ++line) {
        Accepted& entries = table[line - 1];
        entries.push_back(Sentence(1, line));
        if (line == 1) entries.push_back(DigitVariant());
        entries.push_back(Sentence(2, line));
    }
    return table;
}

}  // namespace

std::span<const std::u16string_view> AcceptedSentences(int line) {
    // Initialised on the first call only; being static, it outlives every span handed out.
    static const std::array<Accepted, kLineCount> table = BuildAcceptedTable();
    if (line < 1 || line > kLineCount) return {};
    return table[line - 1];
}

unsigned CheckAnswerLine(int line, std::u16string_view text) {
    unsigned matches = 0;
    // No early exit: each accepted sentence is compared.
    for (std::u16string_view sentence : AcceptedSentences(line)) {
        if (sentence == text) ++matches;
    }
    return matches;
}

}  // namespace nolt
