// Helpers of the element painting tests: a style that records what it is asked to draw, blank
// bitmaps, pixel masks and blend arithmetic.
#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"

namespace zktest {

// A custom style that records every element it draws and fills it, within the clip it is given,
// with a colour of that element's own (FillOf). Insets makes an element cover only part of R.
class TRecordingStyle : public TFakeStyle {
  public:
    struct TCall {
        TThemedElementDetails Details;
        TRect R;
        std::optional<TRect> Clip;
        int DPI;
    };
    using TFakeStyle::TFakeStyle;

    static TColor FillOf(const TThemedElementDetails& D) {
        int e = static_cast<int>(D.Element);
        return RGBColor(40 + e * 23 % 200, 30 + D.Part * 37 % 200, 20 + D.State * 41 % 220);
    }
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect* ClipRect,
                     int DPI) override {
        Calls.push_back({Details, R, ClipRect ? std::optional<TRect>(*ClipRect) : std::nullopt, DPI});
        ++DrawElementCount;
        TSaveDCGuard saved(DC);
        if (ClipRect)
            IntersectClipRect(DC, ClipRect->Left, ClipRect->Top, ClipRect->Right, ClipRect->Bottom);
        TRect r = R;
        if (Inset && Details == *Inset)
            r.Inflate(-InsetBy, -InsetBy);
        TBrushHandle brush(CreateSolidBrush(static_cast<COLORREF>(FillOf(Details))));
        FillRect(DC, r.AsRECT(), brush);
        return true;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const TCall& c : Calls)
            names.emplace_back(ThemedElementName(c.Details));
        return names;
    }

    std::vector<TCall> Calls;
    std::optional<TThemedElementDetails> Inset;
    int InsetBy = 0;
};

// Registers a recording style and activates it for the scope.
class TRecordingStyleGuard {
  public:
    explicit TRecordingStyleGuard(const std::wstring& Name = L"Recording") {
        auto style = std::make_unique<TRecordingStyle>(Name);
        FStyle = style.get();
        TStyleManager::RegisterStyle(std::move(style));
        TStyleManager::TrySetStyle(Name);
    }
    ~TRecordingStyleGuard() {
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(FStyle->Name());
    }
    TRecordingStyleGuard(const TRecordingStyleGuard&) = delete;
    TRecordingStyleGuard& operator=(const TRecordingStyleGuard&) = delete;
    TRecordingStyle* operator->() const { return FStyle; }

  private:
    TRecordingStyle* FStyle;
};

template <class E> std::string NameOf(E Element) {
    return ThemedElementName(ThemedDetails(Element));
}

// A 32-bit bitmap in one colour.
inline std::unique_ptr<TBitmap> Blank(int Width, int Height, TColor Color = clWhite) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(Width, Height);
    bmp->Canvas()->Brush()->SetColor(Color);
    bmp->Canvas()->FillRect({0, 0, Width, Height});
    return bmp;
}

// Rows of the window (inclusive coordinates): '#' where the pixel is Color, 'o' where it is Other,
// '.' elsewhere; one line per row.
inline std::string Mask(TBitmap* Bitmap, int Left, int Top, int Right, int Bottom, TColor Color,
                        TColor Other = clNone) {
    std::string s;
    for (int y = Top; y <= Bottom; ++y) {
        for (int x = Left; x <= Right; ++x) {
            TColor c = PixelAt(Bitmap, x, y);
            s += c == Color ? '#' : (Other != clNone && c == Other) ? 'o' : '.';
        }
        s += '\n';
    }
    return s;
}

inline std::string Rows(std::initializer_list<const char*> Lines) {
    std::string s;
    for (const char* l : Lines)
        (s += l) += '\n';
    return s;
}

// The inclusive bounds of the pixels of one colour and how many there are.
struct TPixelBox {
    int Left = 0, Top = 0, Right = -1, Bottom = -1, Count = 0;
    friend bool operator==(const TPixelBox&, const TPixelBox&) = default;
};

inline TPixelBox BoxOf(TBitmap* Bitmap, TColor Color) {
    TPixelBox b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20), 0};
    for (int y = 0; y < Bitmap->Height(); ++y)
        for (int x = 0; x < Bitmap->Width(); ++x)
            if (PixelAt(Bitmap, x, y) == Color) {
                b.Left = std::min(b.Left, x);
                b.Top = std::min(b.Top, y);
                b.Right = std::max(b.Right, x);
                b.Bottom = std::max(b.Bottom, y);
                ++b.Count;
            }
    return b.Count ? b : TPixelBox{};
}

inline std::ostream& operator<<(std::ostream& os, const TPixelBox& b) {
    return os << "{" << b.Left << ", " << b.Top << ", " << b.Right << ", " << b.Bottom << "; " << b.Count
              << "}";
}

// The first pixel where two bitmaps of the same size differ, as text; empty when none does.
inline std::string FirstDifference(TBitmap* A, TBitmap* B) {
    if (A->Width() != B->Width() || A->Height() != B->Height())
        return "sizes differ";
    for (int y = 0; y < A->Height(); ++y)
        for (int x = 0; x < A->Width(); ++x)
            if (PixelAt(A, x, y) != PixelAt(B, x, y)) {
                std::ostringstream os;
                os << "(" << x << ", " << y << "): " << std::hex << PixelAt(A, x, y) << " vs "
                   << PixelAt(B, x, y);
                return os.str();
            }
    return {};
}

// What AlphaBlend gives for an opaque Source pixel at constant Alpha over an opaque Dest pixel.
inline TColor Blended(TColor Source, TColor Dest, int Alpha) {
    TColor s = ColorToRGB(Source), d = ColorToRGB(Dest);
    auto ch = [&](int shift) {
        int a = (s >> shift) & 0xFF, b = (d >> shift) & 0xFF;
        return (a * Alpha + b * (255 - Alpha) + 127) / 255;
    };
    return ch(0) | (ch(8) << 8) | (ch(16) << 16);
}

// Each channel within Tolerance.
inline bool Near(TColor A, TColor B, int Tolerance = 1) {
    for (int shift : {0, 8, 16})
        if (std::abs(((A >> shift) & 0xFF) - ((B >> shift) & 0xFF)) > Tolerance)
            return false;
    return true;
}

inline std::string Hex(TColor C) {
    std::ostringstream os;
    os << std::hex << C;
    return os.str();
}

#define EXPECT_COLOR_NEAR(actual, expected)                                                                  \
    EXPECT_TRUE(Near(actual, expected)) << Hex(actual) << " vs " << Hex(expected)

} // namespace zktest
