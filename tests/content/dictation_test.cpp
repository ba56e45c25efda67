// The texts against the figures they were written to: every row of both
// tables, the form of every sentence, and a fingerprint of each text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "dictation.h"

namespace nolt {
namespace {

struct Row {
    int dictation;
    int line;
    size_t length, blanks, commas, apostrophes;
    std::u16string_view opening;
};

// The lengths add up to the totals checked below: 54 through 76 sum to 812 for dictation 1, and
// 148 through 46 sum to 954 for dictation 2.
const Row kRows[] = {
    {1, 1, 54, 9, 0, 0, u"Paris est une ville"},
    {1, 2, 74, 15, 0, 0, u"Sur ces monts et"},
    {1, 3, 103, 15, 2, 0, u"Pour rejoindre la vraie"},
    {1, 4, 47, 6, 0, 0, u"Les étrangers connaissent mieux"},
    {1, 5, 29, 5, 0, 0, u"Ils y apportent un"},
    {1, 6, 47, 7, 0, 1, u"L'habitude ne leur en"},
    {1, 7, 83, 13, 0, 2, u"Il n'est pas rare"},
    {1, 8, 156, 27, 0, 1, u"Il en va de"},
    {1, 9, 143, 22, 3, 1, u"Mais Paris, à cause"},
    {1, 10, 76, 10, 2, 2, u"Que Paris s'étende, que"},
    {2, 1, 148, 23, 4, 3, u"En Bretagne, l'opposition est"},
    {2, 2, 102, 12, 1, 1, u"L'intérieur de la Bretagne"},
    {2, 3, 56, 9, 2, 0, u"Une langue celtique, le"},
    {2, 4, 109, 16, 3, 0, u"En Bretagne, pays très"},
    {2, 5, 114, 14, 2, 1, u"Les pardons, fêtes populaires"},
    {2, 6, 70, 9, 0, 0, u"Les fameuses coiffes blanches"},
    {2, 7, 58, 9, 2, 0, u"La côte, très découpée,"},
    {2, 8, 115, 18, 1, 0, u"Le tourisme y est"},
    {2, 9, 136, 26, 2, 1, u"Grâce au climat doux"},
    {2, 10, 46, 7, 0, 0, u"La principale ville de"},
};

size_t CountOf(std::u16string_view text, char16_t c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

std::string Describe(int dictation, int line) {
    return "dictation " + std::to_string(dictation) + ", line " + std::to_string(line);
}

TEST(DictationContent, EveryRowMatchesItsFigures) {
    for (const Row& row : kRows) {
        // SCOPED_TRACE tags every failure in this iteration with the dictation and line, since the
        // EXPECTs themselves carry no message.
        SCOPED_TRACE(Describe(row.dictation, row.line));
        const std::u16string_view s = Sentence(row.dictation, row.line);
        EXPECT_EQ(s.size(), row.length);
        EXPECT_EQ(CountOf(s, u' '), row.blanks);
        EXPECT_EQ(CountOf(s, u','), row.commas);
        EXPECT_EQ(CountOf(s, u'\''), row.apostrophes);
        EXPECT_TRUE(s.starts_with(row.opening));
    }
}

TEST(DictationContent, DictationsTotal812And954Characters) {
    for (auto [dictation, total] : {std::pair{1, size_t{812}}, std::pair{2, size_t{954}}}) {
        size_t sum = 0;
        for (std::u16string_view s : DictationOf(dictation).sentences) sum += s.size();
        EXPECT_EQ(sum, total) << "dictation " << dictation;
        EXPECT_EQ(DictationOf(dictation).number, dictation);
    }
}

// Compares data pointers, not contents: Sentence must return the very view stored in the array,
// not an equal copy held elsewhere.
TEST(DictationContent, SentenceReadsTheDictationsOwnConstants) {
    for (int d = 1; d <= 2; ++d)
        for (int line = 1; line <= kLineCount; ++line) {
            const std::u16string_view a = Sentence(d, line);
            const std::u16string_view b = DictationOf(d).sentences[line - 1];
            EXPECT_EQ(a.data(), b.data()) << Describe(d, line);
            EXPECT_EQ(a.size(), b.size()) << Describe(d, line);
        }
}

// The 21 texts that a line can accept, each with a name for messages.
std::vector<std::pair<std::string, std::u16string_view>> AllTexts() {
    std::vector<std::pair<std::string, std::u16string_view>> texts;
    for (int d = 1; d <= 2; ++d)
        for (int line = 1; line <= kLineCount; ++line)
            texts.emplace_back(Describe(d, line), Sentence(d, line));
    texts.emplace_back("digit variant", DigitVariant());
    return texts;
}

bool IsPlainLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsCapital(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr std::u16string_view kAccented = u"àâèéêôù";
// Letters are ASCII a-z and A-Z plus seven accented small letters. An accented capital such as Î
// counts as no letter at all and falls to the not-allowed case in FormFault.
bool IsLetter(char16_t c) { return IsPlainLetter(c) || kAccented.find(c) != std::u16string_view::npos; }

// Every rule of the sentence form, for one text; empty when it holds.
std::string FormFault(std::u16string_view s, bool digitSevenAllowed) {
    if (s.empty()) return "empty";
    if (!IsCapital(s.front())) return "does not begin with a capital";
    if (s.back() != u'.') return "does not end with a full stop";
    // Checked before the loop, so the loop's full-stop case needs no test of its own: with exactly
    // one stop and the last character a stop, the stop can only sit at the end.
    if (CountOf(s, u'.') != 1) return "more than one full stop";
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        // 0 stands for nothing before the first or after the last character. Being no letter,
        // blank or mark, it makes an apostrophe at either end fail, and it lets next == 0 spot a
        // trailing blank.
        const char16_t prev = i > 0 ? s[i - 1] : 0;
        const char16_t next = i + 1 < s.size() ? s[i + 1] : 0;
        const std::string at = " at " + std::to_string(i);
        if (IsLetter(c)) {
            // A capital is allowed at the start, after a blank or after an apostrophe: "l'Ouest"
            // passes, while "Il plEut." fails at index 5.
            if (IsCapital(c) && i > 0 && prev != u' ' && prev != u'\'') return "capital inside a word" + at;
            continue;
        }
        switch (c) {
            case u' ':
                if (i == 0 || next == 0) return "blank at an end";
                if (next == u' ') return "doubled blank" + at;
                // A blank directly before a comma or full stop fails, so "Il pleut ." and "Il
                // pleut , il neige." are refused.
                if (next == u',' || next == u'.') return "blank before a mark" + at;
                break;
            case u',':
                if (next != u' ') return "comma not followed by a blank" + at;
                break;
            case u'\'':
                // Both neighbours must be letters, so "l' hiver" fails on the blank. The
                // typographic apostrophe never reaches here; the default case catches it.
                if (!IsLetter(prev) || !IsLetter(next)) return "apostrophe not between letters" + at;
                break;
            case u'.':
                break;
            case u'7':
                if (!digitSevenAllowed) return "digit" + at;
                break;
            default:
                // Any other character is refused with its numeric code, including digits other
                // than 7, dashes, no-break blanks and the ligature.
                return "character " + std::to_string(int(c)) + " not allowed" + at;
        }
    }
    return {};
}

TEST(DictationContent, EveryTextHasTheSentenceForm) {
    for (const auto& [name, text] : AllTexts()) {
        EXPECT_EQ(FormFault(text, name == "digit variant"), "") << name;
    }
}

// Each case breaks one rule at a time against a correct base sentence. "Il pleut à Île." is
// refused because Î is not among the allowed letters, not because of its position.
TEST(DictationContent, FormCheckerCatchesFaults) {
    const struct { std::u16string_view text; bool ok; } cases[] = {
        {u"Il pleut à Paris.", true},
        {u"il pleut.", false},
        {u"Il pleut", false},
        {u"Il pleut. Il neige.", false},
        {u"Il  pleut.", false},
        {u" Il pleut.", false},
        {u"Il pleut .", false},
        {u"Il pleut,il neige.", false},
        {u"Il pleut , il neige.", false},
        {u"Il pleut l' hiver.", false},
        {u"Il pleut l’hiver.", false},
        {u"Il pleut à Île.", false},
        {u"Il pleut sur l'Île.", false},
        {u"Il pleut en sept jours.", true},
        {u"Il pleut en 7 jours.", false},
        {u"Il plEut.", false},
        {u"Il pleut dans l'Ouest.", true},
        {u"Le cœur.", false},
        {u"Il pleut\u00a0fort.", false},
        {u"Il pleut - fort.", false},
    };
    // Only the ok or fault outcome is checked. The text in the message has each code unit narrowed
    // to one byte, so only the ASCII cases read cleanly.
    for (const auto& c : cases) EXPECT_EQ(FormFault(c.text, false).empty(), c.ok) << std::string(c.text.begin(), c.text.end());
}

std::set<char16_t> AccentsOf(int dictation) {
    std::set<char16_t> used;
    for (std::u16string_view s : DictationOf(dictation).sentences)
        for (char16_t c : s)
            if (kAccented.find(c) != std::u16string_view::npos) used.insert(c);
    return used;
}

TEST(DictationContent, DictationOneUsesExactlyAGraveEAcuteECircumflex) {
    EXPECT_EQ(AccentsOf(1), (std::set<char16_t>{u'à', u'é', u'ê'}));
}

TEST(DictationContent, DictationTwoUsesAllSevenAccentedLetters) {
    EXPECT_EQ(AccentsOf(2), std::set<char16_t>(kAccented.begin(), kAccented.end()));
}

std::vector<std::u16string_view> Words(std::u16string_view s) {
    std::vector<std::u16string_view> words;
    for (size_t start = 0;;) {
        const size_t blank = s.find(u' ', start);
        // When no blank remains, find gives npos, and npos - start still reaches past the end, so
        // substr takes the rest, full stop included: "a b." splits into "a" and "b.".
        words.push_back(s.substr(start, blank - start));
        if (blank == std::u16string_view::npos) return words;
        start = blank + 1;
    }
}

// Word 6 is index 5: Paris, est, une, ville, aux, then sept. The variant is 54 - 4 + 1 = 51 units
// long, one character standing for the four of sept.
TEST(DictationContent, DigitVariantDiffersOnlyInTheSixthWord) {
    const std::u16string_view variant = DigitVariant();
    EXPECT_EQ(variant.size(), 51u);
    EXPECT_EQ(CountOf(variant, u' '), 9u);
    EXPECT_EQ(CountOf(variant, u','), 0u);
    EXPECT_EQ(CountOf(variant, u'\''), 0u);
    EXPECT_EQ(CountOf(variant, u'7'), 1u);
    EXPECT_TRUE(variant.starts_with(u"Paris est une ville"));

    const auto words = Words(Sentence(1, 1));
    const auto variantWords = Words(variant);
    ASSERT_EQ(words.size(), 10u);
    ASSERT_EQ(variantWords.size(), 10u);
    for (size_t i = 0; i < words.size(); ++i) {
        if (i == 5) {
            EXPECT_EQ(words[i], u"sept");
            EXPECT_EQ(variantWords[i], u"7");
        } else {
            EXPECT_EQ(words[i], variantWords[i]) << "word " << i + 1;
        }
    }
}

// 21 texts give 210 pairs. Keeping them all distinct holds CheckAnswerLine's result at 0 or 1,
// since no two accepted texts can both equal one answer.
TEST(DictationContent, AllTwentyOneTextsDiffer) {
    const auto texts = AllTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_NE(texts[i].second, texts[j].second) << texts[i].first << " / " << texts[j].first;
}

// 954 is dictation 2's total from kRows, since the join puts nothing between sentences.
TEST(DictationContent, StoredSolutionIsTheJoinOfDictationTwo) {
    std::u16string joined;
    for (std::u16string_view s : DictationOf(2).sentences) joined += s;
    EXPECT_EQ(StoredSolution2().size(), 954u);
    EXPECT_EQ(StoredSolution2(), joined);
    // Held as a text of its own, not pointing into a sentence.
    EXPECT_NE(StoredSolution2().data(), Sentence(2, 1).data());
}

TEST(DictationContent, StoredSolutionJoinsFullStopToCapital) {
    const std::u16string_view joins[] = {u".L", u".U", u".E", u".L", u".L", u".L", u".L", u".G", u".L"};
    const std::u16string_view text = StoredSolution2();
    size_t end = 0;
    for (int line = 1; line < kLineCount; ++line) {
        end += Sentence(2, line).size();
        EXPECT_EQ(text.substr(end - 1, 2), joins[line - 1]) << "after sentence " << line;
    }
}

// FNV-1a over the code units: any change to any character of a text shows.
uint64_t Fingerprint(std::u16string_view text) {
    uint64_t h = 14695981039346656037ull;
    for (char16_t c : text) {
        // Each code unit is hashed as two bytes, low then high: u'a' feeds 0x61 then 0x00.
        // Characters beyond Latin-1 are therefore not reduced to their low byte.
        h = (h ^ (c & 0xFF)) * 1099511628211ull;
        h = (h ^ (c >> 8)) * 1099511628211ull;
    }
    return h;
}

TEST(DictationContent, FingerprintSeesAOneCharacterChange) {
    EXPECT_NE(Fingerprint(u"Paris est une ville."), Fingerprint(u"Paris est une villé."));
    // Swapped characters must give another value, showing that the order of the code units counts,
    // not just which ones occur.
    EXPECT_NE(Fingerprint(u"ab"), Fingerprint(u"ba"));
}

TEST(DictationContent, TextsAreExactlyTheOnesRecorded) {
    // The recordings read these very texts: a change here needs new recordings.
    const struct { int dictation, line; uint64_t fingerprint; } expected[] = {
#include "text_fingerprints.inc"
    };
    for (const auto& e : expected) {
        const std::u16string_view text = e.line == 0 ? DigitVariant() : Sentence(e.dictation, e.line);
        EXPECT_EQ(Fingerprint(text), e.fingerprint) << Describe(e.dictation, e.line);
    }
    // 20 sentences plus the digit variant; this fails if the included table gains or loses an
    // entry.
    EXPECT_EQ(std::size(expected), 21u);
}

}  // namespace
}  // namespace nolt
