/*
 * Checks the panel's borders, backgrounds, caption, glow cache, transparency and form dragging,
 * mostly pixel by pixel. Draw runs the panel's own painting into a bitmap, PaintWindow also goes
 * through the erase step, and both start from a sentinel colour that exposes untouched pixels.
 * Tests about what children see show the form and use CaptureClient or a child that counts its
 * captures and draws. Where no fixed picture can be given, as with the glow, a freshly made panel
 * with the same settings supplies the expected one.
 */
#include "kit/controls/panel.h"
#include <vector>
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// A TColor holds blue, green and red from the high byte down, hence yellow for 0x00FFFF. These
// four colours all differ, so a single pixel tells light, shadow, face and unpainted apart.
constexpr TColor Light = static_cast<TColor>(0x00FFFF);  // yellow
constexpr TColor Shadow = static_cast<TColor>(0xFF0000); // blue
constexpr TColor Face = clWhite;
// A pixel that still has this value was not painted at all.
constexpr TColor Sentinel = static_cast<TColor>(0x030201);

// The panel's own painting (DrawControl) over the sentinel colour.
std::unique_ptr<TBitmap> Draw(TzkPanel* P) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(P->Width(), P->Height());
    bmp->Canvas()->Brush()->SetColor(Sentinel);
    bmp->Canvas()->FillRect(TRect(0, 0, P->Width(), P->Height()));
    P->DrawControl(bmp->Canvas(), zksNormal);
    return bmp;
}

// The window's whole paint (erase step and paint) over the sentinel colour.
std::unique_ptr<TBitmap> PaintWindow(TzkPanel* P) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(P->Width(), P->Height());
    bmp->Canvas()->Brush()->SetColor(Sentinel);
    bmp->Canvas()->FillRect(TRect(0, 0, P->Width(), P->Height()));
    // Both messages carry the bitmap's device context, so the panel paints into the bitmap and not
    // on the screen. The erase comes first, as it does in a window's normal painting.
    HDC dc = bmp->Canvas()->Handle();
    P->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    P->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    return bmp;
}

bool SamePixels(TBitmap* A, TBitmap* B) {
    // Sizes must agree first, since the loop below uses A's bounds to read both bitmaps.
    if (A->Width() != B->Width() || A->Height() != B->Height())
        return false;
    for (int y = 0; y < A->Height(); ++y)
        for (int x = 0; x < A->Width(); ++x)
            if (PixelAt(A, x, y) != PixelAt(B, x, y))
                return false;
    return true;
}

struct TzkPanelFixture : testing::Test {
    // The lime form differs from the panel's colours, so it can be recognised wherever a
    // transparent panel lets it through.
    THostForm Host{400, 300, clLime};
    TzkPanel* P = nullptr;
    void SetUp() override {
        P = new TzkPanel(Host.Form());
        P->SetBounds(10, 10, 60, 40);
        P->SetColor(Face);
        P->SetLightBorderColor(Light);
        P->SetShadowBorderColor(Shadow);
        P->SetParent(Host.Form());
    }
};

struct TProbe {
    int X, Y;
    char What; // L light, S shadow, F face
};
// One row of the border table: the style, the room it takes from aligned children, and the pixels
// that show where its lines run.
struct TBorderCase {
    TzkPanelBorderStyle Style;
    // Four widths and not a rectangle with corners: {0, 2, 0, 0} takes 2 pixels at the top only,
    // so a client-aligned child gets (0, 2, 60, 40).
    TRect Shrink; // left, top, right, bottom
    std::vector<TProbe> Probes;
};

// A 60 x 40 panel: centre (30, 20).
const std::vector<TBorderCase> BorderCases = {
    {zkpbsNone, {0, 0, 0, 0}, {{0, 0, 'F'}, {59, 39, 'F'}}},
    {zkpbsFlat, {1, 1, 1, 1}, {{0, 20, 'S'}, {59, 20, 'S'}, {30, 0, 'S'}, {30, 39, 'S'}, {1, 20, 'F'}}},
    {zkpbsRaised, {1, 1, 1, 1}, {{0, 20, 'L'}, {30, 0, 'L'}, {59, 20, 'S'}, {30, 39, 'S'}, {1, 1, 'F'}}},
    {zkpbsLowered, {1, 1, 1, 1}, {{0, 20, 'S'}, {30, 0, 'S'}, {59, 20, 'L'}, {30, 39, 'L'}, {58, 38, 'F'}}},
    {zkpbsLoweredBevel,
     {2, 2, 2, 2},
     {{0, 20, 'S'},
      {1, 20, 'L'},
      {59, 20, 'L'},
      {58, 20, 'S'},
      {30, 0, 'S'},
      {30, 1, 'L'},
      {30, 39, 'L'},
      {30, 38, 'S'},
      {2, 20, 'F'}}},
    {zkpbsRaisedBevel,
     {2, 2, 2, 2},
     {{0, 20, 'L'},
      {1, 20, 'S'},
      {59, 20, 'S'},
      {58, 20, 'L'},
      {30, 0, 'L'},
      {30, 1, 'S'},
      {30, 39, 'S'},
      {30, 38, 'L'},
      {2, 20, 'F'}}},
    {zkpbsTopBevel, {0, 2, 0, 0}, {{30, 0, 'S'}, {30, 1, 'L'}, {30, 2, 'F'}, {0, 20, 'F'}, {30, 39, 'F'}}},
    {zkpbsBottomBevel, {0, 0, 0, 2}, {{30, 38, 'S'}, {30, 39, 'L'}, {30, 37, 'F'}, {30, 0, 'F'}}},
    {zkpbsTopLightLine, {0, 1, 0, 0}, {{30, 0, 'L'}, {30, 1, 'F'}, {0, 20, 'F'}}},
    {zkpbsBottomLightLine, {0, 0, 0, 1}, {{30, 39, 'L'}, {30, 38, 'F'}}},
    {zkpbsTopShadowLine, {0, 1, 0, 0}, {{30, 0, 'S'}, {30, 1, 'F'}}},
    {zkpbsBottomShadowLine, {0, 0, 0, 1}, {{30, 39, 'S'}, {30, 38, 'F'}}},
    {zkpbsLeftBevel, {2, 0, 0, 0}, {{0, 20, 'S'}, {1, 20, 'L'}, {2, 20, 'F'}, {30, 0, 'F'}}},
    {zkpbsRightBevel, {0, 0, 2, 0}, {{58, 20, 'S'}, {59, 20, 'L'}, {57, 20, 'F'}}},
    {zkpbsLeftLightLine, {1, 0, 0, 0}, {{0, 20, 'L'}, {1, 20, 'F'}}},
    {zkpbsRightLightLine, {0, 0, 1, 0}, {{59, 20, 'L'}, {58, 20, 'F'}}},
    {zkpbsLeftShadowLine, {1, 0, 0, 0}, {{0, 20, 'S'}, {1, 20, 'F'}}},
    {zkpbsRightShadowLine, {0, 0, 1, 0}, {{59, 20, 'S'}, {58, 20, 'F'}}},
    {zkpbsHorzCenterBevel,
     {0, 0, 0, 0},
     {{30, 19, 'S'}, {30, 20, 'L'}, {30, 21, 'F'}, {30, 18, 'F'}, {0, 0, 'F'}}},
    {zkpbsVertCenterBevel, {0, 0, 0, 0}, {{29, 20, 'S'}, {30, 20, 'L'}, {31, 20, 'F'}, {28, 20, 'F'}}},
};

TEST_F(TzkPanelFixture, EveryBorderDrawsItsLinesAndKeepsAlignedChildrenInside) {
    // A border style added without a row in the table fails here, before the loop could pass over
    // it unnoticed.
    ASSERT_EQ(BorderCases.size(), static_cast<size_t>(PanelBorderStyleCount));
    auto* child = new TzkPanel(Host.Form());
    child->SetParent(P);
    child->SetAlign(alClient);
    for (const TBorderCase& c : BorderCases) {
        SCOPED_TRACE(static_cast<int>(c.Style));
        // The inner loops leave another kind behind, so each case has to start again from the
        // plain panel.
        P->SetStyleKind(zkpsPanel);
        P->SetBorderStyle(c.Style);
        auto bmp = Draw(P);
        for (const TProbe& p : c.Probes) {
            TColor expected = p.What == 'L' ? Light : p.What == 'S' ? Shadow : Face;
            EXPECT_EQ(PixelAt(bmp.get(), p.X, p.Y), expected) << p.X << "," << p.Y;
        }
        // The two bevel borders with {2, 2, 2, 2} give (2, 2, 58, 38). The centre bevels take
        // nothing: their lines run through the middle, under the child.
        const TRect inside(c.Shrink.Left, c.Shrink.Top, 60 - c.Shrink.Right, 40 - c.Shrink.Bottom);
        EXPECT_EQ(child->BoundsRect(), inside);
        // The form background and the transparent kind keep the same margins.
        for (TzkPanelStyleKind kind : {zkpsFormBackground, zkpsTransparent}) {
            P->SetStyleKind(kind);
            EXPECT_EQ(child->BoundsRect(), inside) << static_cast<int>(kind);
        }
        // The kinds that draw a frame of their own: none (the tool bar, header, tab sheet, empty)
        // or always 2 pixels (the edit box).
        for (TzkPanelStyleKind kind : {zkpsToolBar, zkpsHeader, zkpsTabSheet, zkpsEmpty}) {
            P->SetStyleKind(kind);
            EXPECT_EQ(child->BoundsRect(), TRect(0, 0, 60, 40)) << static_cast<int>(kind);
        }
        P->SetStyleKind(zkpsEdit);
        EXPECT_EQ(child->BoundsRect(), TRect(2, 2, 58, 38));
    }
}

TEST_F(TzkPanelFixture, RaisedBevelKeepsTwoPixelsButATooBarNone) {
    auto* child = new TzkPanel(Host.Form());
    child->SetAlign(alClient);
    child->SetParent(P);
    // Set after the child is aligned and parented, so the change of border itself has to lay the
    // child out again.
    P->SetBorderStyle(zkpbsRaisedBevel);
    EXPECT_EQ(child->BoundsRect(), TRect(2, 2, 58, 38));
    P->SetStyleKind(zkpsToolBar);
    EXPECT_EQ(child->BoundsRect(), TRect(0, 0, 60, 40));
    // The tool bar still draws the border it does not keep children from.
    auto bmp = Draw(P);
    EXPECT_EQ(PixelAt(bmp.get(), 0, 20), Light);
    EXPECT_EQ(PixelAt(bmp.get(), 1, 20), Shadow);
}

TEST_F(TzkPanelFixture, EveryStyleKindPaintsItsBackgroundButEmptyPaintsNothing) {
    P->SetColor(clRed);
    Host.Show();
    for (TzkPanelStyleKind kind :
         {zkpsPanel, zkpsToolBar, zkpsHeader, zkpsFormBackground, zkpsEdit, zkpsTabSheet}) {
        P->SetStyleKind(kind);
        // Uses the whole window paint, because a kind may fill its background in the erase step
        // and not in DrawControl.
        auto bmp = PaintWindow(P);
        // Proves only that something was painted; exact colours follow for the kinds where they
        // are known.
        EXPECT_NE(PixelAt(bmp.get(), 30, 20), Sentinel) << static_cast<int>(kind);
    }
    P->SetStyleKind(zkpsPanel);
    EXPECT_EQ(PixelAt(PaintWindow(P).get(), 30, 20), clRed);
    P->SetStyleKind(zkpsEdit);
    // The edit kind ignores the panel's red and takes the brush colour of a normal edit box.
    EXPECT_EQ(PixelAt(PaintWindow(P).get(), 30, 20), ColorToRGB(GetEditBrushColor(zksNormal, P)));
    P->SetStyleKind(zkpsTransparent);
    EXPECT_EQ(PixelAt(PaintWindow(P).get(), 30, 20), clLime);

    // Not even its colour, and not its border: the window is left as it is.
    P->SetStyleKind(zkpsEmpty);
    P->SetBorderStyle(zkpbsFlat);
    auto empty = PaintWindow(P);
    // The corners lie on the flat border and the centre on the face, so neither of the two may
    // have been painted.
    for (auto [x, y] : {std::pair{30, 20}, {0, 0}, {59, 39}})
        EXPECT_EQ(PixelAt(empty.get(), x, y), Sentinel);
}

// Image collection items of one colour: 24-bit (opaque) or 32-bit, drawn by the given style.
void AddImage(TzkImageCollection* C, int W, int H, TColor Color, bool Bits32, TzkImageDrawStyle Style) {
    TBitmap bmp;
    bmp.SetPixelFormat(Bits32 ? pf32bit : pf24bit);
    bmp.SetSize(W, H);
    if (Bits32) {
        // The bitmap's 32-bit pixel keeps alpha, red, green and blue from the high byte down,
        // while a TColor has red in the lowest byte, so the channels are repacked: clRed
        // (0x0000FF) becomes 0xFFFF0000.
        const std::uint32_t pixel =
            0xFF000000u | (GetRValue(Color) << 16) | (GetGValue(Color) << 8) | GetBValue(Color);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                static_cast<std::uint32_t*>(bmp.ScanLine(y))[x] = pixel;
        // With alpha 255 premultiplied and plain values are the same, so the pixels need no
        // scaling.
        bmp.SetAlphaFormat(afPremultiplied);
    } else {
        bmp.Canvas()->Brush()->SetColor(Color);
        bmp.Canvas()->FillRect(TRect(0, 0, W, H));
    }
    TzkImageCollectionItem* item = C->Images()->Add();
    item->SetBitmap(&bmp);
    item->SetDrawStyle(Style);
}

TEST_F(TzkPanelFixture, SolidWallpaperHidesTheBackgroundAndOthersGoOverItAfterTheCustomImage) {
    auto* images = new TzkImageCollection(Host.Form());
    AddImage(images, 8, 8, clRed, false, idsTile);      // 0: solid
    AddImage(images, 10, 10, clBlue, true, idsCenter);  // 1: not solid, small
    AddImage(images, 20, 20, clGreen, true, idsCenter); // 2: not solid, larger
    P->SetBorderStyle(zkpbsRaised);

    P->SetWallpapers(images);
    P->SetWallpaperIndex(0);
    auto solid = Draw(P);
    // The 8 x 8 tiles repeat over the face, so a pixel far from the centre is red as well.
    EXPECT_EQ(PixelAt(solid.get(), 5, 5), clRed);
    EXPECT_EQ(PixelAt(solid.get(), 0, 20), Light); // the border goes over it

    // Custom image first, then the wallpaper, both over the face.
    P->SetWallpaperIndex(1);
    P->SetCustomImages(images);
    P->SetCustomImageIndex(2);
    auto layered = Draw(P);
    // In the 60 x 40 panel the centred 10 x 10 blue image covers x 25 to 34 and the 20 x 20 green
    // one x 20 to 39. At (30, 20) both overlap and the later one shows; at (22, 20) there is only
    // green.
    EXPECT_EQ(PixelAt(layered.get(), 30, 20), clBlue);
    EXPECT_EQ(PixelAt(layered.get(), 22, 20), clGreen);
    EXPECT_EQ(PixelAt(layered.get(), 5, 5), Face);
    EXPECT_EQ(PixelAt(layered.get(), 59, 20), Shadow);

    // A solid wallpaper is drawn before the custom image.
    P->SetWallpaperIndex(0);
    auto both = Draw(P);
    // The same overlap with the solid wallpaper: green at the centre shows that the custom image
    // now comes second, over the red tiles.
    EXPECT_EQ(PixelAt(both.get(), 30, 20), clGreen);
    EXPECT_EQ(PixelAt(both.get(), 5, 5), clRed);

    // An index the collection does not hold draws nothing; a freed collection is forgotten.
    P->SetWallpaperIndex(7);
    P->SetCustomImageIndex(-1);
    EXPECT_EQ(PixelAt(Draw(P).get(), 30, 20), Face);
    // Both properties point to this one collection, so each has to be cleared or the next paint
    // would use a freed object.
    delete images;
    EXPECT_EQ(P->Wallpapers(), nullptr);
    EXPECT_EQ(P->CustomImages(), nullptr);
}

TEST_F(TzkPanelFixture, SwitchingToTransparentAndBackRecapturesAndRepaintsTheChildren) {
    P->SetBounds(10, 10, 200, 150);
    P->SetColor(clRed);
    auto* child = new TCountingControl(Host.Form(), clBlue);
    child->SetBounds(20, 20, 100, 80);
    child->SetParent(P);
    Host.Show();
    EXPECT_FALSE(P->TransparentBackground());
    // The child shows its parent's background, so its own pixels tell what it last captured from
    // the panel.
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 50, 40), clRed);

    // Clears the captures and draws made by showing the form, so the counts below belong to the
    // change of kind.
    child->ResetCounts();
    P->SetStyleKind(zkpsTransparent);
    EXPECT_TRUE(P->TransparentBackground());
    // The buffer spans the whole panel, not just the part behind the child.
    EXPECT_EQ(P->ParentBGBuffer.Width(), 200);
    // At least one is asked for, as the number of passes does not matter, only that the child does
    // not keep the old background.
    EXPECT_GE(child->CaptureCount, 1);
    EXPECT_GE(child->DrawCount, 1);
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 50, 40), clLime);

    child->ResetCounts();
    P->SetStyleKind(zkpsPanel);
    EXPECT_FALSE(P->TransparentBackground());
    EXPECT_TRUE(P->ParentBGBuffer.Empty()); // the captured image is released
    EXPECT_GE(child->CaptureCount, 1);
    EXPECT_GE(child->DrawCount, 1);
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 50, 40), clRed);
}

// Counts the rebuilds of the caption's glow image.
class TGlowPanel : public TzkPanel {
    VCL_CLASS(TGlowPanel, TzkPanel)
  public:
    using TzkPanel::TzkPanel;
    int Rebuilds = 0;
    // The base class decides and its answer is returned unchanged; only the calls that ask for a
    // rebuild are counted.
    bool GlowCaptionNeedsUpdate(TCanvas* Canvas) override {
        bool rebuild = TzkPanel::GlowCaptionNeedsUpdate(Canvas);
        Rebuilds += rebuild;
        return rebuild;
    }
};

// Makes panels with identical settings, so two of them differ only in what a test changes
// afterwards. The comparison of cached and fresh glow rests on this: a setting added for one panel
// has to reach the other too. They have no parent and are painted through Draw alone.
TGlowPanel* NewGlowPanel(TComponent* Owner) {
    auto* p = new TGlowPanel(Owner);
    p->SetBounds(0, 0, 160, 50);
    p->SetColor(clWhite);
    p->Font()->SetColor(clBlack);
    p->SetCaption(L"Glowing caption text");
    // With wrapping on, a narrower panel can break the caption differently, so a glow kept from
    // the old width would no longer fit the text.
    p->SetWordWrap(true);
    p->SetShowCaption(true);
    p->CaptionGlowEffect()->SetEnabled(true);
    p->CaptionGlowEffect()->SetStyleColors(false);
    p->CaptionGlowEffect()->SetColor(clRed);
    return p;
}

TEST(TzkPanelGlow, EveryGlowSettingAndTheSizeRebuildTheCachedGlowAndNothingElseDoes) {
    THostForm host;
    TGlowPanel* p = NewGlowPanel(host.Form());
    Draw(p);
    EXPECT_EQ(p->Rebuilds, 1);
    Draw(p);
    EXPECT_EQ(p->Rebuilds, 1); // an unchanged repaint reuses it

    struct TCase {
        const char* Name;
        std::function<void(TzkPanel*)> Change;
    };
    // The changes add up and are not undone: when the height changes, the glow size of 3, the
    // offset of 4, the alpha of 120 and the width of 90 still hold. Each step must therefore
    // differ from the state the one before it left.
    const TCase cases[] = {
        {"glow size", [](TzkPanel* x) { x->CaptionGlowEffect()->SetGlowSize(3); }},
        {"offset", [](TzkPanel* x) { x->CaptionGlowEffect()->SetOffset(4); }},
        {"intensive", [](TzkPanel* x) { x->CaptionGlowEffect()->SetIntensive(false); }},
        {"alpha", [](TzkPanel* x) { x->CaptionGlowEffect()->SetAlphaValue(120); }},
        {"width", [](TzkPanel* x) { x->SetBounds(0, 0, 90, 50); }},
        {"height", [](TzkPanel* x) { x->SetBounds(0, 0, 90, 70); }},
    };
    int rebuilds = p->Rebuilds;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change(p);
        auto cached = Draw(p);
        // Expects exactly one more rebuild per change, from 1 before the loop to 7 after the six
        // cases. A change that goes unnoticed fails here, and so does a needless second rebuild.
        EXPECT_EQ(p->Rebuilds, ++rebuilds);
        // What a panel that never painted before draws with the same settings.
        TGlowPanel* fresh = NewGlowPanel(host.Form());
        // Size and glow options are the only things the cases change, so copying these two brings
        // the fresh panel to the same state.
        fresh->SetBounds(0, 0, p->Width(), p->Height());
        fresh->CaptionGlowEffect()->Assign(p->CaptionGlowEffect());
        EXPECT_TRUE(SamePixels(cached.get(), Draw(fresh).get()));
        delete fresh;
    }
    Draw(p);
    EXPECT_EQ(p->Rebuilds, rebuilds);
}

TEST_F(TzkPanelFixture, CaptionFollowsAlignmentAndShowsOnlyWhenAsked) {
    P->SetBounds(0, 0, 200, 30);
    P->Font()->SetColor(clBlack);
    P->SetCaption(L"WWWW");
    // Searches columns X0 up to but not including X1 over the panel's full height of 30. It needs
    // pure black, so blended edge pixels do not count as text.
    auto darkIn = [&](TBitmap* B, int X0, int X1) {
        for (int x = X0; x < X1; ++x)
            for (int y = 0; y < 30; ++y)
                if (PixelAt(B, x, y) == clBlack)
                    return true;
        return false;
    };
    // The caption is set but was not asked to show, so the panel stays free of text.
    EXPECT_FALSE(darkIn(Draw(P).get(), 0, 200));
    P->SetShowCaption(true);
    struct {
        TAlignment A;
        bool Left, Middle, Right;
    } cases[] = {{taLeftJustify, true, false, false},
                 {taCenter, false, true, false},
                 {taRightJustify, false, false, true}};
    // The bands are columns 0 to 39, 90 to 109 and 160 to 199 of 200. The gaps between them are
    // not checked, so the text's exact width does not matter as long as it stays out of the other
    // two bands.
    for (auto c : cases) {
        P->SetAlignment(c.A);
        auto bmp = Draw(P);
        EXPECT_EQ(darkIn(bmp.get(), 0, 40), c.Left);
        EXPECT_EQ(darkIn(bmp.get(), 90, 110), c.Middle);
        EXPECT_EQ(darkIn(bmp.get(), 160, 200), c.Right);
    }
}

TEST_F(TzkPanelFixture, DraggingMovesTheFormButNotWhenMaximizedOrNotAsked) {
    P->SetBounds(10, 10, 200, 100);
    Host->SetBounds(100, 100, 400, 300);
    Host.Show();
    // Plays a whole drag from press to release. The real cursor moves along with the message
    // coordinates, so both describe the same point. DownMsg lets the same movement start with a
    // double click.
    auto drag = [&](int Dx, int Dy, UINT DownMsg = WM_LBUTTONDOWN) {
        POINT start{50, 50};
        ClientToScreen(P->Handle(), &start);
        SetCursorPos(start.x, start.y);
        SendMouse(P, DownMsg, 50, 50, MK_LBUTTON);
        SetCursorPos(start.x + Dx, start.y + Dy);
        SendMouse(P, WM_MOUSEMOVE, 50 + Dx, 50 + Dy, MK_LBUTTON);
        SendMouse(P, WM_LBUTTONUP, 50 + Dx, 50 + Dy);
        PumpMessages();
    };
    drag(30, 20);
    EXPECT_EQ(Host->Left(), 100); // DragForm is off
    P->SetDragForm(true);
    drag(30, 20);
    // The cursor's way is added to the form's position: 100 + 30 = 130 and 100 + 20 = 120. The
    // width is checked as well, since a drag must move the form and not resize it.
    EXPECT_EQ(Host->Left(), 130);
    EXPECT_EQ(Host->Top(), 120);
    EXPECT_EQ(Host->Width(), 400);
    drag(5, 5, WM_LBUTTONDBLCLK);
    EXPECT_EQ(Host->Left(), 130); // a double click starts no drag

    ShowWindow(Host->Handle(), SW_MAXIMIZE);
    PumpMessages();
    ASSERT_TRUE(IsZoomed(Host->Handle()));
    // A maximized window has its own position, so it is read here and must be the same after the
    // drag.
    const int left = Host->Left(), top = Host->Top();
    drag(30, 20);
    EXPECT_EQ(Host->Left(), left);
    EXPECT_EQ(Host->Top(), top);
}

} // namespace

namespace {

TEST_F(TzkPanelFixture, TransparentKindShowsAContainerThatKeepsItsPaintBuffer) {
    P->SetBounds(10, 10, 300, 200);
    P->SetColor(clRed);
    // The panel keeps its painting in a buffer, so the transparent child has to find the red there
    // and not an image that was never filled.
    P->SetStorePaintBuffer(true);
    // Made while the form loads, as forms built in code are.
    Host->BeginLoading();
    auto* child = new TzkPanel(Host.Form());
    child->SetBounds(20, 20, 100, 80);
    child->SetParent(P);
    // Becomes transparent while the form is still loading and before anything was painted, so the
    // background has to be fetched later, when the form is shown.
    child->SetStyleKind(zkpsTransparent);
    Host->EndLoading();
    EXPECT_TRUE(child->TransparentBackground());
    Host.Show();
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 50, 40), clRed);
    // Shown later, as a page of a notebook is.
    P->SetVisible(false);
    // Lets the hiding take effect before the panel is shown again; otherwise the two changes could
    // meet in one step.
    PumpMessages();
    P->SetVisible(true);
    EXPECT_EQ(PixelAt(CaptureClient(child).get(), 50, 40), clRed);
}

} // namespace

namespace {

// Opens GetCaptionColor to the test, so the colour can be asked for directly and need not be
// searched for among drawn letters.
class TColorProbePanel : public TzkPanel {
    VCL_CLASS(TColorProbePanel, TzkPanel)
  public:
    using TzkPanel::GetCaptionColor;
    using TzkPanel::TzkPanel;
};

TEST(TzkPanelStyled, FaceBorderAndCaptionColoursFollowTheStyleElements) {
    THostForm host;
    TFakeStyleGuard style(L"Panels");
    TCustomStyleServices* s = style.Style();
    // Every style entry set here has its own value, so each result below names the entry it came
    // from.
    style->SystemColors[clBtnFace] = 0x00102030;
    style->SystemColors[clBtnHighlight] = 0x00405060;
    style->SystemColors[clBtnShadow] = 0x00708090;
    style->FontColors[sfEditBoxTextNormal] = 0x00000E0E;
    style->SetTextColor(s->GetElementDetails(tbCheckBoxUncheckedNormal), 0x00000F0F);
    style->SetTextColor(s->GetElementDetails(tgFixedCellNormal), 0x00000A0A);
    auto* p = new TColorProbePanel(host.Form());
    p->SetBounds(0, 0, 60, 40);
    p->SetParent(host.Form());
    p->SetBorderStyle(zkpbsRaised);
    p->Font()->SetColor(clMaroon);

    auto styled = Draw(p);
    EXPECT_EQ(PixelAt(styled.get(), 30, 20), 0x00102030);
    EXPECT_EQ(PixelAt(styled.get(), 0, 20), 0x00405060);
    EXPECT_EQ(PixelAt(styled.get(), 59, 20), 0x00708090);
    // The caption's source depends on the kind: check box text for the plain panel, the fixed grid
    // cell for the header and edit box text for the edit kind. The font's maroon is not used while
    // the style has the font element.
    EXPECT_EQ(p->GetCaptionColor(), 0x00000F0F);
    p->SetStyleKind(zkpsHeader);
    EXPECT_EQ(p->GetCaptionColor(), 0x00000A0A);
    p->SetStyleKind(zkpsEdit);
    EXPECT_EQ(p->GetCaptionColor(), 0x00000E0E);

    // Without the client and font elements the panel keeps its own colours.
    p->SetStyleKind(zkpsPanel);
    p->SetStyleElements({seBorder});
    auto own = Draw(p);
    EXPECT_EQ(PixelAt(own.get(), 30, 20), ColorToRGB(clBtnFace));
    // The border line falls back to the system colour too, although seBorder is still set, so that
    // element alone does not bring the style's colours to the lines.
    EXPECT_EQ(PixelAt(own.get(), 0, 20), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(p->GetCaptionColor(), clMaroon);
}

TEST_F(TzkPanelFixture, AResizeUpdatesTheChildrenOnlyWhenTheWallpaperChangesWithTheSize) {
    auto* images = new TzkImageCollection(Host.Form());
    AddImage(images, 8, 8, clRed, false, idsTile); // 0: tiles, the same at any size
    AddImage(images, 8, 8, clRed, false, idsTile); // 1: nine slices, stretched with the panel
    // Margins of 2 on the 8 x 8 image leave a middle of 4 x 4 that stretches. Its look then
    // depends on the panel's size, unlike that of plain tiles.
    TzkBitmapOptions* o = images->Images()->Items(1)->BitmapOptions();
    o->SetLeftMargin(2);
    o->SetTopMargin(2);
    o->SetRightMargin(2);
    o->SetBottomMargin(2);
    // The rest of the test relies on the collection reporting this image as one that changes with
    // the size.
    ASSERT_TRUE(images->NeedFullUpdate(1));
    P->SetBounds(10, 10, 200, 150);
    P->SetWallpapers(images);
    P->SetWallpaperIndex(0);
    auto* child = new TCountingControl(Host.Form());
    child->SetBounds(20, 20, 60, 40);
    child->SetParent(P);
    Host.Show();

    child->ResetCounts();
    P->SetBounds(10, 10, 220, 160);
    PumpMessages();
    // The tiles behind the child look the same after the resize, so capturing them again would be
    // wasted work.
    EXPECT_EQ(child->CaptureCount, 0);
    P->SetWallpaperIndex(1);
    // Reset after the new index is set, because that change may itself make the child capture;
    // only the resize is to be counted.
    child->ResetCounts();
    P->SetBounds(10, 10, 240, 170);
    PumpMessages();
    EXPECT_GE(child->CaptureCount, 1);
}

} // namespace

namespace {

TEST_F(TzkPanelFixture, PanelPaintEventGetsTheContentRectangleAfterTheBackground) {
    TRect got;
    TColor under = clNone;
    P->OnPanelPaint = [&](TCanvas* Canvas, const TRect& R) {
        got = R;
        // Read before the handler paints, so it shows what was already on the canvas: the face
        // colour and not the sentinel.
        under = Canvas->Pixel(30, 20);
        Canvas->Brush()->SetColor(clPurple);
        Canvas->FillRect(TRect(25, 15, 35, 25));
    };
    auto plain = Draw(P);
    EXPECT_EQ(got, TRect(0, 0, 60, 40));
    EXPECT_EQ(under, Face);
    // The handler's square survives, so the panel paints nothing over it afterwards.
    EXPECT_EQ(PixelAt(plain.get(), 30, 20), clPurple);
    P->SetBorderStyle(zkpbsTopLightLine);
    Draw(P);
    // This differs from the room kept for children: the same border takes only 1 pixel at the top
    // from an aligned child.
    EXPECT_EQ(got, TRect(2, 2, 58, 38)); // any border keeps 2 pixels, whatever it draws
}

} // namespace
