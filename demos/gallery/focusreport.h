// TFocusReport: what a screen reader hears about the control with the keyboard focus, read the
// way a reader reads it (a WinEvent hook, then the window's IAccessible), for the status line.
#pragma once
#include <functional>
#include <string>
#include <windows.h>

namespace gallery {

class TFocusReport {
  public:
    // OnReport gets a line such as: push button "Save": focused, focusable, default.
    explicit TFocusReport(std::function<void(const std::wstring&)> OnReport);
    ~TFocusReport();
    TFocusReport(const TFocusReport&) = delete;
    TFocusReport& operator=(const TFocusReport&) = delete;

    // The role, name and states of an object (a child id of 0 is the window's client itself).
    static std::wstring Describe(HWND Wnd, LONG Child);

  private:
    static void CALLBACK OnEvent(HWINEVENTHOOK Hook, DWORD Event, HWND Wnd, LONG Object, LONG Child,
                                 DWORD Thread, DWORD Time);
    std::function<void(const std::wstring&)> FOnReport;
    HWINEVENTHOOK FHook = nullptr;
    HWND FFocusWnd = nullptr;
    LONG FFocusChild = 0;
    static TFocusReport* FActive;
};

} // namespace gallery
