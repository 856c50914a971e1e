// Geometry records with the class library's field names, layout-compatible with RECT/POINT/SIZE.
#pragma once
#include <windows.h>
#include <algorithm>

namespace vcl {

struct TPoint {
    int X = 0;
    int Y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(int x, int y) : X(x), Y(y) {}
    TPoint(const POINT& p) : X(p.x), Y(p.y) {}
    operator POINT() const { return POINT{X, Y}; }
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
    TRect(const RECT& r) : Left(r.left), Top(r.top), Right(r.right), Bottom(r.bottom) {}
    operator RECT() const { return RECT{Left, Top, Right, Bottom}; }
    // The pointer refers to this object, so a Windows call that writes through it changes the
    // rectangle. The four fields must keep the order of RECT.
    RECT* AsRECT() { return reinterpret_cast<RECT*>(this); }
    const RECT* AsRECT() const { return reinterpret_cast<const RECT*>(this); }

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    // An inverted rectangle counts as empty too: Left 10 and Right 5 give a Width of -5.
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // The right and bottom edges lie outside: {0, 0, 10, 10} contains (9, 9) but not (10, 10).
    constexpr bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    constexpr void Offset(int dx, int dy) {
        Left += dx;
        Right += dx;
        Top += dy;
        Bottom += dy;
    }
    // Each side moves, so the width changes by twice dx. Negative values shrink: {0, 0, 10, 10}
    // inflated by (-2, -2) is {2, 2, 8, 8}.
    constexpr void Inflate(int dx, int dy) {
        Left -= dx;
        Right += dx;
        Top -= dy;
        Bottom += dy;
    }
    constexpr bool IntersectsWith(const TRect& r) const {
        return Left < r.Right && r.Left < Right && Top < r.Bottom && r.Top < Bottom;
    }
    // Without an overlap the result is all zeros, not an inverted rectangle. {0, 0, 10, 10} and
    // {5, 5, 20, 20} give {5, 5, 10, 10}.
    static constexpr TRect Intersect(const TRect& a, const TRect& b) {
        TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
        return r.IsEmpty() ? TRect{} : r;
    }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

// This compares sizes only; a changed field order would pass it and still break AsRECT.
static_assert(sizeof(TRect) == sizeof(RECT) && sizeof(TPoint) == sizeof(POINT));

constexpr TRect Rect(int l, int t, int r, int b) {
    return {l, t, r, b};
}
constexpr TRect Bounds(int l, int t, int w, int h) {
    return {l, t, l + w, t + h};
}
constexpr TPoint Point(int x, int y) {
    return {x, y};
}

} // namespace vcl
