// What the recordings say: the punctuation dictated as words, and the
// pronunciation table, which must keep finding its words in the texts as
// they stand, or a fix would be lost the next time the recordings are made.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictation.h"
#include "spoken_text.h"

namespace nolt::speech {
namespace {

TEST(SpokenText, DictatesEachCommaAndTheFullStop) {
    const struct {
        const char* sentence;
        const char* pause;
        const char* said;
    } kCases[] = {
        {"Ils y apportent un oeil neuf.", "|", "Ils y apportent un oeil neuf|point"},
        {"Mais Paris, à cause de son immensité, demeure.", " / ",
         "Mais Paris / virgule / à cause de son immensité / virgule / demeure / point"},
        // The apostrophe is not said: it stays inside its word.
        {"Que Paris s'étende, que Paris change.", " ",
         "Que Paris s'étende virgule que Paris change point"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Dictated(c.sentence, c.pause), c.said) << c.sentence;
}

std::vector<Fix> ReadTable(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::vector<Fix> fixes;
    if (!ReadFixes(in, fixes, error)) fixes.clear();
    return fixes;
}

TEST(SpokenText, EveryFixOfTheTableFindsItsWordsOnce) {
    std::ifstream in(std::string(NOLT_TOOLS_DIR) + "/pronunciation.txt");
    ASSERT_TRUE(in) << "cannot read " << NOLT_TOOLS_DIR << "/pronunciation.txt";
    std::vector<Fix> fixes;
    std::string error;
    ASSERT_TRUE(ReadFixes(in, fixes, error)) << error;
    ASSERT_FALSE(fixes.empty());
    for (const Fix& fix : fixes) {
        const std::string sentence = Utf8(Sentence(fix.dictation, fix.line));
        EXPECT_EQ(WholeWordsAt(sentence, fix.written).size(), 1u)
            << "table line " << fix.table_line << ": \"" << fix.written << "\" in \"" << sentence
            << "\"";
    }
    for (int dictation = 1; dictation <= 2; ++dictation)
        for (int line = 1; line <= kLineCount; ++line) {
            std::string sentence = Utf8(Sentence(dictation, line));
            EXPECT_TRUE(ApplyFixes(sentence, dictation, line, fixes, error)) << error;
        }
}

TEST(SpokenText, AFixAppliesOnlyWhereItsWordsStandOnce) {
    const std::string kSentence = "Sur ces buttes il y avait des buttes et des vignes.";
    const struct {
        const char* row;
        bool applies;
        const char* said;  // when it applies
    } kCases[] = {
        {"1 2 | il y | [[il_i]] | once", true,
         "Sur ces buttes [[il_i]] avait des buttes et des vignes."},
        {"1 2 | buttes | [[byt]] | twice: which one?", false, ""},
        {"1 2 | collines | [[kOlin]] | the sentence changed", false, ""},
        {"1 2 | vigne | [[viJ]] | only the start of a word", false, ""},
        {"1 2 | es vignes | [[viJ]] | only the end of a word", false, ""},
        {"1 3 | collines | [[kOlin]] | another sentence: left alone", true, ""},
    };
    for (const auto& c : kCases) {
        std::string error;
        const std::vector<Fix> fixes = ReadTable(c.row, error);
        ASSERT_EQ(fixes.size(), 1u) << c.row << ": " << error;
        std::string sentence = kSentence;
        EXPECT_EQ(ApplyFixes(sentence, 1, 2, fixes, error), c.applies) << c.row;
        if (c.applies) EXPECT_EQ(sentence, *c.said ? c.said : kSentence) << c.row;
        else EXPECT_NE(error, "") << c.row;
    }
}

TEST(SpokenText, TwoFixesOfOneSentenceBothApply) {
    std::string error;
    const std::vector<Fix> fixes =
        ReadTable("# comment\n\n1 9 | son immensité | [[sO~n]] immensité | liaison\n"
                  "1 9 | habitants une | habitants [[_]] une | pause\n",
                  error);
    ASSERT_EQ(fixes.size(), 2u) << error;
    EXPECT_EQ(fixes[1].table_line, 4);
    std::string sentence = "À cause de son immensité, ses habitants une suite.";
    ASSERT_TRUE(ApplyFixes(sentence, 1, 9, fixes, error)) << error;
    EXPECT_EQ(sentence, "À cause de [[sO~n]] immensité, ses habitants [[_]] une suite.");
}

TEST(SpokenText, RejectsTableLinesThatDoNotReadSo) {
    const char* kBadLines[] = {
        "1 2 | jadis | [[Zad'is]]",               // no reason given
        "1 2 | jadis | [[Zad'is]] | s | extra",   // a field too many
        "1 | jadis | [[Zad'is]] | no line",
        "1 2x | jadis | [[Zad'is]] | not a number",
        "3 2 | jadis | [[Zad'is]] | no dictation 3",
        "1 11 | jadis | [[Zad'is]] | no line 11",
        "1 2 |  | [[Zad'is]] | nothing to find",
        "1 2 | jadis, des | [[Zad'is]], des | the comma would be said",
        "1 2 | jadis | jadis. | the full stop would be said",
    };
    for (const char* line : kBadLines) {
        std::string error;
        std::istringstream in(std::string("1 5 | un | un | fine\n") + line + "\n");
        std::vector<Fix> fixes;
        EXPECT_FALSE(ReadFixes(in, fixes, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
    }
}

}  // namespace
}  // namespace nolt::speech
