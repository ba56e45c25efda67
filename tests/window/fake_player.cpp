// Stands in for the platform's WAV player in the tests: reports the path it
// was asked to open and keeps running until the test lets it go.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    wchar_t report[MAX_PATH];
    if (argc < 2 || !GetEnvironmentVariableW(L"NOLT_FAKE_PLAYER_REPORT", report, MAX_PATH)) return 2;
    HANDLE quit = CreateEventW(nullptr, TRUE, FALSE, L"NoltFakePlayerQuit");
    // Exists exactly as long as this player runs.
    HANDLE alive = CreateEventW(nullptr, TRUE, FALSE, L"NoltFakePlayerAlive");
    // Append, so that two plays are two lines.
    if (FILE* f = _wfopen(report, L"a, ccs=UTF-8")) {
        fwprintf(f, L"%ls\n", argv[1]);
        fclose(f);
    }
    WaitForSingleObject(quit, 30000);
    CloseHandle(alive);
    CloseHandle(quit);
    return 0;
}
