/*
 * Finds the Windows version and binds optional painting and composition calls by name, so a
 * missing one becomes a null pointer instead of a load failure. InitDrawUtils fills the globals
 * that the version checks, TOpaqueBufferedPaint and IsDwmCompositionActive read, so it has to run
 * before them; until then they answer false or hold no buffer. DoneDrawUtils clears the entry
 * points but leaves the version numbers. The remaining helpers do rectangle and text-flag
 * arithmetic, measure how far the cursor reaches below its hot spot, and find free component
 * names.
 */
#include "kit/drawutils/systemchecks.h"
#include <lm.h>
#include <algorithm>
#include <vector>
#include "vcl/core/sysutils.h"

namespace zk {

// All three stay 0 until DetectVersion runs, and with zeros every version check below answers
// false.
int WindowsMajorVersion = 0;
int WindowsMinorVersion = 0;
int WindowsBuildNumber = 0;

bool KitModernArrows = false;
bool KitMenuColorSelection = false;
bool KitRTLMode = false;
bool KitScaleStyles = true;
bool KitScaleThemes = false;
bool KitScaleResources = true;
bool KitScaleFormBorder = true;
bool KitSystemShellDialogs = false;
bool MDIMainMenuTracking = false;

namespace sysapi {
BeginBufferedAnimationProc BeginBufferedAnimation = nullptr;
EndBufferedAnimationProc EndBufferedAnimation = nullptr;
BufferedPaintRenderAnimationProc BufferedPaintRenderAnimation = nullptr;
BufferedPaintStopAllAnimationsProc BufferedPaintStopAllAnimations = nullptr;
BeginBufferedPaintProc BeginBufferedPaint = nullptr;
EndBufferedPaintProc EndBufferedPaint = nullptr;
BufferedPaintSetAlphaProc BufferedPaintSetAlpha = nullptr;
DwmIsCompositionEnabledProc DwmIsCompositionEnabled = nullptr;
DwmExtendFrameIntoClientAreaProc DwmExtendFrameIntoClientArea = nullptr;
DwmSetWindowAttributeProc DwmSetWindowAttribute = nullptr;
SetWindowCompositionAttributeProc SetWindowCompositionAttribute = nullptr;
} // namespace sysapi

namespace {

// These references keep the bound addresses valid, so they are held until DoneDrawUtils.
HMODULE g_UxTheme = nullptr;
HMODULE g_DwmApi = nullptr;
HMODULE g_User32 = nullptr;
bool g_Initialized = false;

// F is deduced from the pointer variable, so the cast always matches its declared signature. A
// module that failed to load and a name it doesn't export both give null.
template <class F> void Bind(HMODULE Module, F& Pointer, const char* Name) {
    Pointer = Module ? reinterpret_cast<F>(GetProcAddress(Module, Name)) : nullptr;
}

void DetectVersion() {
    DWORD version = GetVersion();
    int major = LOBYTE(LOWORD(version));
    int minor = HIBYTE(LOWORD(version));
    // Without a compatibility manifest the version word stops at 6.2: ask the workstation service.
    if (major > 6 || (major == 6 && minor > 1)) {
        LPBYTE buffer = nullptr;
        // If the query fails, the numbers from GetVersion stand.
        if (NetWkstaGetInfo(nullptr, 100, &buffer) == NERR_Success && buffer) {
            auto* info = reinterpret_cast<WKSTA_INFO_100*>(buffer);
            major = static_cast<int>(info->wki100_ver_major);
            minor = static_cast<int>(info->wki100_ver_minor);
        }
        // The service allocates the buffer, so it must go back through NetApiBufferFree, whatever
        // the call returned.
        if (buffer)
            NetApiBufferFree(buffer);
    }
    int build = 0;
    // The build number is looked up only from major version 10 on; on Windows 7 or 8
    // WindowsBuildNumber stays 0.
    if (major > 9) {
        build = TOSVersion::Build();
        if (build == 0) {
            OSVERSIONINFOW info{};
            info.dwOSVersionInfoSize = sizeof(info); // 276 + 8 bytes of the wide record
            if (GetVersionExW(&info))
                build = static_cast<int>(info.dwBuildNumber);
        }
    }
    WindowsMajorVersion = major;
    WindowsMinorVersion = minor;
    WindowsBuildNumber = build;
}

} // namespace

void InitDrawUtils() {
    if (g_Initialized)
        return;
    g_Initialized = true;
    DetectVersion();
    g_UxTheme = LoadLibraryW(L"uxtheme.dll");
    g_DwmApi = LoadLibraryW(L"dwmapi.dll");
    g_User32 = LoadLibraryW(L"user32.dll");
    using namespace sysapi;
    Bind(g_UxTheme, BeginBufferedAnimation, "BeginBufferedAnimation");
    Bind(g_UxTheme, EndBufferedAnimation, "EndBufferedAnimation");
    Bind(g_UxTheme, BufferedPaintRenderAnimation, "BufferedPaintRenderAnimation");
    Bind(g_UxTheme, BufferedPaintStopAllAnimations, "BufferedPaintStopAllAnimations");
    Bind(g_UxTheme, BeginBufferedPaint, "BeginBufferedPaint");
    Bind(g_UxTheme, EndBufferedPaint, "EndBufferedPaint");
    Bind(g_UxTheme, BufferedPaintSetAlpha, "BufferedPaintSetAlpha");
    Bind(g_DwmApi, DwmIsCompositionEnabled, "DwmIsCompositionEnabled");
    Bind(g_DwmApi, DwmExtendFrameIntoClientArea, "DwmExtendFrameIntoClientArea");
    Bind(g_DwmApi, DwmSetWindowAttribute, "DwmSetWindowAttribute");
    Bind(g_User32, SetWindowCompositionAttribute, "SetWindowCompositionAttribute");
}

// Clears the flag as well, so a later InitDrawUtils detects and binds again. No
// TOpaqueBufferedPaint that holds a buffer may outlive this call, because its destructor calls
// through EndBufferedPaint.
void DoneDrawUtils() {
    if (!g_Initialized)
        return;
    g_Initialized = false;
    using namespace sysapi;
    // The pointers are cleared before the libraries are released, so none is left pointing into an
    // unloaded module.
    BeginBufferedAnimation = nullptr;
    EndBufferedAnimation = nullptr;
    BufferedPaintRenderAnimation = nullptr;
    BufferedPaintStopAllAnimations = nullptr;
    BeginBufferedPaint = nullptr;
    EndBufferedPaint = nullptr;
    BufferedPaintSetAlpha = nullptr;
    DwmIsCompositionEnabled = nullptr;
    DwmExtendFrameIntoClientArea = nullptr;
    DwmSetWindowAttribute = nullptr;
    SetWindowCompositionAttribute = nullptr;
    for (HMODULE* m : {&g_UxTheme, &g_DwmApi, &g_User32})
        if (*m) {
            FreeLibrary(*m);
            *m = nullptr;
        }
}

bool IsWindowsXP() {
    return WindowsMajorVersion == 5 && WindowsMinorVersion == 1;
}
bool IsWindows7() {
    return WindowsMajorVersion == 6 && WindowsMinorVersion == 1;
}
// Covers both 6.2 and 6.3, that is Windows 8 and 8.1.
bool IsWindows8() {
    return WindowsMajorVersion == 6 && WindowsMinorVersion > 1;
}
bool IsWindows10OrLater() {
    return WindowsMajorVersion > 9;
}
// Windows 11 also reports major version 10, so only the build tells them apart: 19045 is Windows
// 10, 22000 is Windows 11. An undetected build of 0 counts as Windows 10.
bool IsWindows10() {
    return WindowsMajorVersion == 10 && WindowsBuildNumber < 22000;
}
bool IsWindows11() {
    return WindowsMajorVersion >= 10 && WindowsBuildNumber >= 22000;
}
int GetWindowsBuildNumber() {
    return WindowsBuildNumber;
}

bool IsFluentOpaqueSupported() {
    return IsWindows10OrLater() && WindowsBuildNumber >= 17134;
}

// Both entry points are required up front, so a non-null FBuffer implies that the destructor can
// end it. Callers must check DC() for null and then paint straight to the target.
TOpaqueBufferedPaint::TOpaqueBufferedPaint(HDC Target, const RECT& Rect) : FRect(Rect) {
    if (sysapi::BeginBufferedPaint && sysapi::EndBufferedPaint)
        FBuffer = sysapi::BeginBufferedPaint(Target, &FRect, BPBF_TOPDOWNDIB, nullptr, &FDC);
    if (!FBuffer)
        FDC = nullptr;
}

TOpaqueBufferedPaint::~TOpaqueBufferedPaint() {
    if (!FBuffer)
        return;
    // GDI drawing generally leaves the alpha bytes of a 32-bit buffer at 0, which would show as
    // transparent on a composited window. This must come before EndBufferedPaint, which copies the
    // pixels and releases the buffer.
    if (sysapi::BufferedPaintSetAlpha)
        sysapi::BufferedPaintSetAlpha(FBuffer, &FRect, 255);
    sysapi::EndBufferedPaint(FBuffer, TRUE);
}

bool IsDwmCompositionActive() {
    if (WindowsMajorVersion < 6 || !sysapi::DwmIsCompositionEnabled)
        return false;
    BOOL enabled = FALSE;
    return sysapi::DwmIsCompositionEnabled(&enabled) == S_OK && enabled;
}

bool IsTitleBarPanelChild(TWinControl* Control) {
    return Control && Control->Parent() && Control->Parent()->ClassNameIs(L"TTitleBarPanel") &&
           Control->CanUseDwmBufferedPaint();
}

// Mirrors the alignment for right-to-left reading. DT_LEFT is 0 and can't be tested, so left means
// neither DT_RIGHT nor DT_CENTER: left becomes right, right becomes left, centred stays centred.
UINT BiDiDrawTextFlags(UINT Flags, bool RightToLeft) {
    if (!RightToLeft)
        return Flags;
    if (Flags & DT_RIGHT)
        Flags &= ~DT_RIGHT;
    else if (!(Flags & DT_CENTER))
        Flags |= DT_RIGHT;
    return Flags | DT_RTLREADING;
}

// Changes R in place and also returns it. The size is kept and the left edge moves to that of
// Bounds: a height of 16 in bounds with top 10 and height 40 gives top 10 + 24 / 2 = 22 and bottom
// 38.
TRect CenterRectVert(TRect& R, const TRect& Bounds) {
    int w = R.Width(), h = R.Height();
    R.Left = Bounds.Left;
    R.Top = Bounds.Top + (Bounds.Height() - h) / 2;
    R.Right = R.Left + w;
    R.Bottom = R.Top + h;
    return R;
}

bool IsPointInRect(const TRect& Rect, TPoint Point) {
    return Point.X >= Rect.Left && Point.X <= Rect.Right && Point.Y >= Rect.Top && Point.Y <= Rect.Bottom;
}

// Returns the index, counted from the top of the image, of the lowest row that shows something, or
// 0 when nothing is found. Rows are stored bottom-up, so the first differing byte lies in that
// lowest row and the bytes after it belong to it and the rows above.
int MaskBottomMargin(const std::uint8_t* Bits, std::size_t Size, int Width, int Height) {
    if (!Bits || Size == 0 || Width <= 0 || Height <= 0)
        return 0;
    // DIB rows are padded to 32 bits: a width of 32 takes 4 bytes, a width of 33 takes 8.
    std::size_t rowSize = static_cast<std::size_t>((Width + 31) / 32) * 4;
    // The mask's width stands for the height of one image (a colour mask may follow it); never
    // look beyond the bytes that were fetched.
    std::size_t imageSize = std::min(static_cast<std::size_t>(Width) * rowSize, Size);
    auto bytesAfterFirstOther = [](const std::uint8_t* first, std::size_t count, std::uint8_t value) {
        for (std::size_t i = 0; i < count; ++i)
            if (first[i] != value)
                return count - i - 1;
        return std::size_t(0);
    };
    // The AND mask is the upper half of a monochrome cursor and so comes last in bottom-up data;
    // its 1 bits leave the screen alone. For 32 x 64, Size is 256 and the scan starts at byte 128.
    // With 12 empty bottom rows the first other byte can be i = 48, giving 128 - 48 - 1 = 79 bytes
    // and row 79 / 4 = 19.
    std::size_t bytes = bytesAfterFirstOther(Bits + (Size - imageSize), imageSize, 0xFF);
    // A cursor that only inverts the screen, as a text beam may, has an AND mask full of ones. Its
    // shape is then in the XOR mask stored just before, where 0 bits mean no change.
    if (bytes == 0 && Height >= 2 * Width && Size >= 2 * imageSize)
        bytes = bytesAfterFirstOther(Bits + (Size - 2 * imageSize), imageSize, 0x00);
    return static_cast<int>(bytes / rowSize);
}

// Falls back to the full system cursor height when the cursor or its mask can't be read.
int CursorHeightMargin() {
    int result = GetSystemMetrics(SM_CYCURSOR);
    ICONINFO info{};
    if (GetIconInfo(GetCursor(), &info)) {
        TBitmapHandle mask(info.hbmMask), color(info.hbmColor); // deleted in every case
        BITMAP bm{};
        if (mask && GetObjectW(mask, sizeof(bm), &bm) && bm.bmBitsPixel == 1 && bm.bmWidth > 0 &&
            bm.bmHeight > 0) {
            // A 1-bit DIB has a two-entry colour table, and GetDIBits writes it behind the header,
            // so room for it is needed.
            struct {
                BITMAPINFOHEADER header;
                RGBQUAD colors[2];
            } bi{};
            bi.header.biSize = sizeof(BITMAPINFOHEADER);
            bi.header.biWidth = bm.bmWidth;
            // A positive height asks for bottom-up rows, the order MaskBottomMargin relies on.
            bi.header.biHeight = bm.bmHeight;
            bi.header.biPlanes = 1;
            bi.header.biBitCount = 1;
            bi.header.biCompression = BI_RGB;
            std::size_t rowSize = static_cast<std::size_t>((bm.bmWidth + 31) / 32) * 4;
            std::vector<std::uint8_t> bits(rowSize * static_cast<std::size_t>(bm.bmHeight));
            TWindowDC screen(nullptr);
            if (GetDIBits(screen, mask, 0, static_cast<UINT>(bm.bmHeight), bits.data(),
                          reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS) > 0)
                result = MaskBottomMargin(bits.data(), bits.size(), bm.bmWidth, bm.bmHeight) -
                         static_cast<int>(info.yHotspot);
        }
    }
    // Scales from the screen's DPI to that of the active form's monitor: 20 rows at 96 become 30
    // at 144.
    if (Screen && Screen->ActiveForm() && Screen->ActiveForm()->HandleAllocated())
        result = MulDiv(result, Screen->MonitorFromWindow(Screen->ActiveForm()->Handle()).PixelsPerInch,
                        Screen->PixelsPerInch());
    return result;
}

// Without an owner there is nothing to clash with, so number 1 is taken.
void MakeUniqueComponentName(const std::wstring& Fmt, TComponent* Owner, std::wstring& Name) {
    int n = 1;
    Name = FormatInt(Fmt, n);
    if (!Owner)
        return;
    // Fmt has to produce a different name for each number, or a taken name would keep this loop
    // running.
    while (Owner->FindComponent(Name))
        Name = FormatInt(Fmt, ++n);
}

} // namespace zk
