// TzkGPPanel painted into bitmaps (frames on chosen sides, corners, fills with alpha) and driven
// with messages (resizing by an edge, the children's client area).
#include "kit/gpcontrols/gppanel.h"
#include <utility>
#include <vector>
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

int Channel(TColor C, int Shift) {
    return (C >> Shift) & 0xFF;
}
// Returns an AssertionResult rather than a bool so that a failed expectation prints both colours
// in hex.
testing::AssertionResult NearColor(TColor Actual, TColor Expected, int Tolerance = 10) {
    for (int s : {0, 8, 16})
        if (std::abs(Channel(Actual, s) - Channel(Expected, s)) > Tolerance)
            return testing::AssertionFailure()
                   << std::hex << "colour $" << Actual << ", expected $" << Expected;
    return testing::AssertionSuccess();
}

// Fill red, frame blue and background white differ in their channels, so a single pixel tells
// which part was painted there.
struct GPPanelFixture : testing::Test {
    THostForm Host{400, 300};
    TzkGPPanel* P = nullptr;
    void SetUp() override {
        P = new TzkGPPanel(Host.Form());
        // At 120 x 80 the last column is 119 and the last row 79, which the pixel probes below
        // use.
        P->SetBounds(10, 10, 120, 80);
        P->SetParent(Host.Form());
        P->SetTransparentBackground(false);
        P->SetColor(clWhite);
        P->SetFillColor(clRed);
        P->SetFillColorAlpha(255);
        P->SetFrameColor(clBlue);
        Host.Show();
        PumpMessages();
    }
    std::unique_ptr<TBitmap> Render() { return PaintToBitmap(P); }
};

TEST_F(GPPanelFixture, FrameOnOneSideOnlyAndFillReachesTheOthers) {
    P->SetFrameWidth(1);
    // With a one-pixel frame on the right, column 119 must be blue, while column 0 and rows 0 and
    // 79 must be fill right up to the edge.
    P->SetFrameSides(TzkGPPanelFrameSides{gppfsRight});
    auto bmp = Render();
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 119, 40), clBlue));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 0, 40), clRed));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 60, 0), clRed));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 60, 79), clRed));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 0, 0), clRed));
}

TEST_F(GPPanelFixture, OnlyChosenCornersAreRounded) {
    P->SetFrameWidth(0);
    P->SetFrameRadius(8);
    P->SetRoundedCorners(TzkGPCorners{gpcrTopLeft, gpcrTopRight});
    auto bmp = Render();
    // For radius 8 the centre of pixel (1, 1) lies 6.5 x 1.41 = 9.2 from the arc's centre at (8,
    // 8), so it is outside the curve and shows the background. The square bottom corners are
    // filled at the same distance.
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 1, 1), clWhite));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 118, 1), clWhite));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 1, 78), clRed));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 118, 78), clRed));
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 60, 2), clRed));
}

// A translucent frame does not lie over the fill: its pixels blend with the background only.
TEST_F(GPPanelFixture, TranslucentFrameAndFillDoNotOverlap) {
    P->SetFrameWidth(4);
    P->SetFrameRadius(8);
    P->SetFrameColorAlpha(80);
    auto bmp = Render();
    const TColor frame = PixelAt(bmp.get(), 1, 40);
    // Blue at alpha 80 over white leaves 255 x 175 / 255 = 175 in red and green. Over the red
    // fill, green would drop to 0 instead.
    EXPECT_TRUE(NearColor(frame, RGB(175, 175, 255), 14)) << std::hex << frame;
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 10, 40), clRed));
}

TEST_F(GPPanelFixture, NoFillShowsTheBackground) {
    P->SetColor(clLime);
    P->SetFillColorAlpha(0);
    auto bmp = Render();
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 60, 40), clLime));
    // The alpha goes back to 255 so that clNone by itself must suppress the fill.
    P->SetFillColorAlpha(255);
    P->SetFillColor(clNone);
    bmp = Render();
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 60, 40), clLime));
}

TEST_F(GPPanelFixture, GradientRunsFromTheFirstColourToTheSecond) {
    P->SetFrameWidth(0);
    P->SetFillStyle(zkgpsfGradient);
    P->SetFillColor2(clBlue);
    P->SetFillGradientAngle(0);
    P->SetFillGradientBeginColorOffset(0);
    P->SetFillGradientEndColorOffset(0);
    P->SetFillGradientEndAlpha(128);
    auto bmp = Render();
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 2, 40), clRed, 20));
    // The blue end has alpha 128, so about half of the white background shows through. The probes
    // sit 2 pixels inside the edges, where the gradient has already moved a little, hence the
    // wider tolerances.
    EXPECT_TRUE(NearColor(PixelAt(bmp.get(), 117, 40), RGB(128, 128, 255), 24));
}

TEST_F(GPPanelFixture, NegativeSizesAreIgnored) {
    P->SetFrameRadius(6);
    P->SetFrameRadius(-5);
    P->SetFrameWidth(-1);
    P->SetContentMarginLeft(-3);
    P->SetFillGradientAngle(400);
    EXPECT_EQ(P->FrameRadius(), 6);
    // The fixture sets neither the frame width nor the gradient angle, so 2 and 90 are the
    // defaults left standing after -1 and 400 were refused.
    EXPECT_EQ(P->FrameWidth(), 2);
    EXPECT_EQ(P->ContentMarginLeft(), 0);
    EXPECT_EQ(P->FillGradientAngle(), 90);
}

// Aligned children keep clear of the frame (width + radius div 2 on framed sides) or of the
// content margins when any is set.
TEST_F(GPPanelFixture, ChildrenKeepClearOfFrameOrContentMargins) {
    auto* child = new TColorBlock(Host.Form(), clGreen);
    child->SetParent(P);
    child->SetAlign(alClient);
    P->SetFrameWidth(2);
    P->SetFrameRadius(8);
    P->SetFrameSides(TzkGPPanelFrameSides{gppfsLeft, gppfsTop});
    // Left and top each take 2 + 8 div 2 = 6; the unframed right and bottom take nothing.
    EXPECT_EQ(child->BoundsRect(), TRect(6, 6, 120, 80));
    P->SetContentMarginRight(10);
    // One content margin replaces the frame's allowance on all sides, so left and top fall back to
    // 0 while the right loses 10.
    EXPECT_EQ(child->BoundsRect(), TRect(0, 0, 110, 80));
}

// The size cursor is decided from where the cursor is when it is asked for, with no mouse move
// in between: entering a 2-pixel zone shows it at once, leaving it shows the arrow at once.
TEST_F(GPPanelFixture, SizeCursorFollowsThePositionWhenAsked) {
    P->SetSizeable(true);
    PumpMessages();
    struct TCase {
        int X, Y;
        LPCWSTR Cursor;
    };
    auto check = [&](const std::vector<TCase>& Cases) {
        for (const auto& c : Cases) {
            SCOPED_TRACE(testing::Message() << "at " << c.X << ", " << c.Y);
            ASSERT_TRUE(MoveRealCursor(P->ClientToScreen({c.X, c.Y})));
            SendMessageW(P->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(P->Handle()),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, c.Cursor));
        }
    };
    // 120 x 80, the 2-pixel frame.
    check({{119, 40, IDC_SIZEWE},
           {0, 40, IDC_SIZEWE},
           {60, 0, IDC_SIZENS},
           {60, 79, IDC_SIZENS},
           {0, 0, IDC_SIZENWSE},
           {119, 79, IDC_SIZENWSE},
           {119, 0, IDC_SIZENESW},
           {60, 40, IDC_ARROW},
           {117, 40, IDC_ARROW},
           {119, 41, IDC_SIZEWE},
           {60, 40, IDC_ARROW}});
    // At 144 dpi: 180 x 120, the frame and its zone 3 pixels.
    P->ChangeScale(144, 96, true);
    ASSERT_EQ(P->Width(), 180);
    check({{177, 60, IDC_SIZEWE}, {176, 60, IDC_ARROW}, {90, 117, IDC_SIZENS}, {2, 2, IDC_SIZENWSE}});
    SetCursorPos(700, 700);
}

// Scaling by 3/2 scales the frame before the children are realigned: a client-aligned child
// keeps clear of the wider frame (the move from 96 to 144 dpi), and back.
TEST_F(GPPanelFixture, ScalingRealignsChildrenInsideTheScaledFrame) {
    auto* child = new TColorBlock(Host.Form(), clGreen);
    child->SetParent(P);
    child->SetAlign(alClient);
    P->SetFrameRadius(0);
    P->SetFrameWidth(4);
    ASSERT_EQ(child->BoundsRect(), TRect(4, 4, 116, 76));
    P->ChangeScale(3, 2, true);
    EXPECT_EQ(P->Width(), 180);
    EXPECT_EQ(P->Height(), 120);
    EXPECT_EQ(child->BoundsRect(), TRect(6, 6, 174, 114));
    P->ChangeScale(2, 3, true);
    EXPECT_EQ(child->BoundsRect(), TRect(4, 4, 116, 76));
}

TEST_F(GPPanelFixture, ClientAlignedSizeablePanelResizesItsParentByAnEdge) {
    auto* holder = new TzkGPPanel(Host.Form());
    holder->SetBounds(150, 20, 200, 100);
    holder->SetParent(Host.Form());
    auto* inner = new TzkGPPanel(Host.Form());
    inner->SetParent(holder);
    inner->SetFrameWidth(4);
    inner->SetAlign(alClient);
    inner->SetSizeable(true);
    PumpMessages();
    const int w = inner->Width(), h = inner->Height();
    EXPECT_EQ(inner->ZoneAt(w - 2, h / 2), TzkGPPanelZone::zRight);
    EXPECT_EQ(inner->ZoneAt(1, 1), TzkGPPanelZone::zTopLeft);
    EXPECT_EQ(inner->ZoneAt(w / 2, h / 2), TzkGPPanelZone::zNone);
    // Two pixels from the right edge lies within the frame of 4, so the press starts a resize.
    SendMouse(inner, WM_LBUTTONDOWN, w - 2, h / 2, MK_LBUTTON);
    EXPECT_TRUE(inner->Resizing());
    SendMouse(inner, WM_MOUSEMOVE, w + 8, h / 2, MK_LBUTTON);
    // From w - 2 to w + 18 the cursor travels 20, so the holder grows from 200 to 220. The 5
    // pixels downward must have no effect on a right-edge drag.
    SendMouse(inner, WM_MOUSEMOVE, w + 18, h / 2 + 5, MK_LBUTTON);
    SendMouse(inner, WM_LBUTTONUP, w + 18, h / 2 + 5);
    EXPECT_FALSE(inner->Resizing());
    EXPECT_EQ(holder->Width(), 220);
    EXPECT_EQ(holder->Height(), 100);
    EXPECT_EQ(holder->Left(), 150);

    // Aligned to the left, only its right edge resizes it.
    inner->SetAlign(alLeft);
    EXPECT_EQ(inner->ZoneAt(1, inner->Height() / 2), TzkGPPanelZone::zNone);
    // Near the top right corner a client-aligned panel could be sized both ways; here the answer
    // must be the plain right edge.
    EXPECT_EQ(inner->ZoneAt(inner->Width() - 1, 1), TzkGPPanelZone::zRight);
}

// Edges follow the cursor within the panel's constraints: the far edge stays put when a limit
// holds, an edge held back waits for the cursor to come back, and OnCanResize may refuse a size.
TEST_F(GPPanelFixture, EdgeResizeKeepsWithinConstraintsAndAsksCanResize) {
    P->SetSizeable(true);
    P->Constraints()->SetMaxWidth(150);
    P->Constraints()->SetMinHeight(60);
    PumpMessages();
    const int y = 40;
    // The drag is measured from this point: at 169 the width asked for is 120 + 50 = 170, at 159
    // it is 160, and at 139 it is 140, the first to fit under the limit of 150.
    SendMouse(P, WM_LBUTTONDOWN, 119, y, MK_LBUTTON);
    SendMouse(P, WM_MOUSEMOVE, 169, y, MK_LBUTTON);
    EXPECT_EQ(P->BoundsRect(), TRect(10, 10, 160, 90)); // 170 wide held at 150
    SendMouse(P, WM_MOUSEMOVE, 159, y, MK_LBUTTON);
    EXPECT_EQ(P->Width(), 150); // the cursor is still beyond the edge
    SendMouse(P, WM_MOUSEMOVE, 139, y, MK_LBUTTON);
    EXPECT_EQ(P->Width(), 140);
    SendMouse(P, WM_LBUTTONUP, 139, y);

    SendMouse(P, WM_LBUTTONDOWN, 60, 1, MK_LBUTTON);
    ASSERT_TRUE(P->Resizing());
    // The top edge moves down 40, leaving 40 of the 80 pixels. The minimum of 60 holds, so the top
    // stops at 90 - 60 = 30.
    SendMouse(P, WM_MOUSEMOVE, 60, 41, MK_LBUTTON);
    SendMouse(P, WM_LBUTTONUP, 60, 41);
    EXPECT_EQ(P->BoundsRect(), TRect(10, 30, 150, 90)); // 40 high held at 60, the bottom kept

    std::vector<std::pair<int, int>> offered;
    P->OnCanResize = [&](TObject*, int& W, int& H, bool& Resize) {
        offered.push_back({W, H});
        // The width is 140 at this point: the move to 143 offers 144 and is accepted, the move to
        // 149 offers 150 and is refused, so the panel stays at 144.
        Resize = W <= 145;
    };
    SendMouse(P, WM_LBUTTONDOWN, 139, y, MK_LBUTTON);
    SendMouse(P, WM_MOUSEMOVE, 143, y, MK_LBUTTON);
    SendMouse(P, WM_MOUSEMOVE, 149, y, MK_LBUTTON);
    SendMouse(P, WM_LBUTTONUP, 149, y);
    EXPECT_EQ(offered, (std::vector<std::pair<int, int>>{{144, 60}, {150, 60}}));
    EXPECT_EQ(P->Width(), 144);
}

} // namespace

// The fill and frame are kept as a face between paints: each value they are drawn from, changed
// after a paint, shows at once. Probes sit in the frame (2 px, square) and in the fill.
TEST_F(GPPanelFixture, KeptFaceFollowsEveryValueOfTheFillAndFrame) {
    struct TCase {
        const char* Name;
        std::function<void()> Change;
        TPoint FramePoint, FillPoint;
        TColor Frame, Fill;
    };
    const TCase cases[] = {
        {"fill colour", [&] { P->SetFillColor(clLime); }, {1, 40}, {60, 40}, clBlue, clLime},
        {"frame colour", [&] { P->SetFrameColor(clYellow); }, {1, 40}, {60, 40}, clYellow, clLime},
        {"frame width", [&] { P->SetFrameWidth(6); }, {4, 40}, {60, 40}, clYellow, clLime},
        {"sides", [&] { P->SetFrameSides(TzkGPPanelFrameSides{gppfsTop}); }, {60, 4}, {3, 40}, clYellow, clLime},
        {"size", [&] { P->SetBounds(10, 10, 200, 120); }, {150, 3}, {150, 100}, clYellow, clLime},
        {"fill alpha", [&] { P->SetFillColorAlpha(0); }, {150, 3}, {150, 100}, clYellow, clWhite},
        {"gradient", [&] {
             P->SetFillColorAlpha(255);
             P->SetFillColor(clBlack);
             P->SetFillColor2(clBlack);
             P->SetFillGradientBeginColorOffset(0);
             P->SetFillGradientEndColorOffset(0);
             P->SetFillStyle(zkgpsfGradient);
         },
         {150, 3}, {150, 100}, clYellow, clBlack},
        // At 144 dpi the top frame of 6 is 9 wide and the panel 300 x 180.
        {"dpi", [&] { P->ChangeScale(144, 96, true); }, {150, 7}, {250, 160}, clYellow, clBlack},
    };
    P->SetFrameWidth(2);
    Render();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change();
        auto bmp = Render();
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), c.FramePoint.X, c.FramePoint.Y), c.Frame));
        EXPECT_TRUE(NearColor(PixelAt(bmp.get(), c.FillPoint.X, c.FillPoint.Y), c.Fill));
    }
}

// Colours resolved through the style are part of the key: a style switch repaints in the new
// style's colours.
TEST_F(GPPanelFixture, KeptFaceFollowsAStyleSwitch) {
    P->SetFillColor(clBtnFace);
    P->SetFrameWidth(0);
    const TColor windowsFace = PixelAt(Render().get(), 60, 40);
    {
        TFakeStyleGuard style(L"Panel Test Style");
        style->SystemColors[clBtnFace] = RGBColor(40, 90, 160);
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::TrySetStyle(L"Panel Test Style"); // the colour in place when the style comes
        EXPECT_EQ(PixelAt(Render().get(), 60, 40), RGBColor(40, 90, 160));
    }
    EXPECT_EQ(PixelAt(Render().get(), 60, 40), windowsFace);
}
