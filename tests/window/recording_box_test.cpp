// A double-click on a recording box hands its recording to the platform's
// player for WAV files; here a stand-in player, registered for ".wav" in the
// test's Wine prefix, tells what it was given.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "dictation.h"
#include "layout.h"
#include "window_harness.h"

namespace nolt::test {
namespace {

std::string ReadAll(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::wstring> Entries(const std::wstring& folder) {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if (std::wstring_view(data.cFileName) != L"." && std::wstring_view(data.cFileName) != L"..") names.insert(data.cFileName);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return names;
}

void SetRegistryDefault(const wchar_t* key, const std::wstring& value) {
    HKEY k;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr), ERROR_SUCCESS);
    RegSetValueExW(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
}

class RecordingBox : public WindowTest {
protected:
    void SetUp() override {
        // A temporary folder of the test's own, with decoys the program must not touch.
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        temp_ = std::wstring(base) + L"nolt-box-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64());
        ASSERT_TRUE(CreateDirectoryW(temp_.c_str(), nullptr));
        for (const wchar_t* decoy : {L"\\nolt.wav", L"\\zu.wav"}) std::ofstream(std::filesystem::path(temp_ + decoy)) << "decoy";
        SetEnvironmentVariableW(L"TMP", temp_.c_str());
        SetEnvironmentVariableW(L"TEMP", temp_.c_str());
        report_ = std::wstring(base) + L"nolt-player-report-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
        DeleteFileW(report_.c_str());
        SetEnvironmentVariableW(L"NOLT_FAKE_PLAYER_REPORT", report_.c_str());
        quit_ = CreateEventW(nullptr, TRUE, FALSE, L"NoltFakePlayerQuit");

        SetRegistryDefault(L".wav", L"NoltTestPlayer");
        SetRegistryDefault(L"NoltTestPlayer\\shell\\open\\command", L"\"" NOLT_FAKE_PLAYER L"\" \"%1\"");

        wchar_t cwd[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, cwd);
        cwd_ = cwd;
        cwdBefore_ = Entries(cwd_);
        WindowTest::SetUp();
    }
    void TearDown() override {
        SetEvent(quit_);
        CloseHandle(quit_);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L"NoltTestPlayer");
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L".wav");
        WindowTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(temp_), ignored);
        DeleteFileW(report_.c_str());
    }

    void DoubleClick(HWND box) {
        MouseClicks(box, 2);
        PumpFor(Main(), 50);
    }

    // The paths the player was given, once it has reported `count` of them.
    std::vector<std::wstring> PlayedPaths(size_t count) {
        std::vector<std::wstring> paths;
        for (int i = 0; i < 300; ++i) {
            paths.clear();
            std::string bytes = ReadAll(report_);
            // UTF-8 file, possibly with a byte order mark.
            if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
            std::wstring text(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), nullptr, 0)), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), text.data(), int(text.size()));
            for (size_t start = 0, nl; (nl = text.find(L'\n', start)) != std::wstring::npos; start = nl + 1) {
                std::wstring line = text.substr(start, nl - start);
                if (line.ends_with(L'\r')) line.pop_back();
                paths.push_back(line);
            }
            if (paths.size() >= count) break;
            PumpFor(Main(), 20);
        }
        return paths;
    }

    std::wstring temp_, report_, cwd_;
    std::set<std::wstring> cwdBefore_;
    HANDLE quit_ = nullptr;
};

TEST_F(RecordingBox, DoubleClickHandsEachRecordingToThePlayer) {
    const struct { int box; const wchar_t* name; } cases[] = {{1, L"nolt.wav"}, {2, L"zu.wav"}};
    std::wstring folder;
    for (size_t i = 0; i < std::size(cases); ++i) {
        DoubleClick(Control(kRecordingId + cases[i].box));
        const auto played = PlayedPaths(i + 1);
        ASSERT_EQ(played.size(), i + 1) << "the player was not started";
        const std::wstring path = played[i];
        const size_t slash = path.find_last_of(L'\\');
        ASSERT_NE(slash, std::wstring::npos);
        EXPECT_EQ(path.substr(slash + 1), cases[i].name);
        if (folder.empty()) folder = path.substr(0, slash);
        EXPECT_EQ(path.substr(0, slash), folder);  // one folder for the run
        const std::string bytes = ReadAll(path), committed = ReadAll(std::wstring(NOLT_WAVES_DIR L"/") + cases[i].name);
        EXPECT_FALSE(committed.empty());
        EXPECT_TRUE(bytes == committed) << "the player got " << bytes.size() << " bytes, not the recording's "
                                         << committed.size();
    }
    EXPECT_TRUE(watcher_->boxes.empty());

    // The folder is new, inside the temporary folder, and holds only the recordings.
    const size_t slash = folder.find_last_of(L'\\');
    EXPECT_EQ(_wcsicmp(folder.substr(0, slash).c_str(), temp_.c_str()), 0) << "outside the temporary folder";
    EXPECT_EQ(Entries(temp_), (std::set<std::wstring>{L"nolt.wav", L"zu.wav", folder.substr(slash + 1)}));
    EXPECT_EQ(Entries(folder), (std::set<std::wstring>{L"nolt.wav", L"zu.wav"}));
    EXPECT_EQ(ReadAll(temp_ + L"\\nolt.wav"), "decoy");
    EXPECT_EQ(ReadAll(temp_ + L"\\zu.wav"), "decoy");
    EXPECT_EQ(Entries(cwd_), cwdBefore_);
}

TEST_F(RecordingBox, ExerciseGoesOnWhileTheRecordingPlays) {
    DoubleClick(Control(kRecordingId + 1));
    ASSERT_EQ(PlayedPaths(1).size(), 1u);
    // The player is still running: the window takes typing and shows "bien".
    HANDLE alive = OpenEventW(SYNCHRONIZE, FALSE, L"NoltFakePlayerAlive");
    ASSERT_NE(alive, nullptr) << "the player is not running";
    CloseHandle(alive);
    SetFocus(Line(4));
    Type(Line(4), Wide(Sentence(1, 4)));
    ASSERT_EQ(watcher_->boxes.size(), 1u);
    EXPECT_EQ(watcher_->boxes[0].text, L"bien");
    Click(Button(3));
    EXPECT_EQ(watcher_->boxes.size(), 2u);
    alive = OpenEventW(SYNCHRONIZE, FALSE, L"NoltFakePlayerAlive");
    EXPECT_NE(alive, nullptr) << "the player ended before the exercise went on";
    CloseHandle(alive);
}

TEST_F(RecordingBox, ASingleClickPlaysNothingAndTakesTheFocus) {
    HWND box = Control(kRecordingId + 2);
    MouseClicks(box, 1);
    PumpFor(Main(), 700);  // longer than a double-click may take
    EXPECT_EQ(GetFocus(), box);
    EXPECT_TRUE(ReadAll(report_).empty());
}

TEST_F(RecordingBox, WithoutAPlayerTheExerciseGoesOn) {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"NoltTestPlayer");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L".wav");
    DoubleClick(Control(kRecordingId + 1));
    PumpFor(Main(), 300);
    // Whatever the platform says about it is all; no box of the program's.
    for (const SeenBox& box : watcher_->boxes) EXPECT_NE(box.caption, L"nolt");
    EXPECT_TRUE(IsWindow(Main()));
    SetFocus(Line(5));
    Type(Line(5), Wide(Sentence(2, 5)));
    EXPECT_EQ(TextOf(Line(5)), Wide(Sentence(2, 5)));
}

}  // namespace
}  // namespace nolt::test
