// Windows version and facilities, the optional system entry points, kit-wide settings and small
// geometry helpers.
#pragma once
#include <dwmapi.h>
#include <uxtheme.h>
#include <string>
#include "kit/drawutils/kitbase.h"

namespace zk {

// Detected once at start-up (InitDrawUtils); tests may override them.
extern int WindowsMajorVersion;
extern int WindowsMinorVersion;
extern int WindowsBuildNumber;

// Optional entry points, bound by name at start-up; each is nil where the system lacks it.
namespace sysapi {
using BeginBufferedAnimationProc = HANIMATIONBUFFER(WINAPI*)(HWND, HDC, const RECT*, BP_BUFFERFORMAT,
                                                             BP_PAINTPARAMS*, BP_ANIMATIONPARAMS*, HDC*,
                                                             HDC*);
using EndBufferedAnimationProc = HRESULT(WINAPI*)(HANIMATIONBUFFER, BOOL);
using BufferedPaintRenderAnimationProc = BOOL(WINAPI*)(HWND, HDC);
using BufferedPaintStopAllAnimationsProc = HRESULT(WINAPI*)(HWND);
using BeginBufferedPaintProc = HPAINTBUFFER(WINAPI*)(HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*,
                                                     HDC*);
using EndBufferedPaintProc = HRESULT(WINAPI*)(HPAINTBUFFER, BOOL);
using BufferedPaintSetAlphaProc = HRESULT(WINAPI*)(HPAINTBUFFER, const RECT*, BYTE);
using DwmIsCompositionEnabledProc = HRESULT(WINAPI*)(BOOL*);
using DwmExtendFrameIntoClientAreaProc = HRESULT(WINAPI*)(HWND, const MARGINS*);
using DwmSetWindowAttributeProc = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
struct WINDOWCOMPOSITIONATTRIBDATA {
    DWORD Attrib;
    PVOID pvData;
    SIZE_T cbData;
};
using SetWindowCompositionAttributeProc = BOOL(WINAPI*)(HWND, WINDOWCOMPOSITIONATTRIBDATA*);

extern BeginBufferedAnimationProc BeginBufferedAnimation;
extern EndBufferedAnimationProc EndBufferedAnimation;
extern BufferedPaintRenderAnimationProc BufferedPaintRenderAnimation;
extern BufferedPaintStopAllAnimationsProc BufferedPaintStopAllAnimations;
extern BeginBufferedPaintProc BeginBufferedPaint;
extern EndBufferedPaintProc EndBufferedPaint;
extern BufferedPaintSetAlphaProc BufferedPaintSetAlpha;
extern DwmIsCompositionEnabledProc DwmIsCompositionEnabled;
extern DwmExtendFrameIntoClientAreaProc DwmExtendFrameIntoClientArea;
extern DwmSetWindowAttributeProc DwmSetWindowAttribute;
extern SetWindowCompositionAttributeProc SetWindowCompositionAttribute;
} // namespace sysapi

// A buffered paint (top-down DIB) over a target DC for the scope: draw into DC(); at the end of the
// scope the buffer's alpha is set to 255 (where the system can) and it is copied to the target.
// DC() is null when no buffer came back (or the system has no buffered painting).
class TOpaqueBufferedPaint {
  public:
    TOpaqueBufferedPaint(HDC Target, const RECT& Rect);
    ~TOpaqueBufferedPaint();
    TOpaqueBufferedPaint(const TOpaqueBufferedPaint&) = delete;
    TOpaqueBufferedPaint& operator=(const TOpaqueBufferedPaint&) = delete;
    HDC DC() const { return FDC; }

  private:
    HPAINTBUFFER FBuffer = nullptr;
    HDC FDC = nullptr;
    RECT FRect;
};

// Start-up and shut-down of the drawing primitives: version detection and binding. Each runs
// once, however often it is called.
void InitDrawUtils();
void DoneDrawUtils();

// Kit-wide settings (the style manager writes them); read at each control's next paint.
extern bool KitModernArrows;
extern bool KitMenuColorSelection;
extern bool KitRTLMode;
extern bool KitScaleStyles;
extern bool KitScaleThemes;
extern bool KitScaleResources;
extern bool KitScaleFormBorder;
extern bool KitSystemShellDialogs;
// True while a drop-down of an MDI form's emulated menu bar is open.
extern bool MDIMainMenuTracking;

bool IsWindowsXP();
bool IsWindows7();
bool IsWindows8();
bool IsWindows10OrLater();
bool IsWindows10();
bool IsWindows11();
int GetWindowsBuildNumber();
// Windows 10 build 17134 or later: where the opaque layered-window mode for windows with a
// translucent (Fluent) background works.
bool IsFluentOpaqueSupported();
bool IsDwmCompositionActive();
bool IsTitleBarPanelChild(TWinControl* Control);

UINT BiDiDrawTextFlags(UINT Flags, bool RightToLeft);
TRect CenterRectVert(TRect& R, const TRect& Bounds);
// Right and bottom edges count as inside.
bool IsPointInRect(const TRect& Rect, TPoint Point);
// Rows between the cursor's hot spot and the last row of its visible shape, in pixels of the
// active form's monitor.
int CursorHeightMargin();
// Fmt has one integer placeholder (%d); Name becomes the first free name among Owner's components.
void MakeUniqueComponentName(const std::wstring& Fmt, TComponent* Owner, std::wstring& Name);

// The part of the cursor-mask scan that works on fetched bits (exposed for tests): the bytes of a
// 1-bit mask of Width x Height pixels, bottom-up. Never reads outside Bits[0, Size).
int MaskBottomMargin(const std::uint8_t* Bits, std::size_t Size, int Width, int Height);

} // namespace zk
