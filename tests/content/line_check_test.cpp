// The exact whole-text check of an answer line, on the real sentences.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "dictation.h"
#include "line_check.h"
#include "solution.h"

namespace nolt {
namespace {

std::string Name(int line, size_t entry) {
    return "line " + std::to_string(line) + ", accepted sentence " + std::to_string(entry + 1);
}

TEST(AcceptedSentences, AreTheLinesSentencesInOrder) {
    for (int line = 1; line <= kLineCount; ++line) {
        std::vector<std::u16string_view> expected{Sentence(1, line)};
        if (line == 1) expected.push_back(DigitVariant());
        expected.push_back(Sentence(2, line));

        const auto accepted = AcceptedSentences(line);
        ASSERT_EQ(accepted.size(), expected.size()) << "line " << line;
        for (size_t i = 0; i < expected.size(); ++i) {
            // The very constants, not copies.
            EXPECT_EQ(accepted[i].data(), expected[i].data()) << Name(line, i);
            EXPECT_EQ(accepted[i].size(), expected[i].size()) << Name(line, i);
        }
    }
}

TEST(AcceptedSentences, NoneOutsideLinesOneToTen) {
    // The int extremes test the range check at both ends, alongside the values just beside 1 and
    // 10.
    for (int line : {INT_MIN, -1, 0, 11, INT_MAX}) EXPECT_TRUE(AcceptedSentences(line).empty()) << line;
}

// Runs all 21 accepted texts against all ten lines, 210 calls in all. Each must give 1 on its own
// line and 0 elsewhere, so no text is accepted on two lines.
TEST(CheckAnswerLine, EachAcceptedSentenceMatchesOnItsOwnLineOnly) {
    for (int line = 1; line <= kLineCount; ++line)
        for (std::u16string_view sentence : AcceptedSentences(line))
            for (int other = 1; other <= kLineCount; ++other)
                EXPECT_EQ(CheckAnswerLine(other, sentence), other == line ? 1u : 0u)
                    << "sentence of line " << line << " typed into line " << other;
}

TEST(CheckAnswerLine, LineOneAcceptsBothDictationsAndTheDigitForm) {
    EXPECT_EQ(CheckAnswerLine(1, Sentence(1, 1)), 1u);
    EXPECT_EQ(CheckAnswerLine(1, DigitVariant()), 1u);
    EXPECT_EQ(CheckAnswerLine(1, Sentence(2, 1)), 1u);
    for (int line = 2; line <= kLineCount; ++line) EXPECT_EQ(CheckAnswerLine(line, DigitVariant()), 0u) << line;
}

// Joins texts (GCC 12 warns falsely on `literal + std::u16string&&`).
std::u16string Join(std::initializer_list<std::u16string_view> parts) {
    std::u16string s;
    for (std::u16string_view part : parts) s += part;
    return s;
}

// Replaces only the first occurrence. When from is absent the copy comes back unchanged, which
// callers use to tell that a change does not apply.
std::u16string ReplaceWord(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
    std::u16string s(text);
    const size_t at = s.find(from);
    if (at != std::u16string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST(CheckAnswerLine, OtherWaysOfWritingSevenAreRefused) {
    // Each form replaces sept with its blanks kept. "7 " leaves two blanks before collines, and
    // "7.0" also adds a second full stop.
    for (std::u16string_view seven : {u"Sept", u"SEPT", u"VII", u"07", u"7.0", u"sept7", u"7 "}) {
        const std::u16string text = ReplaceWord(Sentence(1, 1), u" sept ", Join({u" ", seven, u" "}));
        // Confirms the replacement happened, so each refusal below is of a changed text and not of
        // a lookup that found nothing.
        EXPECT_NE(text, Sentence(1, 1));
        EXPECT_EQ(CheckAnswerLine(1, text), 0u);
    }
}

TEST(CheckAnswerLine, TheTwoSentencesOfFortySevenCharactersAreKeptApart) {
    ASSERT_EQ(Sentence(1, 4).size(), Sentence(1, 6).size());
    EXPECT_EQ(CheckAnswerLine(4, Sentence(1, 4)), 1u);
    EXPECT_EQ(CheckAnswerLine(6, Sentence(1, 4)), 0u);
    EXPECT_EQ(CheckAnswerLine(6, Sentence(1, 6)), 1u);
    EXPECT_EQ(CheckAnswerLine(4, Sentence(1, 6)), 0u);
}

// A near miss: a small change to an accepted sentence. Returns the same text
// when the change does not apply to this sentence.
using Mutation = std::function<std::u16string(std::u16string_view)>;

std::u16string ReplaceFirst(std::u16string_view s, std::u16string_view from, std::u16string_view to) {
    return ReplaceWord(s, from, to);
}

// Replaces the first character found among chars with the string returned by by, which may be
// longer than one unit. A text with none of chars comes back unchanged.
std::u16string ReplaceFirstOf(std::u16string_view s, std::u16string_view chars,
                              const std::function<std::u16string(char16_t)>& by) {
    std::u16string t(s);
    const size_t at = t.find_first_of(chars);
    if (at != std::u16string::npos) t.replace(at, 1, by(t[at]));
    return t;
}

// Read by index alongside each other: kPlainOf[i] and kCombiningOf[i] are the plain letter and the
// combining accent for kAccented[i].
constexpr std::u16string_view kAccented = u"àâèéêôù";
constexpr std::u16string_view kPlainOf = u"aaeeeou";
constexpr char16_t kCombiningOf[] = {0x0300, 0x0302, 0x0300, 0x0301, 0x0302, 0x0302, 0x0300};

// Called only with characters that find_first_of has just found in kAccented, so find never gives
// npos here; for example, è becomes e.
char16_t PlainOf(char16_t c) { return kPlainOf[kAccented.find(c)]; }

// Each near miss is applied to every accepted sentence of every line. A mutation that finds
// nothing to change returns its input, and the test skips it.
const struct {
    const char* name;
    Mutation mutate;
} kNearMisses[] = {
    {"blank added at the end", [](auto s) { return Join({s, u" "}); }},
    {"blank added at the start", [](auto s) { return Join({u" ", s}); }},
    {"first blank doubled", [](auto s) { return ReplaceFirst(s, u" ", u"  "); }},
    {"a blank left out", [](auto s) { return ReplaceFirst(s, u" ", u""); }},
    {"first capital typed small", [](auto s) { std::u16string t(s); t[0] = t[0] - u'A' + u'a'; return t; }},
    {"a small letter typed as a capital",
     [](auto s) { return ReplaceFirstOf(s, u"abcdefghijklmnopqrstuvwxyz", [](char16_t c) { return std::u16string(1, c - u'a' + u'A'); }); }},
    {"accent left out", [](auto s) { return ReplaceFirstOf(s, kAccented, [](char16_t c) { return std::u16string(1, PlainOf(c)); }); }},
    {"é typed as è", [](auto s) { return ReplaceFirst(s, u"é", u"è"); }},
    {"è typed as é", [](auto s) { return ReplaceFirst(s, u"è", u"é"); }},
    {"à typed as â", [](auto s) { return ReplaceFirst(s, u"à", u"â"); }},
    {"accent as plain letter and combining accent",
     [](auto s) {
         // The accented letter becomes two code units, the plain letter then the combining mark.
         // It may look the same on screen but differs in length and content.
         return ReplaceFirstOf(s, kAccented, [](char16_t c) {
             return std::u16string{PlainOf(c), kCombiningOf[kAccented.find(c)]};
         });
     }},
    {"typographic apostrophe", [](auto s) { return ReplaceFirst(s, u"'", u"\u2019"); }},
    {"acute accent sign for the apostrophe", [](auto s) { return ReplaceFirst(s, u"'", u"\u00b4"); }},
    {"backquote for the apostrophe", [](auto s) { return ReplaceFirst(s, u"'", u"`"); }},
    {"no-break blank", [](auto s) { return ReplaceFirst(s, u" ", u"\u00a0"); }},
    {"ligature for o and e", [](auto s) { return ReplaceFirst(s, u"oe", u"\u0153"); }},
    {"final full stop missing", [](auto s) { return std::u16string(s.substr(0, s.size() - 1)); }},
    {"full stop doubled", [](auto s) { return Join({s, u"."}); }},
    {"second mark after the full stop", [](auto s) { return Join({s, u"!"}); }},
    {"comma without its blank", [](auto s) { return ReplaceFirst(s, u", ", u","); }},
    {"blank before the full stop", [](auto s) { return std::u16string(s.substr(0, s.size() - 1)) + u" ."; }},
    {"a surrogate pair added", [](auto s) { return Join({s, u"\U0001F600"}); }},
    {"a surrogate pair inside", [](auto s) { return ReplaceFirst(s, u" ", u" \U0001F600"); }},
    {"line break added", [](auto s) { return Join({s, u"\r\n"}); }},
};

TEST(CheckAnswerLine, NearMissesOfEveryAcceptedSentenceAreRefused) {
    for (const auto& miss : kNearMisses) {
        int applied = 0;
        for (int line = 1; line <= kLineCount; ++line) {
            const auto accepted = AcceptedSentences(line);
            for (size_t i = 0; i < accepted.size(); ++i) {
                // The first-capital-typed-small miss assumes the first character is A to Z, which
                // the sentence-form test guarantees for every accepted text.
                const std::u16string text = miss.mutate(accepted[i]);
                if (text == accepted[i]) continue;  // the change does not apply here
                ++applied;
                EXPECT_EQ(CheckAnswerLine(line, text), 0u) << miss.name << ", " << Name(line, i);
            }
        }
        // Each kind of miss is tried on at least one real sentence.
        EXPECT_GT(applied, 0) << miss.name;
    }
}

TEST(CheckAnswerLine, TypingASentenceMatchesOnlyAtTheLastCharacter) {
    // Feeds every prefix, from empty to whole, so a check that accepted a partial sentence would
    // show. ASSERT stops at the first wrong prefix rather than repeating one message per
    // character.
    for (int line = 1; line <= kLineCount; ++line)
        for (std::u16string_view sentence : AcceptedSentences(line))
            for (size_t typed = 0; typed <= sentence.size(); ++typed)
                ASSERT_EQ(CheckAnswerLine(line, sentence.substr(0, typed)), typed == sentence.size() ? 1u : 0u)
                    << "line " << line << ", " << typed << " characters typed";
}

TEST(CheckAnswerLine, TextsThatAreNotOneSentenceAreRefused) {
    // Neither a whole solution, nor two sentences in a row, nor a sentence with text after it
    // counts on any line.
    std::u16string twoSentences = Join({Sentence(1, 3), u" ", Sentence(1, 4)});
    std::u16string twoJoined = Join({Sentence(2, 3), Sentence(2, 3)});
    std::u16string huge(100000, u'a');
    std::u16string sentencePlusHuge = std::u16string(Sentence(1, 5)) + huge;
    for (int line = 1; line <= kLineCount; ++line) {
        EXPECT_EQ(CheckAnswerLine(line, u""), 0u) << line;
        // SolutionText(1) holds every dictation 1 sentence after "ok=" and a CR, yet it matches no
        // line, since only whole-text equality counts.
        EXPECT_EQ(CheckAnswerLine(line, SolutionText(1)), 0u) << line;
        EXPECT_EQ(CheckAnswerLine(line, SolutionText(2)), 0u) << line;
        EXPECT_EQ(CheckAnswerLine(line, twoSentences), 0u) << line;
        EXPECT_EQ(CheckAnswerLine(line, twoJoined), 0u) << line;
        EXPECT_EQ(CheckAnswerLine(line, huge), 0u) << line;
        EXPECT_EQ(CheckAnswerLine(line, sentencePlusHuge), 0u) << line;
        // A lone high surrogate, one unpaired code unit, is compared like any other text and
        // simply matches nothing.
        EXPECT_EQ(CheckAnswerLine(line, u"\xD800"), 0u) << line;  // a lone surrogate
    }
}

TEST(CheckAnswerLine, LinesOutsideOneToTenMatchNothing) {
    for (int line : {INT_MIN, -1, 0, 11, INT_MAX}) {
        // Even a correct sentence matches nothing on a line out of range, since AcceptedSentences
        // returns an empty span there.
        EXPECT_EQ(CheckAnswerLine(line, Sentence(1, 1)), 0u) << line;
        EXPECT_EQ(CheckAnswerLine(line, u""), 0u) << line;
    }
}

TEST(CheckAnswerLine, SameQuestionSameAnswer) {
    // Nothing is remembered: a match, a miss and the match again.
    EXPECT_EQ(CheckAnswerLine(3, Sentence(2, 3)), 1u);
    EXPECT_EQ(CheckAnswerLine(3, std::u16string(Sentence(2, 3)) + u" "), 0u);
    EXPECT_EQ(CheckAnswerLine(3, Sentence(2, 3)), 1u);
}

}  // namespace
}  // namespace nolt
