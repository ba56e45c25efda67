// Drives the real window on the test's own thread: real controls, real
// message boxes, found, read and closed while their modal loop runs.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exercise_window.h"

namespace nolt::test {

// What a message box showed while it was open.
struct SeenBox {
    std::wstring caption;
    std::wstring text;
    std::vector<std::wstring> buttons;  // visible buttons' captions
    bool hasIcon = false;
    bool ownerEnabled = true;  // the exercise window, while the box was open
};

// Watches for message boxes of this thread from a thread timer, which keeps
// firing inside a box's modal loop. Each box is recorded, `whileOpen` runs on
// every tick, and the box is closed with OK once it answers true.
class BoxWatcher {
public:
    explicit BoxWatcher(HWND owner);
    ~BoxWatcher();
    std::vector<SeenBox> boxes;
    std::function<bool(HWND box, int tick)> whileOpen = [](HWND, int) { return true; };

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void Look();
    HWND owner_;
    UINT_PTR timer_;
    HWND open_ = nullptr;
    int ticks_ = 0;
};

std::wstring TextOf(HWND window);

// Real left clicks (1 or 2, a double-click) in the middle of a window, as
// mouse input; the caller pumps messages to have them handled.
void MouseClicks(HWND target, int clicks);

// A visible top-level window of class `cls` of another process, waited for
// up to 10 s; nullptr if none shows.
HWND WaitForWindow(DWORD pid, const wchar_t* cls);

// Hands on every queued message as the program's own loop would.
void Pump(HWND window);
// Pumps for `ms` milliseconds.
void PumpFor(HWND window, int ms);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Control(int id) const { return GetDlgItem(window_.Handle(), id); }
    HWND Line(int n) const;
    HWND Button(int n) const;
    HWND Main() const { return window_.Handle(); }

    // Types `text` into the focused line key by key, each through the loop.
    void Type(HWND line, std::wstring_view text);
    void PressKey(HWND control, UINT vk);
    void Click(HWND button);  // a real button click, then the loop runs

    ExerciseWindow window_;
    std::unique_ptr<BoxWatcher> watcher_;  // from start-up on: every box is seen
    size_t boxesAtStartUp_ = 0;
};

}  // namespace nolt::test
