// Where every control stands and how it looks, read back from the real
// window at 96 dots per inch (15 twips to the pixel).
#include <algorithm>
#include <cmath>

#include "instructions.h"
#include "layout.h"
#include "window_harness.h"

namespace nolt::test {
namespace {

// Each row holds one control: a name for failure messages, its id and window class, its place in
// twips, optional text, and whether it carries WS_TABSTOP.
struct Expected {
    const wchar_t* name;
    int id;
    const wchar_t* windowClass;
    int left, top, width, height;  // twips
    const wchar_t* text;           // nullptr: not compared here
    bool takesFocus;
};

// Twips become pixels by integer division by 15. For example, Text1's 120 and 10695 become 8 and
// 713 pixels, and Label1's 8055 x 1335 becomes 537 x 89.
const Expected kExpected[] = {
    {L"Label1", kLabelId + 1, L"Static", 0, 0, 8055, 1335, nullptr, false},
    {L"Label2", kLabelId + 2, L"Static", 8880, 0, 495, 495, L"nolt1", false},
    {L"OLE1", kRecordingId + 1, L"NoltRecording", 9720, 0, 735, 495, nullptr, true},
    {L"Label3", kLabelId + 3, L"Static", 8880, 600, 495, 495, L"nolt2", false},
    {L"OLE2", kRecordingId + 2, L"NoltRecording", 9720, 600, 735, 495, nullptr, true},
    {L"Label4", kLabelId + 4, L"Static", 8880, 1200, 615, 255, L"", false},
    {L"Text1", kTextId + 1, L"Edit", 120, 1920, 10695, 405, L"", true},
    {L"Text2", kTextId + 2, L"Edit", 120, 2400, 10695, 405, L"", true},
    {L"Text3", kTextId + 3, L"Edit", 120, 2880, 10695, 405, L"", true},
    {L"Text4", kTextId + 4, L"Edit", 120, 3360, 10695, 405, L"", true},
    {L"Text5", kTextId + 5, L"Edit", 120, 3840, 10695, 405, L"", true},
    {L"Text6", kTextId + 6, L"Edit", 120, 4320, 10695, 405, L"", true},
    {L"Text7", kTextId + 7, L"Edit", 120, 4800, 10695, 405, L"", true},
    {L"Text8", kTextId + 8, L"Edit", 120, 5280, 10695, 405, L"", true},
    {L"Text9", kTextId + 9, L"Edit", 120, 5760, 10695, 405, L"", true},
    {L"Text10", kTextId + 10, L"Edit", 120, 6240, 10695, 495, L"", true},
    {L"Command1", kCommandId + 1, L"Button", 5040, 6840, 975, 735, L"Löschen", true},
    {L"Command2", kCommandId + 2, L"Button", 6360, 6840, 975, 735, L"Ende", true},
    {L"Command3", kCommandId + 3, L"Button", 960, 6960, 1095, 495, L"Lösung dictée1", true},
    {L"Command4", kCommandId + 4, L"Button", 2160, 6960, 1095, 495, L"Lösung dictée2", true},
};

// The first call passes no buffer and returns the UTF-8 byte count; the second call fills a string
// of exactly that size. An empty input gives 0 and an empty string.
std::string Utf8(std::wstring_view s) {
    std::string out(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), int(s.size()), out.data(), int(out.size()), nullptr, nullptr);
    return out;
}

RECT PlaceInClient(HWND parent, HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    // The RECT is treated as two POINTs, top-left and bottom-right, and both are turned from
    // screen coordinates into the parent's client coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

using LayoutTest = WindowTest;

// Every twip-to-pixel division in these tests holds only at 96 dpi.
TEST_F(LayoutTest, ScreenIsAt96Dpi) {
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    ReleaseDC(nullptr, screen);
}

TEST_F(LayoutTest, WindowHasItsCaptionClientSizeAndFrame) {
    EXPECT_EQ(TextOf(Main()), L"dictées par L.Tarvek, StD am Kestrow-Gymnasium in Felmingen");
    RECT client;
    GetClientRect(Main(), &client);
    // 10965 / 15 = 731 and 7950 / 15 = 530 pixels of client area.
    EXPECT_EQ(client.right, 10965 / 15);
    EXPECT_EQ(client.bottom, 7950 / 15);
    const LONG_PTR style = GetWindowLongPtrW(Main(), GWL_STYLE);
    for (LONG_PTR bit : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
        EXPECT_EQ(style & bit, bit) << std::hex << bit;
    EXPECT_FALSE(IsZoomed(Main()));
    EXPECT_EQ(GetMenu(Main()), nullptr);
    // A class brush given as a system colour is stored as the colour index plus one.
    EXPECT_EQ(GetClassLongPtrW(Main(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    EXPECT_NE(GetClassLongPtrW(Main(), GCLP_HICON), 0);
}

TEST_F(LayoutTest, EveryControlAtItsPlaceWithItsText) {
    for (const Expected& e : kExpected) {
        // Tags every failure inside this iteration with the control's name.
        SCOPED_TRACE(Utf8(e.name));
        HWND control = Control(e.id);
        ASSERT_NE(control, nullptr);
        wchar_t cls[32];
        GetClassNameW(control, cls, 32);
        // Compares class names without regard to case.
        EXPECT_EQ(_wcsicmp(cls, e.windowClass), 0) << Utf8(cls);
        const RECT r = PlaceInClient(Main(), control);
        EXPECT_EQ(r.left, e.left / 15);
        EXPECT_EQ(r.top, e.top / 15);
        // Width and height are checked on their own, so Label2 at 8880 twips must be 592 pixels in
        // and 33 pixels wide.
        EXPECT_EQ(r.right - r.left, e.width / 15);
        EXPECT_EQ(r.bottom - r.top, e.height / 15);
        if (e.text) {
            EXPECT_EQ(TextOf(control), e.text);
        }
        EXPECT_TRUE(IsWindowVisible(control));
        // The WS_TABSTOP bit must be set exactly on the controls marked takesFocus; the labels
        // have it clear.
        EXPECT_EQ((GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) != 0, e.takesFocus);
    }
}

TEST_F(LayoutTest, NoTwoControlsOverlap) {
    for (const Expected& a : kExpected)
        for (const Expected& b : kExpected) {
            // Skipping a.id >= b.id tests each unordered pair once and never a control against
            // itself.
            if (a.id >= b.id) continue;
            RECT ra = PlaceInClient(Main(), Control(a.id)), rb = PlaceInClient(Main(), Control(b.id)), both;
            EXPECT_FALSE(IntersectRect(&both, &ra, &rb)) << Utf8(a.name) << " / " << Utf8(b.name);
        }
}

TEST_F(LayoutTest, AnswerLinesAreSingleLineEditableSunkenBoxes) {
    for (int n = 1; n <= 10; ++n) {
        const LONG_PTR style = GetWindowLongPtrW(Line(n), GWL_STYLE);
        // Any one of these bits set would make the line multi-line, read-only, scrolled by a bar,
        // or aligned other than left.
        EXPECT_EQ(style & (ES_MULTILINE | ES_READONLY | WS_HSCROLL | WS_VSCROLL | ES_CENTER | ES_RIGHT), 0) << n;
        EXPECT_NE(style & ES_AUTOHSCROLL, 0) << n;  // typing goes on past the right edge
        EXPECT_NE(GetWindowLongPtrW(Line(n), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0) << n;
    }
}

TEST_F(LayoutTest, ButtonsArePlainPushButtonsNoneDefault) {
    for (int n = 1; n <= 4; ++n) {
        // BS_TYPEMASK keeps only the type bits, and BS_PUSHBUTTON is zero, so this check also
        // rejects BS_DEFPUSHBUTTON.
        EXPECT_EQ(GetWindowLongPtrW(Button(n), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << n;
    }
    // Enter and Escape send ids 1 and 2, which no button has.
    EXPECT_EQ(GetDlgItem(Main(), IDOK), nullptr);
    EXPECT_EQ(GetDlgItem(Main(), IDCANCEL), nullptr);
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

TEST_F(LayoutTest, FontsAreMsSansSerif) {
    for (const Expected& e : kExpected) {
        // Skips Label1, which is checked separately below, and every id above kRecordingId, which
        // includes both recording boxes.
        if (e.id == kLabelId + 1 || e.id > kRecordingId) continue;
        const LOGFONTW font = FontOf(Control(e.id));
        EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif") << Utf8(e.name);
        EXPECT_EQ(font.lfHeight, -11) << Utf8(e.name);  // 8 pt
        EXPECT_EQ(font.lfWeight, FW_NORMAL) << Utf8(e.name);
    }
    const LOGFONTW title = FontOf(Control(kLabelId + 1));
    EXPECT_STREQ(title.lfFaceName, L"MS Sans Serif");
    EXPECT_EQ(title.lfHeight, -13);  // 9.75 pt
    EXPECT_EQ(title.lfWeight, 700);
    EXPECT_EQ(title.lfCharSet, ANSI_CHARSET);
    EXPECT_FALSE(title.lfItalic || title.lfUnderline || title.lfStrikeOut);

    // The face really is there: the screen gives the font its own name back.
    HDC dc = GetDC(Main());
    // If the face were missing, the font mapper would pick another face, and GetTextFaceW would
    // return that other name.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Line(1), WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE];
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    ReleaseDC(Main(), dc);
    EXPECT_STREQ(face, L"MS Sans Serif");
}

// The window's pixels as drawn on the screen, client coordinates.
class Snapshot {
public:
    // The synchronous repaint of the window and all its children comes before the copy, so the
    // bitmap holds freshly drawn pixels and not stale ones.
    explicit Snapshot(HWND window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
        GetClientRect(window, &rect_);
        HDC source = GetDC(window);
        memory_ = CreateCompatibleDC(source);
        bitmap_ = CreateCompatibleBitmap(source, rect_.right, rect_.bottom);
        old_ = SelectObject(memory_, bitmap_);
        BitBlt(memory_, 0, 0, rect_.right, rect_.bottom, source, 0, 0, SRCCOPY);
        ReleaseDC(window, source);
    }
    // The original bitmap is selected back first, because a bitmap still selected into a DC cannot
    // be deleted.
    ~Snapshot() {
        SelectObject(memory_, old_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
    }
    // Reads from the copy, in client coordinates of the window it was taken from.
    COLORREF At(int x, int y) const { return GetPixel(memory_, x, y); }

private:
    RECT rect_;
    HDC memory_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// A COLORREF is laid out as 0x00BBGGRR, so this value has red C0, green 00 and blue C0; the
// background below has all three at E0.
constexpr COLORREF kInstructionText = 0x00C000C0;
constexpr COLORREF kInstructionBack = 0x00E0E0E0;

TEST_F(LayoutTest, InstructionsArePurpleOnLightGrey) {
    Snapshot shot(Main());
    const RECT r = PlaceInClient(Main(), Control(kLabelId + 1));
    int text = 0, back = 0, other = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = shot.At(x, y);
            (c == kInstructionText ? text : c == kInstructionBack ? back : other)++;
        }
    // More than 1000 text pixels shows the instructions really were drawn; more background than
    // text fits ordinary text on a fill.
    EXPECT_GT(text, 1000);
    EXPECT_GT(back, text);
    EXPECT_EQ(other, 0);
}

TEST_F(LayoutTest, SmallLabelsAreDarkTextOnButtonFace) {
    Snapshot shot(Main());
    for (int n = 2; n <= 4; ++n) {
        const RECT r = PlaceInClient(Main(), Control(kLabelId + n));
        int text = 0, face = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF c = shot.At(x, y);
                // Each pixel must be either the face colour or the text colour; the area check
                // below proves nothing else appears.
                if (c == GetSysColor(COLOR_BTNFACE)) ++face;
                else if (c == GetSysColor(COLOR_BTNTEXT)) ++text;
            }
        EXPECT_EQ(face + text, (r.right - r.left) * (r.bottom - r.top)) << "Label" << n;
        EXPECT_EQ(text > 0, n != 4) << "Label" << n;  // Label4 is an empty patch
    }
}

// The four paragraphs, taken from the instruction text at its runs of blanks.
std::vector<std::wstring> Paragraphs(const std::wstring& text) {
    std::vector<std::wstring> paragraphs;
    size_t start = 0;
    // A paragraph ends at the first run of three blanks, and find_first_not_of skips the rest of
    // that run. So "A   B" splits into "A" and "B", while the two-blank gaps in "Hören  --
    // Schreiben" do not split.
    for (size_t run; (run = text.find(L"   ", start)) != std::wstring::npos;) {
        paragraphs.push_back(text.substr(start, run - start));
        start = text.find_first_not_of(L' ', run);
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

TEST(InstructionText, IsTheFourParagraphsJoinedByRunsOfBlanks) {
    const std::wstring text = InstructionText();
    // 50 + 53 + 43 + 64 + 134 + 42 + 38 = 424: the four paragraphs plus the three runs of blanks
    // between them.
    EXPECT_EQ(text.size(), 424u);
    EXPECT_TRUE(text.starts_with(L"Diktate für Fortgeschrittene: Hören  --  Schreiben" + std::wstring(53, L' ') + L"Die "));
    EXPECT_NE(text.find(L"vergessen!" + std::wstring(64, L' ') + L"In "), std::wstring::npos);
    EXPECT_NE(text.find(L"(Strichpunkt)." + std::wstring(42, L' ') + L"Die "), std::wstring::npos);
    EXPECT_TRUE(text.ends_with(L"Die Wave-icons mit Doppelklick öffnen."));
    const auto paragraphs = Paragraphs(text);
    const size_t lengths[] = {50, 43, 134, 38};
    ASSERT_EQ(paragraphs.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(paragraphs[i].size(), lengths[i]) << i;
    // Only printable ASCII plus ö and ü may appear, so no tabs, line breaks or other umlauts.
    for (wchar_t c : text) EXPECT_TRUE(c >= 0x20 && (c < 0x7F || c == L'ö' || c == L'ü')) << int(c);
}

// Rows of the label that hold instruction text, grouped into drawn lines.
std::vector<std::pair<int, int>> DrawnLines(const Snapshot& shot, const RECT& r) {
    std::vector<std::pair<int, int>> lines;
    bool inLine = false;
    for (int y = r.top; y < r.bottom; ++y) {
        bool ink = false;
        // A row counts as ink if any one of its pixels has the text colour; the scan stops at the
        // first such pixel.
        for (int x = r.left; x < r.right && !ink; ++x) ink = shot.At(x, y) == kInstructionText;
        // A run of ink rows makes up one drawn line, stored as its first and last row; a row
        // without ink closes the line.
        if (ink && !inLine) lines.push_back({y, y});
        if (ink) lines.back().second = y;
        inLine = ink;
    }
    return lines;
}

TEST_F(LayoutTest, EachParagraphBeginsANewLineAndAllFitTheLabel) {
    HWND label = Control(kLabelId + 1);
    const RECT r = PlaceInClient(Main(), label);
    const int width = r.right - r.left;

    // How many lines each paragraph takes when drawn alone at the label's width.
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    int expectedLines = 0;
    for (const std::wstring& paragraph : Paragraphs(InstructionText())) {
        // With the width fixed and the height 0, DT_CALCRECT sets box.bottom to the wrapped
        // height. Dividing that by tmHeight gives the paragraph's line count, and summing gives
        // the total if each paragraph starts a new line.
        RECT box{0, 0, width, 0};
        DrawTextW(dc, paragraph.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        expectedLines += box.bottom / metrics.tmHeight;
    }
    SelectObject(dc, old);
    ReleaseDC(label, dc);

    Snapshot shot(Main());
    const auto lines = DrawnLines(shot, r);
    EXPECT_EQ(lines.size(), static_cast<size_t>(expectedLines));
    // Four paragraphs need at least one line each.
    EXPECT_GE(expectedLines, 4);
    ASSERT_FALSE(lines.empty());
    // The last line is drawn whole inside the label.
    EXPECT_LT(lines.back().second, r.bottom - 1);
    EXPECT_LE(r.top + expectedLines * metrics.tmHeight, r.bottom);
}

TEST_F(LayoutTest, ResizingMovesNothing) {
    std::vector<RECT> before;
    for (const Expected& e : kExpected) before.push_back(PlaceInClient(Main(), Control(e.id)));
    auto unchanged = [&](const char* what) {
        for (size_t i = 0; i < std::size(kExpected); ++i) {
            const RECT now = PlaceInClient(Main(), Control(kExpected[i].id));
            EXPECT_TRUE(EqualRect(&now, &before[i])) << what << ": " << Utf8(kExpected[i].name);
        }
    };
    // Only the size changes. Pump lets the resize messages be handled before the positions are
    // read again.
    SetWindowPos(Main(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    Pump(Main());
    unchanged("smaller");
    SetWindowPos(Main(), nullptr, 0, 0, 1200, 900, SWP_NOMOVE | SWP_NOZORDER);
    Pump(Main());
    unchanged("larger");
    ShowWindow(Main(), SW_MAXIMIZE);
    Pump(Main());
    unchanged("maximised");
}

TEST_F(LayoutTest, RecordingBoxesShowTheIconClippedWithNoName) {
    Snapshot shot(Main());
    for (int n = 1; n <= 2; ++n) {
        const RECT r = PlaceInClient(Main(), Control(kRecordingId + n));
        // The window text is the file name, yet the pixel check below requires that no name is
        // drawn.
        EXPECT_TRUE(TextOf(Control(kRecordingId + n)) == (n == 1 ? L"nolt.wav" : L"zu.wav"));
        // The icon's 32 x 32 from the top left corner; beyond it only the box's face.
        int inIcon = 0, outside = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                // Only the top-left 32 x 32 square may differ from the face colour.
                const bool icon = x < r.left + 32 && y < r.top + 32;
                if (shot.At(x, y) != GetSysColor(COLOR_BTNFACE)) (icon ? inIcon : outside)++;
            }
        EXPECT_GT(inIcon, 400) << n;  // the page and its emblem
        EXPECT_EQ(outside, 0) << n;
    }
}

}  // namespace
}  // namespace nolt::test
