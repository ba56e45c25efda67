#include "recording_file.h"

#include <map>
#include <memory>
#include <type_traits>

namespace nolt {
namespace {

struct HandleCloser {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// A new folder of this run's own. CreateDirectory fails on any name that
// exists already (a folder, a file or a link), so nothing is ever reused.
std::wstring MakePrivateFolder() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH) return {};
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = std::wstring(temp) + L"nolt-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                    std::to_wstring(counter.QuadPart + attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
    }
    return {};
}

bool WriteNewFile(const std::wstring& path, const void* bytes, DWORD size) {
    HANDLE raw = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (raw == INVALID_HANDLE_VALUE) return false;
    UniqueHandle file(raw);
    DWORD written = 0;
    const bool ok = WriteFile(file.get(), bytes, size, &written, nullptr) && written == size;
    file.reset();
    if (!ok) DeleteFileW(path.c_str());
    return ok;
}

}  // namespace

std::wstring WriteRecordingFile(HINSTANCE instance, int resource, const wchar_t* fileName) {
    static const std::wstring folder = MakePrivateFolder();
    static std::map<int, std::wstring> written;  // resource -> path, this run
    if (folder.empty()) return {};
    if (auto it = written.find(resource); it != written.end()) return it->second;

    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resource), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};

    const std::wstring path = folder + L"\\" + fileName;
    if (!WriteNewFile(path, bytes, SizeofResource(instance, found))) return {};
    return written[resource] = path;
}

}  // namespace nolt
