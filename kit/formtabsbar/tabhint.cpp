#include "kit/formtabsbar/tabhint.h"
#include <commctrl.h>

namespace zk {

namespace {
TTTOOLINFOW ToolInfo(HWND Owner, std::wstring& Text) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    info.hwnd = Owner;
    info.uId = 1;
    info.lpszText = Text.data();
    return info;
}
} // namespace

TzkTabHint::~TzkTabHint() {
    if (FWnd)
        DestroyWindow(FWnd);
}

void TzkTabHint::Show(HWND Owner, const std::wstring& Text, TPoint ScreenPoint, int MaxWidth) {
    if (FWnd && FOwner != Owner) {
        DestroyWindow(FWnd);
        FWnd = nullptr;
    }
    FText = Text;
    if (!FWnd) {
        FOwner = Owner;
        FWnd = CreateWindowExW(
            WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Owner, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!FWnd)
            return;
        TTTOOLINFOW info = ToolInfo(Owner, FText);
        SendMessageW(FWnd, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
    TTTOOLINFOW info = ToolInfo(Owner, FText);
    SendMessageW(FWnd, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    SendMessageW(FWnd, TTM_SETMAXTIPWIDTH, 0, MaxWidth);
    SendMessageW(FWnd, TTM_TRACKPOSITION, 0, MAKELPARAM(ScreenPoint.X, ScreenPoint.Y));
    SendMessageW(FWnd, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    FShowing = true;
}

void TzkTabHint::Hide() {
    if (FWnd && FShowing) {
        TTTOOLINFOW info = ToolInfo(FOwner, FText);
        SendMessageW(FWnd, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
    }
    FShowing = false;
}

} // namespace zk
