// The glyphs of files, devices, office work and everyday objects.
#include <algorithm>
#include "kit/gputils/glyphroutines.h"

namespace zk::glyphs {

using namespace Gdiplus;

// Files and folders.

ZK_GLYPH(FileNew) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // With W and H 60, s is 10 and c is 15: the sheet is 40 wide and 50 tall, as each side gives
    // up s but top and bottom only s / 2. The polygon cuts off the top right corner; the open
    // polyline adds the two inner edges of the fold.
    const REAL s = g.H / 6, c = 1.5f * s;
    const REAL left = g.X + s, top = g.Y + s / 2, right = g.X + g.W - s, bottom = g.Y + g.H - s / 2;
    g.Polygon({{left, top}, {right - c, top}, {right, top + c}, {right, bottom}, {left, bottom}});
    g.Lines({{right - c, top}, {right - c, top + c}, {right, top + c}});
}

ZK_GLYPH(Folder) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL s = g.H / 6;
    // The tab takes the left half and ends in a slope of 45 degrees, s wide and s tall. The line
    // drawn at 2.2 s stays below that step (22 against 10 for H 60), so it can cross the whole
    // width.
    g.Polygon({{g.X, g.Y},
               {g.X, g.Y + g.H},
               {g.X + g.W, g.Y + g.H},
               {g.X + g.W, g.Y + s},
               {g.X + g.W / 2, g.Y + s},
               {g.X + g.W / 2 - s, g.Y}});
    g.Line(g.X, g.Y + 2.2f * s, g.X + g.W, g.Y + 2.2f * s);
}

ZK_GLYPH(FileOpen) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const TGPRectF hole(g.X + g.W / 2 + g.W / 10, g.Y, g.W / 5, g.H / 3);
    {
        // The exclusion may cover the folder only. The arrow is drawn into the same hole
        // afterwards and would lose its part there, so the guard's block has to end before it.
        TGPStateGuard state(G);
        G->ExcludeClip(hole);
        DrawGPGlyphFolder(G, Shrunk(R, g.H / 10), Color, Scale, Thickness);
    }
    // The arrow rises out of the hole in the folder; its tip stays on R's top edge.
    UpArrowFigure(g, hole.X - g.W / 8, g.Y, g.W / 2, g.W / 2 - g.w);
}

ZK_GLYPH(FileSave) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL s = g.H / 6, c = 1.5f * s, right = g.X + g.W, bottom = g.Y + g.H;
    g.Polygon({{g.X, g.Y}, {right - c, g.Y}, {right, g.Y + c}, {right, bottom}, {g.X, bottom}});
    g.Lines({{g.X + c, g.Y}, {g.X + c, g.Y + 2 * s}, {right - c, g.Y + 2 * s}, {right - c, g.Y}});
    // For H 60 the label is 24 tall and the shutter above it 20, which leaves 16 between them.
    // Both are open polylines because the outline already supplies their missing edge.
    const REAL label = bottom - g.H / 2.5f;
    g.Lines({{g.X + c, bottom}, {g.X + c, label}, {right - c, label}, {right - c, bottom}});
    // The slot in the shutter is 0.3 s wide and s tall, 3 by 10 for H 60. It stays inside the
    // shutter, whose right edge is only 1.5 s from the disk's.
    g.Lines({{right - 2.5f * s, g.Y},
             {right - 2.5f * s, g.Y + s},
             {right - 2.8f * s, g.Y + s},
             {right - 2.8f * s, g.Y}});
}

ZK_GLYPH(FileSaveAs) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL half = g.W / 2;
    {
        TGPStateGuard state(G);
        // The disk is left out where the pencil goes, since glyphs are only strokes and would
        // otherwise show through each other. For W and H 60 the hole starts at 30, 30 and the
        // pencil's box at 25, 25, so the pencil reaches a little over the disk's cut lines.
        G->ExcludeClip(TGPRectF(g.X + g.W - half, g.Y + g.H - half, half - 2 * g.w, 0.75f * half));
        DrawGPGlyphFileSave(G, R, Color, Scale, Thickness);
    }
    DrawGPGlyphEdit(G, TGPRectF(g.X + g.W - half - g.W / 12, g.Y + g.H - half - g.W / 12, half, half), Color,
                    Scale, Thickness);
}

ZK_GLYPH(Print) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // With H 84, s is 6, the body runs from 28 to 70 and the slot lies at 49. The sheet going in
    // starts at 10 and the one coming out ends at 82, so both stay within H.
    const REAL s = g.H / 14, top = g.Y + g.H / 3, bottom = top + g.H / 2, slot = top + g.H / 4;
    const REAL right = g.X + g.W, inL = g.X + g.W / 4, inR = g.X + 3 * g.W / 4;
    // The outline goes up into the body between inR and inL, which leaves a notch for the printed
    // sheet. The two text lines below slot are drawn in that notch.
    g.Polygon({{g.X + s, top},
               {right - s, top},
               {right, top + s},
               {right, bottom},
               {inR, bottom},
               {inR, slot},
               {inL, slot},
               {inL, bottom},
               {g.X, bottom},
               {g.X, top + s}});
    g.Lines({{inL, bottom}, {inL, bottom + 2 * s}, {inR, bottom + 2 * s}, {inR, bottom}});
    g.Lines({{inL, top}, {inL, top - 3 * s}, {inR, top - 3 * s}, {inR, top}});
    g.Line(inL + s, slot + 1.75f * s, inR - s, slot + 1.75f * s);
    g.Line(inL + s, slot + 3.8f * s, inR - s, slot + 3.8f * s);
    g.FillEllipse(g.X + s, top + s, 1.5f * s, 1.5f * s);
}

// Devices and media.

ZK_GLYPH(Mic) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL d = g.W / 4, low = g.Y + 2 * g.H / 5;
    GraphicsPath capsule;
    // The path joins the end of one arc to the start of the next with a straight line, which gives
    // the capsule's right side; CloseFigure gives the left one. The arcs must therefore both run
    // clockwise, the upper one first.
    capsule.AddArc(g.cx - d / 2, g.Y, d, d, 180, 180);
    capsule.AddArc(g.cx - d / 2, low, d, d, 0, 180);
    capsule.CloseFigure();
    g.Stroke(capsule);
    // The cradle shares its centre, low + d / 2, with the capsule's lower arc and has twice its
    // radius. Its lowest point is low + 1.5 d, exactly where the stem begins: 62 for W and H 80.
    g.Arc(TGPRectF(g.cx - d, low - d / 2, 2 * d, 2 * d), 0, 180);
    g.Line(g.cx, low + 1.5f * d, g.cx, g.Y + g.H);
    g.Line(g.cx - d / 2, g.Y + g.H, g.cx + d / 2, g.Y + g.H);
}

ZK_GLYPH(MicMute) {
    DrawGPGlyphMic(G, R, Color, Scale, Thickness);
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL e = g.W / 8;
    // The slash is inset by an eighth of W at both ends and goes over the complete microphone,
    // without a gap cut for it.
    g.Line(g.X + e, g.Y + e, g.X + g.W - e, g.Y + g.H - e);
}

ZK_GLYPH(Photo) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL s = g.H / 6, top = g.Y + s / 2, bottom = g.Y + g.H - s / 2, body = top + s;
    // The hump in the top edge rises by s between a quarter and three quarters of the width. With
    // H 60 the body runs from 15 to 55 and the lens from 22 to 47, so it clears both edges.
    g.Polygon({{g.X, body},
               {g.X + g.W / 4, body},
               {g.X + g.W / 3, top},
               {g.X + 2 * g.W / 3, top},
               {g.X + 3 * g.W / 4, body},
               {g.X + g.W, body},
               {g.X + g.W, bottom},
               {g.X, bottom}});
    g.Ellipse(g.cx - 1.25f * s, top + 1.7f * s, 2.5f * s, 2.5f * s);
    g.FillEllipse(g.X + s / 2, top + 1.5f * s, s, s);
}

ZK_GLYPH(Video) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL e = g.H / 6;
    // Body and lens together are as wide as R.
    const TGPRectF body(g.X, g.Y + e, g.W - 1.5f * e, g.H - 2 * e);
    const REAL right = body.X + body.Width;
    g.Rect(body);
    // The lens widens from e at the body to 3 e at its outer end, 10 to 30 for H 60. It stays open
    // on the left, where the body's own edge closes it.
    g.Lines({{right, g.cy - e / 2},
             {right + 1.5f * e, g.cy - 1.5f * e},
             {right + 1.5f * e, g.cy + 1.5f * e},
             {right, g.cy + e / 2}});
}

namespace {

// The lock's body and the box of its shackle's arc.
void LockBody(TGlyph& g, TGPRectF& Shackle) {
    const REAL q = g.H / 8;
    const TGPRectF body(g.X + q, g.Y + 3 * q, g.W - 2 * q, g.H - 3 * q);
    g.Rect(body);
    // A side of two thirds of the body, set in by one sixth, centres the shackle. With W and H 80
    // the body's top is 30 and the side 40, so 0.8 of it would start at -2; the max holds it at
    // g.Y.
    const REAL side = 2 * body.Width / 3;
    // The shackle rises to R's top.
    Shackle = TGPRectF(body.X + body.Width / 6, std::max(g.Y, body.Y - 0.8f * side), side, side);
}

} // namespace

ZK_GLYPH(Lock) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TGPRectF box;
    LockBody(g, box);
    // This repeats the 3 * q that LockBody uses for the body's top, here and in UnLock. The values
    // must change together, or the shackle's legs end above or inside the body.
    const REAL bodyTop = g.Y + 3 * g.H / 8, mid = box.Y + box.Height / 2;
    GraphicsPath path;
    path.AddLine(box.X, bodyTop, box.X, mid);
    // Angles run clockwise from the right, so 180 starts at the left and the sweep passes over the
    // top. That continues the left leg upwards and ends where the right leg starts down.
    path.AddArc(box, 180, 180);
    path.AddLine(box.X + box.Width, mid, box.X + box.Width, bodyTop);
    g.Stroke(path);
}

ZK_GLYPH(UnLock) {
    TGlyph g(G, R, Color, Scale, Thickness);
    TGPRectF box;
    LockBody(g, box);
    const REAL bodyTop = g.Y + 3 * g.H / 8;
    GraphicsPath path;
    path.AddLine(box.X, bodyTop, box.X, box.Y + box.Height / 2);
    // The sweep stops 45 degrees before the right side and no right leg follows, so the shackle
    // hangs open while the left leg still stands on the body.
    path.AddArc(box, 180, 135);
    g.Stroke(path);
}

ZK_GLYPH(User) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The figure (head 0.7 W wide above shoulders of an ellipse as large as R) is 1.24 times as tall
    // as it is wide: it is scaled down to fit R and centred.
    const REAL k = std::min(1.0f, g.H / (1.1f * g.H + 0.14f * g.W));
    // From head to shoulders the figure measures 0.14 w + 0.6 h + h / 2, as only the upper half of
    // the shoulder ellipse is drawn. Scaled by k this equals g.H; for W and H 100, k is about 0.81
    // and the head about 56 wide.
    const REAL w = g.W * k, h = g.H * k, x = g.cx - w / 2, y = g.Y + 0.14f * w;
    g.Arc(TGPRectF(x, y + 0.6f * h, w, h), 180, 180);
    g.Ellipse(g.cx - 0.35f * w, y - 0.14f * w, 0.7f * w, 0.7f * w);
}

ZK_GLYPH(Trash) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL e = g.H / 5;
    // With H 60, e is 12: the body runs from 12 to 54, the lid sticks out 8 on either side and the
    // handle rises 8.4 above it, still below g.Y.
    const TGPRectF body(g.X + e, g.Y + e, g.W - 2 * e, g.H - 1.5f * e);
    const REAL bw = body.Width, top = body.Y, bottom = body.Y + body.Height;
    g.Rect(body);
    g.Line(body.X - e / 1.5f, top, body.X + bw + e / 1.5f, top);
    g.Lines({{body.X + bw / 4, top},
             {body.X + bw / 4, top - 0.7f * e},
             {body.X + 3 * bw / 4, top - 0.7f * e},
             {body.X + 3 * bw / 4, top}});
    for (REAL f : {0.25f, 0.5f, 0.75f})
        g.Line(body.X + f * bw, top + 0.7f * e, body.X + f * bw, bottom - 0.7f * e);
}

namespace {

// The tray of the in and out boxes, open in the middle of its top edge.
void Tray(TGlyph& g, const TGPRectF& R) {
    const TGPRectF tray = Shrunk(Shifted(R, 0, g.H / 8), g.W / 5);
    // Without the guard the gap would stay in the clip and also swallow the arrow, which InBox and
    // OutBox draw through it after this call.
    TGPStateGuard state(g.G);
    // The excluded band lies across the tray's top edge, 2 g.w above and below it, over the middle
    // half of its width. Only the stroke of that edge is interrupted; the other three sides are
    // untouched.
    g.G->ExcludeClip(TGPRectF(tray.X + tray.Width / 4, tray.Y - 2 * g.w, tray.Width / 2, 4 * g.w));
    g.Rect(tray);
}

} // namespace

ZK_GLYPH(InBox) {
    TGlyph g(G, R, Color, Scale, Thickness);
    Tray(g, R);
    // With W and H 80 the box covers 20 to 60 across and 10 to 50 down, and the tray's top edge
    // lies at 26. The tip at 50 thus ends inside the tray, having passed through its gap.
    const TGPRectF box = Shifted(Shrunk(R, g.W / 4), 0, -g.H / 8);
    const REAL a = box.Height / 2.5f, mx = box.X + box.Width / 2, tip = box.Y + box.Height;
    g.Lines({{mx - a, tip - a}, {mx, tip}, {mx + a, tip - a}});
    g.Line(mx, box.Y - box.Height / 6, mx, tip);
}

ZK_GLYPH(OutBox) {
    TGlyph g(G, R, Color, Scale, Thickness);
    Tray(g, R);
    // The larger shift puts the tip on the top edge. With W and H 80 the shaft ends at about 47,
    // below the tray's top edge at 26, so the arrow seems to leave the tray.
    const TGPRectF box = Shifted(Shrunk(R, g.W / 4), 0, -g.H / 4);
    const REAL a = box.Height / 2.5f, mx = box.X + box.Width / 2, tip = box.Y;
    g.Lines({{mx - a, tip + a}, {mx, tip}, {mx + a, tip + a}});
    g.Line(mx, tip, mx, box.Y + box.Height + box.Height / 6);
}

ZK_GLYPH(Pin) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The height gives up W / 6 at top and bottom. With W and H 60 the head goes from 10 to 30,
    // widening from 30 to 40, the plate is 60 wide at 30, and the needle ends at 50.
    const REAL top = g.Y + g.W / 6, h = g.H - g.W / 3, mid = top + h / 2, x = g.X, w = g.W;
    g.Polygon({{x + w / 4, top}, {x + 3 * w / 4, top}, {x + 5 * w / 6, mid}, {x + w / 6, mid}});
    g.Line(x, mid, x + w, mid);
    g.Line(g.cx, mid, g.cx, top + h);
}

// Sound.

namespace {

// The speaker: its box and cone as one polyline in R shrunk by H/10 and moved left by half that.
TGPRectF Speaker(TGlyph& g, const TGPRectF& R) {
    const REAL t = g.H / 10;
    const TGPRectF r = Shifted(Shrunk(R, t), -t / 2, 0);
    const REAL x = r.X, y = r.Y, w = r.Width, h = r.Height;
    // The polyline goes round the box first and passes its upper inner corner a second time on the
    // way to the cone. That draws the edge between the two exactly once and ends on the lower
    // inner corner, so nothing is left open.
    g.Lines({{x + w / 2, y + h / 4},
             {x, y + h / 4},
             {x, y + 3 * h / 4},
             {x + w / 2, y + 3 * h / 4},
             {x + w / 2, y + h / 4},
             {x + w, y},
             {x + w, y + h},
             {x + w / 2, y + 3 * h / 4}});
    return r;
}

} // namespace

ZK_GLYPH(Volume) {
    TGlyph g(G, R, Color, Scale, Thickness);
    Speaker(g, R);
}

ZK_GLYPH(Mute) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL t = g.H / 10;
    // Speaker returns the box it really used, so the slash follows the speaker when its inset
    // changes. With W and H 100 that box is 80 wide at 5, 10, and the slash runs from 20, 15 to
    // 70, 85.
    const TGPRectF r = Shrunk(Speaker(g, R), t / 2);
    g.Line(r.X + t, r.Y, r.X + r.Width - t, r.Y + r.Height);
}

ZK_GLYPH(VolumePlus) {
    // The speaker gets the left two thirds and the sign the right third, both centred vertically:
    // for R 60 by 60 a box of 40 starting at 10 and one of 20 starting at 20.
    DrawGPGlyphVolume(G, TGPRectF(R.X, R.Y + R.Height / 6, 2 * R.Width / 3, 2 * R.Height / 3), Color, Scale,
                      Thickness);
    DrawGPGlyphPlus(G, TGPRectF(R.X + 2 * R.Width / 3, R.Y + R.Height / 3, R.Width / 3, R.Height / 3), Color,
                    Scale, Thickness);
}

ZK_GLYPH(VolumeMinus) {
    // These are the same boxes as in VolumePlus; keep them equal so that the speaker stands alike
    // in both glyphs.
    DrawGPGlyphVolume(G, TGPRectF(R.X, R.Y + R.Height / 6, 2 * R.Width / 3, 2 * R.Height / 3), Color, Scale,
                      Thickness);
    DrawGPGlyphMinus(G, TGPRectF(R.X + 2 * R.Width / 3, R.Y + R.Height / 3, R.Width / 3, R.Height / 3), Color,
                     Scale, Thickness);
}

// Everyday objects.

ZK_GLYPH(View) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // Only the upper half of the ellipse is drawn, as the eyelid. With W and H 80 it peaks at 10
    // and ends at 50 on both sides.
    g.Arc(TGPRectF(g.X, g.Y + g.W / 8, g.W, g.H), 180, 180);
    g.Ellipse(g.cx - g.W / 4, g.cy - g.W / 4, g.W / 2, g.W / 2);
}

ZK_GLYPH(Flag) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The pole comes first, from the bottom up, and the cloth's lower edge returns to it at half
    // height, so the open polyline still encloses the cloth.
    g.Lines({{g.X, g.Y + g.H},
             {g.X, g.Y},
             {g.X + g.W, g.Y},
             {g.X + 3 * g.W / 4, g.Y + g.H / 4},
             {g.X + g.W, g.Y + g.H / 2},
             {g.X, g.Y + g.H / 2}});
}

ZK_GLYPH(Filter) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL t = g.H / 10;
    const TGPRectF r = Shifted(Shrunk(R, t), 0, t / 2);
    const REAL x = r.X, y = r.Y, w = r.Width, h = r.Height;
    // The neck spans one third to seven twelfths of the width, and its right side ends t / 2
    // higher than its left, which slants the spout.
    g.Polygon({{x, y},
               {x + w / 3, y + h / 2},
               {x + w / 3, y + h},
               {x + 7 * w / 12, y + h - t / 2},
               {x + 7 * w / 12, y + h / 2},
               {x + w, y}});
}

ZK_GLYPH(Objects) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // A circle over a triangle beside a square, as tall as R: the square's top is at the centre.
    const REAL side = g.W / 2, top = g.cy, base = top + side;
    g.Rect(g.cx, top, side, side);
    g.Polygon({{g.cx - side, base}, {g.cx, base}, {g.cx - g.W / 4, top}});
    g.Ellipse(g.cx - 3 * g.W / 8, top - side, side, side);
}

ZK_GLYPH(Reply) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // With W and H 80 the arc's box is 80 by 80 at -10, 20, but only its upper right quarter is
    // drawn, from 70, 60 to 30, 20. The line goes on from there to the tip at 10, 20.
    const REAL e = g.H / 4, tipX = g.X + e / 2, tipY = g.Y + e;
    GraphicsPath path;
    path.AddArc(g.X - e / 2, g.Y + e, g.W, g.H, 0, -90);
    path.AddLine(g.X - e / 2 + g.W / 2, tipY, tipX, tipY);
    g.Stroke(path);
    g.Lines({{tipX + e, g.Y + 2 * e}, {tipX, tipY}, {tipX + e, g.Y}});
}

ZK_GLYPH(Undo) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL b = g.H / 4;
    // The arrow head reaches b above r.Y. Shrinking by b / 2 and moving down by b / 2 puts r.Y
    // exactly b below the top, so the head just fits.
    const TGPRectF r = Shifted(Shrunk(R, b / 2), 0, b / 2);
    GraphicsPath path;
    // The negative sweep runs from the bottom over the right side to the top, where the line
    // towards the arrow's tip takes over.
    path.AddArc(r, 90, -180);
    path.AddLine(r.X + r.Width / 2, r.Y, r.X, r.Y);
    g.Stroke(path);
    g.Lines({{r.X + b, r.Y + b}, {r.X, r.Y}, {r.X + b, r.Y - b}});
}

ZK_GLYPH(Redo) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL b = g.H / 4;
    const TGPRectF r = Shifted(Shrunk(R, b / 2), 0, b / 2);
    const REAL right = r.X + r.Width;
    GraphicsPath path;
    // The mirror of Undo: a positive sweep from the same start passes the left side and ends at
    // the top, so the line can run to the right.
    path.AddArc(r, 90, 180);
    path.AddLine(r.X + r.Width / 2, r.Y, right, r.Y);
    g.Stroke(path);
    g.Lines({{right - b, r.Y + b}, {right, r.Y}, {right - b, r.Y - b}});
}

ZK_GLYPH(Clock) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL f = g.W / 10;
    g.Ellipse(R);
    GraphicsPath hub;
    // A sweep just short of a full turn leaves the path's end at 45 degrees, lower right, where
    // the first hand is attached.
    hub.AddArc(g.cx - f, g.cy - f, 2 * f, 2 * f, 45, 359.99f);
    hub.AddLine(g.cx + f - g.w, g.cy + f - g.w, g.cx + 2.6f * f, g.cy + 2.6f * f);
    g.Stroke(hub);
    // The second hand starts at the hub's rim instead of its centre. For W 100 it reaches 42 from
    // the centre, the diagonal one about 37.
    g.Line(g.cx, g.cy - f + g.w / 2, g.cx, g.cy - 4.2f * f);
}

ZK_GLYPH(Calendar) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The sheet sits H/11 below R's top, so that its binder rings end on R's top edge.
    const TGPRectF sheet(g.X, g.Y + g.H / 11, g.W, g.H - g.H / 11);
    const REAL h = sheet.Height, header = sheet.Y + h / 4;
    g.Rect(sheet);
    g.Line(g.X, header, g.X + g.W, header);
    for (REAL x : {g.X + g.W / 4, g.X + 3 * g.W / 4})
        g.Line(x, sheet.Y - h / 10, x, sheet.Y + h / 10);
    const TGPRectF grid = Shrunk(TGPRectF(g.X, header, g.W, 3 * h / 4), 3 * h / 16);
    g.Rect(grid);
    // The middle column and the middle row, drawn as rectangles, supply both pairs of inner lines,
    // so three rectangles make a grid of nine cells.
    g.Rect(grid.X + grid.Width / 3, grid.Y, grid.Width / 3, grid.Height);
    g.Rect(grid.X, grid.Y + grid.Height / 3, grid.Width, grid.Height / 3);
}

ZK_GLYPH(Chart) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL bw = g.W / 4, bottom = g.Y + g.H;
    // Each row holds a bar's left edge and height. A bar is W / 4 wide and the starts are 3 W / 8
    // apart, which leaves gaps of W / 8; for W and H 96 the heights are 72, 48 and 92.
    const REAL bars[3][2] = {
        {g.X, g.H - g.W / 4}, {g.X + 3 * g.W / 8, g.H - g.W / 2}, {g.X + 3 * g.W / 4, g.H - g.W / 24}};
    for (const auto& bar : bars)
        g.Rect(bar[0], bottom - bar[1], bw, bar[1]);
}

// Text and colour.

ZK_GLYPH(Font) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The letter's apex on R's top edge and its feet on the bottom edge.
    const REAL y = g.Y, bar = y + 0.6f * g.H, l = g.cx - g.W / 4, r = g.cx + g.W / 4;
    // The triangle's base serves as the crossbar. The legs continue its sides at nearly the same
    // slope: for W and H 200 the sides are 50 out at height 120 and would be 83.3 out at 200,
    // where the feet are at 83.
    g.Polygon({{g.cx, y}, {l, bar}, {r, bar}});
    g.Line(r, bar, r + 0.165f * g.W, y + g.H);
    g.Line(l, bar, l - 0.165f * g.W, y + g.H);
}

ZK_GLYPH(FontIncSize) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // For W and H 80 the letter's box is 60 wide from 0, 10 and the sign's box 30 wide from 50, 0.
    // The boxes overlap, but the letter is narrow near its apex and leaves that corner free.
    DrawGPGlyphFont(G, Shrunk(Shifted(R, -g.W / 8, 0), g.W / 8), Color, Scale, Thickness);
    DrawGPGlyphPlus(G, TGPRectF(g.X + 5 * g.W / 8, g.Y, 3 * g.W / 8, 3 * g.W / 8), Color, Scale, Thickness);
}

ZK_GLYPH(FontDecSize) {
    TGlyph g(G, R, Color, Scale, Thickness);
    DrawGPGlyphFont(G, Shrunk(Shifted(R, -g.W / 8, 0), g.W / 8), Color, Scale, Thickness);
    DrawGPGlyphMinus(G, TGPRectF(g.X + 5 * g.W / 8, g.Y, 3 * g.W / 8, 3 * g.W / 8), Color, Scale, Thickness);
}

ZK_GLYPH(Fill) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The bucket of width u and the drop that hangs 0.8 s left of it together fill R's width.
    const REAL u = g.W / (1 + 0.8f / 6), s = u / 6, x = g.X + 0.8f * s;
    g.Polygon(
        {{x, g.cy}, {x + s, g.cy}, {x + u / 2 + s / 2, g.Y + g.H - s / 2}, {x + u, g.cy}, {x + u / 2, g.Y}});
    const TGPRectF drop(g.X, g.cy + 1.5f * s, s, s);
    GraphicsPath path;
    // The arc is the drop's round lower half, run from right to left. The two lines then climb to
    // a point s / 2 above the arc's box and come back to the start.
    path.AddArc(drop, 0, 180);
    path.AddLine(drop.X, drop.Y + s / 2, drop.X + s / 2, drop.Y - s / 2);
    path.AddLine(drop.X + s / 2, drop.Y - s / 2, drop.X + s, drop.Y + s / 2);
    path.CloseFigure();
    g.Stroke(path);
}

// Messages.

ZK_GLYPH(Message) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The envelope is 4 c tall, so the flap's point at 2 c lies in its middle: for H 60 the top is
    // 6, the point 30 and the bottom 54.
    const REAL c = g.H / 5, top = g.Y + c / 2;
    g.Rect(g.X, top, g.W, g.H - c);
    g.Lines({{g.X, top}, {g.cx, top + 2 * c}, {g.X + g.W, top}});
}

ZK_GLYPH(MessageRead) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The open flap needs room above the envelope: it takes the top third of R.
    const REAL top = g.Y + g.H / 3, right = g.X + g.W, bottom = g.Y + g.H;
    g.Polygon({{g.X, top}, {g.cx, g.Y}, {right, top}, {right, bottom}, {g.X, bottom}});
    // The inner V is as deep as the raised flap is high, a third of H each, so together they form
    // a diamond.
    g.Lines({{g.X, top}, {g.cx, top + g.H / 3}, {right, top}});
}

ZK_GLYPH(Send) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL e = g.H / 12, x = g.X;
    // The outline turns in from the left edge to half the width, 2 e tall around g.cy, and that
    // notch splits the tail of the arrow.
    g.Polygon({{x, g.Y},
               {x, g.cy - e},
               {x + g.W / 2, g.cy - e},
               {x + g.W / 2, g.cy + e},
               {x, g.cy + e},
               {x, g.Y + g.H},
               {x + g.W, g.cy}});
}

// Clipboard.

ZK_GLYPH(Copy) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL f = g.H / 6, o = g.H / 10;
    TGPRectF sheet = Shrunk(TGPRectF(g.X - f / 3, g.Y, g.W, g.H), f);
    sheet.X += f / 2;
    sheet.Width -= f / 2;
    const TGPRectF front = Shifted(sheet, -o, o);
    g.Rect(front);
    TGPStateGuard state(G);
    // The front sheet has to be stroked before this: with its area excluded, the inner half of its
    // own outline would be lost. The back sheet then shows only where the front one does not cover
    // it.
    G->ExcludeClip(front);
    g.Rect(Shifted(sheet, o, -o));
}

ZK_GLYPH(Paste) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL c = g.H / 6, y = g.Y + c / 2, h = g.H - c, bottom = y + h, mid = y + h / 2;
    const REAL x = g.X, w = g.W;
    // The board leaves out its lower right part, from mid down and from half the width on, to make
    // room for the sheet. The clip's tab rises c / 2 above the board, back to g.Y.
    g.Polygon({{x + c, y},
               {x + c, bottom},
               {x + w / 2, bottom},
               {x + w / 2, mid},
               {x + w - c, mid},
               {x + w - c, y},
               {x + 0.6f * w, y},
               {x + 0.6f * w, y - c / 2},
               {x + 0.4f * w, y - c / 2},
               {x + 0.4f * w, y}});
    g.Line(x + 1.7f * c, y, x + 1.7f * c, y + c);
    g.Line(x + w - 1.7f * c, y, x + w - 1.7f * c, y + c);
    // The sheet's top and left edges are the notch edges of the board, so only the remainder is
    // drawn. It passes the board by c / 2 and ends level with g.Y + g.H.
    g.Lines({{x + w - c, mid},
             {x + w - c / 2, mid},
             {x + w - c / 2, bottom + c / 2},
             {x + w / 2, bottom + c / 2},
             {x + w / 2, bottom}});
}

ZK_GLYPH(Cut) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL p = g.W / 3, right = g.X + g.W, bottom = g.Y + g.H;
    GraphicsPath rings;
    rings.AddLine(right, bottom, g.X + p, g.Y + p);
    rings.AddArc(g.X, g.Y, p, p, 45, 359.99f);
    // Without a new figure the path would run a stray line from the first ring to the start of the
    // second blade.
    rings.StartFigure();
    rings.AddLine(right, g.Y, g.X + p, bottom - p);
    rings.AddArc(g.X, bottom - p, p, p, -45, 359.99f);
    g.Stroke(rings);
    // The middle point lies off the straight blade and bends the spline outwards, which gives the
    // blade its width. For W and H 60 it is 40, 10, while the straight edge passes through 40, 20.
    const PointF upper[3] = {{right, g.Y}, {g.X + 2 * g.W / 3, g.Y + g.H / 6}, {g.cx, g.cy}};
    const PointF lower[3] = {{right, bottom}, {g.X + 2 * g.W / 3, g.Y + 5 * g.H / 6}, {g.cx, g.cy}};
    G->DrawCurve(&g.Pen, upper, 3);
    G->DrawCurve(&g.Pen, lower, 3);
}

ZK_GLYPH(Help) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The hook's circle touches R's top; the dot sits on R's bottom edge.
    const TGPRectF hook = Shrunk(R, g.W / 5);
    const TGPRectF r = Shifted(hook, 0, -g.W / 5);
    const REAL k = g.W / 4, bend = r.Y + r.Height;
    GraphicsPath path;
    // The question mark is one path from the stem upwards: a small arc of 60 degrees turns it to
    // the right, and the negative sweep then follows the hook round the right side and over the
    // top to the left.
    path.AddLine(g.cx, g.Y + 4 * g.H / 5, g.cx, bend + k / 2);
    path.AddArc(g.cx, bend, k, k, 180, 60);
    path.AddArc(r, 60, -225);
    g.Stroke(path);
    const REAL d = g.H / 10;
    g.Ellipse(g.cx - d / 2, g.Y + g.H - d, d, d);
}

ZK_GLYPH(Replace) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The arcs keep 1.5 b from R's sides, room for the arrow heads.
    const REAL b = g.H / 12, a = 1.5f * b, left = g.X + a, right = g.X + g.W - a;
    const TGPRectF r = Shrunk(R, a, b);
    GraphicsPath upper;
    // The arc ends at 0 degrees, the right side, where the short line leads down into the arrow
    // head. The lower half is the same figure turned by 180 degrees, so changes belong in both.
    upper.AddArc(r, -135, 135);
    upper.AddLine(right, g.cy, right, g.cy + b / 2);
    g.Stroke(upper);
    g.Lines({{right - a, g.cy + b / 2 - a}, {right, g.cy + b / 2}, {right + a, g.cy + b / 2 - a}});
    GraphicsPath lower;
    lower.AddArc(r, 45, 135);
    lower.AddLine(left, g.cy, left, g.cy - b / 2);
    g.Stroke(lower);
    g.Lines({{left - a, g.cy - b / 2 + a}, {left, g.cy - b / 2}, {left + a, g.cy - b / 2 + a}});
    const REAL d = g.H / 12;
    // The two small circles sit in the gaps of 45 degrees that the arcs leave at the upper left
    // and lower right.
    g.Ellipse(left, g.cy - 2.7f * b, d, d);
    g.Ellipse(left + r.Width - 1.1f * b, g.cy + 1.6f * b, d, d);
}

ZK_GLYPH(Share) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The three circles span R's width: the left one touches its left edge.
    const REAL d = g.H / 3.5f;
    const TGPRectF left(g.X, g.cy - d / 2, d, d), top(g.X + g.W - d, g.Y, d, d),
        bottom(g.X + g.W - d, g.Y + g.H - d, d, d);
    GraphicsPath path;
    // Each circle is an almost complete arc that starts where its connecting line attaches. The
    // path itself joins the end of the left circle to the start of the top one, so these two arcs
    // must stay in one figure.
    path.AddArc(left, -30, 359.99f);
    path.AddArc(top, 160, 359.99f);
    path.StartFigure();
    path.AddArc(bottom, 205, 359.99f);
    // The second connection is explicit: it leaves the bottom circle at the angle where its arc
    // ended and meets the left circle at 30 degrees.
    const PointF from = EllipsePoint(bottom, 205 + 359.99f), to = EllipsePoint(left, 30);
    path.AddLine(from, to);
    g.Stroke(path);
}

ZK_GLYPH(Call) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The offsets keep the handset in its box. For W and H 80, e is 10, p0 is 5, 15 and p3 is 65,
    // 75; the earpiece then touches the top at 20, 0 and the mouthpiece the right edge at 80, 60.
    const REAL e = g.W / 8, x = g.X - e / 2, y = g.Y + e / 2;
    const PointF p0(x + e, y + e), p3(x + g.W - e, y + g.H - e);
    G->DrawBezier(&g.Pen, p0, PointF(x + g.W / 3 - 2 * e, y + g.H / 3),
                  PointF(x + 2 * g.W / 3, y + 2 * g.H / 3 + 2 * e), p3);
    g.Lines({p0,
             {p0.X + 1.5f * e, p0.Y - 1.5f * e},
             {p0.X + 3 * e, p0.Y},
             {p0.X + 2 * e, p0.Y + e},
             {p3.X - e, p3.Y - 2 * e},
             {p3.X, p3.Y - 3 * e},
             {p3.X + 1.5f * e, p3.Y - 1.5f * e},
             p3});
}

ZK_GLYPH(CallEnd) {
    DrawGPGlyphCall(G, R, Color, Scale, Thickness);
    TGlyph g(G, R, Color, Scale, Thickness);
    // These are the same e, x and y as in Call, so the slash crosses the handset in its shifted
    // position; change them together.
    const REAL e = g.W / 8, x = g.X - e / 2, y = g.Y + e / 2;
    g.Line(x + g.W, y, x + e, y + g.H - e);
}

// Places.

ZK_GLYPH(Map) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const REAL s = g.W / 3, bottom = g.Y + g.H;
    g.Polygon({{g.X, g.Y + s / 2},
               {g.X + s, g.Y},
               {g.X + 2 * s, g.Y + s / 2},
               {g.X + 3 * s, g.Y},
               {g.X + 3 * s, bottom - s / 2},
               {g.X + 2 * s, bottom},
               {g.X + s, bottom - s / 2},
               {g.X, bottom}});
    // Each fold joins a high point of one edge to the matching point of the other, so its ends
    // must equal the polygon's corners at the same x.
    g.Line(g.X + s, g.Y, g.X + s, bottom - s / 2);
    g.Line(g.X + 2 * s, bottom, g.X + 2 * s, g.Y + s / 2);
}

ZK_GLYPH(MapMarker) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const TGPRectF head(g.cx - g.W / 3, g.Y, 2 * g.W / 3, 2 * g.W / 3);
    const REAL mid = head.Y + head.Height / 2;
    GraphicsPath path;
    path.AddArc(head, 180, 180);
    // Only the right flank is added as a line; CloseFigure draws the left one from the tip back to
    // the arc's start.
    path.AddLine(head.X + head.Width, mid, g.cx, g.Y + g.H);
    path.CloseFigure();
    g.Stroke(path);
    g.Ellipse(Shrunk(head, head.Width / 3));
}

ZK_GLYPH(Gear) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const PointF centre(g.cx, g.cy);
    const REAL outer = g.Y, inner = g.Y + g.H / 8;
    PointF points[32];
    // A tooth takes four points: 30 degrees wide at the base, 16 at the rim, with 15 degrees to
    // the next base. Eight teeth of 45 degrees fill the circle and the 32 points; a different
    // count has to change the step, the array and the DrawPolygon call.
    for (int i = 0; i < 8; ++i) {
        const REAL turn = 45.0f * i;
        points[4 * i] = Turned(g.cx, inner, centre, 345 + turn);
        points[4 * i + 1] = Turned(g.cx, outer, centre, 352 + turn);
        points[4 * i + 2] = Turned(g.cx, outer, centre, 8 + turn);
        points[4 * i + 3] = Turned(g.cx, inner, centre, 15 + turn);
    }
    G->DrawPolygon(&g.Pen, points, 32);
    g.Ellipse(Shrunk(R, g.W / 8 + g.W / 5, g.H / 8 + g.H / 5));
}

ZK_GLYPH(Globe) {
    TGlyph g(G, R, Color, Scale, Thickness);
    const PointF centre(g.cx, g.cy);
    g.Ellipse(R);
    g.Ellipse(g.cx - g.W / 6, g.Y, g.W / 3, g.H);
    g.Line(g.X, g.cy, g.X + g.W, g.cy);
    // One pass draws the upper parallel, the other the lower. The angles a and 360 - a mirror the
    // ends left and right, and the control points, H / 5 further in, bend the curve towards the
    // equator.
    for (REAL a : {45.0f, 135.0f}) {
        const REAL b = 360 - a;
        G->DrawBezier(&g.Pen, Turned(g.cx, g.Y, centre, a), Turned(g.cx, g.Y + g.H / 5, centre, a),
                      Turned(g.cx, g.Y + g.H / 5, centre, b), Turned(g.cx, g.Y, centre, b));
    }
}

// Shopping.

namespace {

// The basket; its top edge runs back from the right to TopEnd.
void Basket(TGlyph& g, REAL TopEnd) {
    // With W and H 120 the basket's floor runs from 50 to 98 at height 80 and its upper edge lies
    // at 32. The wheels hang 2 g.w below the floor.
    const REAL handle = g.Y + g.H / 6, bottom = handle + g.W / 2, top = bottom - 0.4f * g.H;
    const REAL left = g.X + 5 * g.W / 12, right = left + 0.4f * g.W, d = g.W / 8;
    g.Lines({{g.X, handle},
             {g.X + g.W / 6, handle},
             {left, bottom},
             {right, bottom},
             {g.X + g.W, top},
             {TopEnd, top}});
    g.Ellipse(left - d / 2, bottom + 2 * g.w, d, d);
    g.Ellipse(right - d / 2, bottom + 2 * g.w, d, d);
}

// The arrow box over the basket's opening: R shrunk by W/3 and moved up by its own height.
TGPRectF BasketArrowBox(const TGPRectF& R) {
    TGPRectF box = Shrunk(R, R.Width / 3);
    box.Y -= box.Height;
    return box;
}

} // namespace

ZK_GLYPH(ShopBasket) {
    TGlyph g(G, R, Color, Scale, Thickness);
    Basket(g, g.X + g.W / 2);
}

ZK_GLYPH(ShopBasketIn) {
    TGlyph g(G, R, Color, Scale, Thickness);
    // The top edge stops at three quarters of W instead of half: for W and H 120 it ends at 90,
    // clear of the arrow's box, which spans 40 to 80.
    Basket(g, g.X + 3 * g.W / 4);
    DrawGPGlyphNaviBottom(G, BasketArrowBox(R), Color, Scale, Thickness);
}

ZK_GLYPH(ShopBasketOut) {
    TGlyph g(G, R, Color, Scale, Thickness);
    Basket(g, g.X + 3 * g.W / 4);
    DrawGPGlyphNaviTop(G, BasketArrowBox(R), Color, Scale, Thickness);
}

} // namespace zk::glyphs
