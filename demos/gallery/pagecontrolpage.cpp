/*
 * Builds a page of seven GDI+ tab controls in the constructor and fills the pages of each with the
 * same three kit controls. AddControl returns a control already parented, with its tabs made and
 * the first one selected. The constructor then sets only what differs: look, frame, close buttons,
 * dragging. Painting the page itself draws just the background and the headings, at positions that
 * must agree with the bounds given to the controls.
 */
#include "demos/gallery/pagecontrolpage.h"
#include <string>
#include "demos/gallery/showcase.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/label.h"
#include "kit/gpcontrols/gpbutton.h"

namespace gallery {

namespace {

// Each Y lies 28 units above the controls it heads: 8 and 36, 372 and 400, 548 and 576. Move a
// heading and its row together.
const TPageHeading Headings[] = {
    {8, L"The four tab looks: shape, bottom line, line, rounded line (kit controls on the pages)"},
    {372, L"Close buttons, round and square: closing hides a tab, or frees it with its page"},
    {548, L"Forty tabs: scroll buttons, the wheel, Ctrl+Tab; drag a tab to another place"}};

// AddControl indexes these arrays up to the tab count it is given, so the 4 and 5 passed in the
// constructor must not exceed the entries here.
const wchar_t* const LookCaptions[] = {L"Home", L"Documents", L"Settings", L"Help"};
const wchar_t* const CloseCaptions[] = {L"Inbox", L"Drafts", L"Sent", L"Archive", L"Spam"};
// Entry i is the look of FLooks[i]. The order follows the first heading, and the constructor's
// later settings by index rely on it.
const TzkGPTabStyle Looks[] = {gptsShape, gptsBottomLine, gptsLine, gptsRoundedLine};

} // namespace

TPageControlPage::TPageControlPage(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);

    // A grid of two columns and two rows: i = 3 gives column 1, row 1, so left 12 + 520 = 532 and
    // top 36 + 166 = 202.
    for (int i = 0; i < 4; ++i) {
        TzkGPPageControl* p =
            AddControl(Bounds(12 + (i % 2) * 520, 36 + (i / 2) * 166, 508, 156), 4, LookCaptions);
        p->SetName(L"LookPager" + std::to_wstring(i + 1));
        p->TabOptions()->SetTabStyle(Looks[i]);
        FLooks[i] = p;
    }
    // The line looks read best with a line under the row instead of a frame, and bold active tabs.
    FLooks[1]->SetBorderStyle(zkgpbsLine);
    FLooks[1]->SetShowInActiveTab(false);
    FLooks[2]->SetBorderStyle(zkgpbsLineTopBottom);
    FLooks[2]->SetTabTextActiveBold(true);
    FLooks[2]->SetDrawTextMode(zkdtmGDIPlus);
    FLooks[3]->SetShowInActiveTab(false);
    FLooks[3]->SetShowTabSeparator(true);
    FLooks[3]->TabOptions()->SetLineWidth(24);
    FLooks[3]->TabOptions()->SetFrameWidth(3);
    FLooks[0]->TabOptions()->SetShapeFillStyle(zkgpsfGradient);
    FLooks[0]->SetFrameRadius(6);
    // The selected tab's caption glows.
    FLooks[0]->TabGlowEffect()->SetEnabled(true);
    FLooks[0]->TabGlowEffect()->SetStates({zksPressed, zksFocused});

    for (int i = 0; i < 2; ++i) {
        TzkGPPageControl* p = AddControl(Bounds(12 + i * 520, 400, 508, 140), 5, CloseCaptions);
        p->SetName(L"ClosePager" + std::to_wstring(i + 1));
        p->SetShowCloseButtons(true);
        FCloses[i] = p;
    }
    FCloses[0]->TabCloseButtonOptions()->SetShapeKind(zkgptcbRounded);
    FCloses[1]->TabCloseButtonOptions()->SetShapeKind(zkgptcbRect);
    FCloses[1]->SetFreeOnClose(true);
    FCloses[1]->SetShowCloseButtonOnActiveTabOnly(true);
    FCloses[1]->TabOptions()->SetTabStyle(gptsBottomLine);
    FCloses[1]->SetBorderStyle(zkgpbsLine);

    FMany = AddControl(Bounds(12, 576, 1028, 130), 40, nullptr);
    FMany->SetName(L"ManyPager");
    FMany->SetEnableDragReorderTabs(true);
    FMany->SetShowInActiveTab(false);
    FMany->SetShowTabSeparator(true);
    FMany->SetTabSequence(zkgptsDefault);
}

// Captions needs at least Tabs entries, or is null to number the tabs: the null passed for the
// forty tabs gives "Tab 1" to "Tab 40".
TzkGPPageControl* TPageControlPage::AddControl(const TRect& Bounds, int Tabs,
                                               const wchar_t* const* Captions) {
    auto* p = new TzkGPPageControl(this);
    p->SetBoundsRect(Bounds);
    p->SetParent(this);
    for (int i = 0; i < Tabs; ++i) {
        TzkGPPageControlPage* page = p->CreatePage();
        // A new control starts without tabs, so the page made in round i has its tab at index i.
        p->Tabs()->GetItem(i)->SetCaption(Captions ? std::wstring(Captions[i])
                                                   : L"Tab " + std::to_wstring(i + 1));
        FillPage(page, i);
    }
    p->SetTabIndex(0);
    return p;
}

// The controls are owned by the gallery page but parented to the tab page, so they show and hide
// with that tab.
void TPageControlPage::FillPage(TzkGPPageControlPage* Page, int Index) {
    auto* label = new TzkLabel(this);
    label->SetCaption(L"Page " + std::to_wstring(Index + 1) + L": kit controls on a styled scroll box");
    label->SetBounds(12, 10, 420, 22);
    label->SetParent(Page);
    auto* button = new TzkGPButton(this);
    button->SetCaption(L"GDI+ button " + std::to_wstring(Index + 1));
    button->SetBounds(12, 40, 150, 32);
    button->Options()->SetShapeStyle(zkgpRoundedRect);
    button->SetParent(Page);
    auto* check = new TzkCheckBox(this);
    check->SetCaption(L"Check box");
    check->SetBounds(180, 44, 140, 24);
    check->SetParent(Page);
}

void TPageControlPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
