// Records, in order, the messages that tell how the answer lines are emptied
// and checked: each WM_SETTEXT to an answer line, each EN_CHANGE that a line
// sends, and the window's WM_SHOWWINDOW. Sent messages only, as the
// toolkit's synchronous calls make them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace nolt::test {

enum class Step { SetText, Change, Show };

struct Logged {
    Step step;
    int id;  // control id; 0 for Show
    bool operator==(const Logged&) const = default;
};

class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    std::vector<Logged> entries;
    std::vector<std::wstring> replacedTexts;  // what each line held before its WM_SETTEXT

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    HHOOK hook_;
};

// Emptying lines 1..10 in order, each line's check right after its emptying.
std::vector<Logged> ClearingSequence();

}  // namespace nolt::test
