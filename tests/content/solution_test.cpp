// The two solution texts as the solution buttons show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictation.h"
#include "solution.h"
#include "split_lines.h"

namespace nolt {
namespace {

TEST(SolutionText, DictationOneIsOkAndTheTenSentencesOnLinesOfTheirOwn) {
    const std::u16string text = SolutionText(1);
    // 825 = 3 for "ok=" + 10 carriage returns + 812 for the sentences.
    EXPECT_EQ(text.size(), 825u);
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\r'), 10);
    EXPECT_EQ(text.find(u'\n'), std::u16string::npos);
    EXPECT_TRUE(text.starts_with(u"ok=\r"));
    EXPECT_TRUE(text.ends_with(Sentence(1, 10)));
    EXPECT_EQ(text.back(), u'.');

    const std::vector<std::u16string> lines = test::SplitAt(text, u'\r');
    // lengths[0] is the "ok=" piece, so lengths[line] and lines[line] line up with sentence
    // numbers 1 to 10.
    const size_t lengths[] = {3, 54, 74, 103, 47, 29, 47, 83, 156, 143, 76};
    ASSERT_EQ(lines.size(), std::size(lengths));
    EXPECT_EQ(lines[0], u"ok=");
    for (int line = 1; line <= kLineCount; ++line) {
        EXPECT_EQ(lines[line].size(), lengths[line]) << "line " << line;
        EXPECT_EQ(lines[line], Sentence(1, line)) << "line " << line;
    }
    // The word form of the first sentence, never the digit.
    EXPECT_NE(lines[1], DigitVariant());
}

TEST(SolutionText, DictationTwoIsTheStoredTextUnchanged) {
    const std::u16string text = SolutionText(2);
    std::u16string joined;
    for (int line = 1; line <= kLineCount; ++line) joined += Sentence(2, line);
    EXPECT_EQ(text.size(), 954u);
    EXPECT_EQ(text, StoredSolution2());
    EXPECT_EQ(text, joined);
    // Unlike dictation 1, there is no CR or LF anywhere: each full stop is followed directly by
    // the next sentence's capital.
    EXPECT_EQ(text.find_first_of(u"\r\n"), std::u16string::npos);
}

TEST(SolutionText, AskingTwiceGivesEqualTexts) {
    // Two calls must give equal texts; dictation 1's text is built anew from the sentences on each
    // call.
    for (int d = 1; d <= 2; ++d) EXPECT_EQ(SolutionText(d), SolutionText(d)) << d;
}

}  // namespace
}  // namespace nolt
