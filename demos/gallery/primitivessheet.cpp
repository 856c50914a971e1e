/*
 * Draws the kit's painting routines side by side, so that a change in their look can be seen at
 * once. TPrimitivesSheet paints labelled rows: TRowWriter holds the current position, Label writes
 * the name and returns the x where the samples start, and Next moves down a row. TGlyphSheet
 * paints a grid of the glyph kinds in two sizes. The samples are not child controls; every paint
 * draws them again, mostly from 96 DPI sizes put through ScaleValue.
 */
#include "demos/gallery/primitivessheet.h"
#include <gdiplus.h>
#include <cmath>
#include <string>
#include "kit/drawutils/drawutils.h"
#include "kit/gputils/glyphs.h"
#include "kit/gputils/gputils.h"

namespace gallery {

namespace {

// The order of the columns in the rows made by faces.
constexpr TzksCtrlState AllStates[] = {zksNormal, zksHot, zksPressed, zksFocused, zksDisabled};

// A round 16-pixel image with soft edges, for the image-and-text layouts.
void AddSampleImage(TImageList* List) {
    TBitmap image;
    image.SetPixelFormat(pf32bit);
    image.SetSize(16, 16);
    for (int y = 0; y < 16; ++y) {
        auto* row = static_cast<std::uint32_t*>(image.ScanLine(y));
        for (int x = 0; x < 16; ++x) {
            // The centre of 16 pixels numbered 0 to 15 lies at 7.5, between the two middle ones.
            double d = std::hypot(x - 7.5, y - 7.5);
            // Opaque up to a distance of 6.5, then fading to nothing at 7.5. Pixel (7, 7) is 0.7
            // away and gets 255; (14, 7) is about 6.52 away and gets 250; (0, 7) is just over 7.5
            // away and gets 0.
            std::uint32_t alpha = d < 6.5 ? 255 : d < 7.5 ? static_cast<std::uint32_t>(255 * (7.5 - d)) : 0;
            // The alpha goes into the top byte, and the colour is stored in full, not multiplied
            // by the alpha.
            row[x] = (alpha << 24) | 0x00FF8C1A; // orange
        }
    }
    List->Add(&image);
}

// Keeps the left edge and the top of the current row. The starting X and Y are expected already
// scaled, whereas Next takes its height at 96 DPI and scales it itself.
class TRowWriter {
  public:
    TRowWriter(TCanvas* Canvas, TControl* Owner, int X, int Y)
        : FCanvas(Canvas), FOwner(Owner), FX(X), FY(Y) {}
    // A label, then returns the x where the row's content starts.
    int Label(const wchar_t* Text) {
        RECT r{FX, FY, FX + FOwner->ScaleValue(150), FY + FOwner->ScaleValue(28)};
        DrawTextW(FCanvas->Handle(), Text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return FX + FOwner->ScaleValue(150);
    }
    int Y() const { return FY; }
    // The default of 36 is the label's height of 28 and a gap of 8; rows with taller samples pass
    // their own height.
    void Next(int Height = 36) { FY += FOwner->ScaleValue(Height); }

  private:
    TCanvas* FCanvas;
    TControl* FOwner;
    int FX, FY;
};

} // namespace

TPrimitivesSheet::TPrimitivesSheet(TComponent* AOwner)
    : TzkCustomControl(AOwner), FImages(new TImageList(this)) {
    SetTransparentBackground(false);
    AddSampleImage(FImages);
}

void TPrimitivesSheet::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    // Two forms of the same scale: s goes to routines that take a factor, v turns a 96 DPI size
    // into pixels.
    const double s = ScaleFactor();
    auto v = [&](int n) { return ScaleValue(n); };
    Canvas->Brush()->SetColor(GetStyleSystemColor(clBtnFace, this));
    Canvas->FillRect({0, 0, Width(), Height()});
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetColor(GetStyleSystemColor(clBtnText, this));
    // With a clear brush the labels are drawn without a filled box behind the text.
    Canvas->Brush()->SetStyle(bsClear);

    TRowWriter row(Canvas, this, v(12), v(8));
    // Under the system style each face shows twice: themed, then in the classic look.
    const bool classicToo = !IsCustomStyle(this);
    auto classic = [&](auto draw) {
        // The override is static, not tied to this control, so it may last only as long as draw
        // does. The destructor of the local object lifts it even if draw throws, and nullopt
        // removes the override instead of forcing themes on.
        TSystemStyleServices::SetThemesOverride(false);
        struct TRestore {
            ~TRestore() { TSystemStyleServices::SetThemesOverride(std::nullopt); }
        } restore;
        draw();
    };
    auto faces = [&](const wchar_t* label, auto draw, int w = 70, int h = 26) {
        // x is shared by both runs of drawAll through the reference capture, so the classic set
        // continues to the right of the themed one.
        int x = row.Label(label);
        auto drawAll = [&] {
            for (TzksCtrlState state : AllStates) {
                // Centres the face in the 28-pixel row: a height of 26 starts 1 pixel down at 96
                // DPI.
                TRect r = Bounds(x, row.Y() + (v(28) - v(h)) / 2, v(w), v(h));
                draw(r, state);
                x += v(w) + v(8);
            }
        };
        drawAll();
        if (classicToo) {
            x += v(16);
            classic(drawAll);
        }
        row.Next();
    };
    faces(L"Push button",
          [&](const TRect& r, TzksCtrlState st) { DrawPushButtonFace(Canvas, r, st, true, s, this); });
    faces(L"Tool button", [&](const TRect& r, TzksCtrlState st) { DrawToolButtonFace(Canvas, r, st, this); });
    faces(L"Combo face",
          [&](const TRect& r, TzksCtrlState st) { DrawComboFace(Canvas, r, st, false, s, this); });
    faces(L"Split button", [&](const TRect& r, TzksCtrlState st) {
        DrawSplitButtonFace(Canvas, r, st, st == zksPressed, v(18), this);
    });
    faces(L"Header", [&](const TRect& r, TzksCtrlState st) { DrawHeaderSection(Canvas, r, st, this); });
    faces(L"Tab", [&](const TRect& r, TzksCtrlState st) { DrawTab(Canvas, r, st, this); });
    faces(L"Edit frame", [&](const TRect& r, TzksCtrlState st) { DrawEditFrame(Canvas, r, st, this); });
    faces(L"Spin, combo", [&](const TRect& r, TzksCtrlState st) {
        // The two spin halves are stacked in the left third and the combo button takes the right
        // third; at 96 DPI a width of 70 gives 23 each.
        int half = r.Width() / 3;
        DrawSpinUpButton(Canvas, {r.Left, r.Top, r.Left + half, r.Top + r.Height() / 2}, st, s, this);
        DrawSpinDownButton(Canvas, {r.Left, r.Top + r.Height() / 2, r.Left + half, r.Bottom}, st, s, this);
        DrawComboButton(Canvas, {r.Right - half, r.Top, r.Right, r.Bottom}, st, true, false, s, this);
    });
    {
        int x = row.Label(L"Check boxes");
        // Twelve boxes in a run, three check states by four control states; the focused state is
        // left out. As in faces, x carries on into the classic run.
        auto boxes = [&] {
            for (TCheckBoxState check : {cbUnchecked, cbChecked, cbGrayed})
                for (TzksCtrlState st : {zksNormal, zksHot, zksPressed, zksDisabled}) {
                    DrawCheckBox(Canvas, Bounds(x, row.Y(), v(22), v(28)), st, check, s, this);
                    x += v(24);
                }
        };
        boxes();
        if (classicToo) {
            x += v(16);
            classic(boxes);
        }
        row.Next();
    }
    {
        int x = row.Label(L"Segments, progress");
        // The three segments touch, since their step equals their width of 60; only the middle one
        // is hot, which shows how it meets its neighbours.
        for (int segment = 1; segment <= 3; ++segment)
            DrawSegmentedButtonFace(Canvas, Bounds(x + (segment - 1) * v(60), row.Y() + v(1), v(60), v(26)),
                                    segment == 2 ? zksHot : zksNormal, false, segment, s, this);
        // Past the segments' 180 pixels and a gap of 20.
        x += v(200);
        // Both ends of the range and a value between them.
        for (int p : {0, 40, 100}) {
            DrawProgressBar(Canvas, Bounds(x, row.Y() + v(8), v(80), v(12)), 0, 100, p, this);
            x += v(90);
        }
        row.Next();
    }
    {
        // Arrows and marks at 100, 125, 150 and 200 %.
        int x = row.Label(L"Arrows, marks");
        TColor c = GetStyleSystemColor(clBtnText, this);
        for (double scale : {1.0, 1.25, 1.5, 2.0}) {
            // The box follows the scale being shown, not the screen's DPI: 20, 24, 28 and 36
            // pixels for the four scales.
            int box = static_cast<int>(16 * scale) + 4;
            auto cell = [&](auto draw) {
                // At 96 DPI the 36-pixel box of the last scale starts at (28 - 36) / 2 = -4, so it
                // sticks out 4 pixels above and below the row. That is why this row ends with a
                // height of 40.
                draw(Bounds(x, row.Y() + (v(28) - box) / 2, box, box));
                x += box + v(4);
            };
            cell([&](const TRect& r) { DrawDropDownArrow(Canvas, r, c, scale, this); });
            cell([&](const TRect& r) { DrawChevronDown(Canvas, r, c, scale); });
            for (int d = 1; d <= 4; ++d)
                cell([&](const TRect& r) { DrawTriangleArrow(Canvas, r, c, d, scale); });
            cell([&](const TRect& r) { DrawChevronArrowDC(Canvas, r, c, 1, scale); });
            cell([&](const TRect& r) { DrawExpandArrow(Canvas, r, c, c, 1, scale, true); });
            cell([&](const TRect& r) { DrawMenuBullet(Canvas, r, c, scale); });
            cell([&](const TRect& r) { DrawMenuCheckMark(Canvas, r, c, scale); });
            x += v(12);
        }
        row.Next(40);
    }
    {
        int x = row.Label(L"Selections");
        DrawSelection(Canvas, Bounds(x, row.Y() + v(2), v(90), v(24)), true, false, this);
        DrawSelection(Canvas, Bounds(x + v(100), row.Y() + v(2), v(90), v(24)), false, false, this);
        DrawSelectionRect(Canvas, Bounds(x + v(200), row.Y() + v(2), v(90), v(24)), 120, this);
        Canvas->Font()->SetColor(GetStyleSystemColor(clBtnText, this));
        DrawFocusRectDotted(Canvas, Bounds(x + v(300), row.Y() + v(2), v(90), v(24)), s);
        DrawSeparator(Canvas, Bounds(x + v(400), row.Y(), v(4), v(28)), false, this);
        DrawHorzSeparator(Canvas, Bounds(x + v(420), row.Y() + v(13), v(80), v(2)), this);
        row.Next();
    }
    {
        int x = row.Label(L"Text");
        Canvas->Font()->SetColor(GetStyleSystemColor(clBtnText, this));
        std::wstring long_ = L"A caption that is far too long for its box";
        // Shortens the string in place to fit 150 pixels; it is then drawn in a box of 160, which
        // leaves some room to spare.
        EllipsizeText(Canvas, long_, v(150));
        DrawSimpleText(Canvas, long_, Bounds(x, row.Y(), v(160), v(28)), taLeftJustify);
        DrawTextWithGlowNoCache(Canvas, Bounds(x + v(170), row.Y(), v(160), v(28)), L"Glowing caption",
                                DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, clHighlight, v(6), true, 255,
                                false, true);
        row.Next();
    }
    {
        int x = row.Label(L"Image and text");
        for (TButtonLayout layout : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
            // Taller than the other samples so that the image fits above or below the caption; the
            // 52 pixels and a gap of 8 make the 60 passed to Next.
            TRect r = Bounds(x, row.Y(), v(110), v(52));
            DrawPushButtonFace(Canvas, r, zksNormal, false, s, this);
            Canvas->Font()->SetColor(GetPushButtonTextColor(zksNormal, this));
            DrawImageAndText(Canvas, r, -1, v(4), layout, L"Caption", 0, FImages, true, false, clNone, false,
                             false, false, s, false);
            x += v(120);
        }
        row.Next(60);
    }
}

TGlyphSheet::TGlyphSheet(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetTransparentBackground(false);
}

void TGlyphSheet::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    Canvas->Brush()->SetColor(GetStyleSystemColor(clWindow, this));
    Canvas->FillRect({0, 0, Width(), Height()});
    Gdiplus::Graphics g(Canvas->Handle());
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    TGPColor color = ColorToGPColor(GetStyleSystemColor(clWindowText, this), 255);
    const double s = ScaleFactor();
    // Every glyph kind at 20 and 32 pixels (96 DPI), in rows of 20.
    for (int size : {20, 32}) {
        // A cell is the glyph and 12 pixels of space: 32 or 44 at 96 DPI.
        int cell = ScaleValue(size + 12);
        // The larger glyphs start below seven rows of small cells, at 10 + 7 * 32 = 234 for 96
        // DPI. Seven rows of 20 hold 140 kinds; beyond that the two blocks would overlap.
        int top = size == 20 ? ScaleValue(10) : ScaleValue(10) + 7 * ScaleValue(32);
        for (int k = 0; k < GPButtonGlyphKindCount; ++k) {
            // The remainder gives the column and the quotient the row: small glyph 45 is column 5
            // of row 2, at x = 12 + 160 = 172 and y = 10 + 64 = 74 for 96 DPI.
            float x = static_cast<float>(ScaleValue(12) + (k % 20) * cell);
            float y = static_cast<float>(top + (k / 20) * cell);
            Gdiplus::RectF r(x, y, static_cast<float>(ScaleValue(size)),
                             static_cast<float>(ScaleValue(size)));
            DrawGPButtonGlyph(&g, r, static_cast<TzkGPButtonGlyphKind>(k), color, s, 1, clRed);
        }
    }
}

} // namespace gallery
