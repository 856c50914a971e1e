// A visible form holding one kit list box (or font list), and the drawing of one item through the
// owner-draw message into a bitmap pre-filled with lime, so that what the item left alone shows.
#pragma once
#include <climits>
#include "kit/extcontrols/listbox.h"
#include "tests/support/testsupport.h"

namespace zktest {

inline std::unique_ptr<TBitmap> SolidBitmap(int W, int H, TColor Color) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf32bit);
    b->SetSize(W, H);
    b->Canvas()->Brush()->SetColor(Color);
    b->Canvas()->FillRect(TRect(0, 0, W, H));
    return b;
}

// Pixels unlike Background inside R, and the rows and columns they span.
struct TInk {
    int Pixels = 0, Top = INT_MAX, Bottom = -1, Left = INT_MAX, Right = -1;
};
inline TInk InkIn(TBitmap* B, const TRect& R, TColor Background) {
    TInk ink;
    for (int y = R.Top; y < R.Bottom; ++y)
        for (int x = R.Left; x < R.Right; ++x)
            if (PixelAt(B, x, y) != ColorToRGB(Background)) {
                ++ink.Pixels;
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
            }
    return ink;
}

// Draws item Index of Control as its window would (CN_DRAWITEM), into a W x H rectangle.
inline std::unique_ptr<TBitmap> DrawListItem(TWinControl* Control, int Index, UINT ItemState, int W, int H,
                                             UINT Type = ODT_LISTBOX) {
    auto b = SolidBitmap(W, H, clLime);
    DRAWITEMSTRUCT dis{};
    dis.CtlType = Type;
    dis.itemID = static_cast<UINT>(Index);
    dis.itemState = ItemState;
    dis.hwndItem = Control->Handle();
    dis.hDC = b->Canvas()->Handle();
    dis.rcItem = RECT{0, 0, W, H};
    Control->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    return b;
}

template <class TList = TzkListBox> struct TListFixture : testing::Test {
    THostForm Host{400, 300};
    TList* L = nullptr;
    void SetUp() override {
        L = new TList(Host.Form());
        L->SetBounds(10, 10, 200, 160);
        L->SetParent(Host.Form());
        L->Font()->SetColor(clBlack);
        L->SetColor(clWhite);
        Host.Show();
    }
    std::unique_ptr<TBitmap> Draw(int Index, UINT ItemState = 0, int W = 150, int H = 20) {
        return DrawListItem(L, Index, ItemState, W, H);
    }
};

} // namespace zktest
