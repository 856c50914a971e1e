/*
 * Tests the glyph button mostly by comparing pixels. The fixture puts a paint-counting subclass on
 * a host form, renders it into a white bitmap by calling DrawControl directly, and compares the
 * result with a reference that DrawGPButtonGlyph draws straight into another white bitmap. The
 * rectangles for those references come from CalcGPGlyphLayout or are worked out by hand, and a
 * table test pins that layout down by itself. Pixel tests call GlyphOnly first, because otherwise
 * the button's fill and frame would count as differences. The remaining tests read getters and
 * focus or group state to check defaults, copying, scaling and how glyph buttons and plain GDI+
 * buttons affect one another.
 */
#include "kit/gpcontrols/gpglyphbutton.h"
#include "kit/gpcontrols/gpbutton.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;
using namespace Gdiplus;

namespace {

// Counts the button's paintings.
class TGlyphProbe : public TzkGPGlyphButton {
    VCL_CLASS(TGlyphProbe, TzkGPGlyphButton)
  public:
    using TzkGPGlyphButton::TzkGPGlyphButton;
    // Counts direct calls from Render as well as paints of the window, so a test that measures
    // repainting must read DrawCount after its last Render.
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override {
        ++DrawCount;
        TzkGPGlyphButton::DrawControl(Canvas, CtrlState);
    }
    void SetMinMargins(bool V) { FMinMargins = V; }
    int DrawCount = 0;
};

// Red is in the low byte of a TColor, so shift 0 gives red, 8 green and 16 blue; clBlue, $FF0000,
// yields 255 at shift 16 and 0 at the others.
int Channel(TColor C, int Shift) {
    return (C >> Shift) & 0xFF;
}

// The white ground matters to the pixel probes below: they recognise glyph and text by how far a
// pixel departs from equal, bright channels.
std::unique_ptr<TBitmap> WhiteBitmap(int W, int H) {
    auto bmp = std::make_unique<TBitmap>(W, H);
    bmp->SetPixelFormat(pf32bit);
    bmp->Canvas()->Brush()->SetColor(clWhite);
    bmp->Canvas()->FillRect(TRect(0, 0, W, H));
    return bmp;
}

// A glyph drawn straight into a white bitmap the way the button's paint pass draws.
std::unique_ptr<TBitmap> DrawnGlyph(int W, int H, const TGPRectF& R, TzkGPButtonGlyphKind Kind,
                                    TGPColor Color, double Scale, std::uint8_t Thickness,
                                    TColor Value = clRed) {
    auto bmp = WhiteBitmap(W, H);
    {
        // The inner block ends the Graphics object before the bitmap is handed back, so GDI+ has
        // finished drawing by the time a caller reads pixels.
        Graphics g(bmp->Canvas()->Handle());
        // Both modes shape the anti-aliased edges. If they differed from those of the button's own
        // paint pass, the tests that expect zero differing pixels would fail along the glyph's
        // outline.
        g.SetSmoothingMode(SmoothingModeHighQuality);
        g.SetPixelOffsetMode(PixelOffsetModeHalf);
        DrawGPButtonGlyph(&g, R, Kind, Color, Scale, Thickness, Value);
    }
    return bmp;
}

// Allows 8 steps per channel, enough for rounding in a blend but not for a different colour.
bool NearColor(TColor A, TColor B) {
    for (int s : {0, 8, 16})
        if (std::abs(Channel(A, s) - Channel(B, s)) > 8)
            return false;
    return true;
}

// Blue (glyph) pixels inside and outside a rectangle.
std::pair<int, int> BluePixels(TBitmap* Bmp, const TRect& R) {
    int in = 0, out = 0;
    for (int y = 0; y < Bmp->Height(); ++y)
        for (int x = 0; x < Bmp->Width(); ++x) {
            const TColor c = PixelAt(Bmp, x, y);
            // White and grey have equal red and blue and do not count. A blue edge pixel counts
            // from about a quarter coverage: red 191 against blue 255 differs by 64.
            if (Channel(c, 16) > Channel(c, 0) + 60)
                ++(R.Contains(TPoint(x, y)) ? in : out);
        }
    return {in, out};
}

// Walks the size of A, so B must be at least as large. The tolerance of 8 per channel is that of
// NearColor.
int DifferingPixels(TBitmap* A, TBitmap* B) {
    int n = 0;
    for (int y = 0; y < A->Height(); ++y)
        for (int x = 0; x < A->Width(); ++x) {
            const TColor a = PixelAt(A, x, y), b = PixelAt(B, x, y);
            for (int s : {0, 8, 16})
                if (std::abs(Channel(a, s) - Channel(b, s)) > 8) {
                    ++n;
                    // Leaves the channel loop so that a pixel differing in several channels is
                    // counted once.
                    break;
                }
        }
    return n;
}

struct TGlyphButtonFixture : testing::Test {
    THostForm Host{400, 200};
    TGlyphProbe* B = nullptr;
    void SetUp() override {
        // The host form is passed as the owner; the fixture keeps a plain pointer and does not
        // delete the button itself.
        B = new TGlyphProbe(Host.Form());
        B->SetParent(Host.Form());
    }
    // The body painted invisible (no fill, no frame): only the glyph and the caption show.
    void GlyphOnly() {
        TzkGPButtonOptions* o = B->Options();
        // Style colours go off so that the explicit colours set below are the ones painted. The
        // focused state is not touched: its default fill is opaque, so a render in that state
        // would still show a body.
        o->SetStyleColors(false);
        for (auto set :
             {&TzkGPButtonOptions::SetNormalColorAlpha, &TzkGPButtonOptions::SetHotColorAlpha,
              &TzkGPButtonOptions::SetPressedColorAlpha, &TzkGPButtonOptions::SetDisabledColorAlpha})
            (o->*set)(0);
        for (auto set :
             {&TzkGPButtonOptions::SetFrameNormalColor, &TzkGPButtonOptions::SetFrameHotColor,
              &TzkGPButtonOptions::SetFramePressedColor, &TzkGPButtonOptions::SetFrameDisabledColor})
            (o->*set)(clNone);
        // Black text and a blue glyph can be told apart by channel, which TextBounds and
        // BluePixels depend on.
        o->SetFontNormalColor(clBlack);
        TzkGPGlyphOptions* g = B->GlyphOptions();
        g->SetStyleColors(false);
        g->SetNormalColor(clBlue);
        // The normal state's default alpha is 200, which would blend the blue with the white
        // ground. The disabled alpha keeps its default of 100, and a disabled case below expects
        // exactly that.
        g->SetNormalColorAlpha(255);
        g->SetDisabledColor(clBlue);
    }
    // Needs no visible window or pending paint message. The bitmap takes the button's current
    // size, so bounds must be set before the call.
    std::unique_ptr<TBitmap> Render(TzksCtrlState State = zksNormal) {
        auto bmp = WhiteBitmap(B->Width(), B->Height());
        B->DrawControl(bmp->Canvas(), State);
        return bmp;
    }
};

TEST_F(TGlyphButtonFixture, DefaultsAreASquareTintedButtonWithoutCaption) {
    EXPECT_EQ(B->Width(), 50);
    EXPECT_EQ(B->Height(), 50);
    EXPECT_FALSE(B->ShowCaption());
    EXPECT_EQ(B->TextMargin(), -1);
    EXPECT_EQ(B->ColorValue(), clRed);
    TzkGPButtonOptions* o = B->Options();
    EXPECT_EQ(o->FrameWidth(), 2);
    struct TState {
        TColor Fill;
        int FillAlpha;
        TColor Frame;
        int FrameAlpha;
    };
    // Rows follow the numeric order of TzksCtrlState, since the loop casts its index to the state:
    // normal, hot, pressed, focused, disabled.
    const TState expected[] = {{clBtnText, 10, clBtnText, 70},
                               {clBtnText, 20, clBtnText, 100},
                               {clBtnText, 30, clBtnText, 150},
                               {clBtnFace, 255, clHighlight, 255}, // focused: the plain button's
                               {clBtnText, 5, clBtnText, 30}};
    o->SetStyleColors(false);
    for (int i = 0; i < 5; ++i) {
        // The colour getters answer for the state held in FState, so setting it is enough to read
        // a state's colours without painting.
        o->FState = static_cast<TzksCtrlState>(i);
        EXPECT_EQ(o->GetColor(), expected[i].Fill) << i;
        EXPECT_EQ(o->GetColorAlpha(), expected[i].FillAlpha) << i;
        EXPECT_EQ(o->GetFrameColor(), expected[i].Frame) << i;
        EXPECT_EQ(o->GetFrameColorAlpha(), expected[i].FrameAlpha) << i;
    }
    TzkGPGlyphOptions* g = B->GlyphOptions();
    EXPECT_EQ(g->Kind(), zkgpbgkPriorArrow);
    EXPECT_EQ(g->Thickness(), 2);
    g->SetStyleColors(false);
    // Same state order as the body table above. Here the focused glyph has no colour of its own:
    // it is clBtnText at 255, like hot and pressed.
    const int alphas[] = {200, 255, 255, 255, 100};
    for (int i = 0; i < 5; ++i) {
        g->FState = static_cast<TzksCtrlState>(i);
        EXPECT_EQ(g->GetColor(), clBtnText) << i;
        EXPECT_EQ(g->GetColorAlpha(), alphas[i]) << i;
    }
}

TEST(GPGlyphLayout, BoxCaptionAndInsetFollowTheLayout) {
    struct TCase {
        const char* Name;
        // R is the area left for the layout, while W and H are the size of the whole button. They
        // differ when an arrow area has been taken off: R 32 wide in a 50-pixel button gives a
        // margin of 5 + 2 = 7, a side of 32 - 14 = 18 and a top of (50 - 18) / 2 = 16.
        TRect R;
        int W, H;
        bool Caption;
        TButtonLayout Layout;
        // Zero means automatic. A fixed size is centred in the box and ignores the inset: 16 in
        // the 30-pixel box starts at 10 + (30 - 16) / 2 = 17.
        int Size;
        // The inset takes a twentieth of the height from every side of the glyph, so at 50 high a
        // 30-pixel box leaves 30 - 2 x 2.5 = 25. Minimal margins or a glyph-top layout cancel it.
        bool Inset, MinMargins;
        // With -1 the caption overlaps the box margin by k div 2: a box ending at 32 with k = 6
        // lets the caption start at 29. With 0 it starts at the end of the 40-pixel glyph column
        // instead.
        int TextMargin;
        // Box is written as left, top, right, bottom but Glyph as x, y, width, height, so {10, 10,
        // 40, 40} and {10, 10, 30, 30} describe the same square.
        TRect Box;
        TGPRectF Glyph;
        TRect CaptionRect;
    } cases[] = {
        // clang-format off
        // k = 50 div 6 = 8, deflated by k + FrameWidth 2: a 30 x 30 box, an inset kind 2.5 further in.
        {"plain", {0, 0, 50, 50}, 50, 50, false, blGlyphLeft, 0, false, false, -1,
         {10, 10, 40, 40}, {10, 10, 30, 30}, {}},
        {"inset", {0, 0, 50, 50}, 50, 50, false, blGlyphLeft, 0, true, false, -1,
         {10, 10, 40, 40}, {12.5f, 12.5f, 25, 25}, {}},
        {"size 16", {0, 0, 50, 50}, 50, 50, false, blGlyphLeft, 16, true, false, -1,
         {10, 10, 40, 40}, {17, 17, 16, 16}, {}},
        {"min margins", {0, 0, 50, 50}, 50, 50, false, blGlyphLeft, 0, true, true, -1,
         {10, 10, 40, 40}, {10, 10, 30, 30}, {}},
        {"top, no caption", {0, 0, 50, 50}, 50, 50, false, blGlyphTop, 0, true, false, -1,
         {10, 10, 40, 40}, {10, 10, 30, 30}, {}},
        {"bottom, no caption", {0, 0, 50, 50}, 50, 50, false, blGlyphBottom, 0, true, false, -1,
         {10, 10, 40, 40}, {12.5f, 12.5f, 25, 25}, {}},
        // Wider than high: the square is centred; the inset is a twentieth of the height.
        {"wide", {0, 0, 100, 40}, 100, 40, false, blGlyphLeft, 0, true, false, -1,
         {38, 8, 62, 32}, {40, 10, 20, 20}, {}},
        // Caption left: a 40-pixel column, k = 6; the caption shares k div 2 with the box.
        {"left caption", {0, 0, 120, 40}, 120, 40, true, blGlyphLeft, 0, false, false, -1,
         {8, 8, 32, 32}, {8, 8, 24, 24}, {29, 0, 120, 40}},
        {"left caption, text margin", {0, 0, 120, 40}, 120, 40, true, blGlyphLeft, 0, false, false, 0,
         {8, 8, 32, 32}, {8, 8, 24, 24}, {40, 0, 120, 40}},
        {"right caption", {0, 0, 120, 40}, 120, 40, true, blGlyphRight, 0, false, false, -1,
         {88, 8, 112, 32}, {88, 8, 24, 24}, {0, 0, 91, 40}},
        {"right caption, text margin", {0, 0, 120, 40}, 120, 40, true, blGlyphRight, 0, false, false, 3,
         {88, 8, 112, 32}, {88, 8, 24, 24}, {0, 0, 80, 40}},
        // Caption below: the glyph row is side - side div 3 = 54 high, k = 9; no inset above a caption.
        {"top caption", {0, 0, 80, 80}, 80, 80, true, blGlyphTop, 0, true, false, -1,
         {24, 11, 56, 43}, {24, 11, 32, 32}, {0, 39, 80, 80}},
        {"bottom caption", {0, 0, 80, 80}, 80, 80, true, blGlyphBottom, 0, true, false, -1,
         {24, 37, 56, 69}, {24, 37, 32, 32}, {0, 0, 80, 41}},
        // The arrow area already taken off R: k = 32 div 6 = 5.
        {"arrow area", {0, 0, 32, 50}, 50, 50, false, blGlyphLeft, 0, false, false, -1,
         {7, 16, 25, 34}, {7, 16, 18, 18}, {}},
        // clang-format on
    };
    for (const auto& c : cases) {
        // The fixed 2 is the frame width, which matches the button's default and enters the margin
        // of each case.
        const TzkGPGlyphLayout l = CalcGPGlyphLayout(c.R, c.W, c.H, 2, c.Caption, c.Layout, c.Size, c.Inset,
                                                     c.MinMargins, c.TextMargin);
        EXPECT_EQ(l.Box, c.Box) << c.Name;
        EXPECT_FLOAT_EQ(l.Glyph.X, c.Glyph.X) << c.Name;
        EXPECT_FLOAT_EQ(l.Glyph.Y, c.Glyph.Y) << c.Name;
        EXPECT_FLOAT_EQ(l.Glyph.Width, c.Glyph.Width) << c.Name;
        EXPECT_FLOAT_EQ(l.Glyph.Height, c.Glyph.Height) << c.Name;
        // Cases without a caption leave CaptionRect empty in the table, and what the layout
        // returns there is not pinned down.
        if (c.Caption) {
            EXPECT_EQ(l.Caption, c.CaptionRect) << c.Name;
        }
    }
    // A button smaller than its margins has an empty box, never an inside-out one.
    const TzkGPGlyphLayout tiny =
        CalcGPGlyphLayout({0, 0, 4, 4}, 4, 4, 2, false, blGlyphLeft, 0, true, false, -1);
    // Each side gives up 4 div 6 + 2 = 2 pixels, which leaves 4 - 4 = 0. The inset may push the
    // glyph's width below zero, so just an upper bound is checked for it.
    EXPECT_EQ(tiny.Box.Width(), 0);
    EXPECT_LE(tiny.Glyph.Width, 0);
}

// The button draws the glyph where the layout puts it, in the state's colour and alpha.
TEST_F(TGlyphButtonFixture, TheGlyphIsDrawnInItsBoxInTheStateColour) {
    GlyphOnly();
    // Both follow from the default 50 x 50 button: the margin is 50 div 6 + 2 = 10, and the inset
    // adds 50 / 20 = 2.5 on every side.
    const TGPRectF inset(12.5f, 12.5f, 25, 25), full(10, 10, 30, 30);
    // The probe can tell the two rectangles apart.
    ASSERT_GT(DifferingPixels(DrawnGlyph(50, 50, inset, zkgpbgkStop, 0xFF0000FF, 1, 2).get(),
                              DrawnGlyph(50, 50, full, zkgpbgkStop, 0xFF0000FF, 1, 2).get()),
              20);
    struct TCase {
        // Stop, Close and Search are expected inset, Plus at the full box, so the table also fixes
        // which of these kinds get the inset.
        TzkGPButtonGlyphKind Kind;
        int Size;
        TzksCtrlState State;
        TGPRectF Expected;
        std::uint8_t Alpha;
    } cases[] = {
        {zkgpbgkStop, 0, zksNormal, inset, 255},     {zkgpbgkClose, 0, zksNormal, inset, 255},
        {zkgpbgkPlus, 0, zksNormal, full, 255},      {zkgpbgkStop, 16, zksNormal, {17, 17, 16, 16}, 255},
        {zkgpbgkSearch, 0, zksDisabled, inset, 100},
    };
    for (const auto& c : cases) {
        B->GlyphOptions()->SetKind(c.Kind);
        // One button serves the whole table, so the size is set again for each case; otherwise the
        // 16 of the fourth case would carry over into the last.
        B->GlyphOptions()->SetSize(c.Size);
        // Scale 1 and thickness 2 are the values of an unscaled button with default glyph options.
        auto expected = DrawnGlyph(50, 50, c.Expected, c.Kind, ColorToGPColor(clBlue, c.Alpha), 1, 2);
        EXPECT_EQ(DifferingPixels(Render(c.State).get(), expected.get()), 0)
            << static_cast<int>(c.Kind) << " size " << c.Size;
    }
}

TEST_F(TGlyphButtonFixture, ThicknessScaledDrawsTheScaledThicknessAtScaleOne) {
    GlyphOnly();
    B->GlyphOptions()->SetKind(zkgpbgkPlus);
    B->GlyphOptions()->SetThickness(3);
    B->ChangeScale(3, 2, true);
    ASSERT_FLOAT_EQ(B->ScaleFactor(), 1.5f);
    ASSERT_EQ(B->Width(), 75);
    // The frame width passed is 3 because scaling by 1.5 also widened the default frame of 2. The
    // margin is then 75 div 6 + 3 = 15 and the glyph box 45 x 45.
    const TGPRectF box =
        CalcGPGlyphLayout({0, 0, 75, 75}, 75, 75, 3, false, blGlyphLeft, 0, false, false, -1).Glyph;
    // Thickness 3 at scale 1.5: a 4-pixel pen.
    EXPECT_EQ(DifferingPixels(Render().get(), DrawnGlyph(75, 75, box, zkgpbgkPlus, 0xFF0000FF, 1.5, 3).get()),
              0);
    // Thickness scaled to 5 itself, drawn at scale 1: a 5-pixel pen.
    B->GlyphOptions()->SetThicknessScaled(true);
    // ChangeScale ran while ThicknessScaled was still off and left the thickness at 3, so the
    // scaled value is set by hand here.
    B->GlyphOptions()->SetThickness(5);
    EXPECT_EQ(DifferingPixels(Render().get(), DrawnGlyph(75, 75, box, zkgpbgkPlus, 0xFF0000FF, 1, 5).get()),
              0);
    // Shows that the 5-pixel pen is distinguishable from the 4-pixel one, without which the two
    // equalities above would prove little.
    EXPECT_GT(DifferingPixels(Render().get(), DrawnGlyph(75, 75, box, zkgpbgkPlus, 0xFF0000FF, 1.5, 3).get()),
              0);
}

TEST_F(TGlyphButtonFixture, MaximizeAndRestoreTakeTheLookOfTheWindowsVersion) {
    GlyphOnly();
    const TGPRectF full(10, 10, 30, 30);
    struct TCase {
        TzkGPButtonGlyphKind Kind, Windows11, Windows10;
    } cases[] = {{zkgpbgkMaximize, zkgpbgkMaximizeRounded, zkgpbgkMaximizeRect},
                 {zkgpbgkRestore, zkgpbgkRestoreRounded, zkgpbgkRestoreRect}};
    // The references below are drawn with the same thickness of 4; the two must be changed
    // together.
    B->GlyphOptions()->SetThickness(4);
    for (const auto& c : cases) {
        B->GlyphOptions()->SetKind(c.Kind);
        auto rounded = DrawnGlyph(50, 50, full, c.Windows11, 0xFF0000FF, 1, 4);
        auto rect = DrawnGlyph(50, 50, full, c.Windows10, 0xFF0000FF, 1, 4);
        // If both looks gave the same pixels, the comparisons below could not tell which one the
        // button chose.
        ASSERT_GT(DifferingPixels(rounded.get(), rect.get()), 0);
        {
            // Both systems report version 10.0, so the build number decides. The guard has its own
            // block so that it ends before the next version is set.
            TWindowsVersionGuard windows11(10, 0, 22000);
            EXPECT_EQ(DifferingPixels(Render().get(), rounded.get()), 0) << static_cast<int>(c.Kind);
        }
        {
            TWindowsVersionGuard windows10(10, 0, 19045);
            EXPECT_EQ(DifferingPixels(Render().get(), rect.get()), 0) << static_cast<int>(c.Kind);
        }
    }
}

TEST_F(TGlyphButtonFixture, ColorValueRepaintsColourMarkersOnlyAndAlwaysNotifies) {
    GlyphOnly();
    int changes = 0;
    // The handler captures local variables by reference, so it is valid just while this test body
    // runs.
    B->OnColorValueChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, B);
        ++changes;
    };
    // Repaints are counted through real window paints here, so the form must be visible and the
    // messages pumped.
    Host.Show();
    PumpMessages();
    B->GlyphOptions()->SetKind(zkgpbgkColorMarker);
    PumpMessages();
    EXPECT_TRUE(NearColor(PixelAt(Render().get(), 25, 25), clRed));
    // Read after the pump and the Render above, both of which may raise the count, so that a later
    // rise can come from the colour change alone.
    int draws = B->DrawCount;
    B->SetColorValue(clLime);
    PumpMessages();
    EXPECT_GT(B->DrawCount, draws);
    EXPECT_EQ(changes, 1);
    // Reads the window itself rather than a fresh Render, which would show the new colour even if
    // no repaint had taken place.
    EXPECT_EQ(PixelAt(CaptureClient(B).get(), 25, 25), clLime);
    B->SetColorValue(clLime); // no change, no event
    EXPECT_EQ(changes, 1);

    B->GlyphOptions()->SetKind(zkgpbgkPlus);
    PumpMessages();
    draws = B->DrawCount;
    B->SetColorValue(clBlue);
    PumpMessages();
    // A Plus does not show the colour value, so there is no repaint, yet the event still arrives
    // as the second change.
    EXPECT_EQ(B->DrawCount, draws);
    EXPECT_EQ(changes, 2);

    // Not while the form is loading.
    Host.Form()->BeginLoading();
    // The value is stored during loading although the event is held back, and EndLoading does not
    // deliver it afterwards.
    B->SetColorValue(clYellow);
    Host.Form()->EndLoading();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(B->ColorValue(), clYellow);
}

TEST_F(TGlyphButtonFixture, GroupsReleaseOnlyGlyphButtons) {
    auto* glyph = new TzkGPGlyphButton(Host.Form());
    glyph->SetParent(Host.Form());
    auto* plain = new TzkGPButton(Host.Form());
    plain->SetParent(Host.Form());
    for (TzkGPCustomButton* b : {static_cast<TzkGPCustomButton*>(B), static_cast<TzkGPCustomButton*>(glyph),
                                 static_cast<TzkGPCustomButton*>(plain)})
        b->SetGroupIndex(1);
    // All three share group 1. The glyph button goes down first and the plain one second, so B's
    // press at the end finds one of each kind down and must release the first alone.
    glyph->SetDown(true);
    plain->SetDown(true);
    B->SetDown(true);
    EXPECT_FALSE(glyph->Down());
    EXPECT_TRUE(plain->Down());
    // And a plain GDI+ button going down leaves the glyph buttons alone.
    plain->SetDown(false);
    // The button is raised and lowered again because setting Down to the value it already has
    // would be no new press.
    plain->SetDown(true);
    EXPECT_TRUE(B->Down());
}

TEST_F(TGlyphButtonFixture, DefaultGlyphButtonGivesWayOnlyToAFocusedGPButton) {
    B->SetDefault(true);
    auto* plain = new TzkGPButton(Host.Form());
    plain->SetBounds(100, 10, 80, 30);
    plain->SetParent(Host.Form());
    auto* glyph = new TzkGPGlyphButton(Host.Form());
    glyph->SetBounds(200, 10, 50, 50);
    glyph->SetParent(Host.Form());
    Host.Show();
    PumpMessages();
    // The plain button has the focus before each step that expects true, so B must become active
    // again and cannot pass by having stayed active.
    struct TStep {
        TWinControl* Focus;
        bool Active;
    } steps[] = {{plain, false}, {glyph, true},  {plain, false},
                 {B, true},      {plain, false}, {Host.Form(), true}};
    for (const auto& s : steps) {
        // The form itself takes the focus through the Windows call on its handle, which leaves no
        // button focused.
        if (s.Focus == Host.Form())
            SetFocus(Host.Form()->Handle());
        else
            s.Focus->SetFocus();
        PumpMessages();
        EXPECT_EQ(B->Active(), s.Active) << (&s - steps);
    }
    // The last step left B active, so it answers Return and reports the key as handled with 1.
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
    // A default plain GDI+ button stays active while a glyph button has the focus.
    plain->SetDefault(true);
    plain->SetFocus();
    PumpMessages();
    ASSERT_TRUE(plain->Active());
    glyph->SetFocus();
    PumpMessages();
    EXPECT_TRUE(plain->Active());
}

TEST(GPGlyphOptions, AssignCopiesTheLookButNotSizeOrThicknessScaled) {
    TzkGPGlyphOptions src, dst;
    src.SetKind(zkgpbgkGear);
    src.SetNormalColor(clRed);
    src.SetHotColor(clLime);
    src.SetPressedColor(clBlue);
    src.SetFocusedColor(clYellow);
    src.SetDisabledColor(clGray);
    // The alphas 1 to 5 follow the state order, so the loop below can expect i + 1 and a mix-up
    // between two states would show.
    src.SetNormalColorAlpha(1);
    src.SetHotColorAlpha(2);
    src.SetPressedColorAlpha(3);
    src.SetFocusedColorAlpha(4);
    src.SetDisabledColorAlpha(5);
    src.SetThickness(7);
    src.SetStyleColors(false);
    src.SetSize(16);
    src.SetThicknessScaled(true);
    int changes = 0;
    // Assign reports a change through its return value; the count of 0 further down shows that it
    // does not also raise OnChange.
    dst.OnChange = [&](TObject*) { ++changes; };
    EXPECT_TRUE(dst.Assign(&src));
    EXPECT_EQ(dst.Kind(), zkgpbgkGear);
    const TColor colours[] = {clRed, clLime, clBlue, clYellow, clGray};
    for (int i = 0; i < 5; ++i) {
        dst.FState = static_cast<TzksCtrlState>(i);
        EXPECT_EQ(dst.GetColor(), colours[i]) << i;
        EXPECT_EQ(dst.GetColorAlpha(), i + 1) << i;
    }
    EXPECT_EQ(dst.Thickness(), 7);
    EXPECT_FALSE(dst.StyleColors());
    EXPECT_EQ(dst.Size(), 0);
    EXPECT_FALSE(dst.ThicknessScaled());
    EXPECT_EQ(changes, 0);
    // Out-of-range values are ignored; only real changes notify.
    dst.SetThickness(0);
    dst.SetSize(-1);
    dst.SetKind(zkgpbgkGear);
    EXPECT_EQ(dst.Thickness(), 7);
    EXPECT_EQ(dst.Size(), 0);
    EXPECT_EQ(changes, 0);
    dst.SetSize(12);
    EXPECT_EQ(changes, 1);
}

TEST_F(TGlyphButtonFixture, ChangeScaleScalesTheGlyphAndBodySizes) {
    TzkGPGlyphOptions* g = B->GlyphOptions();
    g->SetSize(16);
    g->SetThickness(3);
    B->SetTextMargin(4);
    B->SetWidthWithCaption(100);
    B->Options()->SetShapeStyleLineSize(10);
    // The factor 3 / 2 gives 16 to 24 for the size, 4 to 6 for the text margin, 100 to 150 for the
    // caption width and 10 to 15 for the line size. The width without caption is unset at 0 and
    // stays so.
    B->ChangeScale(3, 2, true);
    EXPECT_EQ(B->Width(), 75);
    EXPECT_EQ(g->Size(), 24);
    EXPECT_EQ(g->Thickness(), 3); // not scaled unless asked
    EXPECT_EQ(B->TextMargin(), 6);
    EXPECT_EQ(B->WidthWithCaption(), 150);
    EXPECT_EQ(B->WidthWithoutCaption(), 0);
    TzkGPButtonOptions* o = B->Options();
    EXPECT_EQ(o->FrameWidth(), 3);
    EXPECT_EQ(o->ShapeStyleLineSize(), 15);
    EXPECT_EQ(o->ShapeCornerRadius(), 15);
    EXPECT_EQ(o->ArrowSize(), 14); // 13.5 away from zero
    EXPECT_EQ(B->Badge()->Font()->Height(), -17);
    // The second pass reverses the switches: the thickness now scales, 3 x 4 / 3 = 4, while the
    // frame width is kept at 3.
    g->SetThicknessScaled(true);
    B->SetScaleFrameWidth(false);
    // Here -1 and 0 are markers for automatic placement and size, not lengths, so scaling must
    // leave them as they are.
    B->SetTextMargin(-1);
    g->SetSize(0);
    B->ChangeScale(4, 3, true);
    EXPECT_EQ(g->Thickness(), 4);
    EXPECT_EQ(o->FrameWidth(), 3);
    EXPECT_EQ(B->TextMargin(), -1);
    EXPECT_EQ(g->Size(), 0);
}

// Where the caption's dark pixels lie: text is grey-black, the glyph blue.
TRect TextBounds(TBitmap* Bmp) {
    // Starts inside out, so without any text pixel Left stays above Right, which the caption test
    // uses to detect a missing caption. Right and Bottom are exclusive, as in the layout's
    // rectangles.
    TRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < Bmp->Height(); ++y)
        for (int x = 0; x < Bmp->Width(); ++x) {
            const TColor c = PixelAt(Bmp, x, y);
            const int red = Channel(c, 0), blue = Channel(c, 16);
            // Pure blue has red 0 and blue 255 and fails the second condition; the white ground
            // fails the first. Pale text edges are left out too, so the bounds cover the darker
            // core of the letters.
            if (red < 140 && std::abs(blue - red) < 40) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
        }
    return r;
}

TEST_F(TGlyphButtonFixture, TheCaptionStaysBesideTheGlyphInBothRenderers) {
    GlyphOnly();
    B->GlyphOptions()->SetKind(zkgpbgkStop);
    B->SetCaption(L"Mw");
    B->SetShowCaption(true);
    struct TCase {
        TButtonLayout Layout;
        bool RightToLeft;
        int TextMargin;
        int W, H;
    } cases[] = {
        {blGlyphLeft, false, -1, 120, 40},  {blGlyphLeft, false, 10, 120, 40},
        {blGlyphRight, false, -1, 120, 40}, {blGlyphLeft, true, -1, 120, 40},
        {blGlyphTop, false, -1, 80, 80},    {blGlyphBottom, false, -1, 80, 80},
    };
    for (auto mode : {zkdtmGDI, zkdtmGDIPlus}) {
        B->SetDrawTextMode(mode);
        for (const auto& c : cases) {
            // Every property in the table is set for each case because the same button is reused
            // across cases and both text modes.
            B->SetBounds(0, 0, c.W, c.H);
            B->SetLayout(c.Layout);
            B->SetRightToLeft(c.RightToLeft);
            B->SetTextMargin(c.TextMargin);
            TButtonLayout layout = c.Layout;
            // Right-to-left reading mirrors the side of the glyph, while the expected layout is
            // calculated for the side it ends up on.
            if (c.RightToLeft)
                layout = layout == blGlyphLeft ? blGlyphRight : blGlyphLeft;
            const TzkGPGlyphLayout l =
                CalcGPGlyphLayout({0, 0, c.W, c.H}, c.W, c.H, 2, true, layout, 0, true, false, c.TextMargin);
            auto bmp = Render();
            const TRect text = TextBounds(bmp.get());
            const int n = static_cast<int>(&c - cases);
            // An assertion that stops the test: without text the four bounds checks below would
            // compare meaningless extremes.
            ASSERT_LT(text.Left, text.Right)
                << "no caption drawn, case " << n << " mode " << static_cast<int>(mode);
            EXPECT_GE(text.Left, l.Caption.Left) << n;
            EXPECT_LE(text.Right, l.Caption.Right) << n;
            EXPECT_GE(text.Top, l.Caption.Top) << n;
            EXPECT_LE(text.Bottom, l.Caption.Bottom) << n;
            // The glyph is still in its box.
            const auto [in, out] = BluePixels(bmp.get(), l.Box);
            EXPECT_GT(in, 20) << n;
            EXPECT_EQ(out, 0) << n;
            if (c.TextMargin > 0) {
                // The glyph column is as wide as the button is high, so a margin of 10 at height
                // 40 puts the text at 50 or beyond, with one pixel allowed for the letter's edge.
                EXPECT_GE(text.Left, c.H + c.TextMargin - 1) << n;
            }
        }
    }
}

} // namespace
