// The page control's layout: tab widths (fixed, measured, stretched), the row laid out from either
// side, scroll buttons when the tabs overflow, and the scaled layout at 144 dpi.
#include <vector>
#include "tests/kit/gppagers/pagerfixture.h"
#include "vcl/imglist/imglist.h"

namespace zktest {
namespace {

using TPageLayout = TPagerFixture;

int CaptionWidth(TzkGPPageControl* P, const std::wstring& Caption) {
    TBitmap bmp;
    bmp.SetSize(1, 1);
    bmp.Canvas()->Font()->Assign(P->Font());
    return bmp.Canvas()->TextWidth(Caption);
}

TEST_F(TPageLayout, FixedWidthTabsLieFromTheLeftOrFromTheRight) {
    P->SetTabWidth(80);
    AddTabs(3);
    EXPECT_EQ(TabRect(0), TRect(15, 0, 95, 30));
    EXPECT_EQ(TabRect(1), TRect(95, 0, 175, 30));
    EXPECT_EQ(TabRect(2), TRect(175, 0, 255, 30));
    P->SetTabsTopOffset(4);
    EXPECT_EQ(TabRect(1), TRect(95, 4, 175, 34));
    // A hidden tab takes no room.
    Tab(1)->SetVisible(false);
    EXPECT_TRUE(TabRect(1).IsEmpty());
    EXPECT_EQ(TabRect(2), TRect(95, 4, 175, 34));
    Tab(1)->SetVisible(true);

    // Reversed, and right to left: from Width - TabsRightOffset = 385 leftwards.
    P->SetTabSequence(zkgptsReverse);
    EXPECT_EQ(TabRect(0), TRect(305, 4, 385, 34));
    EXPECT_EQ(TabRect(2), TRect(145, 4, 225, 34));
    P->SetTabSequence(zkgptsDefault);
    P->SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(TabRect(0), TRect(305, 4, 385, 34));
}

TEST_F(TPageLayout, MeasuredWidthsAddMarginsImageAndCloseButton) {
    AddTabs(1);
    Tab(0)->SetCaption(L"Documents");
    const int text = CaptionWidth(P, L"Documents");
    TImageList images(nullptr, 16, 16);
    TBitmap strip;
    strip.SetSize(16, 16);
    images.Add(&strip, nullptr);
    struct Case {
        int Margin, TextMargin;
        bool Image, Close;
        int Extra; // beyond the caption's width
    } cases[] = {
        {10, 0, false, false, 20},          // 2 x margin
        {10, 3, false, false, 26},          // and 2 x text margin
        {2, 0, false, false, 10},           // a sum under 10 adds 10
        {10, 0, true, false, 20 + 10 + 16}, // spacing + image width
        {10, 0, false, true, 20 + 16 + 6},  // close button + 6
    };
    for (const Case& c : cases) {
        P->SetTabMargin(c.Margin);
        P->SetTabTextMargin(c.TextMargin);
        P->SetTabImages(c.Image ? &images : nullptr);
        Tab(0)->SetImageIndex(c.Image ? 0 : -1);
        P->SetShowCloseButtons(c.Close);
        EXPECT_EQ(TabRect(0).Width(), text + c.Extra) << c.Margin << " " << c.TextMargin << " " << c.Image;
    }
    P->SetTabImages(nullptr);
}

TEST_F(TPageLayout, TheDrawParamsAndImageEventsTakePartInTheMeasure) {
    AddTabs(2);
    Tab(0)->SetCaption(L"Documents");
    Tab(1)->SetCaption(L"Documents");
    TImageList images(nullptr, 24, 24);
    TBitmap strip;
    strip.SetSize(24, 24);
    images.Add(&strip, nullptr);
    P->OnGetTabImage = [&](TObject*, int Index, TCustomImageList*& List, int& ImageIndex) {
        if (Index == 1) {
            List = &images;
            ImageIndex = 0;
        }
    };
    P->OnGetTabDrawParams = [](TObject*, int Index, TzksCtrlState, TCanvas* Canvas) {
        if (Index == 0)
            Canvas->Font()->SetSize(Canvas->Font()->Size() * 2);
    };
    P->UpdateTabs();
    TBitmap bmp;
    bmp.SetSize(1, 1);
    bmp.Canvas()->Font()->Assign(P->Font());
    bmp.Canvas()->Font()->SetSize(P->Font()->Size() * 2);
    EXPECT_EQ(TabRect(0).Width(), bmp.Canvas()->TextWidth(L"Documents") + 20);
    EXPECT_EQ(TabRect(1).Width(), CaptionWidth(P, L"Documents") + 20 + 10 + 24);
    P->OnGetTabImage = nullptr;
    P->OnGetTabDrawParams = nullptr;
}

TEST_F(TPageLayout, ABuiltFormShowsOnlyTheActivePageOnceLoaded) {
    // As a form's unit builds it: the pages, then the tabs that refer to them, then the index.
    Host->BeginLoading();
    std::vector<TzkGPPageControlPage*> pages;
    for (int i = 0; i < 3; ++i) {
        auto* page = new TzkGPPageControlPage(Host.Form());
        page->SetParent(P);
        page->SetBounds(0, 0, 50, 50);
        pages.push_back(page);
        P->Tabs()->Add()->SetPage(page);
    }
    int changes = 0;
    P->OnChangePage = [&](TObject*) { ++changes; };
    P->SetTabWidth(80);
    P->SetTabIndex(1);
    Host->EndLoading();
    PumpMessages();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(P->ActivePage(), pages[1]);
    EXPECT_FALSE(pages[0]->Visible());
    EXPECT_TRUE(pages[1]->Visible());
    EXPECT_FALSE(pages[2]->Visible());
    EXPECT_EQ(pages[1]->BoundsRect(), P->PageRect());
    EXPECT_EQ(TabRect(2), TRect(175, 0, 255, 30));
}

TEST_F(TPageLayout, StretchedTabsShareTheRoomBetweenTheOffsets) {
    AddTabs(2);
    Tab(0)->SetCaption(L"Short");
    Tab(1)->SetCaption(L"A much longer caption");
    const int w0 = TabRect(0).Width(), w1 = TabRect(1).Width();
    ASSERT_LT(w0 + w1, 370);
    P->SetStretchTabs(true);
    // In proportion to the measured widths: 400 - 15 - 15 = 370 shared.
    EXPECT_EQ(TabRect(0).Width(), int(370.0 / (w0 + w1) * w0));
    EXPECT_EQ(TabRect(1).Width(), int(370.0 / (w0 + w1) * w1));
    EXPECT_EQ(TabRect(1).Left, 15 + TabRect(0).Width());
    // Narrower than the measured widths: equal shares.
    P->SetWidth(w0 + w1 - 1);
    EXPECT_EQ(TabRect(0).Width(), (w0 + w1 - 1 - 30) / 2);
    EXPECT_EQ(TabRect(1).Width(), (w0 + w1 - 1 - 30) / 2);
}

TEST_F(TPageLayout, StretchingNothingOrIntoNoRoomGivesNoNegativeWidths) {
    P->SetStretchTabs(true);
    AddTabs(3);
    // Narrower than its offsets: the tabs get no room, not less than none.
    P->SetWidth(20);
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(TabRect(i).Width(), 0) << i;
    // No visible tab at all.
    P->SetWidth(400);
    for (int i = 0; i < 3; ++i)
        Tab(i)->SetVisible(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(TabRect(i).IsEmpty()) << i;
    EXPECT_FALSE(P->Layout().Scrolling);
}

TEST_F(TPageLayout, OverflowingTabsGetScrollButtonsAndTheSelectedTabStaysInView) {
    P->SetTabWidth(80);
    AddTabs(3);
    EXPECT_FALSE(P->Layout().Scrolling);
    EXPECT_EQ(P->LeftScrollButton(), nullptr);
    // 15 + 240 > 200 - 15.
    P->SetWidth(200);
    ASSERT_TRUE(P->Layout().Scrolling);
    ASSERT_NE(P->LeftScrollButton(), nullptr);
    ASSERT_NE(P->RightScrollButton(), nullptr);
    EXPECT_EQ(P->LeftScrollButton()->BoundsRect(), TRect(15, 0, 35, 30));
    EXPECT_EQ(P->RightScrollButton()->BoundsRect(), TRect(165, 0, 185, 30));
    EXPECT_EQ(P->Layout().TabsArea, TRect(35, 0, 165, 30));
    EXPECT_FALSE(P->LeftScrollButton()->CanFocused());
    EXPECT_TRUE(P->LeftScrollButton()->RepeatClick());
    // The selected (last) tab ends at the area's right edge.
    EXPECT_EQ(P->TabIndex(), 2);
    EXPECT_EQ(TabRect(2).Right, 165);
    EXPECT_EQ(P->Layout().RightTarget, -1);
    EXPECT_EQ(P->Layout().LeftTarget, 1);

    // The left button brings in the tab cut at the left, then the first one.
    P->LeftScrollButton()->ButtonClick();
    EXPECT_EQ(TabRect(1).Left, 35);
    EXPECT_EQ(P->Layout().LeftTarget, 0);
    P->ScrollTabInView(0);
    EXPECT_EQ(TabRect(0).Left, 35);
    EXPECT_EQ(P->ScrollOffset(), 0);
    EXPECT_EQ(P->Layout().LeftTarget, -1);
    EXPECT_FALSE(P->LeftScrollButton()->Enabled());

    // Wide again: the buttons go.
    P->SetWidth(400);
    EXPECT_FALSE(P->Layout().Scrolling);
    EXPECT_EQ(P->LeftScrollButton(), nullptr);
    EXPECT_EQ(TabRect(0).Left, 15);
}

TEST_F(TPageLayout, ScrollButtonsTakeTheControlsLook) {
    P->SetTabWidth(200);
    AddTabs(3);
    ASSERT_NE(P->LeftScrollButton(), nullptr);
    P->SetScrollButtonColor(clNavy);
    P->SetScrollButtonArrowColor(clMaroon);
    P->SetScrollButtonArrowThickness(3);
    P->SetScrollButtonArrowThickness(0); // ignored
    struct Case {
        bool Transparent;
        int Normal, Hot, Pressed;
    } cases[] = {{false, 15, 40, 60}, {true, 20, 50, 70}};
    for (const Case& c : cases) {
        P->SetScrollButtonTransparent(c.Transparent);
        for (TzkGPTabScrollButton* b : {P->LeftScrollButton(), P->RightScrollButton()}) {
            EXPECT_EQ(b->Options()->NormalColor(), clNavy);
            EXPECT_EQ(b->Options()->PressedColor(), clNavy);
            EXPECT_EQ(b->Options()->NormalColorAlpha(), c.Normal);
            EXPECT_EQ(b->Options()->HotColorAlpha(), c.Hot);
            EXPECT_EQ(b->Options()->PressedColorAlpha(), c.Pressed);
            EXPECT_EQ(b->Options()->FrameHotColorAlpha(), 0);
            EXPECT_EQ(b->TransparentBackground(), c.Transparent);
            EXPECT_EQ(b->GlyphOptions()->DisabledColor(), clMaroon);
            EXPECT_EQ(b->GlyphOptions()->Thickness(), 3);
        }
    }
    EXPECT_EQ(P->LeftScrollButton()->GlyphOptions()->Kind(), zkgpbgkLeftArrow);
    EXPECT_EQ(P->RightScrollButton()->GlyphOptions()->Kind(), zkgpbgkRightArrow);
}

TEST_F(TPageLayout, AtOneHundredFortyFourDpiTheLengthsScale) {
    P->SetTabWidth(80);
    AddTabs(3);
    P->ScaleForPPI(144);
    PumpMessages();
    EXPECT_EQ(P->TabHeight(), 45);
    EXPECT_EQ(P->TabWidth(), 120);
    EXPECT_EQ(P->CloseButtonSize(), 24);
    // MulDiv rounds 22.5 away from zero.
    EXPECT_EQ(P->TabsLeftOffset(), 23);
    EXPECT_EQ(TabRect(0), TRect(23, 0, 143, 45));
    EXPECT_EQ(TabRect(1).Left, 143);
    // The page keeps to the page rectangle below the taller row (frame 2 not scaled).
    EXPECT_EQ(P->ActivePage()->BoundsRect(), TRect(2, 47, P->Width() - 2, P->Height() - 2));
    // The scroll buttons take the scaled width.
    P->SetWidth(300);
    ASSERT_TRUE(P->Layout().Scrolling);
    EXPECT_EQ(P->LeftScrollButton()->BoundsRect(), TRect(23, 0, 53, 45));
}

} // namespace
} // namespace zktest
