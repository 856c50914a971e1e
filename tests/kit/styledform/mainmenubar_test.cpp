// The main menu bar of a styled form: where its items go (rows, right-justified, right to left, at
// 96 and 144 dpi), its place in the frame (client area, hit test, the system's bar detached), what
// it paints, and the mouse on it.
#include "tests/kit/styledform/menubarfixture.h"

using namespace zktest;

namespace {

class MenuBar : public TMenuBarFixture {};

// Five items of one width, so that rows are easy to reckon.
std::vector<std::wstring> Captions() {
    return {L"&Item", L"&Item", L"&Item", L"&Item", L"&Item"};
}

// Every item inside the bar, none over another.
void ExpectNoOverlap(TzkMainMenuBarStyleHook* Bar, int Width) {
    for (int i = 0; i < Bar->ItemCount(); ++i) {
        const TRect a = Bar->Items(i).ItemRect;
        EXPECT_GE(a.Left, 0) << i;
        EXPECT_LE(a.Right, Width) << i;
        for (int j = i + 1; j < Bar->ItemCount(); ++j)
            EXPECT_TRUE(TRect::Intersect(a, Bar->Items(j).ItemRect).IsEmpty()) << i << " over " << j;
    }
}

TEST_F(MenuBar, ItemsFlowInRowsAtEachDpi) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        MakeMenuForm(Captions());
        if (ppi != 96)
            Form->ScaleForPPI(ppi);
        ShowForm();
        ASSERT_NE(Bar(), nullptr);
        const int r = Row(ppi);
        std::vector<int> widths;
        int total = 0;
        for (const std::wstring& c : Captions()) {
            widths.push_back(ItemWidth(c, ppi));
            total += widths.back();
        }
        // Wide enough: one row, left to right from 0.
        EXPECT_EQ(Bar()->GetMenuHeight(total + 50), r);
        int x = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Bar()->Items(i).ItemRect, (TRect{x, 0, x + widths[i], r})) << i;
            x += widths[i];
        }
        // Room for the first two items per row: three rows, each row starting at 0.
        const int narrow = widths[0] + widths[1] + 2;
        EXPECT_EQ(Bar()->GetMenuHeight(narrow), 3 * r);
        EXPECT_EQ(Bar()->Items(2).ItemRect.Left, 0);
        EXPECT_EQ(Bar()->Items(2).ItemRect.Top, r);
        EXPECT_EQ(Bar()->Items(4).ItemRect.Top, 2 * r);
        ExpectNoOverlap(Bar(), narrow);
        // The frame gives the bar its rows: the client area starts below them.
        const TRect border = Hook()->GetBorderSize();
        const TRect bounds = Bar()->BoundsRect();
        EXPECT_EQ(bounds.Top, border.Top);
        EXPECT_EQ(bounds.Left, border.Left);
        POINT o{0, 0};
        ClientToScreen(Wnd(), &o);
        RECT wr;
        GetWindowRect(Wnd(), &wr);
        EXPECT_EQ(o.y - wr.top, border.Top + bounds.Height());
        EXPECT_EQ(bounds.Height(), Bar()->GetMenuHeight(bounds.Width()));
        delete Form;
        Form = nullptr;
    }
}

TEST_F(MenuBar, RightJustifiedAndRightToLeftItems) {
    MakeMenuForm(Captions());
    Menu->Items()->Items(4)->SetRightJustify(true);
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    const int width = Bar()->BoundsRect().Width();
    // Help flush right, the others where they were.
    EXPECT_EQ(Bar()->Items(4).ItemRect.Right, width);
    EXPECT_EQ(Bar()->Items(3).ItemRect.Left, 3 * ItemWidth(L"&Item"));
    // The system's bar carries the flag too (it shows under the system style).
    MENUITEMINFOW info{sizeof(info)};
    info.fMask = MIIM_FTYPE;
    HMENU native = BuildMenuBar(Form->MenuBarItems());
    GetMenuItemInfoW(native, 4, TRUE, &info);
    EXPECT_NE(info.fType & MFT_RIGHTJUSTIFY, 0u);
    DestroyMenuBar(native);

    // Right to left: from the right edge leftwards, wrapping into new rows without overlap.
    Form->SetBiDiMode(bdRightToLeft);
    Bar()->GetMenuHeight(width);
    EXPECT_EQ(Bar()->Items(0).ItemRect.Right, width);
    EXPECT_EQ(Bar()->Items(1).ItemRect.Right, Bar()->Items(0).ItemRect.Left);
    const int narrow = 2 * ItemWidth(L"&Item") + 2;
    EXPECT_EQ(Bar()->GetMenuHeight(narrow), 3 * Row());
    EXPECT_EQ(Bar()->Items(2).ItemRect.Top, Row());
    EXPECT_EQ(Bar()->Items(2).ItemRect.Right, narrow);
    ExpectNoOverlap(Bar(), narrow);
}

TEST_F(MenuBar, TakesTheSystemBarsPlaceInTheFrame) {
    MakeMenuForm(Captions());
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    // The style draws the only bar: the system's is off the window.
    EXPECT_EQ(GetMenu(Wnd()), nullptr);
    const TRect bounds = Bar()->BoundsRect();
    const TRect file = Bar()->Items(0).ItemRect;
    EXPECT_EQ(HitAt({bounds.Left + file.Left + 3, bounds.Top + 3}), HTMENU);
    EXPECT_EQ(HitAt({bounds.Right - 3, bounds.Bottom - 2}), HTMENU);
    EXPECT_NE(HitAt({bounds.Left + 3, bounds.Bottom + 3}), HTMENU);
    // An emptied menu takes the bar away; new items bring it back.
    Menu->Items()->Clear();
    PumpMessages();
    EXPECT_EQ(Bar(), nullptr);
    Add(Menu->Items(), L"&Again");
    PumpMessages();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->ItemCount(), 1);
    // Under the system style the system's own bar is back.
    TStyleManager::TrySetStyle(L"Windows");
    PumpMessages();
    EXPECT_NE(GetMenu(Wnd()), nullptr);
    TStyleManager::TrySetStyle(L"Windows10 Dark");
    PumpMessages();
    EXPECT_EQ(GetMenu(Wnd()), nullptr);
}

TEST_F(MenuBar, PaintsTheStyleElementsAndFollowsTheMouse) {
    MakeMenuForm({L"&File", L"!&Run", L"&Help"});
    Menu->Items()->Items(2)->SetEnabled(false);
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    const TRect file = Bar()->Items(0).ItemRect;
    const TRect run = Bar()->Items(1).ItemRect;
    const int width = Bar()->BoundsRect().Width();
    const TColor background = MenuColor(tmMenuBarBackgroundActive);
    // Far right of the items, and an item's corner away from its text: the bar's background.
    EXPECT_EQ(BarPixel({width - 4, Row() / 2}), background);
    EXPECT_EQ(BarPixel({file.Left + 2, 2}), background);
    // The mouse over File makes it hot; over no item (and outside the bar) nothing is.
    const TColor hot = MenuColor(tmMenuBarItemHot);
    ASSERT_NE(hot, background);
    Bar()->MouseMove(file.Left + 4, 4);
    EXPECT_EQ(Bar()->ActiveItem(), 0);
    EXPECT_TRUE(Bar()->MouseInMainMenu());
    EXPECT_EQ(BarPixel({file.Left + 2, 2}), hot);
    EXPECT_EQ(BarPixel({run.Left + 2, 2}), background);
    Bar()->MouseMove(-1, -1);
    EXPECT_FALSE(Bar()->MouseInMainMenu());
    EXPECT_EQ(Bar()->ActiveItem(), -1);
    EXPECT_EQ(BarPixel({file.Left + 2, 2}), background);
    // A disabled item is never active.
    const TRect help = Bar()->Items(2).ItemRect;
    Bar()->MouseMove(help.Left + 4, 4);
    EXPECT_EQ(Bar()->ActiveItem(), -1);

    // An item without sub-items runs on release, not on press; a release elsewhere runs nothing.
    int runs = 0;
    Menu->Items()->Items(1)->OnClick = [&](TObject*) { ++runs; };
    Bar()->MouseDown(run.Left + 4, 4);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Bar()->MenuPush());
    EXPECT_EQ(BarPixel({run.Left + 2, 2}), MenuColor(tmMenuBarItemPushed));
    Bar()->MouseUp(run.Left + 4, 4);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Bar()->MenuPush());
    Bar()->MouseDown(run.Left + 4, 4);
    Bar()->MouseUp(width - 4, 4);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Bar()->MenuPush());
}

TEST_F(MenuBar, ImagesWidenTheirItems) {
    MakeMenuForm({L"&File", L"&Edit"});
    auto* images = new TImageList(Form);
    images->SetSize(16, 16);
    TBitmap face(16, 16);
    face.Canvas()->Brush()->SetColor(clRed);
    face.Canvas()->FillRect({0, 0, 16, 16});
    images->Add(&face);
    Menu->SetImages(images);
    Menu->Items()->Items(0)->SetImageIndex(0);
    Menu->Items()->Items(1)->SetImageIndex(5); // none there: no room, no image
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->Items(0).ItemRect.Width(), ItemWidth(L"&File") + 16 + 6);
    EXPECT_EQ(Bar()->Items(1).ItemRect.Width(), ItemWidth(L"&Edit"));
    // The image at the leading edge, vertically centred.
    const TRect file = Bar()->Items(0).ItemRect;
    EXPECT_EQ(BarPixel({file.Left + 5 + 8, Row() / 2}), clRed);
}

} // namespace

namespace {

// The frame's parts come from a layout pass of their own: a size change that paints nothing (the
// window is hidden) still moves what hit tests find, the caption's buttons and the bar's rows alike.
TEST_F(MenuBar, FrameLayoutFollowsASizeChangeBeforeAnyPaint) {
    MakeMenuForm({L"&First item", L"&Second item", L"&Third item", L"F&ourth item"}, 260);
    ShowForm();
    ASSERT_NE(Bar(), nullptr);
    const TRect close = Hook()->CloseButtonRect();
    ASSERT_FALSE(close.IsEmpty());
    EXPECT_GT(Bar()->BoundsRect().Height(), Row());
    ShowWindow(Wnd(), SW_HIDE);
    const int paints = Hook()->PaintNCCount;
    RECT wr;
    GetWindowRect(Wnd(), &wr);
    const int oldWidth = wr.right - wr.left, width = oldWidth + 500;
    SetWindowPos(Wnd(), nullptr, 0, 0, width, wr.bottom - wr.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The close button at the new right edge, the caption where it was before; the bar in one row.
    const TPoint moved{close.Left + close.Width() / 2 + width - oldWidth, close.Top + close.Height() / 2};
    EXPECT_EQ(HitAt(moved), HTCLOSE);
    EXPECT_EQ(HitAt(Center(close)), HTCAPTION);
    EXPECT_EQ(Bar()->BoundsRect().Height(), Row());
    EXPECT_EQ(Hook()->PaintNCCount, paints);
}

} // namespace

namespace {

// Where a drop-down opens for a bar item, in a work area made up for the case (screen pixels given
// at 96 dpi, every length scaled for 144): under the item; upwards from its top when there is no
// room below; beside it when it fits neither way; never past the work area's sides; right-aligned
// on the item's right edge for right-to-left forms.
TEST(MenuBarDropDown, OpensUnderItsItemUpwardsWhenNoRoomAndInsideTheWorkArea) {
    struct TCase {
        const char* Name;
        TRect Item;
        TSize Menu;
        TRect Work;
        bool RightToLeft;
        TPoint At;
        UINT Flags;
    } cases[] = {
        {"below", {100, 50, 140, 69}, {150, 200}, {0, 0, 1280, 1000}, false, {100, 69}, 0},
        {"upwards", {100, 900, 140, 919}, {150, 200}, {0, 0, 1280, 1000}, false, {100, 900}, TPM_BOTTOMALIGN},
        {"beside", {100, 150, 140, 169}, {150, 300}, {0, 0, 1280, 400}, false, {140, 100}, 0},
        {"right edge", {1250, 50, 1275, 69}, {150, 200}, {0, 0, 1280, 1000}, false, {1130, 69}, 0},
        {"left edge of a second monitor", {1270, 50, 1310, 69}, {150, 200}, {1280, 0, 2560, 1000}, false,
         {1280, 69}, 0},
        {"right to left", {300, 50, 340, 69}, {150, 200}, {0, 0, 1280, 1000}, true, {340, 69}, TPM_RIGHTALIGN},
        {"right to left at the left edge", {20, 50, 60, 69}, {150, 200}, {0, 0, 1280, 1000}, true, {150, 69},
         TPM_RIGHTALIGN},
        {"right to left upwards", {300, 900, 340, 919}, {150, 200}, {0, 0, 1280, 1000}, true, {340, 900},
         TPM_RIGHTALIGN | TPM_BOTTOMALIGN},
    };
    auto scale = [](int V, int PPI) { return MulDiv(V, PPI, 96); };
    auto scaleRect = [&](const TRect& R, int PPI) {
        return TRect{scale(R.Left, PPI), scale(R.Top, PPI), scale(R.Right, PPI), scale(R.Bottom, PPI)};
    };
    for (int ppi : {96, 144})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(ppi));
            const auto place = TzkMainMenuBarStyleHook::PlaceDropDown(
                scaleRect(c.Item, ppi), {scale(c.Menu.cx, ppi), scale(c.Menu.cy, ppi)}, scaleRect(c.Work, ppi),
                c.RightToLeft);
            EXPECT_EQ(place.At.X, scale(c.At.X, ppi));
            EXPECT_EQ(place.At.Y, scale(c.At.Y, ppi));
            EXPECT_EQ(place.Flags, c.Flags);
        }
}

} // namespace

namespace {

// The same rule in a real window: a form at the top of the screen opens its drop-down under the
// item, one near the screen's bottom edge upwards from the item's top; both stay on the screen.
TEST_F(MenuBar, DropDownOfARealWindowOpensUnderOrAboveItsItem) {
    struct TCase {
        const char* Name;
        bool NearBottom;
    } cases[] = {{"at the top", false}, {"near the bottom", true}};
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    for (int ppi : {96, 144})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(ppi));
            MakeMenuForm({L"&File", L"&Edit"});
            TMenuItem* file = Menu->Items()->Items(0);
            for (const wchar_t* caption : {L"&New", L"&Open", L"&Save", L"Save &as", L"&Print", L"&Close"})
                Add(file, caption);
            if (ppi != 96)
                Form->ScaleForPPI(ppi);
            Form->SetBounds(60, 20, Form->Width(), Form->Height());
            ShowForm();
            ASSERT_NE(Bar(), nullptr);
            if (c.NearBottom) {
                // The bar's row ends 40 pixels (at 96 dpi) above the screen's edge.
                Form->SetTop(screenHeight - (Bar()->BoundsRect().Bottom + MulDiv(40, ppi, 96)));
                PumpMessages();
            }
            RECT wr;
            GetWindowRect(Wnd(), &wr);
            const TRect b = Bar()->BoundsRect();
            const TRect item = Bar()->Items(0).ItemRect;
            const TRect onScreen{wr.left + b.Left + item.Left, wr.top + b.Top + item.Top,
                                 wr.left + b.Left + item.Right, wr.top + b.Top + item.Bottom};
            RECT menu{};
            WithTicker(
                [&] {
                    HWND w = FindWindowW(L"#32768", nullptr);
                    if (!TzkMainMenuBarStyleHook::TrackingMenuBar() || !w || !IsWindowVisible(w))
                        return true;
                    GetWindowRect(w, &menu);
                    EndMenu();
                    PostKey(VK_ESCAPE);
                    return false;
                },
                [&] { EXPECT_TRUE(Bar()->CheckHotKeyItem(L'f')); });
            ASSERT_GT(menu.bottom, menu.top);
            EXPECT_NEAR(menu.left, onScreen.Left, 2);
            EXPECT_GE(menu.top, 0);
            EXPECT_LE(menu.bottom, screenHeight);
            if (c.NearBottom)
                EXPECT_NEAR(menu.bottom, onScreen.Top, 2);
            else
                EXPECT_NEAR(menu.top, onScreen.Bottom, 2);
            delete Form;
            Form = nullptr;
            PumpMessages();
        }
}

} // namespace
