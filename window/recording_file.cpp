#include "recording_file.h"

#include <winternl.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <optional>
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

// What a handle has open, whatever name led to it: the same volume and file
// index are the same file or folder. Under Wine the index is the inode number.
struct Identity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

std::optional<Identity> IdentityOf(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info)) return std::nullopt;
    return IdentityOf(info);
}

// A file this run wrote into the folder, and what it is.
struct Copy {
    std::wstring name;
    Identity identity;
};

// The folder in use. Held open without delete sharing, so that no Windows
// program removes or renames it while the program runs; a Unix one still
// can, and the hold keeps its inode number from going to anything else.
struct PrivateFolder {
    std::wstring path;
    UniqueHandle held;
    Identity identity;
    std::vector<Copy> copies;
};
PrivateFolder g_folder;

// A new folder in the temporary folder, only where `fileName` inside it makes
// a path short enough to hand over. CreateDirectory fails on any name that
// exists already (a folder, a file or a link), so nothing is ever reused.
// The folder it replaces is left as it is.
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
        // sharing holds off removal. Where the hold fails the new folder
        // stays: a removal by name could reach something else.
        UniqueHandle held = Own(CreateFileW(path.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr, OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        const std::optional<Identity> identity = held ? IdentityOf(held.get()) : std::nullopt;
        if (!identity) return false;
        g_folder = {path, std::move(held), *identity, {}};
        return true;
    }
    return false;
}

// True when the folder's path still opens the very folder that we hold.
bool FolderIsOurs() {
    UniqueHandle folder = Own(CreateFileW(g_folder.path.c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return folder && IdentityOf(folder.get()) == g_folder.identity;
}

// True when `path` opens the very file this run wrote, and it holds exactly
// `bytes`. A link opens what it points to under Wine, and a link itself under
// Windows: either way another identity.
bool IsOurCopy(const std::wstring& path, const Identity& identity, std::span<const BYTE> bytes) {
    UniqueHandle file = Own(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !GetFileInformationByHandle(file.get(), &info)) return false;
    if (IdentityOf(info) != identity) return false;
    if (info.nFileSizeHigh != 0 || info.nFileSizeLow != bytes.size()) return false;
    std::vector<BYTE> held(bytes.size());
    DWORD read = 0;
    return ReadFile(file.get(), held.data(), static_cast<DWORD>(held.size()), &read, nullptr) &&
           read == held.size() && std::memcmp(held.data(), bytes.data(), held.size()) == 0;
}

// Writes `bytes` into a file that this call creates in the held folder
// itself, opened through the hold rather than by path, so that nothing put
// in the folder's place can receive it. Fails where the name is taken, by
// anything, a link included. A half-written file stays: deleting it goes by
// name under Wine.
std::optional<Identity> WriteNewFile(const wchar_t* fileName, std::span<const BYTE> bytes) {
    UNICODE_STRING name;
    RtlInitUnicodeString(&name, fileName);
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, g_folder.held.get(), nullptr);
    IO_STATUS_BLOCK status;
    HANDLE created = nullptr;
    if (!NT_SUCCESS(NtCreateFile(&created, GENERIC_WRITE | FILE_READ_ATTRIBUTES | SYNCHRONIZE, &attributes, &status,
                                 nullptr, FILE_ATTRIBUTE_NORMAL, 0, FILE_CREATE,
                                 FILE_NON_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0)))
        return std::nullopt;
    UniqueHandle file(created);
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        return std::nullopt;
    return IdentityOf(file.get());
}

std::span<const BYTE> ResourceBytes(HINSTANCE instance, int resource) {
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resource), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const BYTE*>(bytes), SizeofResource(instance, found)};
}

// The copy of `fileName` in the folder in use, written there first if this
// run has not yet; null where it cannot be written.
const Copy* CopyIn(const wchar_t* fileName, std::span<const BYTE> bytes) {
    for (const Copy& copy : g_folder.copies)
        if (copy.name == fileName) return &copy;
    const std::optional<Identity> identity = WriteNewFile(fileName, bytes);
    if (!identity) return nullptr;
    g_folder.copies.push_back({fileName, *identity});
    return &g_folder.copies.back();
}

}  // namespace

std::wstring RecordingCopy(HINSTANCE instance, int resource, const wchar_t* fileName) {
    const std::span<const BYTE> bytes = ResourceBytes(instance, resource);
    if (bytes.empty()) return {};
    // The folder in use first. Where anything about it or the copy is in
    // doubt, nothing there is touched again: a fresh folder takes over.
    for (const bool fresh : {false, true}) {
        if (fresh || !g_folder.held) {
            if (!MakeOurFolder(fileName)) return {};
        } else if (!FolderIsOurs()) {
            continue;
        }
        const std::wstring path = g_folder.path + L"\\" + fileName;
        if (path.size() > kLongestPath) return {};
        const Copy* copy = CopyIn(fileName, bytes);
        if (copy && IsOurCopy(path, copy->identity, bytes)) return path;
    }
    return {};
}

}  // namespace nolt
