// The custom title bar in a real window: the caption area is client area, the empty strip answers
// as caption and top border, and the window buttons on the panel look and work as buttons.
#include <windows.h>
#include "tests/support/testsupport.h"
#include "vcl/forms/titlebar.h"

using namespace zktest;

namespace {

constexpr TColor Back = static_cast<TColor>(0xFDE8DB);
constexpr TColor InactiveBack = static_cast<TColor>(0xFEECE0);
constexpr TColor Hover = static_cast<TColor>(0x30C0C0);
constexpr TColor Pressed = static_cast<TColor>(0x2020A0);

// A sizeable top-level form whose title bar is a 40-pixel panel.
class TTitleBarFixture : public testing::Test {
  protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetPosition(poDesigned);
        Form->SetBounds(40, 40, 500, 300);
        Panel = new TTitleBarPanel(Form);
        Panel->SetAlign(alTop);
        Panel->SetParent(Form);
        TTitleBar* bar = Form->CustomTitleBar();
        bar->SetControl(Panel);
        bar->SetHeight(40);
        bar->SetSystemColors(false);
        bar->SetBackgroundColor(Back);
        bar->SetButtonBackgroundColor(Back);
        bar->SetInactiveBackgroundColor(InactiveBack);
        bar->SetButtonInactiveBackgroundColor(InactiveBack);
        bar->SetButtonHoverBackgroundColor(Hover);
        bar->SetButtonPressedBackgroundColor(Pressed);
        bar->SetEnabled(true);
        Form->Show();
        SendMessageW(Form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
        PumpMessages();
    }
    void TearDown() override {
        delete Form;
        PumpMessages();
    }
    // What the form answers for a point of its client area.
    LRESULT HitTest(int X, int Y) {
        POINT p{X, Y};
        ClientToScreen(Form->Handle(), &p);
        return SendMessageW(Form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
    }
    LRESULT PanelHitTest(int X, int Y) {
        POINT p{X, Y};
        ClientToScreen(Panel->Handle(), &p);
        return SendMessageW(Panel->Handle(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
    }
    // A pixel of a button away from its glyph (its top-left quarter).
    TColor ButtonColor(int HitCode) {
        TRect r = Panel->ButtonRect(HitCode);
        auto shot = CaptureClient(Panel);
        return PixelAt(shot.get(), r.Left + 4, r.Top + 4);
    }

    TForm* Form = nullptr;
    TTitleBarPanel* Panel = nullptr;
};

} // namespace

TEST_F(TTitleBarFixture, CaptionAreaBecomesClientArea) {
    RECT window{};
    GetWindowRect(Form->Handle(), &window);
    POINT origin{0, 0};
    ClientToScreen(Form->Handle(), &origin);
    EXPECT_EQ(origin.y, window.top);
    EXPECT_GT(origin.x, window.left); // the side borders stay
    EXPECT_EQ(Panel->Top(), 0);
    EXPECT_EQ(Panel->Height(), 40);
    EXPECT_EQ(Panel->Width(), Form->ClientWidth());

    // Switched off, the system's caption comes back.
    Form->CustomTitleBar()->SetEnabled(false);
    origin = {0, 0};
    ClientToScreen(Form->Handle(), &origin);
    EXPECT_GT(origin.y, window.top + 10);
}

TEST_F(TTitleBarFixture, EmptyStripIsCaptionAndTopBorder) {
    const int w = Form->ClientWidth();
    const int border = TitleBarResizeBorder(96);
    struct {
        int X, Y;
        LRESULT Code;
    } cases[] = {
        {w / 2, border + 10, HTCAPTION}, {w / 2, 0, HTTOP},     {1, 0, HTTOPLEFT},
        {w - 2, 0, HTTOPRIGHT},          {w / 2, 60, HTCLIENT},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        EXPECT_EQ(HitTest(c.X, c.Y), c.Code);
    }
    // The panel passes the empty strip on to the form and keeps its buttons.
    EXPECT_EQ(PanelHitTest(w / 2, 20), HTTRANSPARENT);
    TRect close = Panel->ButtonRect(HTCLOSE);
    EXPECT_EQ(PanelHitTest(close.Left + 5, 20), HTCLIENT);
}

TEST_F(TTitleBarFixture, ButtonsSitAtTheRightInTheBarsColours) {
    const TRect close = Panel->ButtonRect(HTCLOSE), max = Panel->ButtonRect(HTMAXBUTTON),
                min = Panel->ButtonRect(HTMINBUTTON);
    EXPECT_EQ(close.Right, Panel->Width());
    EXPECT_EQ(max.Right, close.Left);
    EXPECT_EQ(min.Right, max.Left);
    EXPECT_EQ(close.Height(), Panel->Height());

    auto shot = CaptureClient(Panel);
    EXPECT_EQ(PixelAt(shot.get(), 20, 20), Back);
    EXPECT_EQ(PixelAt(shot.get(), close.Left + 4, 4), Back);
    // The close glyph's centre is drawn in the foreground colour.
    EXPECT_NE(PixelAt(shot.get(), (close.Left + close.Right) / 2, close.Height() / 2), Back);

    SendMessageW(Form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    PumpMessages();
    EXPECT_EQ(PixelAt(CaptureClient(Panel).get(), 20, 20), InactiveBack);
    EXPECT_EQ(ButtonColor(HTCLOSE), InactiveBack);
}

TEST_F(TTitleBarFixture, HoverPressAndClickMaximizeAndRestore) {
    const TRect max = Panel->ButtonRect(HTMAXBUTTON);
    const int x = max.Left + 10, y = 10;
    MouseMoveTo(Panel, x, y);
    PumpMessages();
    EXPECT_EQ(Panel->HotButton(), HTMAXBUTTON);
    EXPECT_EQ(ButtonColor(HTMAXBUTTON), Hover);
    EXPECT_EQ(ButtonColor(HTCLOSE), Back);

    SendMouse(Panel, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    PumpMessages();
    EXPECT_EQ(ButtonColor(HTMAXBUTTON), Pressed);
    // Dragged off and back: pressed only while over it.
    SendMouse(Panel, WM_MOUSEMOVE, 5, y, MK_LBUTTON);
    PumpMessages();
    EXPECT_EQ(ButtonColor(HTMAXBUTTON), Back);
    SendMouse(Panel, WM_MOUSEMOVE, x, y, MK_LBUTTON);
    SendMouse(Panel, WM_LBUTTONUP, x, y);
    PumpMessages();
    EXPECT_TRUE(IsZoomed(Form->Handle()));

    // Maximized, the strip starts at the monitor's top: the client area begins below the frame.
    RECT window{};
    GetWindowRect(Form->Handle(), &window);
    POINT origin{0, 0};
    ClientToScreen(Form->Handle(), &origin);
    EXPECT_EQ(origin.y, window.top + TitleBarResizeBorder(96));
    EXPECT_EQ(HitTest(Form->ClientWidth() / 2, 0), HTCAPTION); // no top border while maximized

    const TRect restore = Panel->ButtonRect(HTMAXBUTTON);
    SendMouse(Panel, WM_LBUTTONDOWN, restore.Left + 10, y, MK_LBUTTON);
    SendMouse(Panel, WM_LBUTTONUP, restore.Left + 10, y);
    PumpMessages();
    EXPECT_FALSE(IsZoomed(Form->Handle()));

    // Released outside the button: nothing happens.
    SendMouse(Panel, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    SendMouse(Panel, WM_LBUTTONUP, 5, y);
    PumpMessages();
    EXPECT_FALSE(IsZoomed(Form->Handle()));
}

TEST_F(TTitleBarFixture, DoubleClickOnTheStripMaximizes) {
    POINT p{Form->ClientWidth() / 2, 20};
    ClientToScreen(Form->Handle(), &p);
    SendMessageW(Form->Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(p.x, p.y));
    PumpMessages();
    EXPECT_TRUE(IsZoomed(Form->Handle()));
}
