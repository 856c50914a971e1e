// The number of GDI objects this process holds. GetGuiResources answers that on Windows; Wine
// answers 0 there, so the count comes from the process's shared GDI handle table instead (its
// address is in the PEB; entries in use have a non-zero type).
#pragma once
#include <windows.h>
#include <winternl.h>
#include <cstdint>

namespace zktest {

inline int GdiObjectCount() {
    if (DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(n);
    auto* peb = reinterpret_cast<const std::uint8_t*>(NtCurrentTeb()->ProcessEnvironmentBlock);
#ifdef _WIN64
    constexpr std::size_t TableOffset = 0xF8, EntrySize = 24, TypeOffset = 14;
#else
    constexpr std::size_t TableOffset = 0x94, EntrySize = 16, TypeOffset = 10;
#endif
    const auto* table = *reinterpret_cast<const std::uint8_t* const*>(peb + TableOffset);
    if (!table)
        return -1;
    int count = 0;
    for (std::size_t i = 0; i < 0x10000; ++i)
        if (table[i * EntrySize + TypeOffset] != 0)
            ++count;
    return count;
}

} // namespace zktest
