#include "vcl/graphics/graphics.h"
#include "vcl/core/sysutils.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace vcl {

// A system colour carries its GetSysColor index in the low byte; other values pass through
// unchanged.
TColor ColorToRGB(TColor Color) {
    if (IsSystemColor(Color))
        return static_cast<TColor>(GetSysColor(Color & 0xFF));
    return Color;
}

// ---------------------------------------------------------------- graphics objects

void TGraphicsObject::Changed() {
    // Listeners run while the old handle still exists: a GDI object should not be deleted while a
    // DC has it selected, so the canvas gets to deselect it before FreeHandle.
    OnChange(this);
    FreeHandle();
}

// 9 points at 96 DPI: -(9 * 96 / 72) = -12. A negative height means character height without the
// internal leading.
TFont::TFont() : FName(L"Segoe UI"), FHeight(-MulDiv(9, 96, 72)) {}
TFont::~TFont() = default;

bool TFont::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TFont*>(Source);
    if (!src)
        return false;
    FName = src->FName;
    FHeight = src->FHeight;
    FPixelsPerInch = src->FPixelsPerInch;
    FColor = src->FColor;
    FStyle = src->FStyle;
    FQuality = src->FQuality;
    FOrientation = src->FOrientation;
    Changed();
    return true;
}

HFONT TFont::Handle() {
    if (!FHandle) {
        LOGFONTW lf{};
        lf.lfHeight = FHeight;
        lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = FStyle.Contains(fsItalic);
        lf.lfUnderline = FStyle.Contains(fsUnderline);
        lf.lfStrikeOut = FStyle.Contains(fsStrikeOut);
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfEscapement = lf.lfOrientation = FOrientation;
        // Indexed by TFontQuality, so the order here must follow the enumeration.
        static constexpr BYTE qualities[] = {DEFAULT_QUALITY,          DRAFT_QUALITY,       PROOF_QUALITY,
                                             NONANTIALIASED_QUALITY,   ANTIALIASED_QUALITY, CLEARTYPE_QUALITY,
                                             CLEARTYPE_NATURAL_QUALITY};
        lf.lfQuality = qualities[static_cast<int>(FQuality)];
        lstrcpynW(lf.lfFaceName, FName.c_str(), LF_FACESIZE);
        FHandle.Reset(CreateFontIndirectW(&lf));
    }
    return FHandle.Get();
}

void TFont::SetName(const std::wstring& Value) {
    if (Value != FName && !Value.empty()) {
        FName = Value;
        Changed();
    }
}
void TFont::SetHeight(int Value) {
    if (Value != FHeight) {
        FHeight = Value;
        Changed();
    }
}
int TFont::Size() const {
    // Inverts SetSize with rounding: 10 points at 96 DPI are stored as -13 (13.33 rounded), and 13
    // * 72 / 96 = 9.75 rounds back to 10. A positive height, which means cell height, gives a
    // negative size.
    return -MulDiv(FHeight, 72, FPixelsPerInch);
}
void TFont::SetSize(int Value) {
    SetHeight(-MulDiv(Value, FPixelsPerInch, 72));
}
void TFont::SetColor(TColor Value) {
    if (Value != FColor) {
        FColor = Value;
        OnChange(this); // the colour is not part of the GDI font
    }
}
void TFont::SetStyle(TFontStyles Value) {
    if (Value != FStyle) {
        FStyle = Value;
        Changed();
    }
}
void TFont::SetQuality(TFontQuality Value) {
    if (Value != FQuality) {
        FQuality = Value;
        Changed();
    }
}
void TFont::SetOrientation(int Value) {
    if (Value != FOrientation) {
        FOrientation = Value;
        Changed();
    }
}

bool TPen::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TPen*>(Source);
    if (!src)
        return false;
    FColor = src->FColor;
    FWidth = src->FWidth;
    FStyle = src->FStyle;
    Changed();
    return true;
}

HPEN TPen::Handle() {
    if (!FHandle) {
        static constexpr int styles[] = {PS_SOLID,      PS_DASH, PS_DOT,        PS_DASHDOT,
                                         PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
        FHandle.Reset(CreatePen(styles[static_cast<int>(FStyle)], FWidth, ColorToRGB(FColor)));
    }
    return FHandle.Get();
}
void TPen::SetColor(TColor Value) {
    if (Value != FColor) {
        FColor = Value;
        Changed();
    }
}
void TPen::SetWidth(int Value) {
    if (Value != FWidth && Value >= 0) {
        FWidth = Value;
        Changed();
    }
}
void TPen::SetStyle(TPenStyle Value) {
    if (Value != FStyle) {
        FStyle = Value;
        Changed();
    }
}

bool TBrush::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TBrush*>(Source);
    if (!src)
        return false;
    FColor = src->FColor;
    FStyle = src->FStyle;
    Changed();
    return true;
}

HBRUSH TBrush::Handle() {
    if (!FHandle) {
        switch (FStyle) {
        case bsSolid:
            FHandle.Reset(CreateSolidBrush(ColorToRGB(FColor)));
            break;
        case bsClear: {
            LOGBRUSH lb{BS_NULL, 0, 0};
            FHandle.Reset(CreateBrushIndirect(&lb));
            break;
        }
        default: {
            static constexpr int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL,
                                              HS_BDIAGONAL,  HS_CROSS,    HS_DIAGCROSS};
            // The hatch styles must follow bsSolid and bsClear in the enumeration, starting at 2,
            // to index the table.
            FHandle.Reset(CreateHatchBrush(hatches[static_cast<int>(FStyle) - 2], ColorToRGB(FColor)));
        }
        }
    }
    return FHandle.Get();
}
// Setting a colour makes a clear brush solid again, even when the colour stays the same.
void TBrush::SetColor(TColor Value) {
    if (Value == FColor && FStyle != bsClear)
        return;
    FColor = Value;
    if (FStyle == bsClear && Value != clNone)
        FStyle = bsSolid;
    Changed();
}
void TBrush::SetStyle(TBrushStyle Value) {
    if (Value != FStyle) {
        FStyle = Value;
        Changed();
    }
}

// ---------------------------------------------------------------- canvas

TCanvas::TCanvas() {
    // A changed object gets a new handle: put the DC's original back before the old one goes.
    FFont.OnChange = [this](TObject*) {
        // Clearing FOldFont lets the next RequireFont record the DC's original again; pen and
        // brush work the same way.
        if (FOldFont) {
            SelectObject(FHandle, FOldFont);
            FOldFont = nullptr;
        }
        FFontValid = false;
    };
    FPen.OnChange = [this](TObject*) {
        if (FOldPen) {
            SelectObject(FHandle, FOldPen);
            FOldPen = nullptr;
        }
        FPenValid = false;
    };
    FBrush.OnChange = [this](TObject*) {
        if (FOldBrush) {
            SelectObject(FHandle, FOldBrush);
            FOldBrush = nullptr;
        }
        FBrushValid = false;
    };
}

TCanvas::~TCanvas() {
    // The DC may outlive the canvas, so none of the canvas's objects may stay selected in it.
    DeselectHandles();
}

// Returns a DC with font, pen and brush selected and the colours set, ready for direct GDI calls.
// It is null when CreateHandle provides none.
HDC TCanvas::Handle() {
    if (!FHandle)
        CreateHandle();
    if (FHandle) {
        RequireFont();
        RequirePen();
        RequireBrush();
    }
    return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
    if (Value == FHandle)
        return;
    DeselectHandles();
    FHandle = Value;
}

void TCanvas::ResetTools() {
    DeselectHandles();
    static const TFont font;
    static const TPen pen;
    static const TBrush brush;
    if (FFont.Name() != font.Name() || FFont.Height() != font.Height() ||
        FFont.PixelsPerInch() != font.PixelsPerInch() || FFont.Color() != font.Color() ||
        FFont.Style() != font.Style() || FFont.Quality() != font.Quality() ||
        FFont.Orientation() != font.Orientation())
        FFont.Assign(&font);
    if (FPen.Color() != pen.Color() || FPen.Width() != pen.Width() || FPen.Style() != pen.Style())
        FPen.Assign(&pen);
    if (FBrush.Color() != brush.Color() || FBrush.Style() != brush.Style())
        FBrush.Assign(&brush);
}

void TCanvas::DeselectHandles() {
    if (!FHandle)
        return;
    if (FOldFont)
        SelectObject(FHandle, FOldFont);
    if (FOldPen)
        SelectObject(FHandle, FOldPen);
    if (FOldBrush)
        SelectObject(FHandle, FOldBrush);
    FOldFont = FOldPen = FOldBrush = nullptr;
    FFontValid = FPenValid = FBrushValid = false;
}

// The text colour and background mode are set each time: code outside the canvas may change them.
void TCanvas::RequireFont() {
    if (!FHandle)
        CreateHandle();
    if (!FFontValid) {
        HGDIOBJ old = SelectObject(FHandle, FFont.Handle());
        // Only the DC's own object is remembered. If one is already recorded, SelectObject has
        // returned something selected later, which must not replace it.
        if (!FOldFont)
            FOldFont = old;
        FFontValid = true;
    }
    SetTextColor(FHandle, ColorToRGB(FFont.Color()));
}

void TCanvas::RequirePen() {
    if (!FHandle)
        CreateHandle();
    if (FPenValid)
        return;
    HGDIOBJ old = SelectObject(FHandle, FPen.Handle());
    if (!FOldPen)
        FOldPen = old;
    FPenValid = true;
}

void TCanvas::RequireBrush() {
    if (!FHandle)
        CreateHandle();
    if (!FBrushValid) {
        HGDIOBJ old = SelectObject(FHandle, FBrush.Handle());
        if (!FOldBrush)
            FOldBrush = old;
        FBrushValid = true;
    }
    // GDI fills text cells and the gaps of hatched brushes and dashed pens with the background
    // colour; only a solid brush asks for that fill.
    SetBkColor(FHandle, ColorToRGB(FBrush.Color()));
    SetBkMode(FHandle, FBrush.Style() == bsSolid ? OPAQUE : TRANSPARENT);
}

void TCanvas::FillRect(const TRect& R) {
    RequireBrush();
    ::FillRect(FHandle, R.AsRECT(), FBrush.Handle());
}

void TCanvas::FrameRect(const TRect& R) {
    RequireBrush();
    ::FrameRect(Handle(), R.AsRECT(), FBrush.Handle());
}

void TCanvas::DrawFocusRect(const TRect& R) {
    RequireBrush();
    ::DrawFocusRect(FHandle, R.AsRECT());
}

void TCanvas::Rectangle(const TRect& R) {
    RequirePen();
    RequireBrush();
    ::Rectangle(Handle(), R.Left, R.Top, R.Right, R.Bottom);
}

void TCanvas::Ellipse(const TRect& R) {
    RequirePen();
    RequireBrush();
    ::Ellipse(Handle(), R.Left, R.Top, R.Right, R.Bottom);
}

void TCanvas::MoveTo(int X, int Y) {
    MoveToEx(Handle(), X, Y, nullptr);
}

void TCanvas::LineTo(int X, int Y) {
    RequirePen();
    ::LineTo(Handle(), X, Y);
}

// The cast needs TPoint to have the layout of POINT: two 32-bit integers, x first.
void TCanvas::Polyline(const TPoint* Points, int Count) {
    RequirePen();
    ::Polyline(Handle(), reinterpret_cast<const POINT*>(Points), Count);
}

void TCanvas::Polygon(const TPoint* Points, int Count) {
    RequirePen();
    RequireBrush();
    ::Polygon(Handle(), reinterpret_cast<const POINT*>(Points), Count);
}

void TCanvas::TextOut(int X, int Y, std::wstring_view Text) {
    RequireFont();
    RequireBrush();
    ExtTextOutW(Handle(), X, Y, 0, nullptr, Text.data(), static_cast<UINT>(Text.size()), nullptr);
}

void TCanvas::TextRect(const TRect& R, int X, int Y, std::wstring_view Text) {
    RequireFont();
    RequireBrush();
    // A solid brush paints the rectangle behind the text; otherwise the text is only clipped to
    // it.
    UINT options = ETO_CLIPPED | (FBrush.Style() == bsSolid ? ETO_OPAQUE : 0);
    ExtTextOutW(Handle(), X, Y, options, R.AsRECT(), Text.data(), static_cast<UINT>(Text.size()), nullptr);
}

TSize TCanvas::TextExtent(std::wstring_view Text) {
    RequireFont();
    SIZE s{};
    GetTextExtentPoint32W(Handle(), Text.data(), static_cast<int>(Text.size()), &s);
    return {s.cx, s.cy};
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
    if (Graphic && !Graphic->Empty())
        Graphic->Draw(this, Bounds(X, Y, Graphic->Width(), Graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& R, TGraphic* Graphic) {
    if (Graphic && !Graphic->Empty())
        Graphic->Draw(this, R);
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect) {
    StretchBlt(Handle(), Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), Source->Handle(), SourceRect.Left,
               SourceRect.Top, SourceRect.Width(), SourceRect.Height(), SRCCOPY);
}

TColor TCanvas::Pixel(int X, int Y) {
    return static_cast<TColor>(GetPixel(Handle(), X, Y));
}
void TCanvas::SetPixel(int X, int Y, TColor Color) {
    ::SetPixel(Handle(), X, Y, ColorToRGB(Color));
}

TRect TCanvas::ClipRect() {
    RECT r{};
    GetClipBox(Handle(), &r);
    return r;
}

// ---------------------------------------------------------------- bitmap

void TBitmapCanvas::CreateHandle() {
    if (!FMemDC)
        FMemDC = CreateCompatibleDC(nullptr);
    // FOldBitmap also tells whether the image is already selected. The DC's own bitmap is kept, to
    // go back in before the DC is deleted.
    if (!FOldBitmap && FBitmap->Handle())
        FOldBitmap = SelectObject(FMemDC, FBitmap->Handle());
    SetHandle(FMemDC);
}

void TBitmapCanvas::FreeContext() {
    if (!FMemDC)
        return;
    // Order matters: SetHandle takes the canvas's font, pen and brush out, then the bitmap is
    // deselected so that it can be deleted or selected elsewhere, and the DC goes last. An HDC
    // taken from the canvas earlier is dead after this.
    SetHandle(nullptr);
    if (FOldBitmap)
        SelectObject(FMemDC, FOldBitmap);
    DeleteDC(FMemDC);
    FMemDC = nullptr;
    FOldBitmap = nullptr;
}

TBitmap::TBitmap() = default;
TBitmap::TBitmap(int AWidth, int AHeight) {
    SetSize(AWidth, AHeight);
}
TBitmap::~TBitmap() {
    FCanvas.reset();
}

void TBitmap::FreeImage() {
    if (FCanvas)
        FCanvas->FreeContext();
    FHandle.Reset();
    FBits = nullptr;
    Changed();
}

void TBitmap::Recreate(int AWidth, int AHeight, TPixelFormat Format) {
    TBitmapHandle oldHandle;
    std::uint8_t* oldBits = FBits;
    int oldWidth = FWidth, oldHeight = FHeight, oldRowBytes = RowBytes();
    bool sameFormat = BitsPerPixel() == (Format == pf24bit ? 24 : 32);
    if (FCanvas)
        FCanvas->FreeContext();
    oldHandle = TBitmapHandle(FHandle.Release());

    FWidth = std::max(AWidth, 0);
    FHeight = std::max(AHeight, 0);
    FPixelFormat = Format;
    FBits = nullptr;
    if (FWidth > 0 && FHeight > 0) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = FWidth;
        bi.bmiHeader.biHeight = FHeight; // bottom-up
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = static_cast<WORD>(BitsPerPixel());
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP h = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!h) {
            FWidth = FHeight = 0;
            Changed();
            throw EOutOfResources(L"Out of system resources (bitmap)");
        }
        FHandle.Reset(h);
        FBits = static_cast<std::uint8_t*>(bits);
        if (oldBits && oldWidth > 0 && oldHeight > 0) {
            GdiFlush();
            int rows = std::min(oldHeight, FHeight);
            if (sameFormat) {
                int copyBytes = std::min(oldRowBytes, RowBytes());
                copyBytes = std::min(copyBytes, std::min(oldWidth, FWidth) * BitsPerPixel() / 8);
                for (int y = 0; y < rows; ++y) // keep the top-left part, rows counted from the top
                    std::memcpy(FBits + (FHeight - 1 - y) * RowBytes(),
                                oldBits + (oldHeight - 1 - y) * oldRowBytes, copyBytes);
            } else {
                TMemoryDC src, dst;
                TSelectGuard s1(src, oldHandle.Get()), s2(dst, FHandle.Get());
                BitBlt(dst, 0, 0, std::min(oldWidth, FWidth), rows, src, 0, 0, SRCCOPY);
            }
        }
    }
    // Whoever kept the old pixels learns of the new ones (the old handle goes at the end of scope).
    Changed();
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    if (AWidth == FWidth && AHeight == FHeight)
        return;
    Recreate(AWidth, AHeight, FPixelFormat);
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (Value == FPixelFormat)
        return;
    if (FWidth > 0 && FHeight > 0 && (Value == pf24bit) != (FPixelFormat == pf24bit)) {
        Recreate(FWidth, FHeight, Value);
    } else {
        FPixelFormat = Value;
        Changed();
    }
}

void TBitmap::SetAlphaFormat(TAlphaFormat Value) {
    if (Value == FAlphaFormat)
        return;
    if (BitsPerPixel() == 32 && FBits) {
        GdiFlush();
        auto* p = FBits;
        std::size_t count = static_cast<std::size_t>(FWidth) * FHeight;
        if (Value == afPremultiplied) {
            for (std::size_t i = 0; i < count; ++i, p += 4) {
                unsigned a = p[3];
                p[0] = static_cast<std::uint8_t>(p[0] * a / 255);
                p[1] = static_cast<std::uint8_t>(p[1] * a / 255);
                p[2] = static_cast<std::uint8_t>(p[2] * a / 255);
            }
        } else if (FAlphaFormat == afPremultiplied) {
            for (std::size_t i = 0; i < count; ++i, p += 4) {
                unsigned a = p[3];
                if (a == 0)
                    continue;
                p[0] = static_cast<std::uint8_t>(std::min(255u, p[0] * 255 / a));
                p[1] = static_cast<std::uint8_t>(std::min(255u, p[1] * 255 / a));
                p[2] = static_cast<std::uint8_t>(std::min(255u, p[2] * 255 / a));
            }
        }
    }
    FAlphaFormat = Value;
    Changed();
}

void* TBitmap::ScanLine(int Row) {
    if (!FBits || Row < 0 || Row >= FHeight)
        throw EInvalidOperation(L"Scan line index out of range");
    GdiFlush();
    // Row 0 is the top one: with a height of 4 it lies 3 rows into the memory. The pointer holds
    // until the image is recreated or freed.
    return FBits + static_cast<std::size_t>(FHeight - 1 - Row) * RowBytes();
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas)
        FCanvas = std::make_unique<TBitmapCanvas>(this);
    return FCanvas.get();
}

bool TBitmap::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TBitmap*>(Source);
    if (!src)
        return false;
    if (src == this)
        return true;
    // Freed first so that Recreate finds no old pixels to carry over; the copy below fills the new
    // image whole.
    FreeImage();
    FWidth = FHeight = 0;
    FPixelFormat = src->FPixelFormat;
    FAlphaFormat = src->FAlphaFormat;
    Recreate(src->FWidth, src->FHeight, src->FPixelFormat);
    if (FBits && src->FBits) {
        GdiFlush();
        std::memcpy(FBits, src->FBits, static_cast<std::size_t>(RowBytes()) * FHeight);
    }
    return true;
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
    if (Empty())
        return;
    HDC dst = ACanvas->Handle();
    HDC src = Canvas()->Handle();
    if (FAlphaFormat != afIgnored && BitsPerPixel() == 32) {
        std::unique_ptr<TBitmap> premultiplied;
        // GdiAlphaBlend with AC_SRC_ALPHA expects premultiplied colours, so a bitmap with plain
        // alpha is converted in a temporary copy on every draw, leaving this one unchanged.
        if (FAlphaFormat == afDefined) {
            premultiplied = std::make_unique<TBitmap>();
            premultiplied->Assign(this);
            premultiplied->SetAlphaFormat(afPremultiplied);
            src = premultiplied->Canvas()->Handle();
        }
        BLENDFUNCTION bf{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(dst, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), src, 0, 0, FWidth, FHeight, bf);
        return;
    }
    if (Rect.Width() == FWidth && Rect.Height() == FHeight)
        BitBlt(dst, Rect.Left, Rect.Top, FWidth, FHeight, src, 0, 0, SRCCOPY);
    else {
        // COLORONCOLOR drops surplus rows and columns when shrinking instead of combining them.
        // The DC's previous mode goes back afterwards.
        int oldMode = SetStretchBltMode(dst, COLORONCOLOR);
        StretchBlt(dst, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), src, 0, 0, FWidth, FHeight,
                   SRCCOPY);
        SetStretchBltMode(dst, oldMode);
    }
}

} // namespace vcl
