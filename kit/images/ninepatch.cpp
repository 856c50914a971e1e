/*
 * Draws a bitmap into a rectangle so that its corners keep their size while edges and centre
 * stretch or tile, and finds out which pieces need blending. DrawBitmapWithOptions picks a layout
 * from the margins, pairs a source with a destination rectangle for each piece and passes them to
 * its corner, edge and middle helpers, which end in a copy, stretch, tile or blend. The blend
 * choice comes from flags in the options. CheckBitmapAlphaFlags sets them from the pixels, so it
 * has to run after the bitmap or its margins change and before drawing. Both cut the bitmap along
 * the same margins and must change together.
 */
#include "kit/images/ninepatch.h"
#include <algorithm>
#include "kit/drawutils/bitmaps.h"

namespace zk {

bool TzkBitmapOptions::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TzkBitmapOptions*>(Source);
    if (!src)
        return inherited::Assign(Source);
    // The alpha flags travel with the margins and describe the source's bitmap. If the receiver
    // goes with a different bitmap, its flags hold only after CheckBitmapAlphaFlags has scanned
    // that one.
    FLeftMargin = src->FLeftMargin;
    FTopMargin = src->FTopMargin;
    FRightMargin = src->FRightMargin;
    FBottomMargin = src->FBottomMargin;
    FAlphaBlend = src->FAlphaBlend;
    FAlphaBlendBorder = src->FAlphaBlendBorder;
    FAlphaBlendCorners = src->FAlphaBlendCorners;
    FStretch = src->FStretch;
    FStretchBorder = src->FStretchBorder;
    FDrawOnlyBorder = src->FDrawOnlyBorder;
    return true;
}

// The value is stored before OnChange fires, so a handler that reads the options sees the new
// margin. Setting all four margins fires four times, the first three with a partly updated set.
void TzkBitmapOptions::SetLeftMargin(int Value) {
    FLeftMargin = Value;
    OnChange(this);
}
void TzkBitmapOptions::SetTopMargin(int Value) {
    FTopMargin = Value;
    OnChange(this);
}
void TzkBitmapOptions::SetRightMargin(int Value) {
    FRightMargin = Value;
    OnChange(this);
}
void TzkBitmapOptions::SetBottomMargin(int Value) {
    FBottomMargin = Value;
    OnChange(this);
}

void StretchBitmapRect(TBitmap* Bitmap, TCanvas* Canvas, const TRect& SrcRect, const TRect& DstRect) {
    // Rectangles whose sides have crossed count as empty and stop here; StretchBlt would take a
    // negative extent as a request to mirror.
    if (!Bitmap || !Canvas || Bitmap->Empty() || SrcRect.IsEmpty() || DstRect.IsEmpty())
        return;
    HDC dc = Canvas->Handle();
    // Colour images shrink by dropping rows, not by AND-ing them together.
    int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, DstRect.Left, DstRect.Top, DstRect.Width(), DstRect.Height(), Bitmap->Canvas()->Handle(),
               SrcRect.Left, SrcRect.Top, SrcRect.Width(), SrcRect.Height(), SRCCOPY);
    // The stretch mode belongs to the device context, which later drawing on this canvas shares,
    // so the old mode goes back.
    SetStretchBltMode(dc, oldMode);
}

namespace {

// Hands Draw a source and a destination of equal size for each tile, so the stretching and
// blending functions behind it copy pixel for pixel.
template <class DrawTile> void TileRect(const TRect& SrcRect, const TRect& DstRect, DrawTile Draw) {
    const int sw = SrcRect.Width(), sh = SrcRect.Height();
    // A tile below one pixel would never advance.
    if (sw < 1 || sh < 1 || DstRect.IsEmpty())
        return;
    // The division drops the remainder and the loops run to <= to make up for it. A 10 pixel tile
    // over 25 gives columns = 2 and tiles at 0, 10 and 20, the last cut to 5; over 20 the third
    // tile is empty and is not drawn.
    const int columns = std::max(1, DstRect.Width() / sw), rows = std::max(1, DstRect.Height() / sh);
    for (int i = 0; i <= columns; ++i)
        for (int j = 0; j <= rows; ++j) {
            TRect tile =
                TRect::Intersect(Bounds(DstRect.Left + i * sw, DstRect.Top + j * sh, sw, sh), DstRect);
            if (tile.IsEmpty())
                break;
            // The source is cut to the size of the clipped tile. With the whole SrcRect, the last
            // column and row would be squeezed into the space left instead of cut off.
            Draw(Bounds(SrcRect.Left, SrcRect.Top, tile.Width(), tile.Height()), tile);
        }
}

} // namespace

void TileBitmapRect(TBitmap* Bitmap, TCanvas* Canvas, const TRect& SrcRect, const TRect& DstRect) {
    if (!Bitmap || !Canvas || Bitmap->Empty())
        return;
    TileRect(SrcRect, DstRect,
             [&](const TRect& s, const TRect& d) { StretchBitmapRect(Bitmap, Canvas, s, d); });
}

void AlphaTileBitmapRect(TBitmap* Bitmap, TCanvas* Canvas, const TRect& SrcRect, std::uint8_t Alpha,
                         const TRect& DstRect) {
    if (!Bitmap || !Canvas || Bitmap->Empty())
        return;
    TileRect(SrcRect, DstRect,
             [&](const TRect& s, const TRect& d) { AlphaBlendRect(Bitmap, Canvas, s, d, Alpha); });
}

void DrawBitmapWithOptions(TBitmap* Bitmap, TzkBitmapOptions* Options, TCanvas* Canvas, std::uint8_t Alpha,
                           const TRect& R) {
    if (!Bitmap || !Options || !Canvas || Bitmap->Empty())
        return;
    const int W = R.Width(), H = R.Height(), bw = Bitmap->Width(), bh = Bitmap->Height();
    const int L = Options->LeftMargin(), T = Options->TopMargin(), Rm = Options->RightMargin(),
              B = Options->BottomMargin();
    const bool is32 = Bitmap->BitsPerPixel() == 32;

    // Alpha counts only on the blended path. CopyRect ignores both it and the pixels' own alpha,
    // so a corner whose flag is clear is drawn opaque.
    auto corner = [&](const TRect& src, const TRect& dst) {
        if (src.IsEmpty() || dst.IsEmpty())
            return;
        if (is32 && Options->AlphaBlendCorners())
            AlphaBlendRect(Bitmap, Canvas, src, dst, Alpha);
        else
            Canvas->CopyRect(dst, Bitmap->Canvas(), src);
    };
    // A centre or edge slice: stretched or tiled, blended where its pixels are not opaque.
    auto slice = [&](const TRect& src, const TRect& dst, bool stretch, bool blend) {
        if (src.IsEmpty() || dst.IsEmpty())
            return;
        // Pixels of other depths carry no alpha byte, so for them the flags are overruled and the
        // piece is copied.
        blend = blend && is32;
        if (stretch) {
            if (blend)
                AlphaBlendRect(Bitmap, Canvas, src, dst, Alpha);
            else
                StretchBitmapRect(Bitmap, Canvas, src, dst);
        } else {
            if (blend)
                AlphaTileBitmapRect(Bitmap, Canvas, src, Alpha, dst);
            else
                TileBitmapRect(Bitmap, Canvas, src, dst);
        }
    };
    auto middle = [&](const TRect& src, const TRect& dst) {
        slice(src, dst, Options->Stretch(), Options->AlphaBlend());
    };
    auto edge = [&](const TRect& src, const TRect& dst) {
        slice(src, dst, Options->StretchBorder(), Options->AlphaBlendBorder());
    };

    if (L == 0 && T == 0 && Rm == 0 && B == 0) {
        // Centred, but never starting left of or above R.
        const int x = std::max(R.Left, R.Left + W / 2 - bw / 2), y = std::max(R.Top, R.Top + H / 2 - bh / 2);
        if (is32)
            AlphaBlendBitmap(Bitmap, Canvas, x, y, Alpha);
        else
            Canvas->Draw(x, y, Bitmap);
        return;
    }
    // A margin counts only together with its opposite. Left 5, top 0, right 5, bottom 5 has just
    // the horizontal pair, so it is drawn as a row of three and the bottom margin is ignored.
    const bool horzPair = L >= 1 && Rm >= 1, vertPair = T >= 1 && B >= 1;
    if (!horzPair && !vertPair)
        return;

    if (!horzPair) {
        // One column of the bitmap's width, centred across R: top, stretched or tiled middle, bottom.
        TRect col{R.Left, R.Top, R.Left + bw, R.Bottom};
        // A bitmap 30 wide in an R 100 wide moves right by 50 - 15 = 35. One wider than R would
        // move left of it, so it stays at R.Left.
        col.Offset(std::max(0, W / 2 - bw / 2), 0);
        TRect topSrc{0, 0, bw, T}, topDst{col.Left, col.Top, col.Right, col.Top + T};
        if (topDst.Bottom > R.Bottom) {
            topSrc.Bottom -= topDst.Bottom - R.Bottom;
            topDst.Bottom = R.Bottom;
        }
        TRect botSrc{0, bh - B, bw, bh}, botDst{col.Left, col.Top + H - B, col.Right, col.Top + H};
        // When the two ends overlap, the top one wins and the bottom one loses its upper rows in
        // source and destination alike, which keeps its scale. With H = 10, T = 8 and B = 6 the
        // bottom would start at 4; it starts at 8 and shows its last 2 rows.
        if (botDst.Top < topDst.Bottom) {
            botSrc.Top += topDst.Bottom - botDst.Top;
            botDst.Top = topDst.Bottom;
        }
        corner(topSrc, topDst);
        corner(botSrc, botDst);
        // Stretch and AlphaBlend govern this piece, not the border settings. If T + B reaches H,
        // the destination is empty or crossed and slice drops it.
        middle(TRect{0, T, bw, bh - B}, TRect{col.Left, col.Top + T, col.Right, col.Bottom - B});
        return;
    }
    if (!vertPair) {
        // One row of the bitmap's height, centred down R: left, stretched or tiled middle, right.
        TRect row{R.Left, R.Top, R.Right, R.Top + bh};
        row.Offset(0, std::max(0, H / 2 - bh / 2));
        TRect leftSrc{0, 0, L, bh}, leftDst{row.Left, row.Top, row.Left + L, row.Bottom};
        if (leftDst.Right > R.Right) {
            leftSrc.Right -= leftDst.Right - R.Right;
            leftDst.Right = R.Right;
        }
        TRect rightSrc{bw - Rm, 0, bw, bh}, rightDst{row.Left + W - Rm, row.Top, row.Left + W, row.Bottom};
        // The same rule across: the left end wins, and the right end gives up the columns it would
        // share with it.
        if (rightDst.Left < leftDst.Right) {
            rightSrc.Left += leftDst.Right - rightDst.Left;
            rightDst.Left = leftDst.Right;
        }
        corner(leftSrc, leftDst);
        corner(rightSrc, rightDst);
        middle(TRect{L, 0, bw - Rm, bh}, TRect{row.Left + L, row.Top, row.Right - Rm, row.Bottom});
        return;
    }

    // Nine slices: each destination is its source moved to R, then grown or moved by the size change.
    const int dx = W - bw, dy = H - bh;
    auto at = [&](TRect s, int moveX, int moveY, int growX, int growY) {
        return TRect{s.Left + R.Left + moveX, s.Top + R.Top + moveY, s.Right + R.Left + moveX + growX,
                     s.Bottom + R.Top + moveY + growY};
    };
    TRect tlS{0, 0, L, T}, trS{bw - Rm, 0, bw, T}, blS{0, bh - B, L, bh}, brS{bw - Rm, bh - B, bw, bh};
    TRect tS{L, 0, bw - Rm, T}, bS{L, bh - B, bw - Rm, bh}, lS{0, T, L, bh - B}, rS{bw - Rm, T, bw, bh - B};
    TRect cS{L, T, bw - Rm, bh - B};
    TRect tl = at(tlS, 0, 0, 0, 0), tr = at(trS, dx, 0, 0, 0), bl = at(blS, 0, dy, 0, 0),
          br = at(brS, dx, dy, 0, 0);
    TRect t = at(tS, 0, 0, dx, 0), b = at(bS, 0, dy, dx, 0), l = at(lS, 0, 0, 0, dy),
          r = at(rS, dx, 0, 0, dy);
    TRect c = at(cS, 0, 0, dx, dy);

    // A target smaller than the corners: cut the first piece of each pair at R and start the second
    // where the first ends, so that no pieces overlap.
    auto cutRight = [&](TRect& d, TRect& s) {
        if (d.Right > R.Right) {
            s.Right -= d.Right - R.Right;
            d.Right = R.Right;
        }
    };
    auto cutBottom = [&](TRect& d, TRect& s) {
        if (d.Bottom > R.Bottom) {
            s.Bottom -= d.Bottom - R.Bottom;
            d.Bottom = R.Bottom;
        }
    };
    auto startAfterX = [&](TRect& d, TRect& s, int x) {
        if (d.Left < x) {
            s.Left += x - d.Left;
            d.Left = x;
        }
    };
    auto startAfterY = [&](TRect& d, TRect& s, int y) {
        if (d.Top < y) {
            s.Top += y - d.Top;
            d.Top = y;
        }
    };
    // The order matters: each first piece is cut before its final Right or Bottom becomes the
    // start of the second. The second needs no cut on the far side, since adding dx or dy makes it
    // end exactly at R. With W = 16 and side margins of 10, the right corner would begin at 6; it
    // begins at 10 and shows its last 6 columns.
    cutRight(tl, tlS);
    startAfterX(tr, trS, tl.Right);
    cutRight(bl, blS);
    startAfterX(br, brS, bl.Right);
    cutBottom(tl, tlS);
    cutBottom(tr, trS);
    startAfterY(bl, blS, tl.Bottom);
    startAfterY(br, brS, tr.Bottom);
    // Edges are cut only across their thickness, by the same rules as the corners beside them.
    // Their length may still come out negative, which the tests before drawing catch.
    cutRight(l, lS);
    startAfterX(r, rS, l.Right);
    cutBottom(t, tS);
    startAfterY(b, bS, t.Bottom);

    corner(tlS, tl);
    corner(trS, tr);
    corner(blS, bl);
    corner(brS, br);
    if (t.Width() > 0)
        edge(tS, t);
    if (b.Width() > 0)
        edge(bS, b);
    if (l.Height() > 0)
        edge(lS, l);
    if (r.Height() > 0)
        edge(rS, r);
    // In a target smaller than the opposite margins together, the centre has crossed sides and is
    // left out; the corners alone fill that direction.
    if (c.Width() > 0 && c.Height() > 0 && !Options->DrawOnlyBorder())
        middle(cS, c);
}

namespace {

// Some pixel of Area (clipped to the bitmap) has an alpha other than 255.
bool AnyTranslucent(TBitmap* Bitmap, TRect Area) {
    // Margins larger than the bitmap give areas that reach outside it, and ScanLine and row[x]
    // must not follow them there.
    Area = TRect::Intersect(Area, Rect(0, 0, Bitmap->Width(), Bitmap->Height()));
    for (int y = Area.Top; y < Area.Bottom; ++y) {
        // Alpha is the top byte of each 32-bit pixel: 0x80FFFFFF >> 24 is 128, so that pixel
        // counts as translucent. Alpha 0 counts too.
        auto* row = static_cast<const std::uint32_t*>(Bitmap->ScanLine(y));
        for (int x = Area.Left; x < Area.Right; ++x)
            if ((row[x] >> 24) != 255)
                return true;
    }
    return false;
}

} // namespace

// The flag setters do not fire OnChange, unlike the margin setters, so an OnChange handler can
// call this without starting itself again.
void CheckBitmapAlphaFlags(TBitmap* Bitmap, TzkBitmapOptions* Options) {
    if (!Options)
        return;
    if (!Bitmap || Bitmap->Empty() || Bitmap->BitsPerPixel() != 32) {
        Options->SetAlphaBlend(false);
        Options->SetAlphaBlendBorder(false);
        Options->SetAlphaBlendCorners(false);
        return;
    }
    const int bw = Bitmap->Width(), bh = Bitmap->Height();
    const int L = Options->LeftMargin(), T = Options->TopMargin(), Rm = Options->RightMargin(),
              B = Options->BottomMargin();
    const bool horzPair = L >= 1 && Rm >= 1, vertPair = T >= 1 && B >= 1;
    auto any = [&](std::initializer_list<TRect> areas) {
        return std::any_of(areas.begin(), areas.end(),
                           [&](const TRect& a) { return AnyTranslucent(Bitmap, a); });
    };
    // Without margins the bitmap is drawn as one piece, so the whole of it is one centre and the
    // other two flags have nothing to govern.
    if (L <= 0 && T <= 0 && Rm <= 0 && B <= 0) {
        Options->SetAlphaBlend(HasAlphaChannel(Bitmap));
        Options->SetAlphaBlendBorder(false);
        Options->SetAlphaBlendCorners(false);
    } else if (horzPair && vertPair) {
        // One translucent pixel in any slice of a group switches blending on for the entire group.
        // Slices with crossed sides contain no pixels and add nothing.
        Options->SetAlphaBlend(any({{L, T, bw - Rm, bh - B}}));
        Options->SetAlphaBlendBorder(
            any({{L, 0, bw - Rm, T}, {L, bh - B, bw - Rm, bh}, {0, T, L, bh - B}, {bw - Rm, T, bw, bh - B}}));
        Options->SetAlphaBlendCorners(
            any({{0, 0, L, T}, {bw - Rm, 0, bw, T}, {0, bh - B, L, bh}, {bw - Rm, bh - B, bw, bh}}));
    } else if (vertPair) {
        // This layout has no separate edges: the middle answers for both the centre and the border
        // flag, and the full-width ends count as corners, as they do when drawn.
        bool mid = any({{0, T, bw, bh - B}});
        Options->SetAlphaBlend(mid);
        Options->SetAlphaBlendBorder(mid);
        Options->SetAlphaBlendCorners(any({{0, 0, bw, T}, {0, bh - B, bw, bh}}));
    } else if (horzPair) {
        bool mid = any({{L, 0, bw - Rm, bh}});
        Options->SetAlphaBlend(mid);
        Options->SetAlphaBlendBorder(mid);
        Options->SetAlphaBlendCorners(any({{0, 0, L, bh}, {bw - Rm, 0, bw, bh}}));
    }
}

} // namespace zk
