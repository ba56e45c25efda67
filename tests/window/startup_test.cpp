// Start-up: the lines are emptied before the window shows, no box, focus in
// line 1.
#include "layout.h"
#include "message_log.h"
#include "window_harness.h"

namespace nolt::test {
namespace {

TEST(StartUp, LinesAreEmptiedOneByOneBeforeTheWindowShows) {
    ExerciseWindow window;
    MessageLog log;
    ASSERT_TRUE(window.Create(GetModuleHandleW(nullptr)));
    // Every line held its placeholder until Load emptied it.
    EXPECT_EQ(log.entries, ClearingSequence());
    ASSERT_EQ(log.replacedTexts.size(), 10u);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(log.replacedTexts[n - 1], L"Text" + std::to_wstring(n));
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    window.Show(SW_SHOWNORMAL);
    auto expected = ClearingSequence();
    expected.push_back({Step::Show, 0});
    EXPECT_EQ(log.entries, expected);
    DestroyWindow(window.Handle());
    Pump(nullptr);
}

using StartUpWindow = WindowTest;

TEST_F(StartUpWindow, TenEmptyLinesNoBoxFocusInLineOne) {
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(TextOf(Line(n)), L"") << n;
    EXPECT_EQ(boxesAtStartUp_, 0u);
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(GetFocus(), Line(1));
    EXPECT_EQ(GetForegroundWindow(), Main());
}

}  // namespace
}  // namespace nolt::test
