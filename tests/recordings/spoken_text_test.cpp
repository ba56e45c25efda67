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

// Each case gives a sentence, the separator put between spoken pieces, and the expected text. The
// comma becomes "virgule" and the full stop becomes "point", and each is set apart by the
// separator. For example, "neuf." with "|" gives "neuf|point".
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

// When the read fails, this returns no entries, so a caller can tell failure from the count and
// from error.
std::vector<Fix> ReadTable(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::vector<Fix> fixes;
    if (!ReadFixes(in, fixes, error)) fixes.clear();
    return fixes;
}

// The committed table must read without error and hold at least one entry. Each entry must then
// point at words that really stand in its sentence, and the whole table must apply to every
// sentence.
TEST(SpokenText, EveryFixOfTheTableFindsItsWordsOnce) {
    std::ifstream in(std::string(NOLT_TOOLS_DIR) + "/pronunciation.txt");
    ASSERT_TRUE(in) << "cannot read " << NOLT_TOOLS_DIR << "/pronunciation.txt";
    std::vector<Fix> fixes;
    std::string error;
    ASSERT_TRUE(ReadFixes(in, fixes, error)) << error;
    ASSERT_FALSE(fixes.empty());
    for (const Fix& fix : fixes) {
        // Exactly one whole-word match is required. Zero means the sentence no longer holds the
        // written words, and two or more leave it unclear which to replace;
        // AFixAppliesOnlyWhereItsWordsStandOnce shows ApplyFixes refusing both.
        const std::string sentence = Utf8(Sentence(fix.dictation, fix.line));
        EXPECT_EQ(WholeWordsAt(sentence, fix.written).size(), 1u)
            << "table line " << fix.table_line << ": \"" << fix.written << "\" in \"" << sentence
            << "\"";
    }
    // Every sentence of dictations 1 and 2 is tried, including ones no entry names. Those must
    // come through unchanged and without failure, as the last case of
    // AFixAppliesOnlyWhereItsWordsStandOnce shows.
    for (int dictation = 1; dictation <= 2; ++dictation)
        for (int line = 1; line <= kLineCount; ++line) {
            std::string sentence = Utf8(Sentence(dictation, line));
            EXPECT_TRUE(ApplyFixes(sentence, dictation, line, fixes, error)) << error;
        }
}

// Every sentence as the recordings give it to espeak-ng, with the table's fixes.
std::vector<std::string> SpokenSentences() {
    std::ifstream in(std::string(NOLT_TOOLS_DIR) + "/pronunciation.txt");
    std::vector<Fix> fixes;
    std::string error;
    // EXPECT rather than ASSERT is needed here, because gtest's ASSERT macros only work in
    // functions returning void. On failure the sentences are still collected, so callers indexing
    // the result stay in range.
    EXPECT_TRUE(in && ReadFixes(in, fixes, error)) << error;
    std::vector<std::string> spoken;
    for (int dictation = 1; dictation <= 2; ++dictation)
        for (int line = 1; line <= kLineCount; ++line) {
            std::string sentence = Utf8(Sentence(dictation, line));
            EXPECT_TRUE(ApplyFixes(sentence, dictation, line, fixes, error)) << error;
            spoken.push_back(sentence);
        }
    return spoken;
}

// Words that espeak-ng with mbrola fr1 was heard to say wrongly as written:
// none may reach it so, in any sentence.
TEST(SpokenText, NoWordsHeardWrongReachTheEngineAsWritten) {
    // The heard text is only printed when a check fails. The check itself looks only at the
    // written words.
    const struct {
        const char* written;
        const char* heard;
    } kHeardWrong[] = {
        {"ignore", "i-nior: fr1 has no ɲ, and before a vowel the j is a full one"},
        {"vignes et", "vi-nie-z‿é"},
        {"campagnes où", "campa-nie-z‿où"},
        {"catholique", "katolik, not katɔlik"},
        {"populaires", "popylɛʁ, not pɔpylɛʁ"},
        {"processions", "pʁosɛsjɔ̃, not pʁɔsɛsjɔ̃"},
        {"profiter", "pʁofite, not pʁɔfite"},
        {"province", "pʁovɛ̃s, not pʁɔvɛ̃s"},
        {"monts et", "mɔ̃z‿e, stilted"},
        {"musées et", "myzez‿e, stilted"},
        {"plages et", "plaʒz‿e, stilted"},
        {"camélias et", "kameljaz‿e, stilted"},
        {"palmiers à", "palmjez‿a, stilted"},
        {"doux et", "duz‿e"},
        {"buttes il", "bytz‿il across a phrase"},
        {"habitants une", "abitɑ̃z‿yn across a phrase"},
        {"clochers abondent", "klɔʃez‿abɔ̃d, subject to verb"},
        {"pèlerins autour", "pɛlʁɛ̃z‿otuʁ across a phrase"},
        {"jadis", "ʒadi"},
        {"apportent un", "apɔʁtt"},
        {"resteront", "ʁɛstʁɔ̃"},
        {"son immensité", "sɔ̃ imɑ̃site, without the liaison"},
    };
    const std::vector<std::string> spoken = SpokenSentences();
    // An empty result from WholeWordsAt means the words appear nowhere as whole words once the
    // table has been applied.
    for (const auto& w : kHeardWrong)
        for (const std::string& sentence : spoken)
            EXPECT_TRUE(WholeWordsAt(sentence, w.written).empty())
                << "\"" << w.written << "\" (heard " << w.heard << ") in \"" << sentence << "\"";
}

// The liaisons of a careful reading: espeak-ng makes them from the words as
// written, so no fix may take those words away.
TEST(SpokenText, LiaisonsOfACarefulReadingStay) {
    // Each pair must still stand exactly once after the table is applied. The last entry holds
    // bracketed text, so it is looked for in the text as changed by the table.
    const struct {
        int dictation, line;
        const char* words;
    } kKept[] = {
        {1, 1, "est une"},           {2, 6, "sont alors"},
        {1, 3, "fallait autrefois"}, {1, 8, "toujours à"},
        {2, 3, "toujours en"},       {1, 8, "[[rEst@r'O~t]] éternellement"},
    };
    const std::vector<std::string> spoken = SpokenSentences();
    for (const auto& k : kKept) {
        const std::string& sentence = spoken[(k.dictation - 1) * kLineCount + k.line - 1];
        EXPECT_EQ(WholeWordsAt(sentence, k.words).size(), 1u) << k.words << " in \"" << sentence << "\"";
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
