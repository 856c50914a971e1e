// The form style hook in a real window: frame metrics, what the caption and frames show, hit
// tests, the system buttons, and the caption buttons and tabs (layout, faces, mouse).
#include "tests/kit/styledform/styledformfixture.h"
#include "vcl/menus/menus.h"

using namespace zktest;

namespace {

class FormStyleHook : public TStyledFormFixture {
  protected:
    // Windows10 Dark: a flat caption, so any probe away from text and glyphs shows its one colour.
    void SetUp() override { Style = std::make_unique<TStyleGuard>(L"Windows10 Dark"); }
    void TearDown() override {
        TStyledFormFixture::TearDown();
        Style.reset();
    }
    TColor Caption() const { return StyleColor(twCaptionActive); }
    TRect ClientInWindow() const {
        RECT wr, cr;
        GetWindowRect(Wnd(), &wr);
        GetClientRect(Wnd(), &cr);
        POINT o{0, 0};
        ClientToScreen(Wnd(), &o);
        return Bounds(o.x - wr.left, o.y - wr.top, cr.right, cr.bottom);
    }
    std::unique_ptr<TStyleGuard> Style;
};

TEST_F(FormStyleHook, FrameMetricsAndColours) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        MakeForm(520, 320);
        Form->ScaleForPPI(ppi);
        Form->SetBounds(40, 40, 520, 320);
        ShowForm();
        ASSERT_NE(Hook(), nullptr);
        const TRect border = Hook()->GetBorderSize();
        EXPECT_EQ(border.Top, MulDiv(30, ppi, 96)); // the style's 30-pixel caption, scaled
        EXPECT_EQ(border.Left, 4);
        const TRect client = ClientInWindow();
        EXPECT_EQ(client.Left, border.Left);
        EXPECT_EQ(client.Top, border.Top);
        EXPECT_EQ(client.Width(), 520 - border.Left - border.Right);
        EXPECT_EQ(client.Height(), 320 - border.Top - border.Bottom);

        // The caption between the text and the buttons, and the side and bottom frames.
        const TRect close = Hook()->CloseButtonRect();
        ASSERT_FALSE(close.IsEmpty());
        EXPECT_EQ(close.Width(), MulDiv(30, ppi, 96)); // the style's 30 x 22 button, scaled
        EXPECT_EQ(close.Height(), MulDiv(22, ppi, 96));
        EXPECT_EQ(FramePixel({Hook()->MinButtonRect().Left - 20, 4}), Caption());
        EXPECT_EQ(FramePixel({1, 150}), StyleColor(twFrameLeftActive));
        EXPECT_EQ(FramePixel({260, 318}), StyleColor(twFrameBottomActive));
        // Close is rightmost, then maximize, then minimize, all inside the caption.
        EXPECT_LE(close.Right, 520 - border.Right);
        EXPECT_EQ(Hook()->MaxButtonRect().Right, close.Left);
        EXPECT_EQ(Hook()->MinButtonRect().Right, Hook()->MaxButtonRect().Left);
        EXPECT_FALSE(Hook()->SysMenuButtonRect().IsEmpty());
        delete Form;
        Form = nullptr;
        PumpMessages();
    }
}

// A Size x Size icon of a one-pixel red and blue checkerboard: any stretch of it breaks the pattern.
HICON CheckerIcon(int Size) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), Size, -Size, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP color = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* px = static_cast<DWORD*>(bits);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            px[y * Size + x] = (x + y) % 2 ? 0xFF0000FF : 0xFFFF0000; // blue, red (ARGB)
    HBITMAP mask = CreateBitmap(Size, Size, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, Size, Size, BLACKNESS);
    SelectObject(dc, old);
    DeleteDC(dc);
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(color);
    return icon;
}

TEST_F(FormStyleHook, CaptionIconIsCopiedAtItsScaledSizeIntoTheSystemButtonContent) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        const int size = MulDiv(16, ppi, 96); // the small icon, scaled with the frame
        HICON icon = CheckerIcon(size);
        MakeForm(520, 320);
        Form->ScaleForPPI(ppi);
        Form->SetIcon(icon);
        ShowForm();
        // Where the style puts the system button: at the caption's left, centred in its height.
        const TRect border = Hook()->GetBorderSize();
        EXPECT_EQ(border.Top, MulDiv(30, ppi, 96));
        TSize element{};
        TCustomStyleServices* style = StyleServices(Form);
        ASSERT_TRUE(style->GetElementSize(nullptr, ThemedDetails(twSysButtonNormal), esActual, element, ppi));
        element.cy = std::min<int>(element.cy, border.Top - 2);
        const TRect button = Bounds(border.Left, (border.Top - element.cy) / 2, element.cx, element.cy);
        TRect content;
        ASSERT_TRUE(
            style->GetElementContentRect(nullptr, ThemedDetails(twSysButtonNormal), button, content, ppi));
        EXPECT_EQ(Hook()->SysMenuButtonRect(), content);
        const TPoint at{content.Left + (content.Width() - size) / 2,
                        content.Top + (content.Height() - size) / 2};
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                wrong += FramePixel({at.X + x, at.Y + y}) != ((x + y) % 2 ? clBlue : clRed);
        EXPECT_EQ(wrong, 0);
        // The caption's text starts beyond the button.
        EXPECT_GE(Hook()->CaptionRect().Left, content.Right);
        delete Form;
        Form = nullptr;
        PumpMessages();
        DestroyIcon(icon);
    }
}

TEST_F(FormStyleHook, HitTestCodes) {
    MakeForm(520, 320);
    ShowForm();
    ASSERT_NE(Hook(), nullptr);
    const TRect b = Hook()->GetBorderSize();
    struct TCase {
        const char* Name;
        TPoint P;
        LRESULT Code;
    } cases[] = {
        {"caption", {250, 15}, HTCAPTION},
        {"close", Center(Hook()->CloseButtonRect()), HTCLOSE},
        {"maximize", Center(Hook()->MaxButtonRect()), HTMAXBUTTON},
        {"minimize", Center(Hook()->MinButtonRect()), HTMINBUTTON},
        {"icon", Center(Hook()->SysMenuButtonRect()), HTSYSMENU},
        {"top-left", {1, 1}, HTTOPLEFT},
        {"top", {250, 1}, HTTOP},
        {"top-right", {518, 1}, HTTOPRIGHT},
        {"left", {1, 150}, HTLEFT},
        {"right", {518, 150}, HTRIGHT},
        {"bottom-left", {1, 318}, HTBOTTOMLEFT},
        {"bottom", {250, 318}, HTBOTTOM},
        {"bottom-right", {518, 318}, HTBOTTOMRIGHT},
        {"client", {250, b.Top + 50}, HTCLIENT},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HitAt(c.P), c.Code) << c.Name;

    // The program may answer differently.
    Styled->OnHitTest = [](TObject*, TPoint P, int& Result) {
        if (Result == HTCAPTION)
            Result = HTCLIENT;
    };
    EXPECT_EQ(HitAt({250, 15}), HTCLIENT);
}

TEST_F(FormStyleHook, FixedBordersAnswerBorderNotSizing) {
    MakeForm(400, 260, bsSingle);
    ShowForm();
    EXPECT_EQ(HitAt({1, 150}), HTBORDER);
    EXPECT_EQ(HitAt({200, 258}), HTBORDER);
    EXPECT_EQ(HitAt({200, 15}), HTCAPTION);
}

TEST_F(FormStyleHook, CloseButtonHotPressedAndReleasedElsewhere) {
    MakeForm();
    ShowForm();
    const TRect close = Hook()->CloseButtonRect();
    const TPoint corner{close.Left + 3, close.Top + 3}; // away from the glyph
    EXPECT_EQ(FramePixel(corner), Caption());
    NCMouse(WM_NCMOUSEMOVE, corner);
    EXPECT_EQ(Hook()->HotButton(), HTCLOSE);
    EXPECT_EQ(FramePixel(corner), StyleColor(twCloseButtonHot));
    EXPECT_NE(FramePixel(corner), Caption());

    // Pressed, moved off and released over the caption: nothing happens.
    NCMouse(WM_NCLBUTTONDOWN, corner);
    EXPECT_EQ(Hook()->PressedButton(), HTCLOSE);
    NCMouse(WM_NCMOUSEMOVE, {250, 15});
    NCMouse(WM_NCLBUTTONUP, {250, 15});
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(Wnd()));
    EXPECT_EQ(Hook()->PressedButton(), 0);

    Click(corner);
    PumpMessages();
    EXPECT_FALSE(IsWindowVisible(Wnd()));
}

TEST_F(FormStyleHook, MaximizeAndRestoreByButtonAndByDoubleClick) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        MakeForm();
        Form->ScaleForPPI(ppi);
        ShowForm();
        Click(Center(Hook()->MaxButtonRect()));
        PumpMessages();
        ASSERT_TRUE(IsZoomed(Wnd()));
        // The window hangs over the screen's edges; the caption's content moves down into what
        // is visible of it and stays centred there (within the pixel the halving may lose).
        const TRect restore = Hook()->MaxButtonRect();
        ASSERT_FALSE(restore.IsEmpty());
        RECT wr;
        GetWindowRect(Wnd(), &wr);
        ASSERT_LT(wr.top, 0);
        const int above = wr.top + restore.Top;
        const int below = Hook()->GetBorderSize().Top - restore.Bottom;
        EXPECT_GE(above, 0);
        EXPECT_LE(std::abs(above - below), 1) << above << " above, " << below << " below";
        Click(Center(restore));
        PumpMessages();
        EXPECT_FALSE(IsZoomed(Wnd()));

        NCMouse(WM_NCLBUTTONDBLCLK, {250, 15});
        PumpMessages();
        EXPECT_TRUE(IsZoomed(Wnd()));
        delete Form;
        Form = nullptr;
        PumpMessages();
    }
}

TEST_F(FormStyleHook, CaptionButtonsAndTabsAreLaidOutFromTheirSides) {
    MakeForm(700, 300);
    auto* r1 = Styled->Buttons()->Add();
    r1->SetPosition(zkbpRight);
    auto* r2 = Styled->Buttons()->Add();
    r2->SetPosition(zkbpRight);
    r2->SetWidth(40);
    auto* l1 = Styled->Buttons()->Add();
    l1->SetCaption(L"A much longer caption");
    auto* t1 = Styled->Tabs()->Add();
    t1->SetCaption(L"One");
    auto* t2 = Styled->Tabs()->Add();
    t2->SetCaption(L"Two");
    Styled->SetTabsPosition(zktpRight);
    ShowForm();

    const TRect a = r1->NCObject()->ObjectRect, b = r2->NCObject()->ObjectRect;
    const TRect border = Hook()->GetBorderSize();
    // Width and Height 0: a square of the caption's height less the margins.
    EXPECT_EQ(a.Height(), border.Top - r1->MarginTop() - r1->MarginBottom());
    EXPECT_EQ(a.Width(), a.Height());
    EXPECT_EQ(b.Width(), 40);
    EXPECT_EQ(a.Right, Hook()->MinButtonRect().Left); // the first right item is the rightmost
    EXPECT_EQ(b.Right, a.Left);
    // Right tabs keep their order from left to right, left of the right buttons.
    const TRect ta = t1->NCObject()->ObjectRect, tb = t2->NCObject()->ObjectRect;
    EXPECT_EQ(ta.Right, tb.Left);
    EXPECT_LT(tb.Right, b.Left);
    // A left button with content wider than the caption height grows to its content.
    const TRect l = l1->NCObject()->ObjectRect;
    EXPECT_GT(l.Width(), l.Height());
    EXPECT_GE(l.Left, Hook()->SysMenuButtonRect().Right);
    EXPECT_EQ(Hook()->CaptionRect().Right, Hook()->MinButtonRect().Left);

    // What does not fit gets no rectangle: neither drawn nor hit.
    l1->SetWidth(2000);
    PumpMessages();
    EXPECT_TRUE(l1->NCObject()->ObjectRect.IsEmpty());
    EXPECT_EQ(Styled->FindNCObject({200, 15}), nullptr);
}

TEST_F(FormStyleHook, ButtonFacesByStyleAndState) {
    struct TCase {
        TzkNCButtonStyle Style;
        bool FaceWhenNormal, FaceWhenHot;
    } cases[] = {
        {zkncPushButton, true, true},
        {zkncToolButton, false, true}, // the tool face is flat when not hot
        {zkncPushButtonTransparent, false, true},
        {zkncToolButtonTransparent, false, true},
        {zkncTransparent, false, false},
        {zkncLink, false, false},
    };
    MakeForm(600, 300);
    auto* item = Styled->Buttons()->Add();
    item->SetWidth(60);
    ShowForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Style));
        item->SetStyle(c.Style);
        NCMouse(WM_NCMOUSEMOVE, {250, 15}); // away
        PumpMessages();
        const TRect r = item->NCObject()->ObjectRect;
        ASSERT_FALSE(r.IsEmpty());
        const TPoint probe{r.Left + 4, r.Top + r.Height() / 2};
        EXPECT_EQ(FramePixel(probe) != Caption(), c.FaceWhenNormal);
        NCMouse(WM_NCMOUSEMOVE, Center(r));
        PumpMessages();
        EXPECT_TRUE(item->NCObject()->MouseIn());
        EXPECT_EQ(FramePixel(probe) != Caption(), c.FaceWhenHot);
    }
}

TEST_F(FormStyleHook, ToolButtonTextStandsOutOnTheCaptionWhereTheStyleLeavesItsFaceEmpty) {
    // Sky's tool buttons are dark text on no face; its caption is dark blue.
    TStyleGuard style(L"Sky");
    MakeForm(600, 300);
    auto* item = Styled->Buttons()->Add();
    item->SetStyle(zkncToolButton);
    item->SetCaption(L"Tool");
    item->SetWidth(60);
    TColor painted = clNone;
    item->OnGetPaintParams = [&](TObject*, int, TCanvas* Canvas, TRect, bool, bool, bool, bool& Handled) {
        painted = Canvas->Font()->Color();
        Handled = true;
    };
    ShowForm();
    ASSERT_EQ(GetActiveWindow(), Wnd());
    const TColor caption = StyleColor(twCaptionActive, ecTextColor);
    ASSERT_NE(caption, GetToolButtonTextColor(zksNormal, Form));
    NCMouse(WM_NCMOUSEMOVE, {250, 15}); // away: no face
    PumpMessages();
    EXPECT_EQ(painted, caption);
    NCMouse(WM_NCMOUSEMOVE, Center(item->NCObject()->ObjectRect)); // hot: the style's face and text
    PumpMessages();
    EXPECT_EQ(painted, GetToolButtonTextColor(zksHot, Form));
}

TEST_F(FormStyleHook, CaptionObjectsPaintWithTheActivationTheMessageBrings) {
    // Sky: the active and the inactive caption text differ, and the tool face and an inactive tab
    // without its face leave the text on the caption.
    TStyleGuard style(L"Sky");
    const TColor activeText = StyleColor(twCaptionActive, ecTextColor);
    const TColor inactiveText = StyleColor(twCaptionInactive, ecTextColor);
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        MakeForm(600, 300);
        Form->ScaleForPPI(ppi);
        auto* item = Styled->Buttons()->Add();
        item->SetStyle(zkncToolButton);
        item->SetCaption(L"Tool");
        Styled->Tabs()->Add()->SetCaption(L"Selected");
        TzkNCTabItem* tab = Styled->Tabs()->Add();
        tab->SetCaption(L"Other");
        Styled->SetShowInactiveTab(false);
        TColor button = clNone, text = clNone;
        item->OnGetPaintParams = [&](TObject*, int, TCanvas* Canvas, TRect, bool, bool, bool, bool&) {
            button = Canvas->Font()->Color();
        };
        tab->OnGetPaintParams = [&](TObject*, int, TCanvas* Canvas, TRect, bool, bool, bool&) {
            text = Canvas->Font()->Color();
        };
        ShowForm();
        ASSERT_NE(activeText, inactiveText);
        EXPECT_EQ(button, activeText);
        EXPECT_EQ(text, activeText);

        TForm other(Application);
        other.SetBounds(700, 500, 200, 120);
        other.Show();
        SetActiveWindow(other.Handle());
        PumpMessages();
        ASSERT_NE(GetActiveWindow(), Wnd());
        EXPECT_EQ(button, inactiveText);
        EXPECT_EQ(text, inactiveText);

        SetActiveWindow(Wnd());
        PumpMessages();
        EXPECT_EQ(button, activeText);
        EXPECT_EQ(text, activeText);
        delete Form;
        Form = nullptr;
        PumpMessages();
    }
}

TEST_F(FormStyleHook, TabClickSelectsAndInactiveTabsCanHideTheirFace) {
    MakeForm(600, 300);
    auto* t0 = Styled->Tabs()->Add();
    t0->SetCaption(L"First");
    auto* t1 = Styled->Tabs()->Add();
    t1->SetCaption(L"Second");
    int changed = 0, clicked = 0;
    TObject* sender = nullptr;
    Styled->OnTabChanged = [&](TObject* S) {
        ++changed;
        sender = S;
    };
    t1->OnClick = [&](TObject*) { ++clicked; };
    Styled->SetShowInactiveTab(false);
    ShowForm();
    const TRect r0 = t0->NCObject()->ObjectRect, r1 = t1->NCObject()->ObjectRect;
    ASSERT_FALSE(r1.IsEmpty());
    // The tab face's border: the active tab has its face, an inactive one shows the caption.
    const int mid = r0.Top + r0.Height() / 2;
    EXPECT_NE(FramePixel({r0.Left, mid}), Caption());
    EXPECT_EQ(FramePixel({r1.Left, mid}), Caption());

    Click(Center(r1));
    PumpMessages();
    EXPECT_EQ(Styled->TabIndex(), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(sender, t1);
    Click(Center(r1)); // already active: no change event
    EXPECT_EQ(changed, 1);
    NCMouse(WM_NCMOUSEMOVE, {450, 15});
    PumpMessages();
    EXPECT_EQ(FramePixel({r0.Left, mid}), Caption());
    EXPECT_NE(FramePixel({r1.Left, mid}), Caption());
}

TEST_F(FormStyleHook, GroupButtonsLatchAndAllowAllUpReleases) {
    MakeForm(600, 300);
    auto* a = Styled->Buttons()->Add();
    a->SetGroupIndex(1);
    a->SetAllowAllUp(true);
    a->SetWidth(40);
    auto* b = Styled->Buttons()->Add();
    b->SetGroupIndex(1);
    b->SetWidth(40);
    int downs = 0, clicks = 0;
    b->OnMouseDown = [&](TObject*, int, int, int) { ++downs; };
    b->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    Click(Center(a->NCObject()->ObjectRect));
    EXPECT_TRUE(a->Down());
    Click(Center(a->NCObject()->ObjectRect)); // AllowAllUp: a second click releases
    EXPECT_FALSE(a->Down());
    Click(Center(b->NCObject()->ObjectRect));
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(clicks, 1);
    Click(Center(b->NCObject()->ObjectRect)); // no AllowAllUp: stays down, still told
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(downs, 2);
}

TEST_F(FormStyleHook, SplitButtonDropsDownOnlyFromItsArrow) {
    MakeForm(600, 300);
    auto* item = Styled->Buttons()->Add();
    item->SetCaption(L"Split");
    item->SetSplitButton(true);
    item->SetCustomDropDown(true);
    int drops = 0, clicks = 0;
    TPoint anchor;
    item->OnDropDown = [&](TObject*, int, int X, int Y) {
        ++drops;
        anchor = {X, Y};
    };
    item->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    const TRect r = item->NCObject()->ObjectRect;
    ASSERT_GT(r.Width(), 17);
    NCMouse(WM_NCMOUSEMOVE, {r.Left + 4, r.Top + 4});
    NCMouse(WM_NCLBUTTONDOWN, {r.Left + 4, r.Top + 4});
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(clicks, 0);
    NCMouse(WM_NCLBUTTONUP, {r.Left + 4, r.Top + 4});
    EXPECT_EQ(clicks, 1); // the main part clicks on release
    Click({r.Right - 5, r.Top + 4});
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(clicks, 1); // releasing the arrow that dropped it down is no click
    EXPECT_EQ(anchor, ScreenPoint({r.Left, r.Bottom}));
    EXPECT_TRUE(item->NCObject()->DroppedDown());
}

} // namespace

namespace {

class CaptionDropDown : public FormStyleHook {
  protected:
    // A caption button that drops a drop-down form down, the events it raises in order.
    void MakeDropDownButton(int PPI) {
        MakeForm(600, 300);
        Form->ScaleForPPI(PPI);
        Item = Styled->Buttons()->Add();
        Item->SetCaption(L"Drop");
        Item->SetCustomDropDown(true);
        Popup = new TForm(Form);
        Popup->SetPosition(poDesigned);
        Popup->SetBounds(0, 0, 160, 120);
        auto* drop = new TzkStyledForm(Popup);
        drop->SetDropDownForm(true);
        Item->OnDropDown = [this, drop](TObject*, int, int X, int Y) {
            Events += "drop ";
            drop->DropDown(Form, Item, X, Y, false);
        };
        Item->OnMouseDown = [this](TObject*, int, int, int) { Events += "down "; };
        Item->OnClick = [this](TObject*) { Events += "click "; };
        Item->OnCloseUp = [this](TObject*, int, bool) { Events += "close "; };
        ShowForm();
    }
    // A press as the system brings it to an inactive window: the mouse activation, the change of
    // activation, then the button messages.
    void PressAsTheSystemDoes(TPoint P) {
        const TPoint s = ScreenPoint(P);
        SetCursorPos(s.X, s.Y);
        SendMessageW(Wnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Wnd()),
                     MAKELPARAM(HTCAPTION, WM_NCLBUTTONDOWN));
        if (GetActiveWindow() != Wnd())
            SetActiveWindow(Wnd());
        PumpMessages();
        NCMouse(WM_NCMOUSEMOVE, P);
        NCMouse(WM_NCLBUTTONDOWN, P);
        NCMouse(WM_NCLBUTTONUP, P);
        PumpMessages();
    }
    TzkNCButtonItem* Item = nullptr;
    TForm* Popup = nullptr;
    std::string Events;
};

TEST_F(CaptionDropDown, APressOnTheOwningButtonClosesItsOpenDropDown) {
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        MakeDropDownButton(ppi);
        const TPoint p = Center(Item->NCObject()->ObjectRect);
        PressAsTheSystemDoes(p);
        ASSERT_TRUE(IsWindowVisible(Popup->Handle()));
        EXPECT_TRUE(Item->NCObject()->DroppedDown());
        EXPECT_EQ(Events, "click drop down "); // the press is told after the drop-down started

        PressAsTheSystemDoes(p); // the pop-up loses the activation to this very press
        EXPECT_FALSE(IsWindowVisible(Popup->Handle()));
        EXPECT_FALSE(Item->NCObject()->DroppedDown());
        EXPECT_EQ(Events, "click drop down close "); // neither opened again nor clicked

        PressAsTheSystemDoes(p); // closed: the next press opens it again
        EXPECT_TRUE(IsWindowVisible(Popup->Handle()));
        EXPECT_EQ(Events, "click drop down close click drop down ");

        // Closed some other way, the mouse resting on the button: the next press opens it.
        SendMessageW(Popup->Handle(), WM_NCACTIVATE, FALSE, 0);
        ASSERT_FALSE(IsWindowVisible(Popup->Handle()));
        Events.clear();
        PressAsTheSystemDoes(p);
        EXPECT_TRUE(IsWindowVisible(Popup->Handle()));
        EXPECT_EQ(Events, "click drop down ");
        delete Form;
        Form = nullptr;
        Events.clear();
        PumpMessages();
    }
}

std::string* MenuLog = nullptr;
void CALLBACK EndMenuOnce(HWND, UINT, UINT_PTR Id, DWORD) {
    KillTimer(nullptr, Id);
    *MenuLog += "menu ";
    EndMenu();
}

TEST_F(FormStyleHook, AMenuButtonTellsThePressAfterItsMenu) {
    MakeForm(600, 300);
    auto* menu = new TPopupMenu(Form);
    auto* entry = new TMenuItem(menu);
    entry->SetCaption(L"Entry");
    menu->Items()->Add(entry);
    auto* item = Styled->Buttons()->Add();
    item->SetCaption(L"Menu");
    item->SetPopupMenu(menu);
    std::string events;
    item->OnClick = [&](TObject*) { events += "click "; };
    item->OnMouseDown = [&](TObject*, int, int, int) { events += "down "; };
    ShowForm();
    // The menu ends from a timer (its loop runs inside the press).
    MenuLog = &events;
    SetTimer(nullptr, 0, 50, &EndMenuOnce);
    Click(Center(item->NCObject()->ObjectRect));
    PumpMessages();
    EXPECT_EQ(events, "click menu down ");
    EXPECT_FALSE(item->NCObject()->DroppedDown());
}

} // namespace
