// Scroll box, status bar and up-down: scroll ranges and positions that move the children, panels in the
// native bar, the up-down's position, buddy and notifications.
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/comctrls.h"
#include "vcl/stdctrls/edits.h"
#include "vcl/stdctrls/scrollbox.h"

using namespace vcl;
using namespace zktest;

namespace {

SCROLLINFO ScrollInfo(TWinControl* Control, int Bar) {
    // GetScrollInfo needs the structure size and the mask filled in beforehand; the other fields
    // start at zero.
    SCROLLINFO si{sizeof(si), SIF_ALL};
    GetScrollInfo(Control->Handle(), Bar, &si);
    return si;
}

bool HasStyle(TWinControl* Control, DWORD Style) {
    // Asks the real window rather than the control's properties, and is true if at least one bit
    // of Style is set.
    return (GetWindowLongW(Control->Handle(), GWL_STYLE) & Style) != 0;
}

} // namespace

TEST(ScrollBox, RangesFollowTheChildrenAndPositionsMoveThem) {
    THostForm host(400, 300);
    auto* box = new TScrollBox(host.Form());
    box->SetBorderStyle(bsNone);
    box->SetBounds(0, 0, 200, 150);
    box->SetParent(host.Form());
    auto* child = new TColorBlock(host.Form(), clRed); // windowless
    child->SetBounds(10, 400, 50, 20);
    child->SetParent(box);
    auto* panel = new TCountingPanel(host.Form()); // windowed
    panel->SetBounds(20, 100, 30, 30);
    panel->SetParent(box);
    host.Show();

    TControlScrollBar* vert = box->VertScrollBar();
    // The range is the lowest bottom edge among the children: 400 + 20 = 420 beats the panel's 100
    // + 30 = 130. Across, the widest child ends at 60, well within 200, so no horizontal bar
    // appears.
    EXPECT_EQ(vert->Range(), 420);
    EXPECT_TRUE(HasStyle(box, WS_VSCROLL));
    EXPECT_FALSE(HasStyle(box, WS_HSCROLL));
    SCROLLINFO si = ScrollInfo(box, SB_VERT);
    // Windows counts nMax as the last position included, so a range of 420 runs from 0 to 419.
    EXPECT_EQ(si.nMax, 419);
    EXPECT_EQ(static_cast<int>(si.nPage), box->ClientHeight());

    vert->SetPosition(100);
    // Scrolling changes the children's own coordinates: 400 - 100 = 300 for the block and 100 -
    // 100 = 0 for the panel. Code that reads Top gets the place in the view, not the place in the
    // scrolled content.
    EXPECT_EQ(child->Top(), 300);
    EXPECT_EQ(panel->Top(), 0);
    RECT pr{};
    GetWindowRect(panel->Handle(), &pr);
    // Turns the screen rectangle into box coordinates; a RECT is passed as its two corner points,
    // hence the 2.
    MapWindowPoints(nullptr, box->Handle(), reinterpret_cast<POINT*>(&pr), 2);
    EXPECT_EQ(pr.top, 0); // the window moved too
    EXPECT_EQ(ScrollInfo(box, SB_VERT).nPos, 100);

    // The bar's own messages: a line step is one Increment; the end stops at Range - page.
    vert->SetIncrement(10);
    SendMessageW(box->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(vert->Position(), 110);
    EXPECT_EQ(child->Top(), 290);
    SendMessageW(box->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(vert->Position(), 420 - box->ClientHeight());
    // At the end the lowest child touches the bottom of the view. With a client height of 150 the
    // position is 270, and the block sits at 400 - 270 = 130, ending at 150.
    EXPECT_EQ(child->Top() + child->Height(), box->ClientHeight());
    SendMessageW(box->Handle(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(child->Top(), 400);

    // Scrolling a control into view, then growing the box until nothing needs scrolling.
    box->ScrollInView(child);
    // The view moves only as far as needed to show the whole block, so its bottom edge meets the
    // bottom of the box.
    EXPECT_EQ(child->Top() + child->Height(), box->ClientHeight());
    box->SetBounds(0, 0, 250, 450);
    // At a height of 450 the full 420 fit. The position must fall back to 0 and the children must
    // return to their unscrolled places, or the block would stay shifted with no bar left to bring
    // it back.
    EXPECT_EQ(vert->Position(), 0);
    EXPECT_EQ(child->Top(), 400);
    EXPECT_FALSE(HasStyle(box, WS_VSCROLL));
}

TEST(ScrollBox, ManualRangeAndHorizontalBar) {
    THostForm host(400, 300);
    auto* box = new TScrollBox(host.Form());
    box->SetBorderStyle(bsNone);
    box->SetBounds(0, 0, 200, 150);
    auto* child = new TColorBlock(host.Form(), clRed);
    child->SetBounds(10, 10, 50, 20);
    child->SetParent(box);
    // Setting a range by hand turns AutoScroll off, so the child, which ends at 60, no longer
    // determines it. The value must be remembered and applied once the window exists.
    box->HorzScrollBar()->SetRange(500); // before the window
    EXPECT_FALSE(box->AutoScroll());
    box->SetParent(host.Form());
    host.Show();
    EXPECT_TRUE(HasStyle(box, WS_HSCROLL));
    EXPECT_FALSE(HasStyle(box, WS_VSCROLL));
    // A page step is the client width.
    SendMessageW(box->Handle(), WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    // The furthest position is 500 - 200 = 300, so a full page of 200 fits without being cut
    // short. The child moves from 10 to 10 - 200 = -190.
    EXPECT_EQ(box->HorzScrollBar()->Position(), 200);
    EXPECT_EQ(child->Left(), -190);
    box->HorzScrollBar()->SetVisible(false);
    // The bar goes away although the range of 500 still exceeds the width: Visible overrides the
    // range.
    EXPECT_FALSE(HasStyle(box, WS_HSCROLL));
}

TEST(StatusBar, PanelsReachTheNativeBar) {
    THostForm host(400, 200);
    auto* bar = new TStatusBar(host.Form());
    // Panels are filled in before the bar has a parent, so their texts, widths and alignments must
    // be sent when the native window is created.
    TStatusPanel* first = bar->Panels()->Add();
    first->SetText(L"left");
    first->SetWidth(100);
    TStatusPanel* second = bar->Panels()->Add();
    second->SetText(L"mid");
    second->SetWidth(80);
    second->SetAlignment(taCenter);
    bar->Panels()->Add()->SetText(L"right");
    bar->Panels()->Items(2)->SetAlignment(taRightJustify);
    bar->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(bar->Top() + bar->Height(), host->ClientHeight()); // aligned to the bottom

    int edges[8] = {};
    ASSERT_EQ(SendMessageW(bar->Handle(), SB_GETPARTS, 8, reinterpret_cast<LPARAM>(edges)), 3);
    // The native bar stores right edges, not widths, so they add up: 100, then 100 + 80 = 180. The
    // last panel gets -1, which means up to the end of the bar, whatever its own width.
    EXPECT_EQ(edges[0], 100);
    EXPECT_EQ(edges[1], 180);
    EXPECT_EQ(edges[2], -1);
    auto text = [&](int i) {
        // SB_GETTEXTW isn't told the buffer's size, so the texts used here must stay below 64
        // characters.
        wchar_t buf[64] = {};
        SendMessageW(bar->Handle(), SB_GETTEXTW, i, reinterpret_cast<LPARAM>(buf));
        return std::wstring(buf);
    };
    EXPECT_EQ(text(0), L"left");
    // The native bar takes alignment from leading tabs: one centres the text, two push it to the
    // right. The tabs come back with the text.
    EXPECT_EQ(text(1), L"\tmid");
    EXPECT_EQ(text(2), L"\t\tright");

    first->SetText(L"changed");
    EXPECT_EQ(text(0), L"changed");
    first->SetWidth(50);
    SendMessageW(bar->Handle(), SB_GETPARTS, 8, reinterpret_cast<LPARAM>(edges));
    // Narrowing the first panel shifts every edge after it: 50 + 80 = 130.
    EXPECT_EQ(edges[1], 130);
    bar->Panels()->Delete(0);
    // With a count of 0 and no array the message just returns the number of parts.
    EXPECT_EQ(SendMessageW(bar->Handle(), SB_GETPARTS, 0, 0), 2);
    // After the deletion the remaining panels move down one index, so part 0 now shows the former
    // second panel.
    EXPECT_EQ(text(0), L"\tmid");

    bar->SetSimpleText(L"simple");
    bar->SetSimplePanel(true);
    EXPECT_TRUE(SendMessageW(bar->Handle(), SB_ISSIMPLE, 0, 0));
    EXPECT_EQ(text(0), L"simple"); // in simple mode part 0 is the simple part
    bar->SetSimplePanel(false);
    EXPECT_FALSE(SendMessageW(bar->Handle(), SB_ISSIMPLE, 0, 0));
    EXPECT_TRUE(HasStyle(bar, SBARS_SIZEGRIP));
    // The bar's window is replaced by this call. HasStyle and the text lambda ask for Handle()
    // each time and so reach the new window; a handle stored earlier would be stale.
    bar->SetSizeGrip(false);
    EXPECT_FALSE(HasStyle(bar, SBARS_SIZEGRIP));
    EXPECT_EQ(text(1), L"\t\tright"); // a new window gets the panels again
}

TEST(StatusBar, OwnerDrawnPanelGoesToOnDrawPanel) {
    THostForm host(400, 200, clWhite);
    auto* bar = new TStatusBar(host.Form());
    bar->SetSizeGrip(false);
    bar->Panels()->Add()->SetWidth(100);
    TStatusPanel* drawnPanel = bar->Panels()->Add();
    drawnPanel->SetStyle(psOwnerDraw);
    std::vector<TStatusPanel*> drawn;
    bar->OnDrawPanel = [&](TCustomStatusBar* sender, TStatusPanel* panel, TRect rect) {
        EXPECT_EQ(sender, bar);
        drawn.push_back(panel);
        sender->Canvas()->Brush()->SetColor(clFuchsia);
        sender->Canvas()->FillRect(rect);
    };
    bar->SetParent(host.Form());
    host.Show();
    ASSERT_FALSE(drawn.empty());
    // Painting may happen more than once, so the test asks for at least one call and checks the
    // last one instead of counting.
    EXPECT_EQ(drawn.back(), drawnPanel);
    TRect r = bar->PanelRect(1);
    auto shot = CaptureClient(bar);
    // Samples the middle of the height, 20 pixels in from the panel's left edge, to stay off the
    // borders. x = 50 lies in the first panel, 100 wide, which must not get the handler's fill.
    EXPECT_EQ(PixelAt(shot.get(), r.Left + 20, (r.Top + r.Bottom) / 2), clFuchsia);
    EXPECT_NE(PixelAt(shot.get(), 50, (r.Top + r.Bottom) / 2), clFuchsia);
}

TEST(UpDown, PositionShowsInTheAssociateAndClicksStepIt) {
    THostForm host(300, 100);
    auto* edit = new TEdit(host.Form());
    edit->SetBounds(10, 10, 80, 24);
    edit->SetParent(host.Form());
    auto* updown = new TUpDown(host.Form());
    updown->SetMin(0);
    updown->SetMax(10);
    updown->SetPosition(5);
    updown->SetIncrement(2);
    updown->SetAssociate(edit);
    updown->SetParent(host.Form());
    host.Show();
    // The position set before the window existed must show in the edit without any click.
    EXPECT_EQ(edit->Text(), L"5");
    EXPECT_EQ(updown->Left(), edit->Left() + edit->Width()); // placed at the buddy's right edge

    std::vector<TUDBtnType> clicks;
    updown->OnClick = [&](TObject*, TUDBtnType b) { clicks.push_back(b); };
    std::vector<int> asked;
    bool allow = true;
    updown->OnChangingEx = [&](TObject*, bool& AllowChange, int NewValue, TUpDownDirection) {
        asked.push_back(NewValue);
        AllowChange = allow;
    };
    auto press = [&](bool up) {
        // The arrows lie one above the other: 3 pixels from the top hits the upper one, 3 from the
        // bottom the lower one.
        int y = up ? 3 : updown->Height() - 3;
        SendMouse(updown, WM_LBUTTONDOWN, 5, y, MK_LBUTTON);
        SendMouse(updown, WM_LBUTTONUP, 5, y);
        // Lets the messages caused by the click run before the results are checked.
        PumpMessages(200);
    };
    press(true);
    EXPECT_EQ(updown->Position(), 7);
    EXPECT_EQ(edit->Text(), L"7");
    press(false);
    EXPECT_EQ(updown->Position(), 5);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], btNext);
    EXPECT_EQ(clicks[1], btPrev);
    // The handler gets the proposed value, not the current one: 5 + 2 = 7, then 7 - 2 = 5.
    EXPECT_EQ(asked, (std::vector<int>{7, 5}));

    allow = false; // the handler keeps the position
    press(true);
    EXPECT_EQ(updown->Position(), 5);
    // A refused change keeps the position and also suppresses OnClick, so the count stays at two.
    EXPECT_EQ(clicks.size(), 2u);

    updown->SetPosition(50); // clamped to Max
    EXPECT_EQ(updown->Position(), 10);
    EXPECT_EQ(edit->Text(), L"10");
    delete edit; // the up-down forgets a freed associate
    EXPECT_EQ(updown->Associate(), nullptr);
}
