/*
 * Turns failed Windows calls into exceptions, puts one integer into a format and reports the
 * system version. The version is read from ntdll on the first request, and the TOSVersion getters
 * share that one record.
 */
#include "vcl/core/sysutils.h"
#include <cwchar>
#include <vector>

namespace vcl {

void Win32Check(bool Condition, const wchar_t* What) {
    if (Condition)
        return;
    throw EOutOfResources(std::wstring(What) + L" failed with error " + std::to_wstring(GetLastError()));
}

std::wstring FormatInt(const std::wstring& Fmt, int Value) {
    // The 32 spare characters take the digits: "%d" gets a buffer of 34, and the longest int needs
    // 11 plus the terminator.
    std::vector<wchar_t> buffer(Fmt.size() + 32);
    int n = std::swprintf(buffer.data(), buffer.size(), Fmt.c_str(), Value);
    // A negative count means the formatting failed; the caller then gets the format text
    // unchanged.
    return n < 0 ? Fmt : std::wstring(buffer.data(), n);
}

namespace {
struct RtlVersion {
    int Major = 0, Minor = 0, Build = 0;
    RtlVersion() {
        using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
        OSVERSIONINFOW info{};
        info.dwOSVersionInfoSize = sizeof(info);
        // If the entry is missing or fails, the fields stay 0.
        if (HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
            auto fn = reinterpret_cast<RtlGetVersionFn>(GetProcAddress(ntdll, "RtlGetVersion"));
            if (fn && fn(&info) == 0) {
                Major = static_cast<int>(info.dwMajorVersion);
                Minor = static_cast<int>(info.dwMinorVersion);
                Build = static_cast<int>(info.dwBuildNumber);
            }
        }
    }
};
const RtlVersion& Version() {
    static RtlVersion v;
    return v;
}
} // namespace

int TOSVersion::Major() {
    return Version().Major;
}
int TOSVersion::Minor() {
    return Version().Minor;
}
int TOSVersion::Build() {
    return Version().Build;
}

} // namespace vcl
