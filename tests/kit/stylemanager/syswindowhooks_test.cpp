/*
 * Creates real tooltip and static windows while a fake or real style is active, and checks both
 * the hooks attached to them and the pixels they paint. Style colours go into a test style, the
 * hook or GetTooltipColors reads them back, and a captured bitmap shows the result. Rules that
 * need no window, such as the static style flags, are checked from tables. The active style is
 * shared by the whole process, so a test that changes it puts the system style back or leaves that
 * to a scope object.
 */
#include "kit/stylemanager/syswindowhooks.h"
#include <commctrl.h>
#include <cstdlib>
#include "kit/stylemanager/stylemanager.h"
#include "tests/support/fakestyle.h"
#include "tests/support/pixelcount.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

using namespace zk;
using namespace zktest;

namespace {

// The bitmap's origin is the outer corner of the window, not of its client area, so (0, 0) lies on
// the frame. It copies what is already painted, so callers pump messages first.
std::unique_ptr<TBitmap> CaptureWindow(HWND Wnd) {
    RECT r{};
    GetWindowRect(Wnd, &r);
    auto bmp = std::make_unique<TBitmap>(r.right - r.left, r.bottom - r.top);
    TWholeWindowDC dc(Wnd);
    BitBlt(bmp->Canvas()->Handle(), 0, 0, bmp->Width(), bmp->Height(), dc, 0, 0, SRCCOPY);
    return bmp;
}

// A style whose tooltip element defines only the colours a test gives it.
class TTooltipStyle : public TFakeStyle {
  public:
    TTooltipStyle() : TFakeStyle(L"Tooltip test") {}
    bool GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                         TColor& Color) override {
        // Other elements keep the base style's answers. For the tooltip, a colour missing from the
        // map returns false and leaves Color untouched, which is how a test says "not defined".
        if (Details.Element != teToolTip)
            return TFakeStyle::GetElementColor(Details, ElementColor, Color);
        auto it = Colors.find(ElementColor);
        if (it == Colors.end())
            return false;
        Color = it->second;
        return true;
    }
    std::map<TElementColor, TColor> Colors;
};

// Keeps the tooltip style registered and active for one test. The style manager owns the style;
// Style only points at it, so tests can change its colours while the scope lives.
struct TTooltipStyleScope {
    TTooltipStyle* Style;
    TTooltipStyleScope() {
        auto style = std::make_unique<TTooltipStyle>();
        // Taken before the move, which leaves the unique_ptr null.
        Style = style.get();
        TStyleManager::RegisterStyle(std::move(style));
        TStyleManager::TrySetStyle(L"Tooltip test");
    }
    ~TTooltipStyleScope() {
        // Switching away comes first, so the style is no longer the active one when it is
        // unregistered.
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(L"Tooltip test");
    }
};

} // namespace

TEST(TzkSysTooltipsStyleHook, StyleColoursReplaceOnlyTheDefaultsTheyDefine) {
    TTooltipStyleScope scope;
    TzkTooltipColors defaults = GetTooltipColors(TStyleManager::SystemStyle());
    EXPECT_EQ(defaults.Border, static_cast<TColor>(0x767676));
    EXPECT_EQ(defaults.Gradient2, static_cast<TColor>(0xEFE4E3));
    // With only this colour defined, the other three must still be the defaults: the fallback
    // works colour by colour, not for the whole set.
    scope.Style->Colors[ecGradientColor1] = clRed;
    TzkTooltipColors colors = GetTooltipColors(scope.Style);
    EXPECT_EQ(colors.Gradient1, clRed);
    EXPECT_EQ(colors.Gradient2, static_cast<TColor>(0xEFE4E3));
    EXPECT_EQ(colors.Border, static_cast<TColor>(0x767676));
    EXPECT_EQ(colors.Text, static_cast<TColor>(0x575757));
    // clNone counts as undefined even though the style returns true for it, so the default white
    // comes back.
    scope.Style->Colors[ecGradientColor1] = clNone;
    EXPECT_EQ(GetTooltipColors(scope.Style).Gradient1, static_cast<TColor>(0xFFFFFF));
}

// The real styles' tooltips: a dark style gives a dark tip with light text, a light one the reverse.
TEST(TzkSysTooltipsStyleHook, RealStylesGiveTheirOwnTooltipColours) {
    const struct {
        const wchar_t* Style;
        bool Dark;
    } cases[] = {{L"Windows10 Dark", true}, {L"Sky", false}};
    // Brightness from 0 to 255: the weights add up to 1000, so a grey keeps its own value. The
    // default text 0x575757 gives 87, which is under the limit of 96 for dark.
    auto luma = [](TColor c) {
        COLORREF rgb = ColorToRGB(c);
        return (GetRValue(rgb) * 299 + GetGValue(rgb) * 587 + GetBValue(rgb) * 114) / 1000;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.Style, c.Style + wcslen(c.Style)));
        ASSERT_TRUE(TStyleManager::TrySetStyle(c.Style));
        TzkTooltipColors colors = GetTooltipColors(TStyleManager::ActiveStyle());
        // The colours are already in a local, so the system style can return before the checks
        // run.
        TStyleManager::TrySetStyle(L"Windows");
        if (c.Dark) {
            EXPECT_LT(luma(colors.Gradient1), 96);
            EXPECT_LT(luma(colors.Gradient2), 96);
            EXPECT_GT(luma(colors.Text), 160);
        } else {
            EXPECT_GT(luma(colors.Gradient1), 160);
            EXPECT_LT(luma(colors.Text), 96);
        }
    }
}

// The whole window in the style: one frame, the style's, at its outer edge (the system's border
// is painted over), then a vertical gradient from the first colour at the top to the second at the
// bottom, and the text.
TEST(TzkSysTooltipsStyleHook, PaintsAShownTooltipInTheStyle) {
    THostForm host(300, 200);
    host.Show();
    TTooltipStyleScope scope;
    const TColor border = RGBColor(200, 0, 0), top = RGBColor(0, 0, 240), bottom = RGBColor(0, 240, 0),
                 text = RGBColor(255, 255, 0);
    scope.Style->Colors = {
        {ecBorderColor, border}, {ecGradientColor1, top}, {ecGradientColor2, bottom}, {ecTextColor, text}};
    // The zero size is fine: a tooltip sizes itself to its text when it is shown.
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0,
                               host->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(tip);
    EXPECT_NE(dynamic_cast<TzkSysTooltipsStyleHook*>(TStyleEngine::SysHookOf(tip)), nullptr);
    TTTOOLINFOW tool{sizeof(tool)};
    // A tracking tool appears on TTM_TRACKACTIVATE instead of on hovering, so the test needs no
    // mouse. TTF_ABSOLUTE keeps the tip at the position given.
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = host->Handle();
    tool.uId = 1;
    wchar_t caption[] = L"A tooltip in the style";
    tool.lpszText = caption;
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(60, 60));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    UpdateWindow(tip);
    PumpMessages();
    auto bmp = CaptureWindow(tip);
    const int w = bmp->Width(), h = bmp->Height();
    // The samples below sit at the edges, the middle and one pixel inside, so a tiny or empty tip
    // has to stop the test here.
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 10);
    for (const TPoint& edge :
         {TPoint{w / 2, 0}, TPoint{0, h / 2}, TPoint{w - 1, h / 2}, TPoint{w / 2, h - 1}})
        EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), edge.X, edge.Y), border), 8) << edge.X << ", " << edge.Y;
    // Inside the frame at once: no second frame. Along the left edge, clear of the text, the green
    // grows and the blue fades from row to row.
    auto mix = [&](int Row) {
        // With h = 20, row 5 gives t = 0.25 and the colour (0, 60, 180); row 10 gives (0, 120,
        // 120). The tolerance of 16 absorbs small differences in how the gradient is stepped.
        const double t = static_cast<double>(Row) / h;
        return RGBColor(0, static_cast<int>(240 * t), static_cast<int>(240 * (1 - t)));
    };
    for (int row : {1, h / 2, h - 2})
        EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), 1, row), mix(row)), 16) << "row " << row;
    EXPECT_GT(CountNear(bmp.get(), TRect(0, 0, w, h), text), 10);
    DestroyWindow(tip);
}

// The two answers are independent, not opposites: etched lines and a sunken SS_LEFT are true for
// both, SS_SIMPLE and SS_GRAYFRAME for neither.
TEST(TzkSysStaticStyleHook, ClassifiesStaticStyles) {
    struct TCase {
        DWORD Style;
        bool Text, FrameOrLine;
    } cases[] = {
        {SS_LEFT, true, false},
        {SS_CENTER, true, false},
        {SS_RIGHT, true, false},
        {SS_SIMPLE, false, false},
        {SS_ETCHEDHORZ, true, true},
        {SS_ETCHEDVERT, true, true},
        {SS_ETCHEDFRAME, true, true},
        {SS_BLACKRECT, true, false},
        {SS_GRAYFRAME, false, false},
        {SS_LEFT | SS_SUNKEN, true, true},
        {SS_LEFT | SS_REALSIZEIMAGE, false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TzkSysStaticStyleHook::IsTextStyle(c.Style), c.Text) << std::hex << c.Style;
        EXPECT_EQ(TzkSysStaticStyleHook::IsFrameOrLineStyle(c.Style), c.FrameOrLine) << std::hex << c.Style;
    }
    EXPECT_FALSE(TzkSysStaticStyleHook::Applies(SS_ICON));
    EXPECT_FALSE(TzkSysStaticStyleHook::Applies(SS_BITMAP));
    EXPECT_TRUE(TzkSysStaticStyleHook::Applies(SS_LEFT));
    // Plain styles wrap; an ellipsis style drops both DT_WORDBREAK and DT_EDITCONTROL.
    // SS_WORDELLIPSIS is the end and path bits together, so the ellipsis bits must be compared as
    // a whole, not tested one by one.
    struct TFormat {
        DWORD Style;
        UINT Expected;
    } formats[] = {
        {SS_LEFT, DT_HIDEPREFIX | DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL},
        {SS_CENTER | SS_NOPREFIX, DT_HIDEPREFIX | DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX},
        {SS_RIGHT | SS_ENDELLIPSIS, DT_HIDEPREFIX | DT_RIGHT | DT_END_ELLIPSIS},
        {SS_LEFT | SS_PATHELLIPSIS, DT_HIDEPREFIX | DT_LEFT | DT_PATH_ELLIPSIS},
        {SS_LEFT | SS_WORDELLIPSIS, DT_HIDEPREFIX | DT_LEFT | DT_WORD_ELLIPSIS},
    };
    for (const TFormat& f : formats)
        EXPECT_EQ(TzkSysStaticStyleHook::TextFormatOf(f.Style), f.Expected) << std::hex << f.Style;
}

// A text static shows what it stands on (the form's background, seamless with the form beside
// it) and draws its text in the label colours, the style's window text; the window colour and the
// button text are not its.
TEST(TzkSysStaticStyleHook, PaintsTextStaticsInTheStyleAndFollowsEnable) {
    THostForm host(300, 200, RGBColor(30, 30, 90));
    host.Show();
    TFakeStyleGuard style(L"Statics");
    const TColor text = RGBColor(255, 255, 0), grey = RGBColor(0, 200, 200);
    const TColor window = RGBColor(250, 0, 250), buttonText = RGBColor(0, 250, 0);
    // These two colours are decoys that nothing else here uses, so a single pixel of either shows
    // that the hook took the wrong source.
    style->StyleColors[scWindow] = window;
    style->SystemColors[clBtnText] = buttonText;
    style->FontColors[sfWindowTextNormal] = text;
    style->FontColors[sfWindowTextDisabled] = grey;
    HWND label = CreateWindowExW(0, L"Static", L"Styled static text", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10,
                                 200, 24, host->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(dynamic_cast<TzkSysStaticStyleHook*>(TStyleEngine::SysHookOf(label)), nullptr);
    // The form was shown before the style became active, so it is repainted too; otherwise the two
    // grounds could come from different styles.
    host->Invalidate();
    InvalidateRect(label, nullptr, TRUE);
    PumpMessages();
    // The form beside the static, as the screen shows it.
    const TColor ground = PixelAt(CaptureClient(host.Form()).get(), 250, 20);
    ASSERT_NE(ground, window);
    auto bmp = CaptureWindow(label);
    const TRect all(0, 0, 200, 24);
    EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), 195, 20), ground), 8)
        << std::hex << PixelAt(bmp.get(), 195, 20) << " vs " << ground;
    EXPECT_GT(CountNear(bmp.get(), all, text), 10);
    EXPECT_EQ(CountNear(bmp.get(), all, window, 8), 0);
    EXPECT_EQ(CountNear(bmp.get(), all, buttonText, 8), 0);
    // Nothing is invalidated by hand here: the change of state alone has to bring the repaint in
    // the disabled colour.
    EnableWindow(label, FALSE);
    PumpMessages();
    bmp = CaptureWindow(label);
    EXPECT_EQ(CountNear(bmp.get(), all, text, 8), 0);
    EXPECT_GT(CountNear(bmp.get(), all, grey), 10);
    DestroyWindow(label);
}

// A hook is attached when a window is created, so each phase needs a new window: one before the
// shutdown, one after it, one after the restart.
TEST(TzkStyleManagerUnit, ShutDownGivesTheWindowClassesBack) {
    TFakeStyleGuard style(L"Registration");
    THostForm host(100, 100);
    auto make = [&] {
        return CreateWindowExW(0, L"Static", L"x", WS_CHILD | SS_LEFT, 0, 0, 50, 20, host->Handle(), nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    };
    HWND before = make();
    EXPECT_NE(TStyleEngine::SysHookOf(before), nullptr);
    DoneStyleManager();
    HWND after = make();
    EXPECT_EQ(TStyleEngine::SysHookOf(after), nullptr);
    // Also restores the hooks for the tests that run later in the same process.
    InitStyleManager();
    HWND again = make();
    EXPECT_NE(dynamic_cast<TzkSysStaticStyleHook*>(TStyleEngine::SysHookOf(again)), nullptr);
}
