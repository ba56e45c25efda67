/*
 * Test-side helpers for driving a window on this thread: finding a process's visible window of a
 * given class, reading window text, synthesising mouse and key input, and pumping messages for a
 * set time. BoxWatcher polls on a thread timer for a dialog-class window of this thread, records
 * its caption, text, visible buttons, icon and whether its owner was enabled, and posts IDOK once
 * whileOpen says so. WindowTest::SetUp counts boxes shown during start-up with an ownerless
 * watcher, then installs one owned by the main window for the test body.
 */
#include "window_harness.h"

#include "layout.h"

namespace nolt::test {
namespace {
// Holds the most recently constructed watcher; destroying any watcher sets it back to null.
BoxWatcher* g_watcher = nullptr;  // the timer procedure has no context
constexpr UINT kTickMs = 15;
constexpr int kStaticTextId = 0xFFFF;  // the text of a message box
constexpr int kIconId = 0x0440;        // its icon static, present even without icon

// pid and cls are what to look for; hwnd stays null until a window matches.
struct FoundWindow {
    DWORD pid;
    const wchar_t* cls;
    HWND hwnd;
};

// The first visible window of the process and class asked for. A named
// CALLBACK, not a lambda: on i686 a lambda converts only to a cdecl pointer,
// and the enumeration calls stdcall.
BOOL CALLBACK MatchWindow(HWND w, LPARAM p) {
    auto* f = reinterpret_cast<FoundWindow*>(p);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    wchar_t cls[32];
    GetClassNameW(w, cls, 32);
    // Returning FALSE stops the enumeration, so the first match in enumeration order wins.
    if (owner == f->pid && std::wstring_view(cls) == f->cls && IsWindowVisible(w)) {
        f->hwnd = w;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND WaitForWindow(DWORD pid, const wchar_t* cls) {
    // 500 tries 20 ms apart give up after roughly ten seconds with nullptr.
    for (int i = 0; i < 500; ++i) {
        FoundWindow found{pid, cls, nullptr};
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&found));
        if (found.hwnd) return found.hwnd;
        Sleep(20);
    }
    return nullptr;
}

std::wstring TextOf(HWND window) {
    // One extra slot for the terminator; for an empty text the buffer is one character and the
    // result is resized to zero.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BoxWatcher::BoxWatcher(HWND owner) : owner_(owner) {
    g_watcher = this;
    timer_ = SetTimer(nullptr, 0, kTickMs, Tick);
}

BoxWatcher::~BoxWatcher() {
    KillTimer(nullptr, timer_);
    g_watcher = nullptr;
}

void CALLBACK BoxWatcher::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_watcher) g_watcher->Look();
}

void BoxWatcher::Look() {
    // "#32770" is the dialog class that message boxes use.
    FoundWindow found{GetCurrentProcessId(), L"#32770", nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchWindow, reinterpret_cast<LPARAM>(&found));
    HWND box = found.hwnd;
    if (!box) return;
    // A box is recorded once, when first seen; ticks_ then counts the ticks it has stayed open.
    if (box != open_) {
        open_ = box;
        ticks_ = 0;
        SeenBox seen;
        seen.caption = TextOf(box);
        seen.text = TextOf(GetDlgItem(box, kStaticTextId));
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t cls[16];
            GetClassNameW(child, cls, 16);
            if (std::wstring_view(cls) == L"Button" && IsWindowVisible(child)) seen.buttons.push_back(TextOf(child));
        }
        HWND icon = GetDlgItem(box, kIconId);
        seen.hasIcon = icon && SendMessageW(icon, STM_GETICON, 0, 0) != 0;
        seen.ownerEnabled = IsWindowEnabled(owner_);
        boxes.push_back(seen);
    }
    // Forgetting the handle after dismissal lets a later box that reuses it be recorded again.
    if (whileOpen(box, ticks_++)) {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        open_ = nullptr;
    }
}

void MouseClicks(HWND target, int clicks) {
    RECT r;
    GetWindowRect(target, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT input[4] = {};
    // Each click is a press then a release at the centre of target, so two clicks are four events.
    const int count = 2 * clicks;
    for (int i = 0; i < count; ++i) {
        input[i].type = INPUT_MOUSE;
        input[i].mi.dwFlags = i % 2 ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    }
    SendInput(static_cast<UINT>(count), input, sizeof(INPUT));
}

void Pump(HWND window) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) continue;
        DispatchFor(window, msg);
    }
}

void PumpFor(HWND window, int ms) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
    while (GetTickCount64() < end) {
        Pump(window);
        // Sleeps at most 5 ms or until input arrives, so the loop does not spin; the last Pump
        // catches what came at the deadline.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    Pump(window);
}

void WindowTest::SetUp() {
    // Installed before the window exists, so a box shown at start-up counts.
    watcher_ = std::make_unique<BoxWatcher>(nullptr);
    ASSERT_TRUE(window_.Create(GetModuleHandleW(nullptr)));
    window_.Show(SW_SHOWNORMAL);
    SetForegroundWindow(Main());
    Pump(Main());
    boxesAtStartUp_ = watcher_->boxes.size();
    // The old watcher goes first: if the new one were made before, the old destructor would null
    // g_watcher after the new constructor set it.
    watcher_.reset();
    watcher_ = std::make_unique<BoxWatcher>(Main());
}

void WindowTest::TearDown() {
    watcher_.reset();
    if (Main()) DestroyWindow(Main());
    Pump(nullptr);
}

HWND WindowTest::Line(int n) const { return Control(kTextId + n); }
HWND WindowTest::Button(int n) const { return Control(kCommandId + n); }

void WindowTest::Type(HWND line, std::wstring_view text) {
    for (wchar_t c : text) {
        // Pumping after each character lets it be handled before the next is posted.
        PostMessageW(line, WM_CHAR, c, 1);
        Pump(Main());
    }
}

void WindowTest::PressKey(HWND control, UINT vk) {
    PostMessageW(control, WM_KEYDOWN, vk, 1);
    // 0xC0000001 gives a repeat count of one with the previous-state and transition bits set, as
    // for a release.
    PostMessageW(control, WM_KEYUP, vk, 0xC0000001);
    Pump(Main());
}

void WindowTest::Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump(Main());
}

}  // namespace nolt::test
