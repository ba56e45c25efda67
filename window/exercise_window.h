// The window "nolt": its controls, and the handlers bound to their events.
#pragma once

#include <windows.h>

#include <array>

#include "toolkit.h"

namespace nolt {

class ExerciseWindow {
public:
    ExerciseWindow() = default;
    ExerciseWindow(const ExerciseWindow&) = delete;
    ExerciseWindow& operator=(const ExerciseWindow&) = delete;

    // Builds the window and its controls; Load runs before this returns.
    // The window is not shown yet.
    bool Create(HINSTANCE instance);
    // Shows the window at the platform's default place, focus in line 1.
    void Show(int showCommand);
    HWND Handle() const { return hwnd_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HBRUSH ColourLabel(HWND label, HDC dc);
    void Command(int id, int code, HWND control);

    // Handlers, one for each event that has one.
    void Load();
    void ClearAnswerLines();
    void AnswerLineChanged(int line, HWND box);
    void ShowSolution1();
    void ShowSolution2();
    void EndProgram();

    struct ClickBinding {
        int id;
        void (ExerciseWindow::*handler)();
    };
    static const ClickBinding kClickBindings[];

    HWND hwnd_ = nullptr;
    std::array<HWND, 10> answerLines_{};  // Text1..Text10
    HWND instructions_ = nullptr;         // Label1
    HWND focus_ = nullptr;                // the control to give the focus back to
    UniqueFont font_;
    UniqueFont instructionFont_;
    UniqueBrush instructionBrush_;
};

// Hands one message on, letting Tab and Shift+Tab move between the window's
// controls.
void DispatchFor(HWND window, MSG& msg);

// The program's message loop.
int RunMessageLoop(HWND window);

}  // namespace nolt
