#include "recording_box.h"

#include <shellapi.h>

#include <string>

#include "recording_file.h"
#include "resource.h"

namespace nolt {
namespace {

constexpr int kIconSize = 32;

struct Recording {
    const wchar_t* fileName;
    int resource;
};

constexpr Recording kRecordings[] = {
    {L"nolt.wav", IDR_NOLT_WAV},  // dictation 1
    {L"zu.wav", IDR_ZU_WAV},      // dictation 2
};

void Play(HWND box) {
    wchar_t name[32] = {};
    GetWindowTextW(box, name, 32);
    for (const Recording& recording : kRecordings) {
        if (std::wstring_view(name) != recording.fileName) continue;
        const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(box, GWLP_HINSTANCE));
        const std::wstring path = RecordingCopy(instance, recording.resource, recording.fileName);
        // The player runs on its own; whatever it or the shell reports is all.
        if (!path.empty()) ShellExecuteW(GetParent(box), L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
}

void Paint(HWND box) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(box, &ps);
    // The icon at its natural size from the top left; the box clips it.
    static const HICON icon = static_cast<HICON>(LoadImageW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(box, GWLP_HINSTANCE)),
                                                             MAKEINTRESOURCEW(IDI_WAVE), IMAGE_ICON, kIconSize, kIconSize, 0));
    DrawIconEx(dc, 0, 0, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    if (GetFocus() == box) {
        RECT rc;
        GetClientRect(box, &rc);
        DrawFocusRect(dc, &rc);
    }
    EndPaint(box, &ps);
}

// Space and Enter play the focused box, as a double-click does.
bool IsPlayKey(WPARAM key) { return key == VK_SPACE || key == VK_RETURN; }

LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: {
            // Without this the dialog keys never reach the box: Enter would
            // go to the window as its default button.
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            const bool playKey = msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) && IsPlayKey(msg->wParam);
            return playKey ? DLGC_WANTMESSAGE : 0;
        }
        case WM_KEYDOWN:
            if (!IsPlayKey(wParam)) break;
            if (!(lParam & (1 << 30))) Play(box);  // once a press, not again while the key repeats
            return 0;
        case WM_PAINT:
            Paint(box);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(box);
            return 0;
        case WM_LBUTTONDBLCLK:
            Play(box);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(box, nullptr, TRUE);
            return 0;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

}  // namespace

void RegisterRecordingBoxClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = BoxProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kRecordingBoxClass;
    RegisterClassExW(&wc);  // fails harmlessly when already registered
}

}  // namespace nolt
