/*
 * Turns a style's data into pixels, colours, sizes and regions for themed elements. A request
 * names an element, part and state: the part is looked up in the catalogue, Resolve merges its
 * recipe from the state's chain and the fallback key, and the part's painter kind then picks one
 * of the drawing helpers. Lengths in the data are for 96 DPI and are scaled here, rounded for
 * sizes and radii but cut to whole pixels for lines. The style data is set at construction and
 * read from then on, and a request for a part the catalogue does not know returns false.
 */
#include "vcl/themes/styleengine.h"
#include <algorithm>
#include <cmath>
#include "vcl/graphics/gdiguards.h"

namespace vcl {

namespace {

// MulDiv rounds to the nearest whole number: 3 at 144 DPI is 4.5 and becomes 5. A DPI of 0 or less
// counts as 96, which leaves the value as it is.
int Scaled(int Value, int DPI) {
    return MulDiv(Value, DPI > 0 ? DPI : 96, 96);
}

// Lines grow by whole pixels only: 1 pixel up to 199 %, 2 from 200 %; so they stay sharp.
int ScaledLine(int Value, int DPI) {
    // The product is divided last and cut, so a width of 1 gives 144 / 96 = 1 at 144 DPI and 2 at
    // 192 DPI. The lower limit of 1 keeps a wanted line from vanishing below 96 DPI, while a width
    // of 0 or less stays 0 and means no line.
    return Value <= 0 ? 0 : std::max(1, Value * (DPI > 0 ? DPI : 96) / 96);
}

// An unset field and clNone both mean that nothing is painted. They differ earlier, in Resolve: an
// unset field is filled from the next recipe, while clNone counts as set and ends the search for
// that field.
bool Paints(const std::optional<TColor>& c) {
    return c && *c != clNone;
}

// GDI wants plain RGB values, so a system colour constant has to be converted before it reaches a
// brush, a pen or a gradient.
COLORREF Ref(TColor c) {
    return static_cast<COLORREF>(ColorToRGB(c));
}

void FillSolid(HDC dc, const TRect& r, TColor c) {
    TBrushHandle brush(CreateSolidBrush(Ref(c)));
    RECT rc = r;
    FillRect(dc, &rc, brush);
}

void FillGradient(HDC dc, const TRect& r, TColor top, TColor bottom) {
    // The ends are compared after conversion, so a system colour and the same colour given as
    // plain RGB count as equal and need no gradient.
    if (ColorToRGB(top) == ColorToRGB(bottom)) {
        FillSolid(dc, r, top);
        return;
    }
    COLORREF a = Ref(top), b = Ref(bottom);
    // TRIVERTEX channels are 16 bits wide, so the 8-bit value moves to the high byte: 255 becomes
    // 0xFF00. The two vertices are opposite corners of the rectangle, and the vertical mode blends
    // from the upper one to the lower one.
    TRIVERTEX v[2] = {
        {r.Left, r.Top, static_cast<COLOR16>(GetRValue(a) << 8), static_cast<COLOR16>(GetGValue(a) << 8),
         static_cast<COLOR16>(GetBValue(a) << 8), 0xFF00},
        {r.Right, r.Bottom, static_cast<COLOR16>(GetRValue(b) << 8), static_cast<COLOR16>(GetGValue(b) << 8),
         static_cast<COLOR16>(GetBValue(b) << 8), 0xFF00}};
    GRADIENT_RECT g{0, 1};
    GdiGradientFill(dc, v, 2, &g, 1, GRADIENT_FILL_RECT_V);
}

// A filled, framed box with rounded corners (radius 0: a rectangle), border inside R.
void DrawBox(HDC dc, const TRect& R, const TStyleRecipe& r, int radius, int borderWidth) {
    if (R.IsEmpty())
        return;
    bool fill = Paints(r.Fill), border = Paints(r.Border) && borderWidth > 0;
    if (radius <= 0) {
        if (fill) {
            if (Paints(r.Fill2))
                FillGradient(dc, R, *r.Fill, *r.Fill2);
            else
                FillSolid(dc, R, *r.Fill);
        }
        if (border) {
            TBrushHandle brush(CreateSolidBrush(Ref(*r.Border)));
            TRect f = R;
            // FrameRect draws a frame one pixel thick, so a wider border is built from rings that
            // move inwards. A border of 2 on a 10 x 10 box draws a 10 x 10 and then an 8 x 8
            // frame; the loop ends early when the box is used up.
            for (int i = 0; i < borderWidth && !f.IsEmpty(); ++i) {
                RECT rc = f;
                FrameRect(dc, &rc, brush);
                f.Inflate(-1, -1);
            }
        }
        return;
    }
    // The corner ellipse must not be larger than the box. Radius 8 on a 40 x 12 box gives min(16,
    // 40, 12) = 12, so the short sides become half circles.
    int d = std::min({2 * radius, R.Width(), R.Height()});
    // GDI leaves the last column and row out of a region made from these coordinates, hence the +
    // 1 at the right and bottom.
    TRegionHandle shape(CreateRoundRectRgn(R.Left, R.Top, R.Right + 1, R.Bottom + 1, d, d));
    if (fill) {
        // The clip to the rounded shape is meant for the fill alone, so the guard's scope ends
        // before the border is drawn. RGN_AND narrows the clipping already set on the DC instead
        // of replacing it.
        TSaveDCGuard saved(dc);
        ExtSelectClipRgn(dc, shape, RGN_AND);
        if (Paints(r.Fill2))
            FillGradient(dc, R, *r.Fill, *r.Fill2);
        else
            FillSolid(dc, R, *r.Fill);
    }
    if (border) {
        TBrushHandle brush(CreateSolidBrush(Ref(*r.Border)));
        FrameRgn(dc, shape, brush, borderWidth, borderWidth);
    }
}

// A pen for glyph strokes: square ends, so chevrons meet cleanly.
class TGlyphPen {
  public:
    // End caps and joins can be chosen for geometric pens, which is why this is not a plain
    // CreatePen. The width is held at 1 or more, because ScaledLine may return 0.
    TGlyphPen(HDC dc, TColor c, int width)
        : FPen([&] {
              LOGBRUSH lb{BS_SOLID, Ref(c), 0};
              return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                                  std::max(1, width), &lb, 0, nullptr);
          }()),
          FSelect(dc, FPen.Get()) {}

  private:
    // The order of these two members matters: the pen must exist before it is selected, and
    // members are destroyed in reverse order, so the selection ends before the pen goes. GDI does
    // not delete a pen that is still selected into a DC.
    TPenHandle FPen;
    TSelectGuard FSelect;
};

enum class TDirection { Up, Down, Left, Right };

// A chevron pointing in Direction, centred in R, sized from the smaller side.
void DrawChevron(HDC dc, const TRect& R, TDirection Direction, TColor c, int DPI) {
    // In a 17 x 17 box size is 17 * 3 / 10 = 5 and depth is 2. A Down chevron then starts 5 pixels
    // left of the centre at cy - 2, has its tip at cy + 1 and ends 5 pixels to the right at cy -
    // 2. The minimum of 3 keeps it readable in tiny boxes.
    int size = std::max(3, std::min(R.Width(), R.Height()) * 3 / 10);
    int half = size, depth = std::max(1, size / 2);
    int cx = R.Left + R.Width() / 2, cy = R.Top + R.Height() / 2;
    TGlyphPen pen(dc, c, ScaledLine(1, DPI));
    POINT p[3];
    switch (Direction) {
    case TDirection::Down:
        p[0] = {cx - half, cy - depth / 2 - 1};
        p[1] = {cx, cy + depth - depth / 2};
        p[2] = {cx + half, cy - depth / 2 - 1};
        break;
    case TDirection::Up:
        p[0] = {cx - half, cy + depth / 2};
        p[1] = {cx, cy - depth + depth / 2 - 1};
        p[2] = {cx + half, cy + depth / 2};
        break;
    case TDirection::Right:
        p[0] = {cx - depth / 2 - 1, cy - half};
        p[1] = {cx + depth - depth / 2, cy};
        p[2] = {cx - depth / 2 - 1, cy + half};
        break;
    case TDirection::Left:
        p[0] = {cx + depth / 2, cy - half};
        p[1] = {cx - depth + depth / 2 - 1, cy};
        p[2] = {cx + depth / 2, cy + half};
        break;
    }
    Polyline(dc, p, 3);
}

void DrawCheckMark(HDC dc, const TRect& R, TColor c, int DPI) {
    int w = R.Width(), h = R.Height();
    // The stroke grows with the box as well as with the DPI: at 96 DPI a 13 pixel box gets 2 * 13
    // / 13 = 2 and a 26 pixel box gets 4.
    TGlyphPen pen(dc, c, std::max(1, Scaled(2, DPI) * std::min(w, h) / Scaled(13, DPI)));
    // The points are percentages of the box, so the mark keeps its proportions: in a 100 x 100 box
    // it runs from (22, 50) down to (42, 70) and up to (78, 30).
    POINT p[3] = {{R.Left + w * 22 / 100, R.Top + h * 50 / 100},
                  {R.Left + w * 42 / 100, R.Top + h * 70 / 100},
                  {R.Left + w * 78 / 100, R.Top + h * 30 / 100}};
    Polyline(dc, p, 3);
}

// A fill of clNone leaves the inside untouched and draws the border alone; without a border just
// the disc is drawn, which is how the radio dot and the menu bullet use it. The region needs the
// same + 1 as the one in DrawBox.
void FillEllipse(HDC dc, const TRect& R, TColor fill, std::optional<TColor> border, int borderWidth) {
    TBrushHandle brush(CreateSolidBrush(Ref(fill)));
    TRegionHandle shape(CreateEllipticRgn(R.Left, R.Top, R.Right + 1, R.Bottom + 1));
    if (fill != clNone)
        FillRgn(dc, shape, brush);
    if (border && *border != clNone && borderWidth > 0) {
        TBrushHandle b(CreateSolidBrush(Ref(*border)));
        FrameRgn(dc, shape, b, borderWidth, borderWidth);
    }
}

enum class TCaptionGlyph { None, Minimize, Maximize, Restore, Close, Help };

// The element is tested before the part because part numbers have a meaning only within their
// element. What is neither a tooltip nor a menu is read as a window part, and a part without a
// glyph gives None, so that the button shows its box alone.
TCaptionGlyph CaptionGlyphOf(const TThemedElementDetails& Details) {
    if (Details.Element == teToolTip)
        return TCaptionGlyph::Close;
    if (Details.Element == teMenu) {
        switch (Details.Part) {
        case MENU_SYSTEMCLOSE:
            return TCaptionGlyph::Close;
        case MENU_SYSTEMMAXIMIZE:
            return TCaptionGlyph::Maximize;
        case MENU_SYSTEMMINIMIZE:
            return TCaptionGlyph::Minimize;
        case MENU_SYSTEMRESTORE:
            return TCaptionGlyph::Restore;
        default:
            return TCaptionGlyph::None;
        }
    }
    switch (Details.Part) {
    case WP_MINBUTTON:
    case WP_MDIMINBUTTON:
        return TCaptionGlyph::Minimize;
    case WP_MAXBUTTON:
        return TCaptionGlyph::Maximize;
    case WP_RESTOREBUTTON:
    case WP_MDIRESTOREBUTTON:
        return TCaptionGlyph::Restore;
    case WP_HELPBUTTON:
    case WP_MDIHELPBUTTON:
        return TCaptionGlyph::Help;
    case WP_CLOSEBUTTON:
    case WP_SMALLCLOSEBUTTON:
    case WP_MDICLOSEBUTTON:
        return TCaptionGlyph::Close;
    default:
        return TCaptionGlyph::None;
    }
}

void DrawCaptionGlyph(HDC dc, const TRect& R, TCaptionGlyph Glyph, TColor c, int DPI) {
    int size = std::max(6, std::min(R.Width(), R.Height()) * 45 / 100);
    // An even size splits into equal halves around the centre: in a 30 x 22 button 22 * 45 / 100 =
    // 9 becomes 8, and the glyph reaches 4 pixels to either side.
    size -= size % 2;
    int cx = R.Left + R.Width() / 2, cy = R.Top + R.Height() / 2;
    TRect g{cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2};
    int stroke = ScaledLine(1, DPI);
    TGlyphPen pen(dc, c, stroke);
    // Rectangle also fills its inside with the selected brush; the null brush keeps the button's
    // own fill visible.
    TSelectGuard noFill(dc, GetStockObject(NULL_BRUSH));
    switch (Glyph) {
    case TCaptionGlyph::None:
        break;
    case TCaptionGlyph::Minimize: {
        POINT p[2] = {{g.Left, cy}, {g.Right, cy}};
        Polyline(dc, p, 2);
        break;
    }
    case TCaptionGlyph::Maximize:
        Rectangle(dc, g.Left, g.Top, g.Right, g.Bottom);
        break;
    case TCaptionGlyph::Restore: {
        // Two overlapping windows: the front one is shifted down and left by o, and the lines
        // after it trace just the part of the rear one that the front one leaves uncovered. For a
        // glyph of size 8 the shift is 2.
        int o = std::max(2, size / 4);
        Rectangle(dc, g.Left, g.Top + o, g.Right - o, g.Bottom);
        POINT p[4] = {
            {g.Left + o, g.Top + o}, {g.Left + o, g.Top}, {g.Right, g.Top}, {g.Right, g.Bottom - o}};
        Polyline(dc, p, 4);
        POINT s[2] = {{g.Right, g.Bottom - o}, {g.Right - o, g.Bottom - o}};
        Polyline(dc, s, 2);
        break;
    }
    case TCaptionGlyph::Help: {
        // A question mark: the upper arc, the stem and the dot.
        int r = size / 3;
        // With GDI's default direction the arc runs counterclockwise, here from the lower right
        // over the top to the left side.
        Arc(dc, cx - r, g.Top, cx + r, g.Top + 2 * r, cx + r, g.Top + 2 * r, cx - r, g.Top + r);
        POINT stem[3] = {{cx + r, g.Top + r + 1}, {cx, cy + size / 8}, {cx, cy + size / 4}};
        Polyline(dc, stem, 3);
        RECT dot{cx - stroke / 2, g.Bottom - stroke, cx - stroke / 2 + stroke, g.Bottom};
        TBrushHandle b(CreateSolidBrush(Ref(c)));
        FillRect(dc, &dot, b);
        break;
    }
    case TCaptionGlyph::Close: {
        POINT a[2] = {{g.Left, g.Top}, {g.Right, g.Bottom}};
        POINT b[2] = {{g.Left, g.Bottom}, {g.Right, g.Top}};
        Polyline(dc, a, 2);
        Polyline(dc, b, 2);
        break;
    }
    }
}

void DrawSizeGrip(HDC dc, const TRect& R, TColor c, int DPI) {
    int dot = std::max(2, Scaled(2, DPI)), step = dot * 2;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col <= row; ++col) {
            // The dots form a triangle in the lower right corner, with one, two and three dots
            // from the top row down. At 96 DPI dot is 2 and step is 4, so the rows start 12, 8 and
            // 4 pixels above the bottom.
            int x = R.Right - step * (col + 1), y = R.Bottom - step * (3 - row);
            FillSolid(dc, {x, y, x + dot, y + dot}, c);
        }
}

} // namespace

TStyleEngineServices::TStyleEngineServices(TStyleData Data) : FData(std::move(Data)) {}

TColor TStyleEngineServices::GetSystemColor(TColor Color) const {
    if (!IsSystemColor(Color))
        return Color;
    // The low byte of a system colour constant is its COLOR_* index. The bound keeps the lookup
    // inside the 31 entries; a colour beyond them or unset in the style comes from Windows through
    // ColorToRGB.
    int index = Color & 0xFF;
    if (index < 31 && FData.SystemColors[index])
        return *FData.SystemColors[index];
    return ColorToRGB(Color);
}

// A colour the style does not define falls back to the button face as this style sees it, so it
// still fits the rest of the style. Font colours do the same with the window text colour.
TColor TStyleEngineServices::GetStyleColor(TStyleColor Color) const {
    auto it = FData.StyleColors.find(Color);
    return it != FData.StyleColors.end() ? it->second : GetSystemColor(clBtnFace);
}

TColor TStyleEngineServices::GetStyleFontColor(TStyleFont Font) const {
    auto it = FData.FontColors.find(Font);
    return it != FData.FontColors.end() ? it->second : GetSystemColor(clWindowText);
}

TStyleRecipe TStyleEngineServices::Resolve(const TPartInfo& Info, int State) const {
    TStyleRecipe result;
    auto chain = StateChain(Info, State);
    // The key's whole chain is used before the fallback key is looked at. A Fill found in the last
    // state of the key's chain therefore beats a Fill in the first state of the fallback's chain,
    // and the fallback supplies just the fields that are still unset.
    for (const char* key : {Info.Key, Info.FallbackKey}) {
        if (!key)
            continue;
        auto part = FData.Parts.find(key);
        if (part == FData.Parts.end())
            continue;
        for (const std::string& name : chain) {
            auto it = part->second.States.find(name);
            if (it != part->second.States.end())
                result.FillFrom(it->second);
        }
    }
    return result;
}

// Returns false and leaves Color untouched when the part is unknown, the kind of colour has no
// recipe field, or the field is unset or clNone. Callers need their own default for these cases.
bool TStyleEngineServices::GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                                           TColor& Color) {
    const TPartInfo* info = FindPartInfo(Details);
    if (!info)
        return false;
    TStyleRecipe r = Resolve(*info, Details.State);
    std::optional<TColor> c;
    switch (ElementColor) {
    case ecTextColor:
        c = r.Text;
        break;
    case ecBorderColor:
        c = r.Border;
        break;
    case ecFillColor:
    case ecGradientColor1:
        c = r.Fill;
        break;
    case ecGradientColor2:
        // A fill without a second colour is a gradient with equal ends, so the fill colour is the
        // answer for both.
        c = r.Fill2 ? r.Fill2 : r.Fill;
        break;
    case ecGlyphTextColor:
    case ecGlowColor:
        c = r.Glyph;
        break;
    default:
        break;
    }
    if (!c || *c == clNone)
        return false;
    Color = *c;
    return true;
}

// The result tells whether the element is known and R is not empty, not whether something was
// painted: a part with the None painter, or a recipe without colours, still returns true.
bool TStyleEngineServices::DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                                       const TRect* ClipRect, int DPI) {
    const TPartInfo* info = FindPartInfo(Details);
    if (!info || R.IsEmpty())
        return false;
    TStyleRecipe r = Resolve(*info, Details.State);
    TSaveDCGuard saved(DC);
    if (ClipRect)
        IntersectClipRect(DC, ClipRect->Left, ClipRect->Top, ClipRect->Right, ClipRect->Bottom);
    // Painters may reach outside R and rely on being cut off here; the tab painter does so on
    // purpose. The guard above restores the DC's clipping on return.
    IntersectClipRect(DC, R.Left, R.Top, R.Right, R.Bottom);
    // Just an unset radius takes the style's default; a recipe that says 0 keeps its square
    // corners.
    int radius = Scaled(r.Radius.value_or(FData.Radius), DPI);
    int border = ScaledLine(r.BorderWidth.value_or(1), DPI);
    // Marks use the recipe's glyph colour, then its text colour, then the style's button text, so
    // a recipe without a glyph colour still shows its mark.
    auto glyph = [&](TColor fallback) { return Paints(r.Glyph) ? *r.Glyph : fallback; };
    TColor text = Paints(r.Text) ? *r.Text : GetSystemColor(clBtnText);
    switch (info->Painter) {
    case TPartPainter::None:
        break;
    case TPartPainter::Box:
        DrawBox(DC, R, r, radius, border);
        break;
    case TPartPainter::Frame: {
        TStyleRecipe frame = r;
        // The recipe is copied so that its fill can be dropped: a frame must leave what lies
        // inside it visible.
        frame.Fill.reset();
        DrawBox(DC, R, frame, radius, border);
        break;
    }
    case TPartPainter::Tab: {
        // Rounded at the top only: the rounded box reaches below R and is cut off there.
        TRect box = R;
        box.Bottom += radius;
        DrawBox(DC, box, r, radius, border);
        // For tabs the glyph colour is used for a strip along the top edge, 2 pixels high at 96
        // DPI and kept clear of the rounded corners.
        if (Paints(r.Glyph))
            FillSolid(DC, {R.Left + radius, R.Top, R.Right - radius, R.Top + Scaled(2, DPI)}, *r.Glyph);
        break;
    }
    case TPartPainter::CheckBox: {
        DrawBox(DC, R, r, radius, border);
        int s = Details.State;
        TRect inner = R;
        inner.Inflate(-std::max(2, R.Width() / 5), -std::max(2, R.Height() / 5));
        // The mixed states are numbered after the checked ones, so they must be tested first. In a
        // 13 x 13 box the bar is max(2, 13 / 6) = 2 pixels high and starts (13 - 2) / 2 = 5 pixels
        // below the top.
        if (s >= CBS_MIXEDNORMAL) {
            // A bar across the middle: it reads as "mixed" on a filled box as well as on an empty one.
            const int bar = std::max(2, R.Height() / 6);
            inner.Top = R.Top + (R.Height() - bar) / 2;
            inner.Bottom = inner.Top + bar;
            FillSolid(DC, inner, glyph(text));
        } else if (s >= CBS_CHECKEDNORMAL)
            DrawCheckMark(DC, R, glyph(text), DPI);
        break;
    }
    case TPartPainter::Radio: {
        FillEllipse(DC, R, Paints(r.Fill) ? *r.Fill : clNone, r.Border, border);
        if (Details.State >= RBS_CHECKEDNORMAL) {
            TRect dot = R;
            // A 20 pixel button has an inset of 6 and so a dot 8 pixels wide; the minimum of 3
            // keeps a ring visible around the dot in small ones.
            int inset = std::max(3, R.Width() * 3 / 10);
            dot.Inflate(-inset, -inset);
            FillEllipse(DC, dot, glyph(text), std::nullopt, 0);
        }
        break;
    }
    case TPartPainter::ScrollArrow:
    case TPartPainter::SpinArrow:
    case TPartPainter::DropDown:
    case TPartPainter::Arrow: {
        if (info->Painter != TPartPainter::Arrow)
            DrawBox(DC, R, r, radius, border);
        TDirection d = TDirection::Down;
        if (info->Painter == TPartPainter::ScrollArrow) {
            static constexpr TDirection byGroup[] = {TDirection::Up, TDirection::Down, TDirection::Left,
                                                     TDirection::Right};
            // The arrow states come in groups of four for one direction. State 6 gives (6 - 1) / 4
            // = 1, which is Down.
            d = byGroup[std::clamp((Details.State - 1) / 4, 0, 3)];
        } else if (info->Painter == TPartPainter::SpinArrow) {
            d = Details.Part == SPNP_UP       ? TDirection::Up
                : Details.Part == SPNP_DOWN   ? TDirection::Down
                : Details.Part == SPNP_UPHORZ ? TDirection::Right
                                              : TDirection::Left;
        } else if (info->Painter == TPartPainter::Arrow) {
            // What a plain arrow means depends on its element: a submenu points right, a tree node
            // points right in state 1 and down otherwise, and the rest are sort arrows.
            if (Details.Element == teMenu)
                d = TDirection::Right;
            else if (Details.Element == teTreeview)
                d = Details.State == 1 ? TDirection::Right : TDirection::Down;
            else
                d = Details.State == HSAS_SORTEDUP ? TDirection::Up : TDirection::Down;
        }
        DrawChevron(DC, R, d, glyph(text), DPI);
        break;
    }
    case TPartPainter::Capsule:
        DrawBox(DC, R, r, std::min(R.Width(), R.Height()) / 2, border);
        break;
    case TPartPainter::Circle: {
        TRect c = R;
        int side = std::min(R.Width(), R.Height());
        // The circle takes the largest centred square: in a 20 x 30 rectangle it is 20 wide and
        // starts 5 pixels below the top.
        c = Bounds(R.Left + (R.Width() - side) / 2, R.Top + (R.Height() - side) / 2, side, side);
        FillEllipse(DC, c, Paints(r.Fill) ? *r.Fill : clNone, r.Border, border);
        break;
    }
    // Separator lines use the border colour and start at the middle of R, so a wider line grows
    // downwards, or to the right for the vertical one.
    case TPartPainter::HorzLine:
        if (Paints(r.Border))
            FillSolid(DC, {R.Left, R.Top + R.Height() / 2, R.Right, R.Top + R.Height() / 2 + border},
                      *r.Border);
        break;
    case TPartPainter::VertLine:
        if (Paints(r.Border))
            FillSolid(DC, {R.Left + R.Width() / 2, R.Top, R.Left + R.Width() / 2 + border, R.Bottom},
                      *r.Border);
        break;
    case TPartPainter::CaptionButton:
        DrawBox(DC, R, r, radius, border);
        DrawCaptionGlyph(DC, R, CaptionGlyphOf(Details), glyph(text), DPI);
        break;
    case TPartPainter::SizeGrip:
        DrawBox(DC, R, r, 0, border);
        DrawSizeGrip(DC, R, glyph(text), DPI);
        break;
    case TPartPainter::MenuCheck:
        // The bullet states are numbered after the check mark states, so one comparison tells them
        // apart. The bullet is a third of the smaller side, but at least 4 pixels.
        if (Details.State >= MC_BULLETNORMAL) {
            int side = std::max(4, std::min(R.Width(), R.Height()) / 3);
            TRect dot = Bounds(R.Left + (R.Width() - side) / 2, R.Top + (R.Height() - side) / 2, side, side);
            FillEllipse(DC, dot, glyph(text), std::nullopt, 0);
        } else {
            TRect mark = R;
            mark.Inflate(-R.Width() / 8, -R.Height() / 8);
            DrawCheckMark(DC, mark, glyph(text), DPI);
        }
        break;
    }
    return true;
}

bool TStyleEngineServices::GetElementSize(HDC, const TThemedElementDetails& Details, TElementSize,
                                          TSize& Size, int DPI) {
    const TPartInfo* info = FindPartInfo(Details);
    if (!info)
        return false;
    TSize size{info->Width, info->Height};
    // The size is looked up under the part's own key; the fallback key supplies looks but no size.
    // Without an entry the catalogue's size holds, and 0 x 0 there means that the part has no size
    // of its own, so the call returns false.
    auto part = FData.Parts.find(info->Key);
    if (part != FData.Parts.end() && part->second.Size)
        size = *part->second.Size;
    if (size.cx == 0 && size.cy == 0)
        return false;
    Size = {Scaled(size.cx, DPI), Scaled(size.cy, DPI)};
    return true;
}

bool TStyleEngineServices::GetElementMargins(HDC, const TThemedElementDetails& Details, TElementMargin,
                                             TElementMargins& Margins, int DPI) {
    const TPartInfo* info = FindPartInfo(Details);
    if (!info)
        return false;
    TStyleRecipe r = Resolve(*info, Details.State);
    // The border is the whole margin, with the same width that DrawElement paints, so content does
    // not cover it. Without a painted border the margins are 0 and the call still succeeds.
    int m = Paints(r.Border) ? ScaledLine(r.BorderWidth.value_or(1), DPI) : 0;
    Margins = {m, m, m, m};
    return true;
}

bool TStyleEngineServices::GetElementContentRect(HDC DC, const TThemedElementDetails& Details,
                                                 const TRect& Bounds, TRect& ContentRect, int DPI) {
    TElementMargins m;
    if (!GetElementMargins(DC, Details, emContent, m, DPI))
        return false;
    ContentRect = {Bounds.Left + m.cxLeftWidth, Bounds.Top + m.cyTopHeight, Bounds.Right - m.cxRightWidth,
                   Bounds.Bottom - m.cyBottomHeight};
    return true;
}

// A region made here is not kept, so it belongs to the caller. On false Region is left untouched.
bool TStyleEngineServices::GetElementRegion(HDC, const TThemedElementDetails& Details, const TRect& R,
                                            HRGN& Region, int DPI) {
    const TPartInfo* info = FindPartInfo(Details);
    if (!info)
        return false;
    TStyleRecipe r = Resolve(*info, Details.State);
    int radius = Scaled(r.Radius.value_or(FData.Radius), DPI);
    if (info->Painter == TPartPainter::Capsule)
        radius = std::min(R.Width(), R.Height()) / 2;
    // Round parts are handled before the radius test, because their shape does not depend on the
    // recipe's radius and a radius of 0 must not turn them away.
    if (info->Painter == TPartPainter::Circle || info->Painter == TPartPainter::Radio) {
        Region = CreateEllipticRgn(R.Left, R.Top, R.Right + 1, R.Bottom + 1);
        return true;
    }
    // Square corners need no region: false tells the caller that the plain rectangle will do.
    if (radius <= 0)
        return false;
    int d = std::min({2 * radius, R.Width(), R.Height()});
    Region = CreateRoundRectRgn(R.Left, R.Top, R.Right + 1, R.Bottom + 1, d, d);
    return true;
}

} // namespace vcl
