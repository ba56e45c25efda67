// What the program file carries besides its code: version information, the
// icon, and the manifest that Windows reads before the program starts.
#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>  // StringFromGUID2

#include <memory>
#include <string>
#include <vector>

#include "resource.h"

namespace nolt::test {
namespace {

std::wstring VersionString(const std::vector<char>& info, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) return L"(none)";
    return value;
}

TEST(ProgramFile, CarriesVersionInformationAndIcon) {
    const wchar_t* exe = NOLT_EXE;
    DWORD ignored = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(exe, &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(exe, 0, static_cast<DWORD>(info.size()), info.data()));
    EXPECT_EQ(VersionString(info, L"ProductName"), L"nolt");
    EXPECT_EQ(VersionString(info, L"FileVersion"), L"1.00");
    EXPECT_EQ(VersionString(info, L"ProductVersion"), L"1.00");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    DWORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    EXPECT_EQ(LOWORD(*translation), 0x0407);  // German

    HMODULE module = LoadLibraryExW(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(IDI_NOLT), RT_GROUP_ICON), nullptr);
    FreeLibrary(module);
}

struct ActCtxReleaser {
    void operator()(HANDLE context) const { ReleaseActCtx(context); }
};
using UniqueActCtx = std::unique_ptr<std::remove_pointer_t<HANDLE>, ActCtxReleaser>;

// The program's manifest as the platform's own loader reads it: a manifest
// it cannot parse gives no context (and no program start on Windows).
UniqueActCtx ProgramManifest() {
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = NOLT_EXE;
    request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    HANDLE context = CreateActCtxW(&request);
    return UniqueActCtx(context == INVALID_HANDLE_VALUE ? nullptr : context);
}

// The answer to CompatibilityInformationInActivationContext as the loader
// gives it today, each element with its MaxVersionTested; mingw-w64's header
// still has the older, shorter element.
struct CompatibilityElement {
    GUID id;
    ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
    ULONGLONG maxVersionTested;
};
struct CompatibilityInformation {
    DWORD count;
    CompatibilityElement elements[8];
};

TEST(ProgramFile, ManifestAsksForSystemDpiAwarenessAndTheCallersRights) {
    UniqueActCtx manifest = ProgramManifest();
    ASSERT_NE(manifest, nullptr) << "no manifest, or one the loader rejects: error " << GetLastError();

    wchar_t dpiAware[16] = {};
    SIZE_T written = 0;
    ASSERT_TRUE(QueryActCtxSettingsW(0, manifest.get(), nullptr, L"dpiAware", dpiAware, std::size(dpiAware), &written));
    EXPECT_STREQ(dpiAware, L"true");  // system aware: not per monitor, not unaware

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
    ASSERT_TRUE(QueryActCtxW(0, manifest.get(), nullptr, RunlevelInformationInActivationContext, &runLevel,
                             sizeof runLevel, nullptr));
    EXPECT_EQ(runLevel.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(runLevel.UiAccess, 0u);
}

TEST(ProgramFile, ManifestNamesWindows7To11AndNoCommonControls6) {
    UniqueActCtx manifest = ProgramManifest();
    ASSERT_NE(manifest, nullptr);

    CompatibilityInformation info{};
    SIZE_T written = 0;
    ASSERT_TRUE(QueryActCtxW(0, manifest.get(), nullptr, CompatibilityInformationInActivationContext, &info,
                             sizeof info, &written));
    ASSERT_LE(info.count, std::size(info.elements));
    std::vector<std::wstring> systems;
    for (DWORD i = 0; i < info.count; ++i) {
        wchar_t guid[40] = {};
        StringFromGUID2(info.elements[i].id, guid, 40);
        systems.push_back(guid);
    }
    const std::vector<std::wstring> expected = {
        L"{35138B9A-5D96-4FBD-8E2D-A2440225F93A}",  // Windows 7
        L"{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}",  // Windows 8
        L"{1F676C76-80E1-4239-95BB-83D0F6D0DA78}",  // Windows 8.1
        L"{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}",  // Windows 10 and 11
    };
    EXPECT_EQ(systems, expected);

    // Only the program's own assembly: no dependency, so the classic controls.
    alignas(8) char details[2048] = {};  // the structure, then the strings it points to
    ASSERT_TRUE(QueryActCtxW(0, manifest.get(), nullptr, ActivationContextDetailedInformation, details,
                             sizeof details, &written));
    EXPECT_EQ(reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(details)->ulAssemblyCount, 1u);
}

}  // namespace
}  // namespace nolt::test
