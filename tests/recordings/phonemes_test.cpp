// The phoneme stream on its way from espeak-ng to mbrola: ɥ, which
// espeak-ng's French says as y then i (a syllable too many), becomes fr1's
// H, and only in the words listed as said with ɥ.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dictation.h"
#include "phonemes.h"
#include "spoken_text.h"

namespace nolt::speech {
namespace {

TEST(Phonemes, YDirectlyBeforeIBecomesAShortH) {
    const struct {
        const char* what;
        const char* in;
        const char* out;  // nullptr: unchanged
        int glides;
    } kCases[] = {
        // "puis" as espeak-ng sends it: tab-separated, pitch points after the
        // duration, a blank line after some phonemes.
        {"puis", "l\t168\t100 102\n\n_\t1\np\t99\ny\t100\t 0 94 20 95 40 96 59 97 80 99 100 99\n"
                 "i\t120\t 0 117 80 109 100 109\nm\t118\n",
         "l\t168\t100 102\n\n_\t1\np\t99\nH\t75\t 0 94 20 95 40 96 59 97 80 99 100 99\n"
         "i\t120\t 0 117 80 109 100 109\nm\t118\n",
         1},
        {"no pitch points", "s\t179\ny\t95\ni\t120\n", "s\t179\nH\t75\ni\t120\n", 1},
        {"blank line between", "y\t95\n\ni\t98\n", "H\t75\n\ni\t98\n", 1},
        {"comment between", "y 95 0 101\n; i\ni 98\n", "H\t75 0 101\n; i\ni 98\n", 1},
        {"no final line end", "p 99\ny 95\ni 98", "p 99\nH\t75\ni 98", 1},
        {"twice", "y\t95\ni\t98\nt\t124\ny\t90\ni\t91\n", "H\t75\ni\t98\nt\t124\nH\t75\ni\t91\n", 2},
        // Two syllables, or no ɥ: left alone.
        {"pause between", "y\t95\n_\t53\ni\t98\n", nullptr, 0},
        {"i then y", "i\t98\ny\t95\n", nullptr, 0},
        {"y before another vowel", "y\t95\ne\t98\n", nullptr, 0},
        {"y last", "p\t99\ny\t95\n", nullptr, 0},
        {"y in a comment", "; y\ni\t98\n", nullptr, 0},
        {"longer names", "y~\t95\ni\t98\ny\t95\ni~\t98\n", nullptr, 0},
    };
    for (const auto& c : kCases) {
        int glides = -1;
        EXPECT_EQ(WithGlides(c.in, glides), c.out ? c.out : c.in) << c.what;
        EXPECT_EQ(glides, c.glides) << c.what;
    }
}

// What the words said with ɥ are, by their spelling: "ui" after a consonant
// other than q or g (qui, guide: the u is silent).
std::vector<std::tuple<int, int, std::string>> SpelledWithGlide() {
    std::vector<std::tuple<int, int, std::string>> found;
    auto letter = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
    };
    for (int dictation = 1; dictation <= 2; ++dictation)
        for (int line = 1; line <= kLineCount; ++line) {
            const std::string sentence = Utf8(Sentence(dictation, line));
            for (size_t at = 0; at < sentence.size();) {
                if (!letter(sentence[at])) {
                    ++at;
                    continue;
                }
                size_t end = at;
                while (end < sentence.size() && letter(sentence[end])) ++end;
                const std::string word = sentence.substr(at, end - at);
                const size_t ui = word.find("ui");
                if (ui != std::string::npos && ui > 0 && word[ui - 1] != 'q' && word[ui - 1] != 'g')
                    found.emplace_back(dictation, line, word);
                at = end;
            }
        }
    return found;
}

TEST(Phonemes, TheListedWordsAreTheTextsWordsSaidWithAGlide) {
    std::vector<std::tuple<int, int, std::string>> listed;
    for (const GlideWord& g : kGlideWords) listed.emplace_back(g.dictation, g.line, g.word);
    std::vector<std::tuple<int, int, std::string>> spelled = SpelledWithGlide();
    std::sort(listed.begin(), listed.end());
    std::sort(spelled.begin(), spelled.end());
    EXPECT_EQ(listed, spelled);
}

TEST(Phonemes, ASentencesGlidesMustBeItsListedWords) {
    const char* kOne = "p\t99\ny\t100\ni\t120\n";
    const char* kNone = "p\t99\nw\t118\ne~\t281\n";
    const char* kTwo = "p\t99\ny\t100\ni\t120\ns\t179\ny\t95\ni\t120\n";
    const struct {
        int dictation, line;
        const char* pho;
        bool rewritten;
        const char* error;  // a part of the message, when not rewritten
    } kCases[] = {
        {1, 3, kOne, true, ""},              // "puis"
        {2, 1, kOne, true, ""},              // "depuis"
        {1, 3, kNone, false, "\"puis\""},    // missed
        {1, 8, kNone, false, "\"puisque\""},
        {1, 3, kTwo, false, "2 y + i"},      // one more than "puis"
        {1, 1, kOne, false, "1 y + i"},      // a sentence without ɥ
        {2, 10, kOne, false, "with ɥ: none"},
        {1, 1, kNone, true, ""},
    };
    for (const auto& c : kCases) {
        std::string pho = c.pho, error;
        const bool rewritten = RewriteGlides(pho, c.dictation, c.line, error);
        EXPECT_EQ(rewritten, c.rewritten) << c.dictation << " " << c.line << ": " << error;
        if (!c.rewritten) {
            EXPECT_EQ(pho, c.pho) << "a failed rewrite changes nothing";
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        } else if (std::string(c.pho) == kOne) {
            EXPECT_EQ(pho, "p\t99\nH\t75\ni\t120\n");
        } else {
            EXPECT_EQ(pho, c.pho);
        }
    }
}

}  // namespace
}  // namespace nolt::speech
