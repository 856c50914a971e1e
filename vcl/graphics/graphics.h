// Colours, graphics objects, the canvas and 32-bit bitmaps.
#pragma once
#include <windows.h>
#include <cstdint>
#include <memory>
#include <string>
#include "vcl/core/classes.h"
#include "vcl/core/types.h"
#include "vcl/graphics/gdiguards.h"

namespace vcl {

// $00BBGGRR for an RGB colour; the top byte $FF marks a system colour index.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor SysColor(int index) {
    return clSystemColor | index;
}

constexpr TColor clScrollBar = SysColor(COLOR_SCROLLBAR);
constexpr TColor clBackground = SysColor(COLOR_BACKGROUND);
constexpr TColor clActiveCaption = SysColor(COLOR_ACTIVECAPTION);
constexpr TColor clInactiveCaption = SysColor(COLOR_INACTIVECAPTION);
constexpr TColor clMenu = SysColor(COLOR_MENU);
constexpr TColor clWindow = SysColor(COLOR_WINDOW);
constexpr TColor clWindowFrame = SysColor(COLOR_WINDOWFRAME);
constexpr TColor clMenuText = SysColor(COLOR_MENUTEXT);
constexpr TColor clWindowText = SysColor(COLOR_WINDOWTEXT);
constexpr TColor clCaptionText = SysColor(COLOR_CAPTIONTEXT);
constexpr TColor clActiveBorder = SysColor(COLOR_ACTIVEBORDER);
constexpr TColor clInactiveBorder = SysColor(COLOR_INACTIVEBORDER);
constexpr TColor clAppWorkSpace = SysColor(COLOR_APPWORKSPACE);
constexpr TColor clHighlight = SysColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = SysColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = SysColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = SysColor(COLOR_BTNSHADOW);
constexpr TColor clGrayText = SysColor(COLOR_GRAYTEXT);
constexpr TColor clBtnText = SysColor(COLOR_BTNTEXT);
constexpr TColor clInactiveCaptionText = SysColor(COLOR_INACTIVECAPTIONTEXT);
constexpr TColor clBtnHighlight = SysColor(COLOR_BTNHIGHLIGHT);
constexpr TColor cl3DDkShadow = SysColor(COLOR_3DDKSHADOW);
constexpr TColor cl3DLight = SysColor(COLOR_3DLIGHT);
constexpr TColor clInfoText = SysColor(COLOR_INFOTEXT);
constexpr TColor clInfoBk = SysColor(COLOR_INFOBK);
constexpr TColor clHotLight = SysColor(COLOR_HOTLIGHT);
constexpr TColor clGradientActiveCaption = SysColor(COLOR_GRADIENTACTIVECAPTION);
constexpr TColor clGradientInactiveCaption = SysColor(COLOR_GRADIENTINACTIVECAPTION);
constexpr TColor clMenuHighlight = SysColor(COLOR_MENUHILIGHT);
constexpr TColor clMenuBar = SysColor(COLOR_MENUBAR);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr bool IsSystemColor(TColor c) {
    return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0xFF000000u;
}
// A system colour resolved by the operating system; an RGB colour unchanged.
TColor ColorToRGB(TColor Color);
constexpr TColor RGBColor(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// Base of font, pen and brush: a lazily created GDI handle and a change notification.
class TGraphicsObject : public TPersistent {
    VCL_CLASS(TGraphicsObject, TPersistent)
  public:
    TNotifyEvent OnChange;

  protected:
    // Tells the owner (the canvas deselects the old handle), then drops the handle.
    void Changed();
    virtual void FreeHandle() = 0;
};

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
using enum TFontStyle;

enum class TFontQuality {
    fqDefault,
    fqDraft,
    fqProof,
    fqNonAntialiased,
    fqAntialiased,
    fqClearType,
    fqClearTypeNatural
};
using enum TFontQuality;

class TFont : public TGraphicsObject {
    VCL_CLASS(TFont, TGraphicsObject)
  public:
    TFont();
    ~TFont() override;
    bool Assign(const TPersistent* Source) override;

    HFONT Handle();
    const std::wstring& Name() const { return FName; }
    void SetName(const std::wstring& Value);
    // Height in pixels (negative: character height); Size in points at PixelsPerInch.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int Size() const;
    void SetSize(int Value);
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TFontQuality Quality() const { return FQuality; }
    void SetQuality(TFontQuality Value);
    int Orientation() const { return FOrientation; }
    void SetOrientation(int Value);

  protected:
    void FreeHandle() override { FHandle.Reset(); }

  private:
    TFontHandle FHandle;
    std::wstring FName;
    int FHeight;
    int FPixelsPerInch = 96;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
    TFontQuality FQuality = fqDefault;
    int FOrientation = 0;
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
using enum TPenStyle;

class TPen : public TGraphicsObject {
    VCL_CLASS(TPen, TGraphicsObject)
  public:
    bool Assign(const TPersistent* Source) override;
    HPEN Handle();
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);

  protected:
    void FreeHandle() override { FHandle.Reset(); }

  private:
    TPenHandle FHandle;
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};

enum class TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
using enum TBrushStyle;

class TBrush : public TGraphicsObject {
    VCL_CLASS(TBrush, TGraphicsObject)
  public:
    bool Assign(const TPersistent* Source) override;
    HBRUSH Handle();
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);

  protected:
    void FreeHandle() override { FHandle.Reset(); }

  private:
    TBrushHandle FHandle;
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

class TGraphic;

// A device context with a font, pen and brush selected on demand and deselected when the handle
// changes. The canvas does not own the DC unless a derived class says so.
class TCanvas : public TPersistent {
    VCL_CLASS(TCanvas, TPersistent)
  public:
    TCanvas();
    ~TCanvas() override;

    // The DC with the canvas's font, pen and brush selected, so that direct API calls use them.
    HDC Handle();
    void SetHandle(HDC Value);
    bool HandleAllocated() const { return FHandle != nullptr; }
    // The DC as it is, without creating one or selecting anything.
    HDC CurrentHandle() const { return FHandle; }
    TFont* Font() { return &FFont; }
    TPen* Pen() { return &FPen; }
    TBrush* Brush() { return &FBrush; }

    void FillRect(const TRect& R);
    void FrameRect(const TRect& R);
    // The system's dotted focus rectangle (drawn with XOR: a second call removes it).
    void DrawFocusRect(const TRect& R);
    void Rectangle(const TRect& R);
    void Rectangle(int X1, int Y1, int X2, int Y2) { Rectangle(TRect{X1, Y1, X2, Y2}); }
    void Ellipse(const TRect& R);
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void Polyline(const TPoint* Points, int Count);
    void Polygon(const TPoint* Points, int Count);
    void TextOut(int X, int Y, std::wstring_view Text);
    void TextRect(const TRect& R, int X, int Y, std::wstring_view Text);
    TSize TextExtent(std::wstring_view Text);
    int TextWidth(std::wstring_view Text) { return TextExtent(Text).cx; }
    int TextHeight(std::wstring_view Text) { return TextExtent(Text).cy; }
    void Draw(int X, int Y, TGraphic* Graphic);
    void StretchDraw(const TRect& R, TGraphic* Graphic);
    void CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect);
    TColor Pixel(int X, int Y);
    void SetPixel(int X, int Y, TColor Color);
    TRect ClipRect();

    void Lock() { ++FLockCount; }
    void Unlock() { --FLockCount; }
    // Back to a new canvas's font, pen and brush, none of them selected into the DC: for a canvas
    // kept between independent drawings. The DC's own attributes are the caller's to restore.
    void ResetTools();

  protected:
    // A derived canvas creates its DC here on first use (a control's or a bitmap's).
    virtual void CreateHandle() {}
    void DeselectHandles();

  private:
    void RequireFont();
    void RequirePen();
    void RequireBrush();

    HDC FHandle = nullptr;
    TFont FFont;
    TPen FPen;
    TBrush FBrush;
    HGDIOBJ FOldFont = nullptr;
    HGDIOBJ FOldPen = nullptr;
    HGDIOBJ FOldBrush = nullptr;
    bool FFontValid = false;
    bool FPenValid = false;
    bool FBrushValid = false;
    int FLockCount = 0;
};

// Anything that can draw itself into a rectangle of a canvas.
class TGraphic : public TPersistent {
    VCL_CLASS(TGraphic, TPersistent)
  public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const = 0;
    virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;
    // After the image was replaced or reshaped: size, pixel or alpha format, a copy, freeing.
    // Drawing on its pixels in place raises nothing.
    TNotifyEvent OnChange;

  protected:
    void Changed() { OnChange(this); }
};

enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
using enum TPixelFormat;
enum class TAlphaFormat { afIgnored, afDefined, afPremultiplied };
using enum TAlphaFormat;

class TBitmap;

// The canvas of a bitmap: a memory DC with the bitmap selected, made on first use.
class TBitmapCanvas : public TCanvas {
    VCL_CLASS(TBitmapCanvas, TCanvas)
  public:
    explicit TBitmapCanvas(TBitmap* Bitmap) : FBitmap(Bitmap) {}
    ~TBitmapCanvas() override { FreeContext(); }
    void FreeContext();

  protected:
    void CreateHandle() override;

  private:
    TBitmap* FBitmap;
    HDC FMemDC = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
};

// A device-independent bitmap section, bottom-up: ScanLine(0) is the top row and lies at the highest
// address. pfDevice and pf32bit are 32 bits per pixel; pf24bit is 24.
class TBitmap : public TGraphic {
    VCL_CLASS(TBitmap, TGraphic)
  public:
    TBitmap();
    TBitmap(int AWidth, int AHeight);
    ~TBitmap() override;
    bool Assign(const TPersistent* Source) override;

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    bool Empty() const override { return FWidth == 0 || FHeight == 0; }
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    // Keeps the overlapping part of the old image; new pixels are 0 (black, alpha 0).
    void SetSize(int AWidth, int AHeight);

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value);
    int BitsPerPixel() const { return FPixelFormat == pf24bit ? 24 : 32; }
    TAlphaFormat AlphaFormat() const { return FAlphaFormat; }
    // afDefined -> afPremultiplied multiplies colours by alpha; back again divides.
    void SetAlphaFormat(TAlphaFormat Value);

    HBITMAP Handle() const { return FHandle.Get(); }
    // Flushes pending GDI output, so direct pixel access sees it.
    void* ScanLine(int Row);
    int RowBytes() const { return ((FWidth * BitsPerPixel() + 31) / 32) * 4; }
    TCanvas* Canvas();
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    void FreeImage();

  private:
    void Recreate(int AWidth, int AHeight, TPixelFormat Format);

    int FWidth = 0;
    int FHeight = 0;
    TPixelFormat FPixelFormat = pfDevice;
    TAlphaFormat FAlphaFormat = afIgnored;
    TBitmapHandle FHandle;
    std::uint8_t* FBits = nullptr;
    std::unique_ptr<TBitmapCanvas> FCanvas;
    friend class TBitmapCanvas;
};

} // namespace vcl
