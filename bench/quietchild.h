// The windows of 60 children that the paint-cost benchmarks compare: a window class whose
// children draw nothing (Wine's own cost per child window), or, with a window property set,
// fill their erase ("fill") or copy one kept bitmap in WM_PAINT ("blit", a TBitmap*); and the
// grid of 90 x 26 cells, 10 to a row, that all those windows share.
#pragma once
#include <windows.h>
#include "vcl/graphics/graphics.h"

namespace zkbench {

inline LRESULT CALLBACK QuietChildProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
    if (Msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Wnd, &ps);
        if (auto* bmp = static_cast<vcl::TBitmap*>(GetPropW(Wnd, L"blit")))
            BitBlt(dc, 0, 0, bmp->Width(), bmp->Height(), bmp->Canvas()->Handle(), 0, 0, SRCCOPY);
        EndPaint(Wnd, &ps);
        return 0;
    }
    if (Msg == WM_ERASEBKGND) {
        if (GetPropW(Wnd, L"fill")) {
            RECT r;
            GetClientRect(Wnd, &r);
            FillRect(reinterpret_cast<HDC>(W), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        }
        return 1;
    }
    return DefWindowProcW(Wnd, Msg, W, L);
}

inline const wchar_t* QuietChildClass() {
    static const wchar_t* name = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = QuietChildProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ZkBenchQuietChild";
        RegisterClassW(&wc);
        return L"ZkBenchQuietChild";
    }();
    return name;
}

// Cell I of the grid.
inline vcl::TRect Cell(int I) {
    return vcl::TRect(8 + (I % 10) * 96, 8 + (I / 10) * 32, 8 + (I % 10) * 96 + 90, 8 + (I / 10) * 32 + 26);
}

} // namespace zkbench
