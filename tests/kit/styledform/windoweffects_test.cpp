// The window effects: the DWM and composition calls (through recording stand-ins for the bound
// entry points), the result of a failing composition call, the hit-test ring, DWM maximize and
// drag, the inactive overlay's pixels, and the drop-down fade.
#include <vector>
#include "kit/drawutils/systemchecks.h"
#include "kit/styledform/windoweffects.h"
#include "tests/kit/styledform/styledformfixture.h"

using namespace zktest;

namespace {

struct TCall {
    std::string Name;
    DWORD Attribute = 0;
    TzkAccentPolicy Accent{};
    MARGINS Margins{};
    DWORD Value = 0;
};
std::vector<TCall> Calls;
BOOL CompositionResult = TRUE;

BOOL WINAPI FakeSetWindowCompositionAttribute(HWND, sysapi::WINDOWCOMPOSITIONATTRIBDATA* Data) {
    TCall c{"composition", Data->Attrib};
    // The policy is copied because the data belongs to the caller and need not outlive the call.
    // Data of another size is still recorded, with an empty policy.
    if (Data->cbData == sizeof(TzkAccentPolicy))
        c.Accent = *static_cast<TzkAccentPolicy*>(Data->pvData);
    Calls.push_back(c);
    return CompositionResult;
}
HRESULT WINAPI FakeDwmExtendFrameIntoClientArea(HWND, const MARGINS* M) {
    TCall c{"extend"};
    c.Margins = *M;
    Calls.push_back(c);
    return S_OK;
}
HRESULT WINAPI FakeDwmSetWindowAttribute(HWND, DWORD Attribute, LPCVOID Value, DWORD Size) {
    TCall c{"attribute", Attribute};
    // Only a DWORD-sized value is read, so an attribute of another size never causes a read past
    // its end; its record keeps Value 0.
    if (Size == sizeof(DWORD))
        c.Value = *static_cast<const DWORD*>(Value);
    Calls.push_back(c);
    return S_OK;
}
// Reports composition as on whatever the machine's real state, and leaves no record, so the order
// checks on Calls do not see it.
HRESULT WINAPI FakeDwmIsCompositionEnabled(BOOL* Enabled) {
    *Enabled = TRUE;
    return S_OK;
}

// Puts the recording stand-ins in place of the bound entry points for the scope.
struct TFakeEntryPoints {
    // The current pointers are saved before they are replaced. Tests build this ahead of the form
    // so that the calls made while the form is set up and shown are recorded too.
    TFakeEntryPoints()
        : FComposition(sysapi::SetWindowCompositionAttribute), FExtend(sysapi::DwmExtendFrameIntoClientArea),
          FAttribute(sysapi::DwmSetWindowAttribute), FEnabled(sysapi::DwmIsCompositionEnabled) {
        sysapi::SetWindowCompositionAttribute = &FakeSetWindowCompositionAttribute;
        sysapi::DwmExtendFrameIntoClientArea = &FakeDwmExtendFrameIntoClientArea;
        sysapi::DwmSetWindowAttribute = &FakeDwmSetWindowAttribute;
        sysapi::DwmIsCompositionEnabled = &FakeDwmIsCompositionEnabled;
        Calls.clear();
        CompositionResult = TRUE;
    }
    // Runs at the end of the test body, before TearDown, so the form is destroyed with the real
    // entry points back in place.
    ~TFakeEntryPoints() {
        sysapi::SetWindowCompositionAttribute = FComposition;
        sysapi::DwmExtendFrameIntoClientArea = FExtend;
        sysapi::DwmSetWindowAttribute = FAttribute;
        sysapi::DwmIsCompositionEnabled = FEnabled;
    }
    sysapi::SetWindowCompositionAttributeProc FComposition;
    sysapi::DwmExtendFrameIntoClientAreaProc FExtend;
    sysapi::DwmSetWindowAttributeProc FAttribute;
    sysapi::DwmIsCompositionEnabledProc FEnabled;
};

// Returns copies in call order. Calls made later do not appear in an earlier result, so tests ask
// again after each step.
std::vector<TCall> CallsNamed(const std::string& Name) {
    std::vector<TCall> out;
    for (const TCall& c : Calls)
        if (c.Name == Name)
            out.push_back(c);
    return out;
}

class WindowEffects : public TStyledFormFixture {};

TEST_F(WindowEffects, DwmClientModeMakesTheWholeWindowClientAndExtendsOnePixel) {
    TFakeEntryPoints fakes;
    TWindowsVersionGuard win10(10, 0, 19045);
    MakeForm(400, 260);
    Styled->SetDWMClientShadow(true);
    ShowForm();
    // The form was made with a sizeable border; turning on the shadow mode changes the property
    // and takes the border out of the styled elements.
    EXPECT_EQ(Form->BorderStyle(), bsNone);
    EXPECT_FALSE(Form->StyleElements().Contains(seBorder));
    RECT wr, cr;
    GetWindowRect(Wnd(), &wr);
    GetClientRect(Wnd(), &cr);
    EXPECT_EQ(cr.right, wr.right - wr.left);
    EXPECT_EQ(cr.bottom, wr.bottom - wr.top);
    const LONG style = GetWindowLongW(Wnd(), GWL_STYLE);
    // The window keeps these style bits although the form says bsNone, so the style and the
    // property deliberately disagree in this mode. The client area still fills the window, as
    // checked above.
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX),
              WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX);
    auto extend = CallsNamed("extend");
    ASSERT_FALSE(extend.empty());
    EXPECT_EQ(extend.back().Margins.cyTopHeight, 1);
    EXPECT_EQ(extend.back().Margins.cxLeftWidth, 0);
    EXPECT_TRUE(CallsNamed("composition").empty()); // no translucent background asked for

    // Maximized: the top margin goes, and the window keeps the work area.
    Styled->DWMClientMaximize();
    EXPECT_TRUE(Styled->IsDWMClientMaximized());
    // Asked for again, since the list held in extend was taken before the window was maximized.
    EXPECT_EQ(CallsNamed("extend").back().Margins.cyTopHeight, 0);
    EXPECT_EQ(Form->BoundsRect(), Styled->GetMaximizeBounds());
    Form->SetBounds(10, 10, 100, 100); // frozen while maximized
    EXPECT_EQ(Form->BoundsRect(), Styled->GetMaximizeBounds());
    Styled->DWMClientRestore();
    // Restore goes back to the bounds from MakeForm. The attempt to set 10, 10, 100, 100 while
    // maximized must not have replaced them.
    EXPECT_EQ(Form->BoundsRect(), Bounds(40, 40, 400, 260));
}

// Walks one form through blur, acrylic and the inactive tint, and checks the last policy passed at
// each stage. Blur has state 3 and no colour; acrylic has state 4 and a colour with alpha.
TEST_F(WindowEffects, AccentRecordsForBlurAndAcrylic) {
    TFakeEntryPoints fakes;
    TWindowsVersionGuard win10(10, 0, 19045);
    MakeForm(400, 260);
    Styled->SetDWMClientShadow(true);
    Styled->SetFluentUIBackground(zkfuibBlur);
    ShowForm();
    ASSERT_TRUE(Styled->IsFluentUIEnabled());
    auto comp = CallsNamed("composition");
    ASSERT_FALSE(comp.empty());
    EXPECT_EQ(comp.back().Attribute, 19u);
    EXPECT_EQ(comp.back().Accent.AccentState, 3u);
    EXPECT_EQ(comp.back().Accent.AccentFlags, 480u);
    EXPECT_EQ(comp.back().Accent.GradientColor, 0u);
    EXPECT_EQ(comp.back().Accent.AnimationId, 0u);
    EXPECT_EQ(Form->Color(), clBlack);
    // Blur with borders counts as applied: below build 22000 the frame is not extended after it.
    EXPECT_EQ(Calls.back().Name, "composition");

    // Emptied so that the policy found next can only come from the switch to acrylic.
    Calls.clear();
    Styled->SetFluentUIAcrylicColor(static_cast<TColor>(0x00332211));
    Styled->SetFluentUIAcrylicColorAlpha(70);
    Styled->SetFluentUIBackground(zkfuibAcrylic); // recreates the window
    PumpMessages();
    comp = CallsNamed("composition");
    ASSERT_FALSE(comp.empty());
    EXPECT_EQ(comp.back().Accent.AccentState, 4u);
    // The alpha goes into the top byte and the colour into the lower three: 70 is 0x46, and with
    // 0x332211 that gives 0x46332211.
    EXPECT_EQ(comp.back().Accent.GradientColor, 0x46332211u);

    // Opaque tint while inactive.
    Styled->SetFluentUIInactiveAcrylicColorOpaque(true);
    Calls.clear();
    SendMessageW(Wnd(), WM_ACTIVATE, WA_INACTIVE, 0);
    comp = CallsNamed("composition");
    ASSERT_FALSE(comp.empty());
    // While the form is inactive the alpha of 70 gives way to 255; shifting by 24 bits leaves just
    // that byte.
    EXPECT_EQ(comp.back().Accent.GradientColor >> 24, 255u);
}

// The form is built by hand because loading has to begin before the component exists, which
// MakeForm does not allow for.
TEST_F(WindowEffects, AutoBackgroundIsBlurOnWindows10AndSaysSoAfterLoading) {
    TFakeEntryPoints fakes;
    TWindowsVersionGuard win10(10, 0, 19045);
    Form = new TForm(Application);
    Form->BeginLoading();
    Styled = new TzkStyledForm(Form);
    int told = 0;
    Styled->OnChangeFluentUIBackground = [&](TObject*) { ++told; };
    Styled->SetDWMClientShadow(true);
    Styled->SetFluentUIBackground(zkfuibAcrylicBlurAuto);
    // Notices raised by the setters are dropped here, so the count of one below belongs to
    // EndLoading alone.
    told = 0;
    Form->EndLoading();
    EXPECT_EQ(told, 1);
    // The automatic choice resolves to blur for this build; the Windows 11 test sets the same
    // value and gets acrylic.
    EXPECT_FALSE(Styled->IsFluentUIAcrylicBackground());
}

TEST_F(WindowEffects, Windows11CornersOffAndFrameAfterAcrylic) {
    TFakeEntryPoints fakes;
    TWindowsVersionGuard win11(10, 0, 22621);
    MakeForm(400, 260);
    Styled->SetDWMClientRoundedCornersType(zkDWMRoundedCornersOff);
    Styled->SetDWMClientShadow(true);
    Styled->SetFluentUIBackground(zkfuibAcrylicBlurAuto);
    ShowForm();
    EXPECT_TRUE(Styled->IsFluentUIAcrylicBackground());
    // Accent, then the corner preference, then the one-pixel frame, in this order.
    std::vector<std::string> order;
    for (const TCall& c : Calls)
        order.push_back(c.Name);
    auto last = [&](const std::string& n) {
        // Gives the position after the last match, or 0 when there is none, because the base of a
        // reverse iterator lies one past its element. For composition, attribute, extend the
        // results are 1, 2 and 3.
        return std::find(order.rbegin(), order.rend(), n).base() - order.begin();
    };
    ASSERT_GT(last("attribute"), 0);
    EXPECT_LT(last("composition"), last("attribute"));
    EXPECT_LT(last("attribute"), last("extend"));
    auto attr = CallsNamed("attribute");
    EXPECT_EQ(attr.back().Attribute, 33u);
    EXPECT_EQ(attr.back().Value, 1u);
    Styled->SetDWMClientRoundedCornersType(zkDWMRoundedCornersDefault);
    // Changing the preference on a shown form has to reach the window at once, with no messages
    // pumped: the value goes from 1 for off to 0 for the default.
    EXPECT_EQ(CallsNamed("attribute").back().Value, 0u);
}

TEST_F(WindowEffects, FailedCompositionLeavesTheFormOpaqueAndSaysSo) {
    TFakeEntryPoints fakes;
    TWindowsVersionGuard win10(10, 0, 19045);
    CompositionResult = FALSE;
    MakeForm(400, 260);
    Form->SetColor(clWhite);
    Styled->SetDWMClientShadow(true);
    Styled->SetFluentUIBackground(zkfuibBlur);
    ShowForm();
    // The attempt itself must have happened; otherwise the checks below would also pass for a form
    // that never tried.
    EXPECT_FALSE(CallsNamed("composition").empty());
    EXPECT_FALSE(Styled->FluentUIApplied());
    // An applied background turns the form black. After a failure the form has to keep its own
    // colour, or it would show a black client area with nothing behind it.
    EXPECT_EQ(Form->Color(), clWhite);
    std::unique_ptr<TBitmap> shot = CaptureClient(Form);
    EXPECT_EQ(PixelAt(shot.get(), 200, 130), clWhite);
    // Not applied: the one-pixel frame is still extended as without a background.
    EXPECT_EQ(Calls.back().Name, "extend");
}

TEST_F(WindowEffects, RealCompositionCallUnderThisSystem) {
    // The bound function: where it fails (Wine), the form must stay painted.
    TWindowsVersionGuard win10(10, 0, 19045);
    // The bound pointer is null where the system has no such function, and the test has nothing to
    // try there.
    if (!sysapi::SetWindowCompositionAttribute)
        GTEST_SKIP() << "no composition function";
    MakeForm(400, 260);
    Form->SetColor(clWhite);
    Styled->SetDWMClientShadow(true);
    Styled->SetFluentUIBackground(zkfuibAcrylic);
    ShowForm();
    // Either outcome is accepted, since it depends on the system. What must hold is the pairing:
    // not applied means white and painted white, applied means black.
    if (!Styled->FluentUIApplied()) {
        EXPECT_EQ(Form->Color(), clWhite);
        std::unique_ptr<TBitmap> shot = CaptureClient(Form);
        EXPECT_EQ(PixelAt(shot.get(), 200, 130), clWhite);
    } else {
        EXPECT_EQ(Form->Color(), clBlack);
    }
}

TEST_F(WindowEffects, HitTestWindowIsARingAroundTheForm) {
    TFakeEntryPoints fakes;
    TWindowsVersionGuard win10(10, 0, 19045);
    MakeForm(400, 260);
    Styled->SetDWMClientShadow(true);
    ShowForm();
    Styled->SetDWMClientShadowHitTest(true);
    // The ring is looked at only after messages have been pumped for a while, so that work done by
    // timer or by posted message has had time to finish.
    PumpFor(150);
    TzkHitTestWnd* ring = Styled->HitTestWnd();
    ASSERT_NE(ring, nullptr);
    const int b = ring->BorderSize();
    // Five pixels at scale 1, scaled and cut to a whole number: at 1.25 the product is 6.25 and
    // the border is 6.
    EXPECT_EQ(b, static_cast<int>(Styled->ScaleFactor() * 5));
    RECT rr, fr;
    GetWindowRect(ring->Handle(), &rr);
    GetWindowRect(Wnd(), &fr);
    EXPECT_EQ(rr.left, fr.left - b);
    EXPECT_EQ(rr.bottom, fr.bottom + b);
    // The region covers the ring only: never the form.
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into a region that must already exist, hence the empty one created
    // first. ERROR means that the window has no region at all, and it would then cover the form.
    ASSERT_NE(GetWindowRgn(ring->Handle(), rgn), ERROR);
    EXPECT_TRUE(PtInRegion(rgn, 0, 0));
    // The region counts from the ring's own corner, so the form begins at b. With a border of 5, x
    // = 4 is the last column of the ring and x = 5 already belongs to the form.
    EXPECT_TRUE(PtInRegion(rgn, b - 1, 100));
    EXPECT_FALSE(PtInRegion(rgn, b, 100));
    EXPECT_FALSE(PtInRegion(rgn, 200, 130));
    DeleteObject(rgn);
    // Points for HitTest are relative to the ring's window, which is larger than the form by the
    // border on both sides: 410 x 270 for a border of 5.
    const int w = rr.right - rr.left, h = rr.bottom - rr.top;
    struct {
        TPoint P;
        int Code;
    } cases[] = {{{0, 0}, HTTOPLEFT},        {{w - 1, 0}, HTTOPRIGHT},
                 {{0, h - 1}, HTBOTTOMLEFT}, {{w - 1, h - 1}, HTBOTTOMRIGHT},
                 {{0, h / 2}, HTLEFT},       {{w - 1, h / 2}, HTRIGHT},
                 {{w / 2, h - 1}, HTBOTTOM}, {{w / 2, 0}, HTTOP},
                 {{w / 2, h / 2}, HTNOWHERE}};
    for (auto& c : cases)
        EXPECT_EQ(ring->HitTest(c.P), c.Code) << c.P.X << "," << c.P.Y;
    // It follows the form.
    Form->SetBounds(80, 70, 300, 200);
    PumpMessages();
    GetWindowRect(ring->Handle(), &rr);
    EXPECT_EQ(rr.left, 80 - b);
    // The form now spans 80 to 380, so with a border of 5 the ring spans 75 to 385.
    EXPECT_EQ(rr.right, 380 + b);
    Styled->SetDWMClientShadowHitTest(false);
    // Turning the option off hides the ring but keeps its window, so the pointer taken above is
    // still usable here.
    EXPECT_FALSE(IsWindowVisible(ring->Handle()));
}

TEST_F(WindowEffects, RingResizeStopsEveryEdgeAtTheFormsConstraints) {
    TFakeEntryPoints fakes;
    TWindowsVersionGuard win10(10, 0, 19045);
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        MakeForm(400, 260);
        Form->ScaleForPPI(ppi);
        Styled->SetDWMClientShadow(true);
        ShowForm();
        Styled->SetDWMClientShadowHitTest(true);
        PumpFor(100);
        TzkHitTestWnd* ring = Styled->HitTestWnd();
        ASSERT_NE(ring, nullptr);
        Form->Constraints()->SetMinWidth(300);
        Form->Constraints()->SetMinHeight(200);
        Form->Constraints()->SetMaxWidth(700);
        Form->Constraints()->SetMaxHeight(500);
        MINMAXINFO mmi{};
        SendMessageW(Wnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
        EXPECT_EQ(mmi.ptMinTrackSize.x, 300);
        EXPECT_EQ(mmi.ptMinTrackSize.y, 200);
        EXPECT_EQ(mmi.ptMaxTrackSize.x, 700);
        EXPECT_EQ(mmi.ptMaxTrackSize.y, 500);

        // Each drag starts from the same bounds; an edge dragged past a limit stops there and the
        // opposite edge stays.
        const TRect start = Bounds(100, 90, 400, 260);
        struct TCase {
            const char* Edge;
            TRect Dragged, Expected;
        } cases[] = {
            {"left inwards", {450, 90, 500, 350}, {200, 90, 500, 350}},
            {"left outwards", {-300, 90, 500, 350}, {-200, 90, 500, 350}},
            {"top inwards", {100, 300, 500, 350}, {100, 150, 500, 350}},
            {"top outwards", {100, -400, 500, 350}, {100, -150, 500, 350}},
            {"right inwards", {100, 90, 150, 350}, {100, 90, 400, 350}},
            {"bottom outwards", {100, 90, 500, 900}, {100, 90, 500, 590}},
            {"top-left inwards", {480, 340, 500, 350}, {200, 150, 500, 350}},
            {"within the limits", {60, 50, 500, 350}, {60, 50, 500, 350}},
        };
        for (const TCase& c : cases) {
            Form->SetBounds(start.Left, start.Top, start.Width(), start.Height());
            ring->UpdateFormPosition(c.Dragged.Left, c.Dragged.Top, c.Dragged.Width(), c.Dragged.Height());
            EXPECT_EQ(Form->BoundsRect(), c.Expected) << c.Edge;
        }
        delete Form;
        Form = nullptr;
        PumpMessages();
    }
}

TEST_F(WindowEffects, DragMovesAndRestoresAMaximizedWindowUnderTheCursor) {
    TFakeEntryPoints fakes;
    TWindowsVersionGuard win10(10, 0, 19045);
    MakeForm(400, 260);
    Styled->SetDWMClientShadow(true);
    ShowForm();
    SetCursorPos(100, 60);
    Styled->DWMClientDrag(); // without a start: nothing
    EXPECT_EQ(Form->Left(), 40);
    Styled->DWMClientStartDrag();
    SetCursorPos(130, 80);
    Styled->DWMClientDrag();
    // The form moves by as much as the cursor has since the start: from 100, 60 to 130, 80 is 30
    // right and 20 down, which takes it from 40, 40 to 70, 60.
    EXPECT_EQ(Form->Left(), 70);
    EXPECT_EQ(Form->Top(), 60);
    Styled->DWMClientEndDrag();

    Styled->DWMClientMaximize();
    const TRect max = Form->BoundsRect();
    SetCursorPos(max.Left + max.Width() / 2, max.Top + 10);
    Styled->DWMClientStartDrag();
    SetCursorPos(max.Left + max.Width() / 2 + 30, max.Top + 12);
    Styled->DWMClientDrag();
    // The first move of a maximized window restores it and ends the drag in the same call, with
    // the width it had before maximizing.
    EXPECT_FALSE(Styled->IsDWMClientMaximized());
    EXPECT_FALSE(Styled->IsDWMClientDragging());
    EXPECT_EQ(Form->Width(), 400);
    // The cursor keeps its relative place across the window's width.
    POINT c;
    GetCursorPos(&c);
    // The cursor was near the middle of the maximized window, so it should be near the middle of
    // the restored 400 pixels. The tolerance takes up the 30 pixel move: on a work area 1920 wide
    // that shifts the place by about 6.
    EXPECT_NEAR(c.x - Form->Left(), 200, 20);
}

TEST_F(WindowEffects, InactiveOverlayFreezesAndTintsTheClient) {
    MakeForm(300, 200);
    Form->SetColor(clWhite);
    ShowForm();
    auto* block = new TColorBlock(Form, clBlack);
    block->SetParent(Form);
    block->SetBounds(0, 0, 40, 200);
    // The block has to be on screen before the overlay takes its picture of the client area.
    PumpMessages();
    Styled->SetInActiveClientColor(clRed);
    Styled->SetInActiveClientColorAlpha(128);
    Styled->SetInActiveClientBlurAmount(0);
    Styled->ShowClientInActiveEffect();
    PumpMessages();
    ASSERT_NE(Styled->InActivePanel(), nullptr);
    std::unique_ptr<TBitmap> shot = CaptureClient(Form);
    const TColor tintedWhite = PixelAt(shot.get(), 200, 100);
    const TColor tintedBlack = PixelAt(shot.get(), 20, 100);
    // Red at alpha 128 covers about half. White keeps red at 255 and drops green to 127; black
    // gets red 128 and keeps green at 0. The small tolerances allow for rounding.
    EXPECT_NEAR(GetRValue(tintedWhite), 255, 2);
    EXPECT_NEAR(GetGValue(tintedWhite), 127, 3);
    EXPECT_NEAR(GetRValue(tintedBlack), 128, 3);
    EXPECT_NEAR(GetGValue(tintedBlack), 0, 2);
    // Sharp without blur: the edge stays one pixel wide.
    EXPECT_EQ(PixelAt(shot.get(), 38, 100), tintedBlack);
    // The block ends at x = 40, so 38 and 42 lie two pixels to either side and must already show
    // the full tinted colours.
    EXPECT_EQ(PixelAt(shot.get(), 42, 100), tintedWhite);
    // Changes under the overlay do not show until it goes.
    block->SetBounds(0, 0, 120, 200);
    PumpMessages();
    shot = CaptureClient(Form);
    // The block now reaches x = 120, but the overlay still shows the white that was at x = 80 when
    // it was put up. Hiding it reveals the black.
    EXPECT_EQ(PixelAt(shot.get(), 80, 100), tintedWhite);
    Styled->HideClientInActiveEffect();
    PumpMessages();
    shot = CaptureClient(Form);
    EXPECT_EQ(PixelAt(shot.get(), 80, 100), clBlack);

    // With blur the edge spreads.
    Styled->SetInActiveClientBlurAmount(6);
    Styled->ShowClientInActiveEffect();
    PumpMessages();
    shot = CaptureClient(Form);
    // One pixel outside the block's edge at 120. A sharp picture would give green 127 here; the
    // blur mixes in black and pulls it below 120, yet not down to the block's 0.
    const TColor edge = PixelAt(shot.get(), 121, 100);
    EXPECT_GT(GetGValue(edge), 5);
    EXPECT_LT(GetGValue(edge), 120);
}

// The form is never shown, so there is no client picture to take. The panel object is still
// created, but it stays hidden and without a buffer.
TEST_F(WindowEffects, InactiveOverlayRefusesAHiddenForm) {
    MakeForm(300, 200);
    Styled->ShowClientInActiveEffect();
    ASSERT_NE(Styled->InActivePanel(), nullptr);
    EXPECT_EQ(Styled->InActivePanel()->Buffer(), nullptr);
    EXPECT_FALSE(Styled->InActivePanel()->Visible());
}

// Frees the drop-down form from inside the fade's message processing.
TForm* FormToFree = nullptr;
// Tells a form freed in mid-fade from one freed after it: during the fade the window is both
// visible and layered. Without this flag the test could pass with the fade already over.
bool FreedWhileFading = false;
void CALLBACK FreeDropDownForm(HWND Wnd, UINT, UINT_PTR Id, DWORD) {
    // A timer repeats until it is killed. Doing that first makes this a single run, even if
    // deleting the form processes further messages.
    KillTimer(Wnd, Id);
    if (!FormToFree)
        return;
    HWND h = FormToFree->Handle();
    // Taken before the delete, since the window is gone afterwards.
    FreedWhileFading = IsWindowVisible(h) && (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_LAYERED);
    delete FormToFree;
    FormToFree = nullptr;
}

TEST_F(WindowEffects, DropDownFadeEndsAtFullAlphaAndSurvivesTheFormGoing) {
    MakeForm(400, 260);
    ShowForm();
    auto* popup = new TForm(Application);
    popup->SetPosition(poDesigned);
    popup->SetBounds(0, 0, 160, 120);
    auto* drop = new TzkStyledForm(popup);
    drop->SetDropDownForm(true);
    drop->SetDropDownAnimation(true);
    TCustomForm* owner = nullptr;
    drop->OnDropDown = [&](TObject*, TCustomForm* O, TControl*) { owner = O; };
    // Returns only when the fade is over, so the state checks below follow it directly.
    drop->DropDown(Form, 100, 100);
    EXPECT_EQ(owner, Form);
    EXPECT_TRUE(IsWindowVisible(popup->Handle()));
    EXPECT_EQ(TzkStyledForm::OpenDropDownForm(), popup);
    // The fade ended with the form opaque and no longer layered.
    EXPECT_FALSE(GetWindowLongW(popup->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    // A borderless drop-down gets a one-pixel frame.
    RECT cr;
    GetClientRect(popup->Handle(), &cr);
    // The window is 160 wide, and one pixel of frame on each side leaves 158.
    EXPECT_EQ(cr.right, 158);
    int closed = 0;
    drop->OnCloseUp = [&](TObject*, TCustomForm*, TControl*, bool) { ++closed; };
    drop->CloseUp(false);
    EXPECT_FALSE(IsWindowVisible(popup->Handle()));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TzkStyledForm::OpenDropDownForm(), nullptr);

    // The form goes while it fades in: the loop ends without touching it. (A pop-up that does not
    // close on deactivation, so that only the freeing can end the fade early.)
    delete popup;
    // A fresh form and component; those of the first part are gone. This one too belongs to
    // Application, so TearDown would not free it.
    popup = new TForm(Application);
    popup->SetPosition(poDesigned);
    popup->SetBounds(0, 0, 160, 120);
    drop = new TzkStyledForm(popup);
    drop->SetDropDownAnimation(true);
    FormToFree = popup;
    // Without a window the system picks the timer's id and hands it to the callback. The callback
    // runs only when messages are dispatched, which is how it gets inside the fade's loop.
    SetTimer(nullptr, 0, 1, &FreeDropDownForm);
    drop->DropDown(Form, 100, 100);
    // After DropDown both popup and drop may point at freed objects, so the checks below use only
    // the globals and the static function.
    PumpFor(100);
    EXPECT_EQ(FormToFree, nullptr);
    EXPECT_TRUE(FreedWhileFading);
    EXPECT_EQ(TzkStyledForm::OpenDropDownForm(), nullptr);
}

TEST_F(WindowEffects, DropDownClosesWhenItLosesActivation) {
    MakeForm(400, 260);
    ShowForm();
    auto* popup = new TForm(Application);
    popup->SetPosition(poDesigned);
    popup->SetBounds(0, 0, 160, 120);
    auto* drop = new TzkStyledForm(popup);
    drop->SetDropDownForm(true);
    auto* item = Styled->Buttons()->Add();
    drop->DropDown(Form, item, 100, 100, false);
    PumpMessages();
    ASSERT_TRUE(IsWindowVisible(popup->Handle()));
    EXPECT_TRUE(Styled->IsFormActive()); // the owner's caption stays active beside its pop-up
    // The message the system sends when a window's caption goes inactive. It is sent directly, so
    // the pop-up has to be closed by the time the call returns.
    SendMessageW(popup->Handle(), WM_NCACTIVATE, FALSE, 0);
    EXPECT_FALSE(IsWindowVisible(popup->Handle()));
    // The pop-up was created with Application as its owner, and TearDown deletes only Form, so the
    // test frees it itself.
    delete popup;
}

} // namespace
