// What ends the program, on a separately started nolt.exe.
#include "layout.h"
#include "window_harness.h"

namespace nolt::test {
namespace {

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // The path is quoted, so a path containing spaces still names one program.
        std::wstring command = std::wstring(L"\"") + NOLT_EXE + L"\"";
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process_));
        main_ = WaitForWindow(process_.dwProcessId, L"nolt");
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        // A zero wait that times out means the program is still running, so only then is it
        // killed.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    bool EndsWithin(DWORD ms) { return WaitForSingleObject(process_.hProcess, ms) == WAIT_OBJECT_0; }
    HWND Child(int id) { return GetDlgItem(main_, id); }

    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

TEST_F(Program, EndeEndsItAtOnceWhateverTheLinesHold) {
    SendMessageW(Child(kTextId + 1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Paris est"));
    // The click is posted rather than sent, so the test is not blocked if the click ends the
    // process.
    PostMessageW(Child(kCommandId + 2), BM_CLICK, 0, 0);
    EXPECT_TRUE(EndsWithin(5000));
}

TEST_F(Program, ClosingTheFrameEndsItWithoutAQuestion) {
    SendMessageW(Child(kTextId + 2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sur ces monts"));
    PostMessageW(main_, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(EndsWithin(5000));
}

TEST_F(Program, EndeDoesNothingWhileABoxIsOpenAndEndsItAfter) {
    // The window must be in the foreground for the real mouse clicks below to reach it.
    SetForegroundWindow(main_);
    PostMessageW(Child(kCommandId + 3), BM_CLICK, 0, 0);  // "Lösung dictée1"
    // #32770 is the dialog class that message boxes use.
    HWND box = WaitForWindow(process_.dwProcessId, L"#32770");
    ASSERT_NE(box, nullptr);
    wchar_t caption[16] = {};
    GetWindowTextW(box, caption, 16);
    EXPECT_STREQ(caption, L"nolt");

    // A real mouse click, not a posted message. The program must still be running 700 ms later.
    MouseClicks(Child(kCommandId + 2), 1);
    EXPECT_FALSE(EndsWithin(700));
    EXPECT_TRUE(IsWindow(box));

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    // Polls for up to 100 x 20 ms = 2 s for the box to close.
    for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(20);
    ASSERT_FALSE(IsWindow(box));
    MouseClicks(Child(kCommandId + 2), 1);
    EXPECT_TRUE(EndsWithin(5000));
}

}  // namespace
}  // namespace nolt::test
