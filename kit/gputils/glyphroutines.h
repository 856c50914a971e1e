// The drawing routines behind DrawGPButtonGlyph, one per glyph, and the small drawing kit they
// share. Used by the glyph sources and their tests; other code draws glyphs through
// DrawGPButtonGlyph.
#pragma once
#include <initializer_list>
#include "kit/gputils/glyphs.h"

namespace zk::glyphs {

using Gdiplus::PointF;
using Gdiplus::REAL;

// The frame, pen and brush of one glyph drawing: X, Y, W, H is the glyph rectangle, cx, cy its
// centre and w the pen width.
class TGlyph {
  public:
    TGlyph(Gdiplus::Graphics* G, const TGPRectF& R, TGPColor Color, double Scale, std::uint8_t Thickness);

    Gdiplus::Graphics* const G;
    const REAL X, Y, W, H, cx, cy, w;
    Gdiplus::Pen Pen;
    Gdiplus::SolidBrush Brush;

    void Line(REAL X1, REAL Y1, REAL X2, REAL Y2) { G->DrawLine(&Pen, X1, Y1, X2, Y2); }
    // An open polyline (joined at its corners).
    void Lines(std::initializer_list<PointF> Points);
    // A closed outline.
    void Polygon(std::initializer_list<PointF> Points);
    void Rect(REAL RX, REAL RY, REAL RW, REAL RH) { G->DrawRectangle(&Pen, RX, RY, RW, RH); }
    void Rect(const TGPRectF& R) { G->DrawRectangle(&Pen, R); }
    void Ellipse(REAL EX, REAL EY, REAL EW, REAL EH) { G->DrawEllipse(&Pen, EX, EY, EW, EH); }
    void Ellipse(const TGPRectF& R) { G->DrawEllipse(&Pen, R); }
    void Arc(const TGPRectF& Box, REAL Start, REAL Sweep) { G->DrawArc(&Pen, Box, Start, Sweep); }
    void Stroke(const Gdiplus::GraphicsPath& Path) { G->DrawPath(&Pen, &Path); }
    void FillEllipse(REAL EX, REAL EY, REAL EW, REAL EH) { G->FillEllipse(&Brush, EX, EY, EW, EH); }
    void FillRect(REAL RX, REAL RY, REAL RW, REAL RH) { G->FillRectangle(&Brush, RX, RY, RW, RH); }
};

// R moved by DX, DY and shrunk by SX, SY on each side.
TGPRectF Shifted(const TGPRectF& R, REAL DX, REAL DY);
TGPRectF Shrunk(const TGPRectF& R, REAL SX, REAL SY);
inline TGPRectF Shrunk(const TGPRectF& R, REAL S) {
    return Shrunk(R, S, S);
}
// The point at Angle degrees on the ellipse in Box.
PointF EllipsePoint(const TGPRectF& Box, REAL Angle);
// (PX, PY) turned around Centre by Angle degrees.
PointF Turned(REAL PX, REAL PY, const PointF& Centre, REAL Angle);

// The pixel offset of the anti-aliased window outlines: the default one for odd pen widths and the
// half-pixel one for even widths, so that both cover whole pixels.
Gdiplus::PixelOffsetMode PenPixelOffsetMode(REAL PenWidth);

// Figures several glyphs share.
void RightTriangle(TGlyph& g, REAL X, REAL Y, REAL BW, REAL BH);
void LeftTriangle(TGlyph& g, REAL X, REAL Y, REAL BW, REAL BH);
void CheckFigure(TGlyph& g, REAL X, REAL Y, REAL BW, REAL BH);
void UpArrowFigure(TGlyph& g, REAL X, REAL Y, REAL BW, REAL BH);

#define ZK_GLYPH(Name)                                                                                       \
    void DrawGPGlyph##Name(Gdiplus::Graphics* G, const TGPRectF& R, TGPColor Color, double Scale,            \
                           std::uint8_t Thickness)

// Arrows, symbols, media and window buttons (glyphs.cpp).
ZK_GLYPH(PriorArrow);
ZK_GLYPH(NextArrow);
ZK_GLYPH(LeftArrow);
ZK_GLYPH(RightArrow);
ZK_GLYPH(UpArrow);
ZK_GLYPH(DownArrow);
ZK_GLYPH(NaviTop);
ZK_GLYPH(NaviBottom);
ZK_GLYPH(NaviTopLeft);
ZK_GLYPH(NaviTopRight);
ZK_GLYPH(NaviBottomLeft);
ZK_GLYPH(NaviBottomRight);
ZK_GLYPH(More);
ZK_GLYPH(Details);
ZK_GLYPH(DetailPoints);
ZK_GLYPH(Search);
ZK_GLYPH(Plus);
ZK_GLYPH(Minus);
ZK_GLYPH(Options);
ZK_GLYPH(Ok);
ZK_GLYPH(Cross);
ZK_GLYPH(Refresh);
ZK_GLYPH(Edit);
ZK_GLYPH(First);
ZK_GLYPH(Last);
ZK_GLYPH(Play);
ZK_GLYPH(Pause);
ZK_GLYPH(Stop);
ZK_GLYPH(Rewind);
ZK_GLYPH(Forward);
ZK_GLYPH(SkipToStart);
ZK_GLYPH(SkipToEnd);
ZK_GLYPH(Rec);
ZK_GLYPH(RecOn);
ZK_GLYPH(Exit);
ZK_GLYPH(Home);
ZK_GLYPH(ShutDown);
ZK_GLYPH(CheckOptions);
ZK_GLYPH(Info);
ZK_GLYPH(Download);
ZK_GLYPH(Upload);
ZK_GLYPH(Minimize);
ZK_GLYPH(MaximizeRect);
ZK_GLYPH(MaximizeRounded);
ZK_GLYPH(RestoreRect);
ZK_GLYPH(RestoreRounded);
ZK_GLYPH(Star);
ZK_GLYPH(SizeFull);
ZK_GLYPH(SizeCompact);
ZK_GLYPH(ZoomPlus);
ZK_GLYPH(ZoomMinus);
ZK_GLYPH(TextAlignLeft);
ZK_GLYPH(TextAlignRight);
ZK_GLYPH(TextAlignCenter);
ZK_GLYPH(TextAlignJustified);

// Files, devices, office and everyday objects (glyphshapes.cpp).
ZK_GLYPH(FileNew);
ZK_GLYPH(FileOpen);
ZK_GLYPH(FileSave);
ZK_GLYPH(FileSaveAs);
ZK_GLYPH(Folder);
ZK_GLYPH(Print);
ZK_GLYPH(Mic);
ZK_GLYPH(MicMute);
ZK_GLYPH(Photo);
ZK_GLYPH(Video);
ZK_GLYPH(Lock);
ZK_GLYPH(UnLock);
ZK_GLYPH(User);
ZK_GLYPH(Trash);
ZK_GLYPH(InBox);
ZK_GLYPH(OutBox);
ZK_GLYPH(Pin);
ZK_GLYPH(Volume);
ZK_GLYPH(Mute);
ZK_GLYPH(VolumePlus);
ZK_GLYPH(VolumeMinus);
ZK_GLYPH(View);
ZK_GLYPH(Flag);
ZK_GLYPH(Filter);
ZK_GLYPH(Objects);
ZK_GLYPH(Reply);
ZK_GLYPH(Undo);
ZK_GLYPH(Redo);
ZK_GLYPH(Clock);
ZK_GLYPH(Calendar);
ZK_GLYPH(Chart);
ZK_GLYPH(Font);
ZK_GLYPH(FontIncSize);
ZK_GLYPH(FontDecSize);
ZK_GLYPH(Fill);
ZK_GLYPH(Message);
ZK_GLYPH(MessageRead);
ZK_GLYPH(Send);
ZK_GLYPH(Copy);
ZK_GLYPH(Paste);
ZK_GLYPH(Cut);
ZK_GLYPH(Help);
ZK_GLYPH(Replace);
ZK_GLYPH(Share);
ZK_GLYPH(Call);
ZK_GLYPH(CallEnd);
ZK_GLYPH(Map);
ZK_GLYPH(MapMarker);
ZK_GLYPH(Gear);
ZK_GLYPH(Globe);
ZK_GLYPH(ShopBasket);
ZK_GLYPH(ShopBasketIn);
ZK_GLYPH(ShopBasketOut);

// The colour markers also show ColorValue.
void DrawGPGlyphColorMarker(Gdiplus::Graphics* G, const TGPRectF& R, TGPColor Color, double Scale,
                            std::uint8_t Thickness, TColor ColorValue);
void DrawGPGlyphFontColorMarker(Gdiplus::Graphics* G, const TGPRectF& R, TGPColor Color, double Scale,
                                std::uint8_t Thickness, TColor ColorValue);
void DrawGPGlyphFillColorMarker(Gdiplus::Graphics* G, const TGPRectF& R, TGPColor Color, double Scale,
                                std::uint8_t Thickness, TColor ColorValue);

} // namespace zk::glyphs
