#include "recording_file.h"

#include <cstring>
#include <cwchar>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace nolt {
namespace {

struct HandleCloser {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

UniqueHandle Own(HANDLE h) { return UniqueHandle(h == INVALID_HANDLE_VALUE ? nullptr : h); }

// "nolt" and four hex digits: short, so that a long temporary folder still
// leaves room for the whole path.
constexpr size_t kFolderNameLength = 8;

// The longest path handed over. MAX_PATH allows 259 characters, but the
// shell looks a file's association up in a buffer of 256 (Wine's does,
// measured): a longer path is written and then never played.
constexpr size_t kLongestPath = 255;

// This run's folder. Held open for the run, without delete sharing, so that
// nobody can remove it, rename it or put another in its place while the
// program runs; what is inside can still go or change, and is checked.
struct PrivateFolder {
    std::wstring path;
    UniqueHandle held;
};
PrivateFolder g_folder;

// A new folder in the temporary folder, only where `fileName` inside it makes
// a path short enough to hand over. CreateDirectory fails on any name that
// exists already (a folder, a file or a link), so nothing is ever reused.
bool MakeOurFolder(const wchar_t* fileName) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length + kFolderNameLength + 1 + std::wcslen(fileName) > kLongestPath) return false;
    const DWORD seed = GetCurrentProcessId() * 40503u + GetTickCount();
    for (DWORD attempt = 0; attempt < 256; ++attempt) {
        wchar_t name[kFolderNameLength + 1];
        swprintf(name, kFolderNameLength + 1, L"nolt%04X", static_cast<unsigned>((seed + attempt) & 0xFFFF));
        const std::wstring path = std::wstring(temp) + name;
        if (!CreateDirectoryW(path.c_str(), nullptr)) {
            if (GetLastError() == ERROR_ALREADY_EXISTS) continue;
            return false;
        }
        // Listing access takes part in sharing, so the missing delete
        // sharing holds off removal.
        UniqueHandle held = Own(CreateFileW(path.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr, OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!held) {
            RemoveDirectoryW(path.c_str());
            return false;
        }
        g_folder = {path, std::move(held)};
        return true;
    }
    return false;
}

// True when `path` is a plain file, not a link, holding exactly `bytes`.
bool HoldsExactly(const std::wstring& path, std::span<const BYTE> bytes) {
    UniqueHandle file = Own(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !GetFileInformationByHandle(file.get(), &info)) return false;
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return false;
    if (info.nFileSizeHigh != 0 || info.nFileSizeLow != bytes.size()) return false;
    std::vector<BYTE> held(bytes.size());
    DWORD read = 0;
    return ReadFile(file.get(), held.data(), static_cast<DWORD>(held.size()), &read, nullptr) &&
           read == held.size() && std::memcmp(held.data(), bytes.data(), held.size()) == 0;
}

bool WriteNewFile(const std::wstring& path, std::span<const BYTE> bytes) {
    UniqueHandle file =
        Own(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    file.reset();
    if (!ok) DeleteFileW(path.c_str());
    return ok;
}

std::span<const BYTE> ResourceBytes(HINSTANCE instance, int resource) {
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resource), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const BYTE*>(bytes), SizeofResource(instance, found)};
}

}  // namespace

std::wstring RecordingCopy(HINSTANCE instance, int resource, const wchar_t* fileName) {
    const std::span<const BYTE> bytes = ResourceBytes(instance, resource);
    if (bytes.empty()) return {};
    if (!g_folder.held && !MakeOurFolder(fileName)) return {};

    const std::wstring path = g_folder.path + L"\\" + fileName;
    if (path.size() > kLongestPath) return {};
    if (HoldsExactly(path, bytes)) return path;
    // Whatever stands at that name in our own folder now is not the
    // recording: take the name away (a link goes, not what it points to) and
    // write a new file, which CREATE_NEW makes sure is really new.
    DeleteFileW(path.c_str());
    return WriteNewFile(path, bytes) ? path : std::wstring();
}

}  // namespace nolt
