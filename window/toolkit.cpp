/*
 * Implements the toolkit services as thin Win32 calls, carrying UTF-16 text over to wide window
 * text and scaling twips and point sizes by the screen's vertical dpi.
 */
#include "toolkit.h"

namespace nolt {
namespace {

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

std::u16string GetText(HWND box) {
    const int length = GetWindowTextLengthW(box);
    // One extra slot holds the terminator; the string is then cut to the count GetWindowTextW
    // reports.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(box, text.data(), length + 1)));
    return std::u16string(text.begin(), text.end());
}

void SetText(HWND box, std::u16string_view text) { SetWindowTextW(box, Wide(text).c_str()); }

void InfoBox(HWND owner, std::u16string_view text) {
    MessageBoxW(owner, Wide(text).c_str(), L"nolt", MB_OK | MB_APPLMODAL);
}

void End() { ExitProcess(0); }

int TwipsToPixels(int twips) {
    static const int dpi = ScreenDpi();
    return MulDiv(twips, dpi, 1440);
}

UniqueFont MakeFont(const wchar_t* face, int centiPoints, int weight) {
    static const int dpi = ScreenDpi();
    // The negative height selects character height; 7200 is 100 centipoints times 72 points per
    // inch, so 975 at 96 dpi gives -13 pixels.
    return UniqueFont(CreateFontW(-MulDiv(centiPoints, dpi, 7200), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_SWISS, face));
}

}  // namespace nolt
