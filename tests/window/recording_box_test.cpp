// A double-click on a recording box hands its recording to the platform's
// player for WAV files; here a stand-in player, registered for ".wav" in the
// test's Wine prefix, tells what it was given.
#include <filesystem>
#include <fstream>
#include <functional>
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

std::string Committed(const std::wstring& name) { return ReadAll(std::wstring(NOLT_WAVES_DIR L"/") + name); }

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }
std::wstring NameOf(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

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
        base_ = base;
        temp_ = std::wstring(base) + L"nolt-box-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64());
        ASSERT_TRUE(CreateDirectoryW(temp_.c_str(), nullptr));
        for (const wchar_t* decoy : {L"\\nolt.wav", L"\\zu.wav"}) std::ofstream(std::filesystem::path(temp_ + decoy)) << "decoy";
        UseTemporaryFolder(temp_);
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
        UseTemporaryFolder(base_);
        SetEvent(quit_);
        CloseHandle(quit_);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L"NoltTestPlayer");
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L".wav");
        WindowTest::TearDown();
        // From Unix: it follows no link, and the run's folder is still held.
        RunUnix("rm -rf " + Quoted(temp_));
        DeleteFileW(report_.c_str());
    }

    void DoubleClick(HWND box) {
        MouseClicks(box, 2);
        PumpFor(Main(), 50);
    }

    void UseTemporaryFolder(const std::wstring& folder) {
        SetEnvironmentVariableW(L"TMP", folder.c_str());
        SetEnvironmentVariableW(L"TEMP", folder.c_str());
    }

    // Starts nolt.exe with `temp` as its temporary folder, plays the first
    // recording from the keyboard and ends it with "Ende". Its loop takes the
    // two in order, so once it has ended the play has been handled in full.
    void PlayInANewRun(const std::wstring& temp) {
        UseTemporaryFolder(temp);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        std::wstring command = L"\"" NOLT_EXE L"\"";
        const BOOL started =
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
        UseTemporaryFolder(temp_);
        ASSERT_TRUE(started);
        HWND main = WaitForWindow(process.dwProcessId, L"nolt");
        EXPECT_NE(main, nullptr);
        if (main) {
            PostMessageW(GetDlgItem(main, kRecordingId + 1), WM_KEYDOWN, VK_SPACE, 1);
            PostMessageW(GetDlgItem(main, kCommandId + 2), BM_CLICK, 0, 0);
        }
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
        TerminateProcess(process.hProcess, 1);  // if it did not end
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    // Double-clicks `box` and tells the path the player was handed, empty
    // where nothing played.
    std::wstring PlayedOnDoubleClick(HWND box) {
        const size_t before = PlayedPaths(0).size();
        DoubleClick(box);
        const auto played = PlayedPaths(before + 1);
        return played.size() > before ? played.back() : std::wstring();
    }

    // Runs `script` in a Unix shell, as a user with Unix access to the same
    // folders would, and waits for its end. Wine gives no handle that waits
    // for a Unix process: the shell leaves its exit status in a file.
    void RunUnix(const std::string& script) {
        const std::wstring status = base_ + L"nolt-unix-status-" + std::to_wstring(GetCurrentProcessId());
        DeleteFileW(status.c_str());
        const std::string line = "(" + script + "); echo $? >" + Quoted(status + L".new") + " && mv " +
                                 Quoted(status + L".new") + " " + Quoted(status);
        std::wstring command = L"Z:\\bin\\sh -c \"" + std::wstring(line.begin(), line.end()) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
        if (process.hThread) CloseHandle(process.hThread);
        if (process.hProcess) CloseHandle(process.hProcess);
        for (int i = 0; i < 1000 && GetFileAttributesW(status.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(10);
        EXPECT_EQ(ReadAll(status), "0\n") << script;
        DeleteFileW(status.c_str());
    }

    // A Windows path as the Unix shell names it, quoted for it; the path
    // need not exist yet.
    static std::string Quoted(const std::wstring& path) {
        std::string quoted(1, '\'');
        quoted.append(UnixName(path)).push_back('\'');
        return quoted;
    }
    static std::string UnixName(const std::wstring& path) {
        using ToUnix = char*(CDECL*)(const wchar_t*);
        const auto toUnix = reinterpret_cast<ToUnix>(
            reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
        if (char* unix = toUnix ? toUnix(path.c_str()) : nullptr) {
            std::string name(unix);
            HeapFree(GetProcessHeap(), 0, unix);
            return name;
        }
        // Wine names only what exists: the folder, then the name in it.
        const std::wstring name = NameOf(path);
        if (name.size() == path.size()) {
            ADD_FAILURE() << "no Unix name";
            return "/nonexistent";
        }
        std::string unix = UnixName(FolderOf(path));
        unix.push_back('/');
        return unix.append(name.begin(), name.end());
    }

    // Waits a while, then tells how many plays the player has seen.
    size_t PlaysAfterAWhile() {
        PumpFor(Main(), 700);
        return PlayedPaths(0).size();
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

    std::wstring base_, temp_, report_, cwd_;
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
        const std::string bytes = ReadAll(path), committed = Committed(cases[i].name);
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

TEST_F(RecordingBox, SpaceOrEnterPlaysTheFocusedBox) {
    const struct { int box; UINT key; const wchar_t* name; } cases[] = {
        {1, VK_SPACE, L"nolt.wav"}, {1, VK_RETURN, L"nolt.wav"},
        {2, VK_SPACE, L"zu.wav"},   {2, VK_RETURN, L"zu.wav"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        HWND box = Control(kRecordingId + cases[i].box);
        SetFocus(box);
        PressKey(box, cases[i].key);  // through the program's own loop
        const auto played = PlayedPaths(i + 1);
        ASSERT_EQ(played.size(), i + 1) << "key " << cases[i].key << " on box " << cases[i].box << " played nothing";
        EXPECT_EQ(NameOf(played[i]), cases[i].name);
        EXPECT_TRUE(ReadAll(played[i]) == Committed(cases[i].name));
    }
    EXPECT_EQ(PlaysAfterAWhile(), std::size(cases)) << "one key press, one play";
    EXPECT_TRUE(watcher_->boxes.empty());
}

TEST_F(RecordingBox, AKeyHeldDownPlaysOnce) {
    HWND box = Control(kRecordingId + 1);
    SetFocus(box);
    constexpr LPARAM kRepeat = 1 << 30;  // the key was down already
    for (LPARAM lParam : {LPARAM{1}, kRepeat | 1, kRepeat | 1}) PostMessageW(box, WM_KEYDOWN, VK_SPACE, lParam);
    PostMessageW(box, WM_KEYUP, VK_SPACE, 0xC0000001);
    Pump(Main());
    EXPECT_EQ(PlaysAfterAWhile(), 1u);
}

TEST_F(RecordingBox, TabToTheBoxThenEnterOnTheRealKeyboard) {
    ASSERT_EQ(GetForegroundWindow(), Main());
    SetFocus(Line(10));
    for (WORD key : {WORD{VK_TAB}, WORD{VK_RETURN}}) {
        INPUT input[2] = {};
        for (int i = 0; i < 2; ++i) {
            input[i].type = INPUT_KEYBOARD;
            input[i].ki.wVk = key;
            input[i].ki.dwFlags = i ? KEYEVENTF_KEYUP : 0;
        }
        SendInput(2, input, sizeof(INPUT));
        PumpFor(Main(), 50);
    }
    EXPECT_EQ(GetFocus(), Control(kRecordingId + 1));
    const auto played = PlayedPaths(1);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(NameOf(played[0]), L"nolt.wav");
    EXPECT_TRUE(ReadAll(played[0]) == Committed(L"nolt.wav"));
}

// Between two double-clicks someone else deals with the copy or its folder:
// a cleaner or another program on the Windows side, a user with Unix access
// to the same temporary folder, a player. The next play of each recording
// still hands over the whole recording: from where it was while nothing
// happened to it, from a fresh folder of the run's as soon as anything did.
// Nothing a link points to is deleted or written, nor anything outside the
// run's own folders.
TEST_F(RecordingBox, EveryPlayHandsOverTheWholeRecording) {
    namespace fs = std::filesystem;
    const struct { int box; const wchar_t* name; std::string bytes; } recordings[] = {
        {1, L"nolt.wav", Committed(L"nolt.wav")}, {2, L"zu.wav", Committed(L"zu.wav")}};
    // The test's own files and folder that links point to. `other` holds
    // the recording too: only its identity tells it from the copy.
    const std::wstring other = temp_ + L"\\other.wav", pointedTo = temp_ + L"\\pointed-to.wav",
                       elsewhere = temp_ + L"\\elsewhere";
    std::ofstream(fs::path(other), std::ios::binary) << recordings[0].bytes;
    std::ofstream(fs::path(pointedTo)) << "pointed-to";
    const auto otherWritten = fs::last_write_time(fs::path(other));
    bool elsewhereMade = false;
    std::vector<HANDLE> holds;

    const struct {
        const char* what;
        std::function<void(const std::wstring& copy)> apply;
        bool fresh = true;  // whether the next play comes from a new folder
    } damages[] = {
        {"the copy deleted", [](const std::wstring& copy) { ASSERT_TRUE(DeleteFileW(copy.c_str())); }},
        {"the copy cut short", [](const std::wstring& copy) { fs::resize_file(fs::path(copy), 1000); }},
        {"one byte of the copy changed",
         [](const std::wstring& copy) {
             std::fstream f(fs::path(copy), std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(100000);
             f.put('\x55');
         }},
        {"the copy replaced by a hard link to another file with the same bytes",
         [&](const std::wstring& copy) {
             ASSERT_TRUE(DeleteFileW(copy.c_str()));
             ASSERT_TRUE(CreateHardLinkW(copy.c_str(), other.c_str(), nullptr));
         }},
        {"the copy replaced by a symbolic link to another file",
         [&](const std::wstring& copy) { RunUnix("rm " + Quoted(copy) + " && ln -s " + Quoted(pointedTo) + " " + Quoted(copy)); }},
        {"the folder and all in it deleted",
         [](const std::wstring& copy) {
             std::error_code error;
             fs::remove_all(fs::path(FolderOf(copy)), error);
             EXPECT_TRUE(error) << "the folder was removed while the program runs";
         }},
        {"the folder renamed",
         [](const std::wstring& copy) {
             EXPECT_FALSE(MoveFileW(FolderOf(copy).c_str(), (FolderOf(copy) + L"-moved").c_str()));
         },
         false},
        {"the folder removed from Unix", [&](const std::wstring& copy) { RunUnix("rm -r " + Quoted(FolderOf(copy))); }},
        // Its nolt.wav is the copy itself: the same file, no longer in our folder.
        {"the folder replaced by a symbolic link to another folder holding a nolt.wav and a zu.wav",
         [&](const std::wstring& copy) {
             const std::wstring folder = FolderOf(copy);
             RunUnix("mkdir " + Quoted(elsewhere) + " && ln " + Quoted(copy) + " " + Quoted(elsewhere + L"\\nolt.wav") +
                     " && printf elsewhere >" + Quoted(elsewhere + L"\\zu.wav") + " && rm -r " + Quoted(folder) +
                     " && ln -s " + Quoted(elsewhere) + " " + Quoted(folder));
             elsewhereMade = true;
         }},
        {"a directory at the copy's name",
         [](const std::wstring& copy) {
             ASSERT_TRUE(DeleteFileW(copy.c_str()));
             ASSERT_TRUE(CreateDirectoryW(copy.c_str(), nullptr));
         }},
        {"a named pipe at the copy's name",
         [&](const std::wstring& copy) { RunUnix("rm " + Quoted(copy) + " && mkfifo " + Quoted(copy)); }},
        {"a broken link at the copy's name",
         [&](const std::wstring& copy) { RunUnix("rm " + Quoted(copy) + " && ln -s " + Quoted(copy + L"-gone") + " " + Quoted(copy)); }},
        {"a changed read-only file at the copy's name",
         [](const std::wstring& copy) {
             std::fstream(fs::path(copy), std::ios::in | std::ios::out | std::ios::binary).put('X');
             ASSERT_TRUE(SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_READONLY));
         }},
        {"a player keeping the copy open without read sharing",
         [&](const std::wstring& copy) {
             holds.push_back(CreateFileW(copy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
             ASSERT_NE(holds.back(), INVALID_HANDLE_VALUE);
         }},
    };

    std::set<std::wstring> runFolders;
    // What the links point to holds its own bytes, and outside the run's
    // folders nothing came or went.
    const auto nothingElseWritten = [&] {
        EXPECT_TRUE(ReadAll(other) == recordings[0].bytes);
        EXPECT_EQ(fs::last_write_time(fs::path(other)), otherWritten) << "written through a hard link";
        EXPECT_EQ(ReadAll(pointedTo), "pointed-to");
        std::set<std::wstring> notTheRuns = Entries(temp_);
        for (const std::wstring& folder : runFolders) notTheRuns.erase(folder);
        std::set<std::wstring> testsOwn = {L"nolt.wav", L"zu.wav", L"other.wav", L"pointed-to.wav"};
        if (elsewhereMade) {
            testsOwn.insert(L"elsewhere");
            EXPECT_TRUE(ReadAll(elsewhere + L"\\nolt.wav") == recordings[0].bytes);
            EXPECT_EQ(ReadAll(elsewhere + L"\\zu.wav"), "elsewhere");
            EXPECT_EQ(Entries(elsewhere), (std::set<std::wstring>{L"nolt.wav", L"zu.wav"}));
        }
        EXPECT_EQ(notTheRuns, testsOwn);
        EXPECT_EQ(ReadAll(temp_ + L"\\nolt.wav"), "decoy");
        EXPECT_EQ(ReadAll(temp_ + L"\\zu.wav"), "decoy");
        EXPECT_EQ(Entries(cwd_), cwdBefore_);
    };
    std::wstring current;  // where the last plays came from
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Plays both recordings and tells the one folder they came from.
        const auto playBoth = [&](const char* when) {
            std::wstring folder;
            for (const auto& recording : recordings) {
                const std::wstring path = PlayedOnDoubleClick(Control(kRecordingId + recording.box));
                if (path.empty()) {
                    ADD_FAILURE() << "nothing played " << when;
                    continue;
                }
                EXPECT_EQ(NameOf(path), recording.name);
                const std::string bytes = ReadAll(path);
                EXPECT_TRUE(bytes == recording.bytes)
                    << when << " the player got " << bytes.size() << " bytes, not the recording's " << recording.bytes.size();
                if (folder.empty()) folder = FolderOf(path);
                EXPECT_EQ(FolderOf(path), folder) << "not one folder " << when;
            }
            if (folder.empty()) return folder;
            const std::wstring name = NameOf(folder);
            EXPECT_EQ(_wcsicmp(FolderOf(folder).c_str(), temp_.c_str()), 0) << "outside the temporary folder";
            EXPECT_TRUE(name.size() == 8 && name.starts_with(L"nolt")) << "not a folder of the run's";
            runFolders.insert(name);
            return folder;
        };
        const std::wstring before = playBoth("before");
        if (!current.empty()) {
            EXPECT_EQ(before, current) << "an untouched copy was not played from where it is";
        }
        if (before.empty()) continue;

        damage.apply(before + L"\\nolt.wav");
        current = playBoth("after");
        if (damage.fresh) {
            EXPECT_NE(current, before) << "played again from the folder that was dealt with";
        } else {
            EXPECT_EQ(current, before) << "left a folder that nothing happened to";
        }
        nothingElseWritten();
    }
    for (HANDLE hold : holds) CloseHandle(hold);
    EXPECT_TRUE(elsewhereMade);
    EXPECT_TRUE(watcher_->boxes.empty());
}

// A long temporary folder, in a new run of the program for each length:
// either the player gets a path of at most 255 characters (what the shell
// takes) holding the whole recording, or nothing at all is written. The short
// folder name leaves room where a long one would not, and where even the file
// name alone no longer fits, nothing is made.
TEST_F(RecordingBox, ALongTemporaryFolderPlaysOrWritesNothing) {
    constexpr size_t kLongestPath = 255;
    const std::string recording = Committed(L"nolt.wav");
    size_t plays = 0;
    bool stopped = false;  // once too long, longer folders play neither
    for (size_t length : {230u, 237u, 238u, 240u, 242u, 244u, 246u, 250u}) {
        SCOPED_TRACE(length);
        ASSERT_LT(temp_.size() + 2, length);
        const std::wstring folder = temp_ + L"\\" + std::wstring(length - temp_.size() - 1, L'l');
        ASSERT_EQ(folder.size(), length);
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        PlayInANewRun(folder);

        const bool played = !Entries(folder).empty();
        if (played) {
            const auto paths = PlayedPaths(++plays);
            ASSERT_EQ(paths.size(), plays) << "written, but not played";
            EXPECT_LE(paths.back().size(), kLongestPath);
            EXPECT_EQ(_wcsicmp(FolderOf(FolderOf(paths.back())).c_str(), folder.c_str()), 0);
            EXPECT_TRUE(ReadAll(paths.back()) == recording);
            EXPECT_FALSE(stopped) << "played again in a longer folder";
        } else {
            EXPECT_EQ(PlaysAfterAWhile(), plays);
            stopped = true;
        }
        // A 237-character folder leaves 18 characters, room for a short
        // folder name; from 246 on, 9 are not even room for "\nolt.wav".
        if (length <= 237) {
            EXPECT_TRUE(played);
        }
        if (length >= 246) {
            EXPECT_FALSE(played);
        }
    }
    EXPECT_TRUE(watcher_->boxes.empty());
}

}  // namespace
}  // namespace nolt::test
