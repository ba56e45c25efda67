// Typing into the answer lines: "bien" exactly when a line becomes one of
// its accepted sentences, in a box of the program's one kind.
#include "dictation.h"
#include "layout.h"
#include "line_check.h"
#include "window_harness.h"

namespace nolt::test {
namespace {

using AnswerLine = WindowTest;

// The box must show caption nolt, text bien, a single OK button and no icon. The main window must
// be disabled while the box is open.
void ExpectBien(const SeenBox& box) {
    EXPECT_EQ(box.caption, L"nolt");
    EXPECT_EQ(box.text, L"bien");
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(box.hasIcon);
    EXPECT_FALSE(box.ownerEnabled);  // the window takes no input meanwhile
}

// Every accepted sentence of every line is typed key by key into the emptied line. Exactly one box
// must appear, and only at the last key.
TEST_F(AnswerLine, TypingEachAcceptedSentenceBringsOneBienAtTheLastKey) {
    for (int n = 1; n <= 10; ++n) {
        for (std::u16string_view sentence : AcceptedSentences(n)) {
            const std::wstring text = Wide(sentence);
            SetFocus(Line(n));
            SetWindowTextW(Line(n), L"");
            // Clearing per sentence makes the count of one cover this sentence alone.
            watcher_->boxes.clear();
            // Which key brought the box: the line's length while it is open.
            std::vector<size_t> lengthAtBox;
            // Returning true lets the box close at its first tick.
            // KeysTypedWhileBienIsOpenDoNotReachTheLine instead holds it open until tick 10.
            watcher_->whileOpen = [&](HWND, int) {
                lengthAtBox.push_back(TextOf(Line(n)).size());
                return true;
            };
            Type(Line(n), text);
            SCOPED_TRACE("line " + std::to_string(n) + ", " + std::to_string(text.size()) + " characters");
            ASSERT_EQ(watcher_->boxes.size(), 1u);
            ExpectBien(watcher_->boxes[0]);
            // A single recorded length equal to the full text proves no earlier key brought a box.
            EXPECT_EQ(lengthAtBox, std::vector<size_t>{text.size()});
            // The line keeps its text and the focus.
            EXPECT_EQ(TextOf(Line(n)), text);
            EXPECT_EQ(GetFocus(), Line(n));
            // The main window is enabled again once the box has closed.
            EXPECT_TRUE(IsWindowEnabled(Main()));
        }
    }
}

// A blank takes the line away from the sentence, so no box comes. Backspace makes the line match
// again and brings a second box, so a box comes each time the text becomes a sentence, not once
// per line.
TEST_F(AnswerLine, ABlankAfterTheSentenceAndDeletingItAgain) {
    const std::wstring sentence = Wide(Sentence(2, 3));
    SetFocus(Line(3));
    Type(Line(3), sentence);
    ASSERT_EQ(watcher_->boxes.size(), 1u);
    Type(Line(3), L" ");
    EXPECT_EQ(watcher_->boxes.size(), 1u);
    Type(Line(3), L"\b");  // Backspace
    EXPECT_EQ(watcher_->boxes.size(), 2u);
    EXPECT_EQ(TextOf(Line(3)), sentence);
    // And the learner goes on typing in it.
    Type(Line(3), L"x");
    EXPECT_EQ(TextOf(Line(3)), sentence + L"x");
    EXPECT_EQ(watcher_->boxes.size(), 2u);
}

// Each text is typed on a line other than its own. None may bring a box, and the line keeps what
// was typed.
TEST_F(AnswerLine, ASentenceOnAnotherLineShowsNothing) {
    const struct { int line; std::u16string_view text; } cases[] = {
        {3, Sentence(1, 2)}, {2, Sentence(2, 3)}, {2, DigitVariant()}, {10, Sentence(1, 1)}, {6, Sentence(1, 4)},
    };
    for (const auto& c : cases) {
        SetFocus(Line(c.line));
        Type(Line(c.line), Wide(c.text));
        EXPECT_TRUE(watcher_->boxes.empty()) << "line " << c.line;
        EXPECT_EQ(TextOf(Line(c.line)), Wide(c.text));
        SetWindowTextW(Line(c.line), L"");
    }
}

// WM_PASTE inserts the whole sentence in one edit, so the check sees a single change.
TEST_F(AnswerLine, PastingAWholeSentenceIsOneChangeAndOneBox) {
    const std::wstring sentence = Wide(Sentence(1, 8));  // the longest
    ASSERT_TRUE(OpenClipboard(Main()));
    EmptyClipboard();
    // The extra wchar_t holds the terminating null. After SetClipboardData succeeds, the system
    // owns the memory, so it is not freed here.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (sentence.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(memory), sentence.c_str(), (sentence.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();

    SetFocus(Line(8));
    SendMessageW(Line(8), WM_PASTE, 0, 0);
    Pump(Main());
    ASSERT_EQ(watcher_->boxes.size(), 1u);
    ExpectBien(watcher_->boxes[0]);
    EXPECT_EQ(TextOf(Line(8)), sentence);
}

// All characters but the last are typed first, so the last key opens the box. At tick 0, real x
// and y presses are queued, and the box stays open until tick 10, so they arrive while it is open.
// The line must end up holding just the sentence, with the focus.
TEST_F(AnswerLine, KeysTypedWhileBienIsOpenDoNotReachTheLine) {
    const std::wstring sentence = Wide(Sentence(1, 5));
    SetFocus(Line(5));
    Type(Line(5), sentence.substr(0, sentence.size() - 1));
    ASSERT_TRUE(watcher_->boxes.empty());
    // Real keystrokes while the box is open; it is closed a few ticks later.
    watcher_->whileOpen = [&](HWND, int tick) {
        if (tick == 0) {
            INPUT keys[4] = {};
            for (int i = 0; i < 4; ++i) {
                keys[i].type = INPUT_KEYBOARD;
                // Entries 0 and 1 press and release x, and entries 2 and 3 press and release y.
                // The odd entries carry KEYEVENTF_KEYUP.
                keys[i].ki.wScan = i < 2 ? L'x' : L'y';
                keys[i].ki.dwFlags = KEYEVENTF_UNICODE | (i % 2 ? KEYEVENTF_KEYUP : 0);
            }
            SendInput(4, keys, sizeof(INPUT));
        }
        return tick >= 10;
    };
    Type(Line(5), sentence.substr(sentence.size() - 1));
    ASSERT_EQ(watcher_->boxes.size(), 1u);
    PumpFor(Main(), 100);
    EXPECT_EQ(TextOf(Line(5)), sentence);
    EXPECT_EQ(GetFocus(), Line(5));
}

// SendInput goes to the window in front, so the main window must be the foreground window. Each
// character is sent as a press and release with KEYEVENTF_UNICODE, with pumping between characters
// so the line takes them one at a time.
TEST_F(AnswerLine, RealKeyboardTypingIsCheckedToo) {
    const std::wstring sentence = Wide(Sentence(2, 10));
    ASSERT_EQ(GetForegroundWindow(), Main());
    SetFocus(Line(10));
    for (wchar_t c : sentence) {
        INPUT key[2] = {};
        for (int i = 0; i < 2; ++i) {
            key[i].type = INPUT_KEYBOARD;
            key[i].ki.wScan = c;
            key[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, key, sizeof(INPUT));
        PumpFor(Main(), 5);
    }
    // The final pump lets any input still queued reach the line before the checks.
    PumpFor(Main(), 100);
    EXPECT_EQ(TextOf(Line(10)), sentence);
    ASSERT_EQ(watcher_->boxes.size(), 1u);
    ExpectBien(watcher_->boxes[0]);
}

// A line of 100000 'a' characters must be kept whole, and it is no sentence, so no box may appear.
TEST_F(AnswerLine, AVeryLongPasteStaysWhole) {
    const std::wstring text(100000, L'a');
    SetFocus(Line(4));
    SendMessageW(Line(4), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    Pump(Main());
    EXPECT_EQ(GetWindowTextLengthW(Line(4)), 100000);
    EXPECT_TRUE(watcher_->boxes.empty());
}

// Two boxes, one per line, show that neither line's check depends on which dictation the other
// line holds.
TEST_F(AnswerLine, EachLineIsCheckedOnItsOwnWhateverTheOthersHold) {
    // Dictation 2 in line 3 while line 2 holds dictation 1: both are right.
    SetFocus(Line(2));
    Type(Line(2), Wide(Sentence(1, 2)));
    SetFocus(Line(3));
    Type(Line(3), Wide(Sentence(2, 3)));
    EXPECT_EQ(watcher_->boxes.size(), 2u);
    EXPECT_EQ(TextOf(Line(2)), Wide(Sentence(1, 2)));
}

}  // namespace
}  // namespace nolt::test
