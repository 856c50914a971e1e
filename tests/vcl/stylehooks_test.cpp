// Style hooks: attaching and detaching with the style, class registration, the form's caption and
// frame, and hooks on native windows.
#include <functional>
#include "tests/support/testsupport.h"
#include "vcl/themes/stylehooks.h"

using namespace vcl;
using namespace zktest;

namespace {

// Selects a style for a scope. The end goes to the system style, not to the one active before, so
// after a nested guard the outer guard's style is no longer in force.
struct TStyleGuard {
    explicit TStyleGuard(const wchar_t* Name) { TStyleManager::TrySetStyle(Name); }
    ~TStyleGuard() { TStyleManager::TrySetStyle(L"Windows"); }
};

// Records the messages it sees and takes over WM_USER + 7.
class TProbeHook : public TStyleHook {
    VCL_CLASS(TProbeHook, TStyleHook)
  public:
    using TStyleHook::TStyleHook;

  protected:
    // Setting Handled claims the message, but the inherited procedure still runs afterwards. The
    // tests see 77 only when this hook is attached and its result survives that call; without a
    // hook they see 0.
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_USER + 7) {
            Message.Result = 77;
            Handled = true;
        }
        TStyleHook::WndProc(Message);
    }
};

// Two levels of control classes, so that a hook registered for the base can be looked up from an
// instance of the derived class.
class TProbeBase : public TCustomControl {
    VCL_CLASS(TProbeBase, TCustomControl)
  public:
    using TCustomControl::TCustomControl;
};
class TProbeDerived : public TProbeBase {
    VCL_CLASS(TProbeDerived, TProbeBase)
  public:
    using TProbeBase::TProbeBase;
};
class TOtherHook : public TStyleHook {
    VCL_CLASS(TOtherHook, TStyleHook)
  public:
    using TStyleHook::TStyleHook;
};

// Registers the hook for the base class alone. The destructor also removes an entry for
// TProbeDerived, because one test adds its own while this object is alive.
struct THookRegistration {
    THookRegistration() { TStyleEngine::RegisterStyleHook<TProbeBase, TProbeHook>(); }
    ~THookRegistration() {
        TStyleEngine::UnRegisterStyleHook(L"TProbeBase");
        TStyleEngine::UnRegisterStyleHook(L"TProbeDerived");
    }
};

// Converts from window coordinates, whose origin is the outer corner including the frame, to the
// screen coordinates that non-client messages carry.
TPoint ScreenPointOf(HWND Wnd, TPoint WindowPoint) {
    RECT wr;
    GetWindowRect(Wnd, &wr);
    return {wr.left + WindowPoint.X, wr.top + WindowPoint.Y};
}

} // namespace

TEST(StyleHooks, AttachWhileACustomStyleIsActiveAndDetachWhenTheSystemStyleReturns) {
    THookRegistration registration;
    THostForm host(200, 100);
    // The hook is registered for TProbeBase only, so finding it on this control proves that the
    // lookup climbs the class chain.
    auto* probe = new TProbeDerived(host.Form());
    probe->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(probe->Perform(WM_USER + 7), 0); // the system style: no hook
    EXPECT_EQ(TStyleEngine::HookOf(probe), nullptr);
    {
        TStyleGuard style(L"Tablet Dark");
        EXPECT_EQ(probe->Perform(WM_USER + 7), 77); // the hook had it first
        EXPECT_NE(dynamic_cast<TProbeHook*>(TStyleEngine::HookOf(probe)), nullptr);
        probe->SetStyleElements({});
        // The notice is sent by hand after the elements change, so that the control reconsiders
        // its hook before the next probe message.
        probe->Perform(CM_STYLECHANGED);
        EXPECT_EQ(probe->Perform(WM_USER + 7), 0); // no style elements: no hook
        probe->SetStyleElements({seFont, seClient, seBorder});
        probe->Perform(CM_STYLECHANGED);
        EXPECT_EQ(probe->Perform(WM_USER + 7), 77);
    }
    // The guard has ended and the system style is back, so the message reaches the control with no
    // hook before it and the result is 0 again.
    EXPECT_EQ(probe->Perform(WM_USER + 7), 0);
    EXPECT_EQ(TStyleEngine::HookOf(probe), nullptr);
}

TEST(StyleHooks, AHookLivesAsLongAsItsWindowAndItsStyle) {
    int made = 0;
    // A factory is registered instead of a class so that each hook made can be counted. It refers
    // to a local variable, so the registration must end before that variable does; the declaration
    // order below sees to it.
    TStyleEngine::RegisterStyleHook(L"TProbeBase", [&made](TWinControl* c) {
        ++made;
        return std::make_unique<TProbeHook>(c);
    });
    struct TUnregister {
        ~TUnregister() { TStyleEngine::UnRegisterStyleHook(L"TProbeBase"); }
    } unregister;
    TStyleGuard style(L"Tablet Dark");
    THostForm host(200, 100);
    auto* probe = new TProbeBase(host.Form());
    probe->SetBounds(10, 10, 100, 50);
    probe->SetParent(host.Form());
    host.Show();
    PumpMessages();
    TStyleHook* hook = TStyleEngine::HookOf(probe);
    ASSERT_NE(hook, nullptr);
    // Ordinary life: paints, moves, the mouse, and a style notice that changes nothing.
    for (int i = 0; i < 5; ++i) {
        // The left edge runs from 10 to 14, so each pass after the first really moves the window.
        probe->SetBounds(10 + i, 10, 100, 50);
        probe->Invalidate();
        MouseMoveTo(probe, 5 + i, 5);
        probe->Perform(CM_STYLECHANGED);
        PumpMessages();
    }
    // One hook made and the same pointer as before show that none of these messages replaced it,
    // not even the style notice.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(TStyleEngine::HookOf(probe), hook);
    // A new window gets a new hook, and its destruction none of its own.
    probe->RecreateWnd();
    PumpMessages();
    EXPECT_EQ(made, 2);
    // Another style: another hook.
    {
        TStyleGuard other(L"Sky");
        // WM_USER has no meaning of its own here. The message gives the control an occasion to
        // bring its hook in line with the current style.
        probe->Perform(WM_USER);
        EXPECT_EQ(made, 3);
    }
    // The system style makes none; nor does the window's end.
    probe->Perform(WM_USER);
    delete probe;
    PumpMessages();
    // The inner guard ended in the system style, not in Tablet Dark, so neither the message nor
    // the deletion had cause to make a fourth hook.
    EXPECT_EQ(made, 3);
}

TEST(StyleHooks, TheNearestRegisteredClassWinsAndOwnStyleNamesCount) {
    THookRegistration registration;
    // Now both classes have an entry. The derived control could match either, and the one for its
    // own class has to win over the base's.
    TStyleEngine::RegisterStyleHook<TProbeDerived, TOtherHook>();
    THostForm host(200, 100);
    auto* base = new TProbeBase(host.Form());
    base->SetParent(host.Form());
    auto* derived = new TProbeDerived(host.Form());
    derived->SetParent(host.Form());
    derived->SetStyleName(L"Sky"); // a custom style for this control alone
    // Both controls get the same style name, so a difference between their hooks can only come
    // from their classes.
    base->SetStyleName(L"Sky");
    host.Show();
    base->Perform(WM_USER);
    derived->Perform(WM_USER);
    EXPECT_NE(dynamic_cast<TProbeHook*>(TStyleEngine::HookOf(base)), nullptr);
    EXPECT_NE(dynamic_cast<TOtherHook*>(TStyleEngine::HookOf(derived)), nullptr);
    EXPECT_EQ(TStyleEngine::HookOf(host.Form()), nullptr); // the form follows the system style
}

// Follows the form's hook from drawing to input: a caption pixel is compared with the style's
// colour, then hit tests and a full click on the close button go through the window's real
// messages.
TEST(StyleHooks, FormCaptionAndFrameInTheStyle) {
    TStyleGuard style(L"Windows10 Green");
    auto* form = new TForm(Application);
    // With the designed position the form keeps the bounds given next, and the fixed points used
    // below depend on that 300 by 200 size.
    form->SetPosition(poDesigned);
    form->SetBounds(20, 20, 300, 200);
    form->SetCaption(L"Styled");
    form->Show();
    PumpMessages();
    HWND h = form->Handle();
    auto* hook = dynamic_cast<TFormStyleHook*>(TStyleEngine::HookOf(form));
    ASSERT_NE(hook, nullptr);

    // The caption's pixels are the style's, away from the icon, the text and the buttons.
    RECT wr, cr;
    GetWindowRect(h, &wr);
    GetClientRect(h, &cr);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    // The distance from the window's top edge to its client area, that is the caption together
    // with the frame above it.
    int captionTop = origin.y - wr.top;
    ASSERT_GT(captionTop, 10);
    // A window DC has its origin at the outer corner and covers the frame; a client DC could not
    // reach the caption.
    HDC dc = GetWindowDC(h);
    // With a width of 300 the sample lies at x = 190, half way down the caption.
    TColor caption = static_cast<TColor>(GetPixel(dc, (wr.right - wr.left) / 2 + 40, captionTop / 2));
    ReleaseDC(h, dc);
    TColor expected;
    // Whether the form became active depends on the desktop the test runs on, so the expected
    // colour is chosen by its actual state.
    ASSERT_TRUE(StyleServices(form)->GetElementColor(
        ThemedDetails(form->Active() ? twCaptionActive : twCaptionInactive), ecFillColor, expected));
    EXPECT_EQ(caption, expected);

    // Hit testing: our buttons, the caption to move by, the border to size by.
    TRect close = hook->ButtonRect(HTCLOSE);
    ASSERT_FALSE(close.IsEmpty());
    // Takes a point in window coordinates, because ButtonRect answers in those, and converts it to
    // the screen coordinates WM_NCHITTEST expects.
    auto hit = [&](TPoint windowPoint) {
        TPoint s = ScreenPointOf(h, windowPoint);
        return SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(s.X, s.Y));
    };
    EXPECT_EQ(hit({close.Left + close.Width() / 2, close.Top + close.Height() / 2}), HTCLOSE);
    TRect max = hook->ButtonRect(HTMAXBUTTON);
    EXPECT_EQ(hit({max.Left + 3, max.Top + 3}), HTMAXBUTTON);
    EXPECT_EQ(hit({60, captionTop / 2}), HTCAPTION);
    // y = 100 is well below the caption and clear of the corners, so only the side borders can
    // answer. The next check uses x = 298 of 300.
    EXPECT_EQ(hit({1, 100}), HTLEFT);
    EXPECT_EQ(hit({(wr.right - wr.left) - 2, 100}), HTRIGHT);

    // Pressing and releasing the close button closes the form (hides it).
    TPoint s = ScreenPointOf(h, {close.Left + 4, close.Top + 4});
    SendMessageW(h, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(s.X, s.Y));
    // The capture makes the button's release reach this window wherever the mouse is by then.
    EXPECT_EQ(GetCapture(), h);
    POINT c{s.X, s.Y};
    // The press carried screen coordinates, but WM_LBUTTONUP carries client ones. The button lies
    // above the client area, so y is negative here.
    ScreenToClient(h, &c);
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
    PumpMessages();
    // Closing only hid the form, so its handle is still valid for this question and the form still
    // has to be deleted.
    EXPECT_FALSE(IsWindowVisible(h));
    delete form;
}

// The counterpart of the click above: a press on the close button is called off when the release
// comes elsewhere. The form stays visible and the capture must be given up, or the window would go
// on taking the mouse.
TEST(StyleHooks, ReleasingAwayFromTheButtonDoesNothing) {
    TStyleGuard style(L"Sky");
    auto* form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(20, 20, 300, 200);
    form->Show();
    PumpMessages();
    HWND h = form->Handle();
    auto* hook = dynamic_cast<TFormStyleHook*>(TStyleEngine::HookOf(form));
    ASSERT_NE(hook, nullptr);
    TRect close = hook->ButtonRect(HTCLOSE);
    TPoint s = ScreenPointOf(h, {close.Left + 4, close.Top + 4});
    SendMessageW(h, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(s.X, s.Y));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(100, 100)); // in the client area
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_NE(GetCapture(), h);
    delete form;
}

namespace {
// Paints a native window's client area in the style's highlight colour.
class TNativeHook : public TSysStyleHook {
    VCL_CLASS(TNativeHook, TSysStyleHook)
  public:
    // The flag makes the hook answer WM_ERASEBKGND itself, through PaintBackground below.
    explicit TNativeHook(HWND Wnd) : TSysStyleHook(Wnd) { OverrideEraseBkgnd = true; }

  protected:
    void PaintBackground(TCanvas* Canvas) override {
        RECT r;
        GetClientRect(Handle(), &r);
        Canvas->Brush()->SetColor(StyleServices()->GetSystemColor(clHighlight));
        Canvas->FillRect(r);
    }
};
} // namespace

TEST(StyleHooks, NativeWindowsByClassName) {
    WNDCLASSW wc{};
    // The class uses DefWindowProcW directly, so the end of the test can tell whether the window's
    // procedure was put back by comparing with it.
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZkNativeProbe";
    RegisterClassW(&wc);
    TStyleEngine::RegisterSysStyleHook<TNativeHook>(L"ZkNativeProbe");
    struct TUnregister {
        ~TUnregister() { TStyleEngine::UnRegisterSysStyleHook(L"ZkNativeProbe"); }
    } unregister;

    auto create = [] {
        return CreateWindowExW(0, L"ZkNativeProbe", L"", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    };
    HWND before = create(); // made under the system style: no hook yet
    EXPECT_EQ(TStyleEngine::SysHookOf(before), nullptr);
    {
        TStyleGuard style(L"Tablet Dark");
        EXPECT_NE(TStyleEngine::SysHookOf(before), nullptr); // attached to the existing window
        HWND made = create();                                // and to a new one, as it is made
        ASSERT_NE(TStyleEngine::SysHookOf(made), nullptr);
        // The bitmap's DC travels in WParam, as WM_ERASEBKGND defines it, so the result can be
        // read without depending on what the screen shows.
        TBitmap bmp(60, 40);
        SendMessageW(made, WM_ERASEBKGND, reinterpret_cast<WPARAM>(bmp.Canvas()->Handle()), 0);
        EXPECT_EQ(PixelAt(&bmp, 30, 20), TStyleManager::Style(L"Tablet Dark")->GetSystemColor(clHighlight));
        DestroyWindow(made);
        // Destroying the window must also drop its entry; the handle is used only as a key here.
        EXPECT_EQ(TStyleEngine::SysHookOf(made), nullptr);
    }
    EXPECT_EQ(TStyleEngine::SysHookOf(before), nullptr); // detached with the system style
    // Detaching has to restore the window's own procedure as well as forget the hook, since the
    // window lives on without it.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(before, GWLP_WNDPROC)), &DefWindowProcW);
    DestroyWindow(before);
}

// Creates the same hooked class under a dialog with different system hook settings, then under an
// ordinary window. Only the setting and the parent vary, so they alone explain whether a hook
// appears.
TEST(StyleHooks, AWindowInsideADialogFollowsTheDialogsSwitch) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZkDialogPartProbe";
    RegisterClassW(&wc);
    // Only the first class gets a hook registered; this second one serves as a parent that is not
    // a dialog.
    wc.lpszClassName = L"ZkNativeProbeHost";
    RegisterClassW(&wc);
    TStyleEngine::RegisterSysStyleHook<TNativeHook>(L"ZkDialogPartProbe");
    // The setting is shared by the whole process, so it is saved for the restore below. It is also
    // the first case, which therefore relies on dialogs being included in it.
    const TSystemHooks saved = TStyleManager::SystemHooks();
    struct TRestore {
        TSystemHooks Hooks;
        ~TRestore() {
            TStyleManager::SetSystemHooks(Hooks);
            TStyleEngine::UnRegisterSysStyleHook(L"ZkDialogPartProbe");
        }
    } restore{saved};
    TStyleGuard style(L"Tablet Dark");
    auto part = [](HWND Parent) {
        return CreateWindowExW(0, L"ZkDialogPartProbe", L"", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, Parent,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    };
    HWND dialog = CreateWindowExW(0, WC_DIALOG, L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    HWND plain = CreateWindowExW(0, L"ZkNativeProbeHost", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(dialog, nullptr);
    struct TCase {
        const char* Name;
        TSystemHooks Hooks;
        HWND Parent;
        bool Hooked;
    } cases[] = {
        {"dialogs styled", saved, dialog, true},
        {"dialogs native", TSystemHooks{shMenus, shToolTips}, dialog, false},
        {"no system hooks", TSystemHooks{}, dialog, false},
    };
    for (const TCase& c : cases) {
        // The setting is changed before the window is made, so each case tests the decision taken
        // at creation.
        TStyleManager::SetSystemHooks(c.Hooks);
        HWND w = part(c.Parent);
        EXPECT_EQ(TStyleEngine::SysHookOf(w) != nullptr, c.Hooked) << c.Name;
        DestroyWindow(w);
    }
    // Outside a dialog the switch does not apply.
    ASSERT_NE(plain, nullptr);
    // The last case left an empty set in force, so the hook found here shows that the setting
    // governs this class only inside a dialog.
    EXPECT_NE(TStyleEngine::SysHookOf(part(plain)), nullptr);
    // The child made in the check above was not kept in a variable; it is destroyed along with its
    // parent.
    DestroyWindow(plain);
    DestroyWindow(dialog);
}

TEST(StyleHooks, AFactoryThatDeclinesAWindowLeavesItUnhookedThroughStyleSwitches) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZkDeclinedProbe";
    RegisterClassW(&wc);
    // The class is registered but the factory returns an empty pointer. This must count as having
    // no hook, both when the window is made and when a style switch visits the hooks.
    TStyleEngine::RegisterSysStyleHook(L"ZkDeclinedProbe",
                                       [](HWND) { return std::unique_ptr<TSysStyleHook>(); });
    struct TUnregister {
        ~TUnregister() { TStyleEngine::UnRegisterSysStyleHook(L"ZkDeclinedProbe"); }
    } unregister;
    TStyleGuard style(L"Tablet Dark");
    HWND wnd = CreateWindowExW(0, L"ZkDeclinedProbe", L"", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(TStyleEngine::SysHookOf(wnd), nullptr);
    {
        TStyleGuard other(L"Sky"); // each switch goes over every attached system hook
        EXPECT_EQ(TStyleEngine::SysHookOf(wnd), nullptr);
    }
    // The window's procedure is still its class's own, so declining left no subclassing behind.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(wnd, GWLP_WNDPROC)), &DefWindowProcW);
    DestroyWindow(wnd);
}

namespace {
// A control with a vertical scroll bar over 100 lines, 10 to a page, that moves as told.
class TScrollProbe : public TCustomControl {
    VCL_CLASS(TScrollProbe, TCustomControl)
  public:
    using TCustomControl::TCustomControl;
    // Filled together, one entry each per WM_VSCROLL, so the same index in both lists belongs to
    // the same message.
    std::vector<int> Codes;
    std::vector<int> Positions;
    // Run when WM_APP arrives (posted, so that a tracking loop dispatches it).
    std::function<void()> OnApp;
    void SetPosition(int Pos) {
        // Only the position is named in the mask, so the range and page set in CreateWnd stay as
        // they are.
        SCROLLINFO si{sizeof(si), SIF_POS};
        si.nPos = Pos;
        SetScrollInfo(Handle(), SB_VERT, &si, TRUE);
    }
    int Position() {
        SCROLLINFO si{sizeof(si), SIF_POS};
        GetScrollInfo(Handle(), SB_VERT, &si);
        return si.nPos;
    }

  protected:
    void CreateParams(TCreateParams& Params) override {
        TCustomControl::CreateParams(Params);
        Params.Style |= WS_VSCROLL;
        // The sunken edge lies outside the client area, so window and client coordinates differ
        // and a mix-up of the two would show.
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    }
    void CreateWnd() override {
        TCustomControl::CreateWnd();
        // With a range of 0 to 99 and a page of 10 the highest position is 99 - 10 + 1 = 90. This
        // runs again for each new window, which therefore starts at 0.
        SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0};
        SetScrollInfo(Handle(), SB_VERT, &si, TRUE);
    }
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_VSCROLL) {
            int code = LOWORD(Message.WParam);
            Codes.push_back(code);
            Positions.push_back(HIWORD(Message.WParam));
            // Codes without a branch below, such as SB_THUMBTRACK and SB_ENDSCROLL, are recorded
            // but leave the bar where it is.
            int pos = Position();
            if (code == SB_LINEDOWN)
                SetPosition(pos + 1);
            if (code == SB_LINEUP)
                SetPosition(pos - 1);
            if (code == SB_PAGEDOWN)
                SetPosition(pos + 10);
            if (code == SB_THUMBPOSITION)
                SetPosition(HIWORD(Message.WParam));
            return;
        }
        if (Message.Msg == WM_APP && OnApp) {
            // The callback may delete this control, and the member with it, so it is moved to a
            // local that outlives the call. Nothing may touch the object after it has run.
            auto run = std::move(OnApp);
            run();
            return;
        }
        TCustomControl::Dispatch(Message);
    }
};

// Puts a styled scroll bar in a real window. Style is declared before Host, so the form is made
// under the style and destroyed before the style is switched back.
struct TScrollFixture : testing::Test {
    TStyleGuard Style{L"Windows10 Dark"};
    THostForm Host{300, 200};
    TScrollProbe* Probe = nullptr;
    TScrollingStyleHook* Hook = nullptr;
    void SetUp() override {
        TStyleEngine::RegisterStyleHook<TScrollProbe, TScrollingStyleHook>();
        Probe = new TScrollProbe(Host.Form());
        Probe->SetBounds(10, 10, 150, 160);
        Probe->SetParent(Host.Form());
        Host.Show();
        // Asked for once the window is shown. The pointer is good only while this window and style
        // last, so a test that changes either must fetch it again.
        Hook = dynamic_cast<TScrollingStyleHook*>(TStyleEngine::HookOf(Probe));
        ASSERT_NE(Hook, nullptr);
    }
    void TearDown() override { TStyleEngine::UnRegisterStyleHook(L"TScrollProbe"); }
    TColor WindowPixel(TPoint P) {
        // The window DC is needed because the scroll bar lies outside the client area; Layout's
        // rectangles are used in the same coordinates.
        HDC dc = GetWindowDC(Probe->Handle());
        TColor c = static_cast<TColor>(GetPixel(dc, P.X, P.Y));
        ReleaseDC(Probe->Handle(), dc);
        return c;
    }
    TColor ElementFill(TThemedElementDetails D) {
        TColor c = clNone;
        StyleServices(Probe)->GetElementColor(D, ecFillColor, c);
        return c;
    }
    // Presses at a point of the window (the release is queued first, so the tracking loop ends).
    void Press(TPoint WindowPoint, std::vector<TPoint> MovesInWindow = {}) {
        HWND h = Probe->Handle();
        RECT wr;
        GetWindowRect(h, &wr);
        // The queued mouse messages carry client coordinates, so points of the window go by way of
        // the screen.
        auto client = [&](TPoint p) {
            POINT s{wr.left + p.X, wr.top + p.Y};
            ScreenToClient(h, &s);
            return MAKELPARAM(s.x, s.y);
        };
        for (TPoint m : MovesInWindow)
            PostMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, client(m));
        // The release comes at the last move, or at the press itself if there was none. It must be
        // in the queue before the press is sent, because that call does not return until tracking
        // ends.
        PostMessageW(h, WM_LBUTTONUP, 0, client(MovesInWindow.empty() ? WindowPoint : MovesInWindow.back()));
        SendMessageW(h, WM_NCLBUTTONDOWN, HTVSCROLL,
                     MAKELPARAM(wr.left + WindowPoint.X, wr.top + WindowPoint.Y));
    }
};

TPoint Centre(const TRect& R) {
    return {R.Left + R.Width() / 2, R.Top + R.Height() / 2};
}
} // namespace

TEST_F(TScrollFixture, TheBarIsDrawnInTheStyle) {
    auto l = Hook->Layout(SB_VERT);
    ASSERT_FALSE(l.Thumb.IsEmpty());
    EXPECT_EQ(l.Thumb.Top, l.Track.Top); // position 0
    EXPECT_EQ(WindowPixel(Centre(l.Thumb)), ElementFill(ThemedDetails(tsThumbBtnVertNormal)));
    // At position 0 the thumb sits at the top, so a point 3 pixels above the track's end shows the
    // bare track.
    EXPECT_EQ(WindowPixel({Centre(l.Track).X, l.Track.Bottom - 3}),
              ElementFill(ThemedDetails(tsUpperTrackVertNormal)));
    // The control moves its bar itself: the styled bar follows.
    Probe->Perform(WM_USER); // any message lets the hook compare
    // Moves the bar to its highest position without telling the hook, which has to notice at the
    // next message; the thumb then touches the track's end.
    Probe->SetPosition(90);
    Probe->Perform(WM_USER);
    auto moved = Hook->Layout(SB_VERT);
    EXPECT_EQ(moved.Thumb.Bottom, moved.Track.Bottom);
    EXPECT_EQ(WindowPixel(Centre(moved.Thumb)), ElementFill(ThemedDetails(tsThumbBtnVertNormal)));
}

TEST_F(TScrollFixture, ArrowsAndPagesSendTheirCommands) {
    Press(Centre(Hook->Layout(SB_VERT).LineDown));
    EXPECT_EQ(Probe->Codes, (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(Probe->Position(), 1);
    Probe->Codes.clear();
    // The layout is taken again because the line down has just moved the bar to 1.
    auto l = Hook->Layout(SB_VERT);
    // A press on the track below the thumb is a page down, which takes the position from 1 to 1 +
    // 10 = 11.
    Press({Centre(l.Track).X, l.Track.Bottom - 2});
    EXPECT_EQ(Probe->Codes, (std::vector<int>{SB_PAGEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(Probe->Position(), 11);
}

TEST_F(TScrollFixture, TheThumbFollowsTheMouse) {
    auto l = Hook->Layout(SB_VERT);
    TPoint grab = Centre(l.Thumb);
    // The number of pixels the thumb can move. It stands for positions 0 to 90, so half of it
    // gives 45, with a tolerance of 1 below for rounding to pixels.
    int travel = l.Track.Height() - l.Thumb.Height();
    // Half way down the track is position 45 of 0..90.
    Press(grab, {{grab.X, grab.Y + travel / 2}});
    // At least a track, a position and an end code are needed; this also keeps the index from the
    // end below in range.
    ASSERT_GE(Probe->Codes.size(), 3u);
    EXPECT_EQ(Probe->Codes.front(), SB_THUMBTRACK);
    EXPECT_NEAR(Probe->Positions.front(), 45, 1);
    EXPECT_EQ(Probe->Codes[Probe->Codes.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(Probe->Codes.back(), SB_ENDSCROLL);
    // The control ignores SB_THUMBTRACK, so its final position comes from the SB_THUMBPOSITION
    // sent on release.
    EXPECT_NEAR(Probe->Position(), 45, 1);
}

// A message the scroll bar's tracking loop dispatches takes the hook off the control: the hook stops
// tracking at once and sends nothing more (its control may be another window now, or gone).
TEST_F(TScrollFixture, TrackingStopsWhenTheHookGoesInsideTheLoop) {
    struct TCase {
        const char* What;
        std::function<void(TScrollFixture&)> Inside;
    };
    const TCase cases[] = {
        {"the style goes back to the system's",
         [](TScrollFixture&) { TStyleManager::TrySetStyle(L"Windows"); }},
        {"the window is made again", [](TScrollFixture& F) { F.Probe->RecreateWnd(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The first case ends in the system style, so each round selects the style again before
        // looking for its hook.
        TStyleManager::TrySetStyle(L"Windows10 Dark");
        Probe->HandleNeeded();
        Probe->Perform(WM_USER); // the hook for this style attaches
        auto* hook = dynamic_cast<TScrollingStyleHook*>(TStyleEngine::HookOf(Probe));
        ASSERT_NE(hook, nullptr);
        Hook = hook;
        Probe->SetPosition(0);
        Probe->Codes.clear();
        auto l = Hook->Layout(SB_VERT);
        TPoint grab = Centre(l.Thumb);
        int travel = l.Track.Height() - l.Thumb.Height();
        HWND h = Probe->Handle();
        Probe->OnApp = [&] { c.Inside(*this); };
        // Posted before Press queues its move and release, so the tracking loop meets it first and
        // the hook is gone before any dragging.
        PostMessageW(h, WM_APP, 0, 0);
        // Dragging the thumb half way down after that would scroll to about 45.
        Press(grab, {{grab.X, grab.Y + travel / 2}});
        EXPECT_TRUE(Probe->Codes.empty())
            << "first code sent: " << (Probe->Codes.empty() ? 0 : Probe->Codes[0]);
        EXPECT_NE(GetCapture(), h);
        // After the window has been made again this is a different handle from h, and neither may
        // hold the capture.
        EXPECT_NE(GetCapture(), Probe->Handle());
        MSG msg;
        // Tracking stopped early, so the move and release may still be queued; they are removed
        // here to keep them out of the next round.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
}

// The control is freed by a message the loop dispatches, and another takes its place (as often as
// not at the same address): the hook returns without touching either.
TEST_F(TScrollFixture, TrackingSurvivesTheControlFreedInsideTheLoop) {
    auto l = Hook->Layout(SB_VERT);
    TPoint grab = Centre(l.Thumb);
    HWND h = Probe->Handle();
    bool sameAddress = false;
    Probe->OnApp = [&] {
        // Kept only to compare addresses; the object it points to is gone after the next line.
        TScrollProbe* gone = Probe;
        delete Probe;
        Probe = new TScrollProbe(Host.Form());
        sameAddress = Probe == gone;
        Probe->SetBounds(10, 10, 150, 160);
        Probe->SetParent(Host.Form());
        Probe->HandleNeeded();
    };
    PostMessageW(h, WM_APP, 0, 0);
    RECT wr;
    GetWindowRect(h, &wr);
    // Sent directly and not through Press: no release is queued, so the loop can end only by
    // noticing that its control is gone.
    SendMessageW(h, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(wr.left + grab.X, wr.top + grab.Y));
    EXPECT_FALSE(IsWindow(h));
    // The list belongs to the new control, so an entry in it would mean that the hook had gone on
    // scrolling through a stale pointer.
    EXPECT_TRUE(Probe->Codes.empty()) << (sameAddress ? "at the freed one's address" : "elsewhere");
    EXPECT_NE(GetCapture(), h);
}

// Switches the tooltip entry of the setting off and on around two windows of the system's tooltip
// class, covering one that already exists and one made afterwards.
TEST(StyleHooks, SystemHooksChooseWhichSystemWindowsAreHooked) {
    TStyleManager::RegisterSysStyleHook(L"tooltips_class32",
                                        [](HWND w) { return std::make_unique<TSysStyleHook>(w); });
    struct TRestore {
        ~TRestore() {
            TStyleManager::UnRegisterSysStyleHook(L"tooltips_class32");
            TStyleManager::SetSystemHooks({shMenus, shDialogs, shToolTips});
        }
    } restore;
    TStyleGuard style(L"Sky");
    auto create = [] {
        return CreateWindowExW(0, L"tooltips_class32", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    };
    TStyleManager::SetSystemHooks({shMenus, shDialogs});
    HWND without = create();
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(TStyleEngine::SysHookOf(without), nullptr);
    // The setting is replaced as a whole, so this turns tooltips on and menus and dialogs off.
    TStyleManager::SetSystemHooks({shToolTips});
    EXPECT_NE(TStyleEngine::SysHookOf(without), nullptr); // existing windows follow the setting
    HWND with = create();
    EXPECT_NE(TStyleEngine::SysHookOf(with), nullptr);
    DestroyWindow(with);
    DestroyWindow(without);
}

namespace {
// Paints a native window's client area in one colour on WM_PAINT.
class TNativePaintHook : public TSysStyleHook {
    VCL_CLASS(TNativePaintHook, TSysStyleHook)
  public:
    // The flag hands WM_PAINT to Paint below; the test then checks that it draws on the DC the
    // message brought.
    explicit TNativePaintHook(HWND Wnd) : TSysStyleHook(Wnd) { OverridePaint = true; }

  protected:
    void Paint(TCanvas* Canvas) override {
        Canvas->Brush()->SetColor(clLime);
        Canvas->FillRect(TRect(0, 0, 60, 40));
    }
};

// Takes over the frame's painting, and repaints the frame while it handles a focus change: the
// WM_NCPAINT it sends comes back through the hook in the middle of the WM_SETFOCUS.
class TFramePaintHook : public TStyleHook {
    VCL_CLASS(TFramePaintHook, TStyleHook)
  public:
    explicit TFramePaintHook(TWinControl* AControl) : TStyleHook(AControl) { OverridePaintNC = true; }

  protected:
    void WndProc(TMessage& Message) override {
        // The repaint comes before the inherited call, so the nested message has already passed
        // through this same hook object when the focus message is decided.
        if (Message.Msg == WM_SETFOCUS)
            InvalidateNC();
        TStyleHook::WndProc(Message);
    }
};

class TFocusProbe : public TCustomControl {
    VCL_CLASS(TFocusProbe, TCustomControl)
  public:
    using TCustomControl::TCustomControl;
};
} // namespace

TEST(StyleHooks, BothHookKindsPaintOnTheDCAPaintMessageBrings) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZkNativePaintProbe";
    RegisterClassW(&wc);
    TStyleEngine::RegisterSysStyleHook<TNativePaintHook>(L"ZkNativePaintProbe");
    struct TUnregister {
        ~TUnregister() { TStyleEngine::UnRegisterSysStyleHook(L"ZkNativePaintProbe"); }
    } unregister;
    TStyleGuard style(L"Tablet Dark");
    HWND made = CreateWindowExW(0, L"ZkNativePaintProbe", L"", WS_POPUP, 0, 0, 60, 40, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(TStyleEngine::SysHookOf(made), nullptr);
    TBitmap bmp(60, 40);
    // The bitmap starts white, so a lime pixel afterwards can only be the hook's work.
    bmp.Canvas()->Brush()->SetColor(clWhite);
    bmp.Canvas()->FillRect(TRect(0, 0, 60, 40));
    // WParam carries the bitmap's DC; the window itself is not visible, so the painting has to
    // arrive there and not on the screen.
    SendMessageW(made, WM_PAINT, reinterpret_cast<WPARAM>(bmp.Canvas()->Handle()), 0);
    EXPECT_EQ(PixelAt(&bmp, 30, 20), ColorToRGB(clLime));
    DestroyWindow(made);
}

TEST(StyleHooks, AMessageTheHookSendsMeanwhileDoesNotDecideTheOneItHandles) {
    TStyleEngine::RegisterStyleHook<TFocusProbe, TFramePaintHook>();
    struct TUnregister {
        ~TUnregister() { TStyleEngine::UnRegisterStyleHook(L"TFocusProbe"); }
    } unregister;
    THostForm host;
    auto* probe = new TFocusProbe(host.Form());
    probe->SetBounds(10, 10, 50, 30);
    probe->SetParent(host.Form());
    TStyleGuard style(L"Tablet Dark");
    host.Show();
    PumpMessages();
    int entered = 0;
    // Connected after the form is shown, so that only entries from here on are counted.
    probe->OnEnter = [&](TObject*) { ++entered; };
    probe->SetFocus();
    EXPECT_TRUE(probe->Focused());
    // Had the nested frame message left its handled state behind, the focus message would have
    // stopped at the hook and the count would be 0.
    EXPECT_EQ(entered, 1); // the control's own WM_SETFOCUS handling ran
}
