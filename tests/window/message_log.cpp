/*
 * Installs a WH_CALLWNDPROC hook on the current thread for as long as a MessageLog lives, and
 * appends an entry for each sent message of interest. The static hook reaches the object through a
 * file-scope pointer that the constructor sets and the destructor clears, so only one log can
 * record at a time.
 */
#include "message_log.h"

#include "layout.h"

namespace nolt::test {
namespace {
MessageLog* g_log = nullptr;
}

MessageLog::MessageLog() {
    g_log = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId());
}

MessageLog::~MessageLog() {
    UnhookWindowsHookEx(hook_);
    g_log = nullptr;
}

LRESULT CALLBACK MessageLog::Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && g_log) {
        const int id = GetDlgCtrlID(m->hwnd);
        if (m->message == WM_SETTEXT && AnswerLineOf(id)) {
            g_log->entries.push_back({Step::SetText, id});
            wchar_t text[64] = {};
            // The hook runs before the window procedure, so GetWindowTextW still reads the old
            // text, cut to 63 characters.
            GetWindowTextW(m->hwnd, text, 64);
            g_log->replacedTexts.push_back(text);
        }
        // EN_CHANGE reaches the parent as WM_COMMAND, with the line's control id in the low word.
        if (m->message == WM_COMMAND && HIWORD(m->wParam) == EN_CHANGE)
            g_log->entries.push_back({Step::Change, LOWORD(m->wParam)});
        // Only top-level windows that are being shown (wParam nonzero) are logged, as Show.
        if (m->message == WM_SHOWWINDOW && !GetParent(m->hwnd) && m->wParam) g_log->entries.push_back({Step::Show, 0});
    }
    // Passes the message on, so that other hooks on the thread still see it.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<Logged> ClearingSequence() {
    std::vector<Logged> sequence;
    for (int line = 1; line <= 10; ++line) {
        sequence.push_back({Step::SetText, kTextId + line});
        sequence.push_back({Step::Change, kTextId + line});
    }
    return sequence;
}

}  // namespace nolt::test
