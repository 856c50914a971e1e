// modernapp's window in a real form, driven by messages: the page each navigation button shows and
// the title that follows it, the wallpaper and light-effect check boxes, the "Windows11 UI" toggle's
// two looks, the style chooser, the about page's link, Exit and the smallest window.
#include <windows.h>
#include <string>
#include <vector>
#include "demos/modernapp/mainform.h"
#include "demos/modernapp/navimages.h"
#include "tests/support/testsupport.h"
#include "vcl/themes/themes.h"

using namespace modernapp;
using namespace zktest;

namespace {

int Brightness(TColor C) {
    return GetRValue(C) + GetGValue(C) + GetBValue(C);
}

TPoint Centre(TControl* C) {
    return {C->Width() / 2, C->Height() / 2};
}

// A left click in the middle of a windowed control, as the mouse gives it.
void Click(TWinControl* C) {
    const TPoint p = Centre(C);
    MouseMoveTo(C, p.X, p.Y);
    SendMouse(C, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON);
    SendMouse(C, WM_LBUTTONUP, p.X, p.Y);
    PumpMessages();
}

// The mouse resting on a control at a client point: the real cursor there (the control's leave
// poll reads it), the move and the enter, then time for the cross-fade.
void Hover(TWinControl* C, int X, int Y) {
    const TPoint p = C->ClientToScreen({X, Y});
    SetCursorPos(p.X, p.Y);
    for (int i = 0; i < 100; ++i) {
        POINT c;
        GetCursorPos(&c);
        if (c.x == p.X && c.y == p.Y)
            break;
        PumpFor(10);
    }
    MouseMoveTo(C, X, Y);
    C->Perform(CM_MOUSEENTER);
    PumpFor(400);
}

void Unhover(TWinControl* C) {
    SetCursorPos(0, 0);
    C->Perform(CM_MOUSELEAVE);
    PumpMessages();
}

// The window, shown at the screen's corner, with the link's address recorded instead of opened.
class TModernAppFixture : public testing::Test {
  protected:
    void SetUp() override { Make(false); }
    void TearDown() override {
        delete Form;
        PumpMessages();
        TStyleManager::TrySetStyle(L"Windows");
    }
    // PlainBackground: the styled form without its translucent background (set before the window
    // exists, as the form data would).
    void Make(bool PlainBackground) {
        delete Form;
        Form = new TForm1(Application);
        if (PlainBackground)
            Form->zkStyledForm1->SetFluentUIBackground(zkfuibNone);
        Form->SetPosition(poDesigned);
        Form->SetLeft(0);
        Form->SetTop(0);
        Form->AfterConstruction();
        Form->OpenAddress = [this](const std::wstring& a) { Opened.push_back(a); };
        Form->Show();
        PumpMessages();
    }
    // Chooses a style the way the list does: the selection moves, the combo box tells its parent.
    void SelectStyle(const std::wstring& Name) {
        TzkComboBox* c = Form->zkComboBox1;
        const int index = c->Items()->IndexOf(Name);
        ASSERT_GE(index, 0) << "no style " << std::string(Name.begin(), Name.end());
        SendMessageW(c->Handle(), CB_SETCURSEL, index, 0);
        SendMessageW(GetParent(c->Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(c->Handle()), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(c->Handle()));
        PumpMessages();
    }
    // A pixel of the navigation column as painted now, at a point of the column.
    TColor ColumnPixel(int X, int Y) {
        auto bmp = PaintToBitmap(Form->zkGPPanel1);
        return PixelAt(bmp.get(), X, Y);
    }

    TForm1* Form = nullptr;
    std::vector<std::wstring> Opened;
};

} // namespace

TEST_F(TModernAppFixture, StartsOnTheSettingsPageWithTheFormsSettings) {
    EXPECT_EQ(Form->Caption(), L"Zelkova VCL - Modern Application Demo");
    EXPECT_EQ(Form->zkPageViewer1->PageIndex(), 2);
    EXPECT_EQ(Form->zkPageViewer1->ActivePage(), Form->zkPageViewerPage3);
    EXPECT_EQ(Form->zkGPPanel15->Caption(), L"Settings");
    EXPECT_TRUE(Form->zkCheckBox2->Checked());
    EXPECT_TRUE(Form->zkCheckBox4->Checked());
    EXPECT_FALSE(Form->zkGPToggleSwitch1->IsOn()); // Windows 10 here
    EXPECT_EQ(Form->zkStyledForm1->FluentUIBackground(), zkfuibAcrylic);
    EXPECT_FALSE(Form->zkStyledForm1->DWMClientShadow());

    // Every registered style, the system style first and chosen.
    const std::vector<std::wstring> names = TStyleManager::StyleNames();
    ASSERT_EQ(Form->zkComboBox1->Items()->Count(), static_cast<int>(names.size()));
    EXPECT_EQ(names.size(), 8u);
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        EXPECT_EQ(Form->zkComboBox1->Items()->Strings(i), names[i]);
    EXPECT_EQ(Form->zkComboBox1->Items()->Strings(0), L"Windows");
    EXPECT_EQ(Form->zkComboBox1->ItemIndex(), 0);

    // The client area has its designed size at the form's DPI; the images are 24 pixels there.
    const int ppi = Form->CurrentPPI();
    EXPECT_EQ(Form->ClientWidth(), MulDiv(796, ppi, 96)); // the window's designed 796 x 493
    EXPECT_EQ(Form->ClientHeight(), MulDiv(493, ppi, 96));
    EXPECT_EQ(Form->VirtualImageList1->Count(), NavImageCount);
    EXPECT_EQ(Form->VirtualImageList1->Width(), MulDiv(NavImageSize, ppi, 96));
}

TEST_F(TModernAppFixture, EachNavigationButtonShowsItsPageAndNamesIt) {
    struct Case {
        TzkGPButton* TForm1::*Button;
        int Page;
        const wchar_t* Title;
    };
    const Case cases[] = {{&TForm1::zkGPButton4, 0, L"Data"},
                          {&TForm1::zkGPButton3, 1, L"Reports"},
                          {&TForm1::zkGPButton2, 3, L"About"},
                          {&TForm1::zkGPButton1, 2, L"Settings"}};
    for (const Case& c : cases) {
        Click(Form->*c.Button);
        EXPECT_EQ(Form->zkPageViewer1->PageIndex(), c.Page) << c.Title;
        EXPECT_EQ(Form->zkGPPanel15->Caption(), c.Title);
        // Only the page shown is visible.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(IsWindowVisible(Form->zkPageViewer1->Pages()->GetItem(i)->Page()->Handle()) != FALSE,
                      i == c.Page)
                << c.Title << ", page " << i;
    }
    EXPECT_TRUE(IsWindowVisible(Form->Handle()));
}

TEST_F(TModernAppFixture, ExitClosesTheWindowAlthoughItsTagIsTheAboutPage) {
    ASSERT_EQ(Form->ExitButton->Tag(), 3);
    Click(Form->ExitButton);
    EXPECT_FALSE(IsWindowVisible(Form->Handle()));
    EXPECT_EQ(Form->zkGPPanel15->Caption(), L"Settings");
}

TEST_F(TModernAppFixture, TheTitleIsRepaintedWithTheNewPageName) {
    auto before = PaintToBitmap(Form->zkGPPanel15);
    Click(Form->zkGPButton2);
    auto after = PaintToBitmap(Form->zkGPPanel15);
    ASSERT_EQ(before->Width(), after->Width());
    // "About" is narrower than "Settings": some text pixels of the header row changed.
    int changed = 0;
    for (int x = 0; x < after->Width(); ++x)
        for (int y = 8; y < after->Height() - 8; ++y)
            changed += PixelAt(before.get(), x, y) != PixelAt(after.get(), x, y);
    EXPECT_GT(changed, 20);
}

TEST_F(TModernAppFixture, ShowWallpaperPutsTheImageInTheColumnAndTakesItAway) {
    TzkGPPanel* column = Form->zkGPPanel1;
    // Low in the column, between the About and Exit buttons: the wallpaper's waves.
    const int x = column->Width() / 2;
    const int y = Form->ExitButton->Top() - MulDiv(12, Form->CurrentPPI(), 96);
    ASSERT_GT(y, Form->zkGPButton2->Top() + Form->zkGPButton2->Height());
    const TColor withWallpaper = ColumnPixel(x, y);
    EXPECT_GT(GetBValue(withWallpaper), GetRValue(withWallpaper) + 40) << std::hex << withWallpaper;

    Click(Form->zkCheckBox2);
    EXPECT_FALSE(Form->zkCheckBox2->Checked());
    EXPECT_EQ(column->CustomImageIndex(), -1);
    const TColor plain = ColumnPixel(x, y);
    EXPECT_EQ(plain, ColorToRGB(clWindow)) << std::hex << plain;

    Click(Form->zkCheckBox2);
    EXPECT_EQ(column->CustomImageIndex(), 0);
    EXPECT_EQ(ColumnPixel(x, y), withWallpaper);
}

TEST_F(TModernAppFixture, TheLightEffectBoxSwitchesEveryNavigationButton) {
    // The hot face with the light is brighter near the mouse than beyond the spot's reach; without
    // it the face is even. Probes in the empty band above the image and the caption.
    TzkGPButton* b = Form->zkGPButton3;
    auto hotContrast = [&] {
        Hover(b, 150, b->Height() / 2);
        auto bmp = PaintToBitmap(b);
        Unhover(b);
        EXPECT_LT(Brightness(PixelAt(bmp.get(), 20, 4)), Brightness(ColorToRGB(clWindow)) - 30)
            << "no hot face";
        return Brightness(PixelAt(bmp.get(), 150, 4)) - Brightness(PixelAt(bmp.get(), 20, 4));
    };
    EXPECT_GT(hotContrast(), 9);

    Click(Form->zkCheckBox4);
    EXPECT_FALSE(Form->zkCheckBox4->Checked());
    for (int i = 0; i < TForm1::NavButtonCount; ++i)
        EXPECT_FALSE(Form->NavButtons(i)->FluentLightEffect()) << i;
    EXPECT_EQ(hotContrast(), 0);

    Click(Form->zkCheckBox4);
    for (int i = 0; i < TForm1::NavButtonCount; ++i)
        EXPECT_TRUE(Form->NavButtons(i)->FluentLightEffect()) << i;
    EXPECT_GT(hotContrast(), 9);
}

TEST_F(TModernAppFixture, TheWindows11ToggleChangesShapesMarginsAndCorners) {
    const int ppi = Form->CurrentPPI();
    const int margin = MulDiv(3, ppi, 96);
    // The right edge of the column's items in the flush look it starts with.
    const int right = Form->zkGPButton3->Left() + Form->zkGPButton3->Width();
    ASSERT_EQ(Form->zkGPButton3->Left(), 0);
    struct Look {
        bool On;
        TzkGPButtonShapeStyle Shape, ExitShape;
        int Inset; // of the navigation buttons from the column's left edge
        TzkDWMRoundedCornersType Corners;
    };
    const Look looks[] = {{true, zkgpLeftRoundedLine, zkgpRoundedRect, margin, zkDWMRoundedCornersDefault},
                          {false, zkgpLeftLine, zkgpRect, 0, zkDWMRoundedCornersOff},
                          {true, zkgpLeftRoundedLine, zkgpRoundedRect, margin, zkDWMRoundedCornersDefault}};
    for (const Look& look : looks) {
        Click(Form->zkGPToggleSwitch1);
        PumpFor(250); // the thumb's slide
        ASSERT_EQ(Form->zkGPToggleSwitch1->IsOn(), look.On);
        for (TzkGPButton* b : {Form->zkGPButton4, Form->zkGPButton3, Form->zkGPButton1, Form->zkGPButton2}) {
            EXPECT_EQ(b->Options()->ShapeStyle(), look.Shape) << look.On;
            EXPECT_EQ(b->Left(), look.Inset) << look.On;
            EXPECT_EQ(b->Left() + b->Width(), right - look.Inset) << look.On;
        }
        EXPECT_EQ(Form->ExitButton->Options()->ShapeStyle(), look.ExitShape);
        EXPECT_EQ(Form->ExitButton->AlignWithMargins(), look.On);
        EXPECT_EQ(Form->ExitButton->Left(), look.On ? MulDiv(4, ppi, 96) : 0);
        // The Data button keeps its gap to the top either way.
        EXPECT_TRUE(Form->zkGPButton4->AlignWithMargins());
        EXPECT_EQ(Form->zkGPButton4->Top(), MulDiv(20, ppi, 96));
        // Spacing between the items only with the Windows 11 look.
        const int gap = Form->zkGPButton1->Top() - (Form->zkGPButton3->Top() + Form->zkGPButton3->Height());
        EXPECT_EQ(gap, look.On ? 2 * margin : 0);
        EXPECT_EQ(Form->zkStyledForm1->DWMClientRoundedCornersType(), look.Corners);
    }
}

TEST_F(TModernAppFixture, TheTwoLooksPaintSquareAndRoundedExitButtons) {
    // Pressing Exit darkens what its fill covers: the corner too when square, not when rounded.
    // Each probe compares the pressed face with the resting one (the wallpaper shows through both).
    struct Darkening {
        int Corner, Middle;
    };
    auto pressDarkening = [&] {
        TzkGPButton* b = Form->ExitButton;
        const int cx = b->Width() / 2, cy = b->Height() / 2;
        auto resting = PaintToBitmap(b);
        Hover(b, cx, cy);
        SendMouse(b, WM_LBUTTONDOWN, cx, cy, MK_LBUTTON);
        PumpFor(300);
        auto pressed = PaintToBitmap(b);
        ReleaseCapture();
        Unhover(b);
        auto darkening = [&](int X, int Y) {
            return Brightness(PixelAt(resting.get(), X, Y)) - Brightness(PixelAt(pressed.get(), X, Y));
        };
        return Darkening{darkening(1, 1), darkening(cx, 3)};
    };
    Form->zkCheckBox4->SetChecked(false); // no light spot in the way
    const Darkening square = pressDarkening();
    EXPECT_GT(square.Middle, 20);
    EXPECT_GT(square.Corner, 20);
    Form->zkGPToggleSwitch1->SetState(zkswOn);
    PumpMessages();
    const Darkening rounded = pressDarkening();
    EXPECT_GT(rounded.Middle, 20);
    EXPECT_LT(rounded.Corner, 6);
}

TEST(TModernAppStart, OnWindows11TheToggleStartsOn) {
    TWindowsVersionGuard windows11(10, 0, 22000);
    auto* form = new TForm1(Application);
    form->SetPosition(poDesigned);
    form->AfterConstruction();
    EXPECT_TRUE(form->zkGPToggleSwitch1->IsOn());
    EXPECT_EQ(form->zkGPButton2->Options()->ShapeStyle(), zkgpLeftRoundedLine);
    EXPECT_TRUE(form->zkGPButton2->AlignWithMargins());
    EXPECT_EQ(form->ExitButton->Options()->ShapeStyle(), zkgpRoundedRect);
    EXPECT_EQ(form->zkStyledForm1->DWMClientRoundedCornersType(), zkDWMRoundedCornersDefault);
    delete form;
    PumpMessages();
}

TEST_F(TModernAppFixture, TheStyleChooserRestylesTheWindowAndLeavesTheFormColour) {
    const TColor lightColumn = ColumnPixel(Form->zkGPPanel1->Width() / 2, 8);
    SelectStyle(L"Windows10 Dark");
    EXPECT_EQ(TStyleManager::ActiveStyle()->Name(), L"Windows10 Dark");
    const TColor darkColumn = ColumnPixel(Form->zkGPPanel1->Width() / 2, 8);
    EXPECT_LT(Brightness(darkColumn), Brightness(lightColumn) - 300)
        << std::hex << lightColumn << " " << darkColumn;
    // The background property is acrylic: the form's colour is left alone.
    EXPECT_EQ(Form->Color(), clBtnFace);
    // What the user sees: the page area under the dark style is dark too.
    auto screen = CaptureClient(Form->zkPageViewer1);
    EXPECT_LT(Brightness(PixelAt(screen.get(), screen->Width() - 20, screen->Height() - 20)), 300);

    SelectStyle(L"Windows");
    EXPECT_TRUE(TStyleManager::ActiveStyle()->IsSystemStyle());
    EXPECT_EQ(ColumnPixel(Form->zkGPPanel1->Width() / 2, 8), lightColumn);
    EXPECT_EQ(Form->Color(), clBtnFace);
}

TEST_F(TModernAppFixture, WithoutATranslucentBackgroundTheFormTakesTheStylesColour) {
    Make(true);
    SelectStyle(L"Tablet Dark");
    EXPECT_EQ(Form->Color(), GetStyleSystemColor(clBtnFace, Form));
    EXPECT_NE(Form->Color(), clBtnFace);
    SelectStyle(L"Windows");
    EXPECT_EQ(Form->Color(), GetStyleSystemColor(clBtnFace, Form));
}

TEST_F(TModernAppFixture, TheLinkOpensTheHomeAddressOnly) {
    Click(Form->zkGPButton2);
    ASSERT_TRUE(IsWindowVisible(Form->zkButton10->Handle()));
    EXPECT_EQ(Form->zkButton10->Caption(), HomeAddress);
    Click(Form->zkButton10);
    EXPECT_EQ(Opened, std::vector<std::wstring>{HomeAddress});
    // The caption is the form's to change; the address opened is not.
    Form->zkButton10->SetCaption(L"file:///C:/windows/system32/calc.exe");
    Click(Form->zkButton10);
    ASSERT_EQ(Opened.size(), 2u);
    EXPECT_EQ(Opened[1], HomeAddress);
}

TEST_F(TModernAppFixture, TheSmallestWindowKeepsEveryControlApart) {
    MINMAXINFO info{};
    SendMessageW(Form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const int ppi = Form->CurrentPPI();
    EXPECT_EQ(info.ptMinTrackSize.x, MulDiv(700, ppi, 96)); // its designed minimum, 700 x 400
    EXPECT_EQ(info.ptMinTrackSize.y, MulDiv(400, ppi, 96));

    for (bool on : {false, true}) {
        Form->zkGPToggleSwitch1->SetState(on ? zkswOn : zkswOff);
        SetWindowPos(Form->Handle(), nullptr, 0, 0, info.ptMinTrackSize.x, info.ptMinTrackSize.y,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        PumpMessages();
        auto below = [](TControl* Upper, TControl* Lower) {
            return Upper->Top() + Upper->Height() <= Lower->Top();
        };
        EXPECT_TRUE(below(Form->zkGPButton2, Form->ExitButton)) << on;
        EXPECT_LE(Form->ExitButton->Top() + Form->ExitButton->Height(), Form->zkGPPanel1->ClientHeight())
            << on;
        EXPECT_TRUE(below(Form->zkGPPanel15, Form->zkPageViewer1)) << on;
        EXPECT_TRUE(below(Form->zkPageViewer1, Form->zkGPPanel3)) << on;
        EXPECT_GT(Form->zkPageViewer1->Height(),
                  Form->zkGPToggleSwitch1->Top() + Form->zkGPToggleSwitch1->Height());
        EXPECT_LE(Form->zkComboBox1->Left() + Form->zkComboBox1->Width(), Form->zkGPPanel3->Width());
        EXPECT_LE(Form->zkButton10->Left() + Form->zkButton10->Width(), Form->zkPageViewer1->Width());
    }
}

// The page title and the about page's heading draw in their bold font. Where the text lies is
// compared with what the platform measures for the font at weights 700 and 400: bold text is
// wider. (Under Wine the prefix's Tahoma Bold has bold glyph shapes only in its small bitmap
// sizes; at these sizes it draws the regular shapes on bold advances, so the width is what tells.)
TEST_F(TModernAppFixture, TheTitleAndTheHeadingDrawBold) {
    Click(Form->zkGPButton2); // the about page, so that its heading is shown
    struct Case {
        TWinControl* Control;
        std::wstring Text;
    } cases[] = {{Form->zkGPPanel15, L"About"}, {Form->Label1, L"Zelkova VCL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text.begin(), c.Text.end()));
        ASSERT_EQ(c.Control->Caption(), c.Text);
        auto shot = CaptureClient(c.Control);
        const TColor back = PixelAt(shot.get(), 1, 1);
        int left = shot->Width(), right = -1;
        for (int y = 0; y < shot->Height() - 3; ++y) // above the title's bottom frame
            for (int x = 0; x < shot->Width(); ++x) {
                const TColor p = PixelAt(shot.get(), x, y);
                if (std::abs(Brightness(p) - Brightness(back)) > 150) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GT(right, left);
        const int inked = right - left + 1;
        auto measure = [&](int Weight) {
            LOGFONTW lf{};
            GetObjectW(c.Control->Font()->Handle(), sizeof(lf), &lf);
            lf.lfWeight = Weight;
            TFontHandle font(CreateFontIndirectW(&lf));
            TWindowDC dc(nullptr);
            TSelectGuard select(dc, font);
            SIZE size{};
            GetTextExtentPoint32W(dc, c.Text.c_str(), static_cast<int>(c.Text.size()), &size);
            return static_cast<int>(size.cx);
        };
        const int bold = measure(FW_BOLD), regular = measure(FW_NORMAL);
        ASSERT_GT(bold, regular + 3);
        EXPECT_LT(std::abs(inked - bold), std::abs(inked - regular))
            << "inked " << inked << ", bold " << bold << ", regular " << regular;
    }
}

// A keyboard user sees where the focus is: Tab from the last check box reaches the "Windows11 UI"
// switch, which draws a focus rectangle around its caption, and Tab moves on from it; a navigation
// button with the focus is tinted in the highlight colour.
TEST_F(TModernAppFixture, TheKeyboardFocusShowsOnTheSwitchAndTheNavigationButtons) {
    TzkGPToggleSwitch* s = Form->zkGPToggleSwitch1;
    // Right of the track, above and below the caption's text: where only the focus rectangle draws.
    const TRect track = s->Geometry().Track;
    auto cue = [&] {
        auto shot = CaptureClient(s);
        const TColor back = PixelAt(shot.get(), s->Width() - 2, 1);
        int n = 0;
        for (int y = 0; y < shot->Height(); ++y)
            for (int x = track.Right + 4; x < shot->Width(); ++x)
                n += std::abs(Brightness(PixelAt(shot.get(), x, y)) - Brightness(back)) > 200;
        return n;
    };
    const int unfocused = cue();
    Form->zkCheckBox4->SetFocus();
    PumpMessages();
    PostMessageW(Form->zkCheckBox4->Handle(), WM_KEYDOWN, VK_TAB, 1);
    Application->ProcessMessages();
    PumpMessages();
    ASSERT_TRUE(s->Focused());
    EXPECT_GT(cue(), unfocused + 20) << "no focus rectangle";
    PostMessageW(s->Handle(), WM_KEYDOWN, VK_TAB, 1);
    Application->ProcessMessages();
    PumpMessages();
    EXPECT_FALSE(s->Focused());
    EXPECT_EQ(cue(), unfocused);

    // Low in the Reports button, right of its caption: the face alone.
    TzkGPButton* b = Form->zkGPButton3;
    const int x = b->Width() - 20, y = b->Height() - 6;
    const TColor plain = PixelAt(PaintToBitmap(b).get(), x, y);
    b->SetFocus();
    PumpMessages();
    ASSERT_TRUE(b->Focused());
    const TColor focused = PixelAt(PaintToBitmap(b).get(), x, y);
    EXPECT_GT(GetBValue(focused) - GetRValue(focused), GetBValue(plain) - GetRValue(plain) + 20)
        << std::hex << plain << " -> " << focused;
}
