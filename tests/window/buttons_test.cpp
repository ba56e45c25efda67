// The four buttons and the keyboard's way between the controls.
#include "dictation.h"
#include "layout.h"
#include "message_log.h"
#include "solution.h"
#include "split_lines.h"
#include "window_harness.h"

namespace nolt::test {
namespace {

// How many lines of text the box's text static is tall.
int TextLinesShown(HWND box) {
    // Looks up the child with id 0xFFFF; its client rectangle and font give the height and line
    // size measured below.
    HWND text = GetDlgItem(box, 0xFFFF);
    RECT r;
    GetClientRect(text, &r);
    HDC dc = GetDC(text);
    // Selects the static's own font (from WM_GETFONT) into the DC, so tmHeight is the height of
    // the lines the static actually draws.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    // Puts the old object back before releasing the DC, so the static's font is not left selected
    // in a DC that is handed back.
    SelectObject(dc, old);
    ReleaseDC(text, dc);
    // Integer division drops a partly visible line, so a 130-pixel client area with a 13-pixel
    // font counts as 10 lines.
    return r.bottom / metrics.tmHeight;
}

class Buttons : public WindowTest {
protected:
    // Clicks a solution button; how many lines tall its box's text was.
    int ClickAndMeasureBox(HWND button) {
        int linesShown = 0;
        // The measuring has to happen inside whileOpen, while the box still exists. If no box
        // opens, linesShown stays 0 and the callers' EXPECT_GE checks fail.
        watcher_->whileOpen = [&](HWND box, int) {
            linesShown = TextLinesShown(box);
            return true;
        };
        Click(button);
        return linesShown;
    }
};

TEST_F(Buttons, SolutionOfDictationOneShowsOkAndTenSentencesOnLinesOfTheirOwn) {
    const int linesShown = ClickAndMeasureBox(Button(3));
    ASSERT_EQ(watcher_->boxes.size(), 1u);
    const SeenBox& box = watcher_->boxes[0];
    EXPECT_EQ(box.caption, L"nolt");
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(box.hasIcon);
    // The check below rules out '\n', so each bare '\r' separates one line. The expected 11 pieces
    // are "ok=" followed by the ten sentences.
    const auto lines = SplitAt(box.text, L'\r');
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], L"ok=");
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(lines[n], Wide(Sentence(1, n))) << n;
    EXPECT_EQ(box.text.find(L'\n'), std::wstring::npos);
    // Eleven lines at least; the longer sentences wrap onto more.
    EXPECT_GE(linesShown, 11);
    // After the box closes, focus must be back on the button that opened it.
    EXPECT_EQ(GetFocus(), Button(3));
}

TEST_F(Buttons, SolutionOfDictationTwoIsOneWrappedParagraph) {
    const int linesShown = ClickAndMeasureBox(Button(4));
    ASSERT_EQ(watcher_->boxes.size(), 1u);
    EXPECT_EQ(watcher_->boxes[0].caption, L"nolt");
    EXPECT_EQ(watcher_->boxes[0].text, Wide(SolutionText(2)));
    EXPECT_GE(linesShown, 3);  // 954 characters cannot stand on one line
    EXPECT_EQ(GetFocus(), Button(4));
}

TEST_F(Buttons, SolutionsLeaveTheLinesAsTheyAreAndShowAgain) {
    SetFocus(Line(1));
    Type(Line(1), Wide(Sentence(1, 1)));
    Type(Line(2), L"faux");
    ASSERT_EQ(watcher_->boxes.size(), 1u);  // line 1's "bien"
    watcher_->boxes.clear();
    // Clicks alternate, so boxes 0 and 2 come from Button(3) and boxes 1 and 3 from Button(4).
    // Equal texts show that a second showing repeats the first unchanged.
    for (int twice = 0; twice < 2; ++twice) {
        Click(Button(3));
        Click(Button(4));
    }
    ASSERT_EQ(watcher_->boxes.size(), 4u);
    EXPECT_EQ(watcher_->boxes[0].text, watcher_->boxes[2].text);
    EXPECT_EQ(watcher_->boxes[1].text, watcher_->boxes[3].text);
    EXPECT_EQ(TextOf(Line(1)), Wide(Sentence(1, 1)));
    EXPECT_EQ(TextOf(Line(2)), L"faux");
}

TEST_F(Buttons, LoeschenEmptiesEveryLineInOrderWithoutABox) {
    for (int n = 1; n <= 10; ++n) {
        SetFocus(Line(n));
        Type(Line(n), n % 2 ? Wide(Sentence(2, n)) : L"noch nicht");
    }
    ASSERT_EQ(watcher_->boxes.size(), 5u);
    watcher_->boxes.clear();

    // The log is built only after the typing, because its constructor installs the hook. This way
    // it records just the messages caused by the click.
    MessageLog log;
    Click(Button(1));
    EXPECT_EQ(log.entries, ClearingSequence());
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(TextOf(Line(n)), L"") << n;
    EXPECT_TRUE(watcher_->boxes.empty());
    EXPECT_EQ(GetFocus(), Button(1));
}

TEST_F(Buttons, LoeschenOnEmptyLinesChangesNothingAndShowsNothing) {
    Click(Button(1));
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(TextOf(Line(n)), L"") << n;
    EXPECT_TRUE(watcher_->boxes.empty());
}

TEST_F(Buttons, EndeCannotBeReachedWhileABoxIsOpen) {
    // Both flags start true, so if the callback never runs the two EXPECT_FALSE checks fail.
    bool endeEnabled = true, mainEnabled = true;
    watcher_->whileOpen = [&](HWND, int) {
        mainEnabled = IsWindowEnabled(Main());
        // Input to a control of a disabled window never reaches it.
        endeEnabled = IsWindowEnabled(Button(2)) && mainEnabled;
        return true;
    };
    Click(Button(3));
    ASSERT_EQ(watcher_->boxes.size(), 1u);
    EXPECT_FALSE(mainEnabled);
    EXPECT_FALSE(endeEnabled);
    // Once the box has closed, the main window must be enabled again.
    EXPECT_TRUE(IsWindowEnabled(Main()));
}

TEST_F(Buttons, TabVisitsTheControlsInTheirOrderAndWraps) {
    std::vector<int> expected = {kCommandId + 1, kCommandId + 2, kCommandId + 3, kCommandId + 4};
    for (int n = 2; n <= 10; ++n) expected.push_back(kTextId + n);
    expected.push_back(kRecordingId + 1);
    expected.push_back(kRecordingId + 2);
    expected.push_back(kTextId + 1);

    ASSERT_EQ(GetFocus(), Line(1));
    std::vector<int> visited;
    for (size_t i = 0; i < expected.size(); ++i) {
        PressKey(GetFocus(), VK_TAB);
        visited.push_back(GetDlgCtrlID(GetFocus()));
    }
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(watcher_->boxes.empty());
}

TEST_F(Buttons, EnterAndEscapeInALineDoNothing) {
    SetFocus(Line(4));
    Type(Line(4), L"abc");
    // The layout test shows that no control has IDOK or IDCANCEL, so neither key has a button to
    // press.
    PressKey(Line(4), VK_RETURN);
    PressKey(Line(4), VK_ESCAPE);
    EXPECT_EQ(TextOf(Line(4)), L"abc");
    EXPECT_TRUE(watcher_->boxes.empty());
    // The main window must still exist after Escape.
    EXPECT_TRUE(IsWindow(Main()));
}

}  // namespace
}  // namespace nolt::test
