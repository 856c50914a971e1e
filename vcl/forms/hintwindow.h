// The hint window: the small top-most window that shows a control's hint, and the replaceable class
// the application makes its hint window from.
#pragma once
#include <windows.h>
#include <string>
#include <string_view>
#include "vcl/controls/controls.h"

namespace vcl {

class THintWindow : public TCustomControl {
    VCL_CLASS(THintWindow, TCustomControl)
  public:
    explicit THintWindow(TComponent* AOwner);

    // Shows AHint in Rect (screen coordinates, kept inside the screen), top-most and without taking
    // the focus.
    virtual void ActivateHint(const TRect& Rect, const std::wstring& AHint);
    // The same with data of the caller's own for a derived window (the base ignores it).
    virtual void ActivateHintData(const TRect& Rect, const std::wstring& AHint, void* AData);
    // The rectangle AHint needs, at most MaxWidth wide, with its top-left corner at (0, 0).
    virtual TRect CalcHintRect(int MaxWidth, const std::wstring& AHint, void* AData);
    // Hides the hint and frees the window; the next activation makes a new one.
    virtual void ReleaseHandle();
    void Dispatch(TMessage& Message) override;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
};

// A class of hint window: its name and how to make one. The application compares names to learn
// whether its hint window is still of the wanted class.
struct THintWindowClass {
    std::wstring_view ClassName;
    THintWindow* (*Create)(TComponent* AOwner) = nullptr;
};

template <class T> THintWindowClass HintWindowClassOf() {
    return {T::StaticClassName(), [](TComponent* AOwner) -> THintWindow* { return new T(AOwner); }};
}

// The class the application makes its hint window from (THintWindow unless a program replaces it).
extern THintWindowClass HintWindowClass;

// What the application is about to show (CM_HINTSHOW lets the control change it).
struct THintInfo {
    TControl* HintControl = nullptr;
    THintWindowClass HintWindowClass;
    // Screen position of the hint's top-left corner.
    TPoint HintPos;
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    // The hint stays while the mouse is inside this rectangle (client coordinates of the control).
    TRect CursorRect;
    TPoint CursorPos;
    int ReshowTimeout = 0;
    int HideTimeout = 0;
    std::wstring HintStr;
    void* HintData = nullptr;
};

// The part of a hint before "|" (the short hint).
std::wstring GetShortHint(const std::wstring& Hint);

} // namespace vcl
