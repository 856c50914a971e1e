// High contrast: kit controls in the system colours only, without glow, wallpapers or translucency
// over their parent, the normal look back when it ends, and one repaint when the setting changes.
#include <windows.h>
#include <array>
#include <set>
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/label.h"
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/moderncontrols/gptoggleswitch.h"
#include "tests/kit/controls/fillcollection.h"
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"
#include "vcl/themes/highcontrast.h"

using namespace zk;
using namespace zktest;

namespace {

// System colours no theme would pick, set for a test and put back after it.
class TDistinctSysColors {
  public:
    static constexpr COLORREF Face = RGB(10, 40, 70);
    static constexpr COLORREF Text = RGB(250, 240, 100);
    static constexpr COLORREF Gray = RGB(0, 200, 0);
    TDistinctSysColors() {
        const std::array<std::pair<int, COLORREF>, 6> colors{{{COLOR_BTNFACE, Face},
                                                              {COLOR_BTNTEXT, Text},
                                                              {COLOR_WINDOWTEXT, Text},
                                                              {COLOR_WINDOWFRAME, RGB(0, 255, 128)},
                                                              {COLOR_HIGHLIGHT, RGB(200, 0, 200)},
                                                              {COLOR_GRAYTEXT, Gray}}};
        for (auto [index, color] : colors) {
            FIndexes.push_back(index);
            FSaved.push_back(GetSysColor(index));
            FWanted.push_back(color);
        }
        SetSysColors(static_cast<int>(FIndexes.size()), FIndexes.data(), FWanted.data());
    }
    ~TDistinctSysColors() { SetSysColors(static_cast<int>(FIndexes.size()), FIndexes.data(), FSaved.data()); }

  private:
    std::vector<int> FIndexes;
    std::vector<COLORREF> FSaved, FWanted;
};

// Every system colour as RGB, as the system reports it now, and the face inverted: the focus cue,
// which the system draws by inverting what is under it (DrawFocusRect), in high contrast too.
std::set<TColor> SystemColors() {
    std::set<TColor> colors;
    for (int i = COLOR_SCROLLBAR; i <= COLOR_MENUBAR; ++i)
        colors.insert(static_cast<TColor>(GetSysColor(i)));
    colors.insert(static_cast<TColor>(GetSysColor(COLOR_BTNFACE) ^ 0xFFFFFF));
    return colors;
}

// Each channel lies between the face's and the text's: an anti-aliased edge of the text.
bool BetweenFaceAndText(TColor C) {
    auto within = [](int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    const COLORREF f = TDistinctSysColors::Face, t = TDistinctSysColors::Text;
    return within(GetRValue(C), GetRValue(f), GetRValue(t)) &&
           within(GetGValue(C), GetGValue(f), GetGValue(t)) &&
           within(GetBValue(C), GetBValue(f), GetBValue(t));
}

int CountOf(TBitmap* B, TColor C) {
    int n = 0;
    for (int y = 0; y < B->Height(); ++y)
        for (int x = 0; x < B->Width(); ++x)
            n += PixelAt(B, x, y) == C;
    return n;
}

// The host form is red: whatever shows it through a control is the parent showing through.
constexpr TColor ParentRed = static_cast<TColor>(RGB(255, 0, 0));

struct THighContrastFixture : testing::Test {
    THostForm Host{400, 300, ParentRed};
    void SetUp() override { Host.Show(); }
    // What the system would report changes; the form hears it as from the system.
    void Announce() {
        SendMessageW(Host->Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        PumpMessages();
    }
};

// One kind of control, made on the host form with a caption.
struct TKind {
    const char* Name;
    std::function<TzkCustomControl*(TWinControl*)> Make;
    bool ShowsStates = true; // hot, pressed or checked look different
};

// Each kind with every effect it has turned on: a glow in a colour of its own, a blurred background.
template <class C> C* MakeOn(TWinControl* Parent) {
    auto* c = new C(Parent);
    c->SetParent(Parent);
    c->SetBounds(20, 20, 160, 60);
    c->SetCaption(L"Wg");
    c->SetBlurBackground(true);
    return c;
}

void Glow(TzkGlowEffect* G) {
    G->SetColor(clLime);
    G->SetStyleColors(false);
    G->SetEnabled(true);
}

template <class C> TzkCustomControl* MakeButton(TWinControl* Parent) {
    C* b = MakeOn<C>(Parent);
    Glow(b->GlowEffect());
    b->GlowEffect()->SetStates({zksNormal, zksHot, zksPressed, zksFocused});
    return b;
}

template <class C> TzkCustomControl* MakePanel(TWinControl* Parent) {
    C* p = MakeOn<C>(Parent);
    p->SetShowCaption(true);
    Glow(p->CaptionGlowEffect());
    return p;
}

TzkCustomControl* MakeLabel(TWinControl* Parent) {
    auto* l = MakeOn<TzkLabel>(Parent);
    l->SetAutoSize(false);
    l->SetBounds(20, 20, 160, 60);
    Glow(l->GlowEffect());
    return l;
}

const TKind Kinds[] = {
    {"button", MakeButton<TzkButton>},
    {"button in colours of its own",
     [](TWinControl* P) -> TzkCustomControl* {
         auto* b = static_cast<TzkButton*>(MakeButton<TzkButton>(P));
         b->SetStyleKind(zkbsColorButton);
         TzkButtonColorOptions* o = b->ColorOptions();
         for (auto set :
              {&TzkButtonColorOptions::SetNormalColor, &TzkButtonColorOptions::SetHotColor,
               &TzkButtonColorOptions::SetPressedColor, &TzkButtonColorOptions::SetFocusedColor,
               &TzkButtonColorOptions::SetDisabledColor, &TzkButtonColorOptions::SetFrameNormalColor,
               &TzkButtonColorOptions::SetFontNormalColor, &TzkButtonColorOptions::SetFontHotColor})
             (o->*set)(clLime);
         return b;
     }},
    {"check box", MakeButton<TzkCheckBox>},
    {"GDI+ button", MakeButton<TzkGPButton>},
    {"GDI+ button with a gradient",
     [](TWinControl* P) -> TzkCustomControl* {
         auto* b = static_cast<TzkGPButton*>(MakeButton<TzkGPButton>(P));
         TzkGPButtonOptions* o = b->Options();
         o->SetShapeFillStyle(zkgpsfGradient);
         o->SetNormalColorAlpha(255);
         o->SetNormalColor2(clLime);
         o->SetNormalColor2Alpha(255);
         return b;
     }},
    {"GDI+ panel", MakePanel<TzkGPPanel>, false},
    {"GDI+ panel with a translucent fill and frame of its own",
     [](TWinControl* P) -> TzkCustomControl* {
         auto* p = static_cast<TzkGPPanel*>(MakePanel<TzkGPPanel>(P));
         p->SetFillColor(clLime);
         p->SetFillColorAlpha(100);
         p->SetFrameColor(clFuchsia);
         p->SetFrameColorAlpha(128);
         p->SetFrameWidth(3);
         return p;
     },
     false},
    {"toggle switch", [](TWinControl* P) -> TzkCustomControl* { return MakeOn<TzkGPToggleSwitch>(P); }},
    {"panel", MakePanel<TzkPanel>, false},
    {"panel in a colour of its own",
     [](TWinControl* P) -> TzkCustomControl* {
         auto* p = static_cast<TzkPanel*>(MakePanel<TzkPanel>(P));
         p->SetColor(clLime);
         return p;
     },
     false},
    {"label", MakeLabel, false},
};

// Pixels that are neither a system colour nor the caption's anti-aliased edge, and pixels of the parent.
struct TForeign {
    int Foreign = 0, Parent = 0;
};
TForeign ForeignPixels(TBitmap* B) {
    const std::set<TColor> system = SystemColors();
    TForeign f;
    for (int y = 0; y < B->Height(); ++y)
        for (int x = 0; x < B->Width(); ++x) {
            const TColor p = PixelAt(B, x, y);
            f.Parent += p == ParentRed;
            f.Foreign += !system.count(p) && !BetweenFaceAndText(p);
        }
    return f;
}

TEST_F(THighContrastFixture, EveryKindPaintsInSystemColoursOnlyAndNothingOfItsParent) {
    TDistinctSysColors colors;
    for (int ppi : {96, 144}) {
        for (const TKind& kind : Kinds) {
            SCOPED_TRACE(std::string(kind.Name) + " at " + std::to_string(ppi));
            TzkCustomControl* c = kind.Make(Host.Form());
            if (ppi != 96)
                c->ScaleForPPI(ppi);
            THighContrastOverride on(true);
            Announce();
            auto bmp = PaintToBitmap(c);
            const TForeign normal = ForeignPixels(bmp.get());
            EXPECT_EQ(normal.Parent, 0);
            EXPECT_EQ(normal.Foreign, 0);
            // The face fills the middle rows away from the caption; the caption is in the text colour.
            EXPECT_EQ(PixelAt(bmp.get(), bmp->Width() - 8 * ppi / 96, bmp->Height() / 2),
                      static_cast<TColor>(TDistinctSysColors::Face));
            EXPECT_GT(CountOf(bmp.get(), static_cast<TColor>(TDistinctSysColors::Text)), 0);
            // Hot, pressed, and after the click (a check box checked, a switch on).
            std::unique_ptr<TBitmap> last = std::move(bmp);
            int changes = 0;
            for (UINT msg : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
                SCOPED_TRACE(msg);
                SendMouse(c, msg, c->Width() / 2, c->Height() / 2, msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0);
                PumpMessages();
                auto now = PaintToBitmap(c);
                const TForeign f = ForeignPixels(now.get());
                EXPECT_EQ(f.Parent, 0);
                EXPECT_EQ(f.Foreign, 0);
                for (int y = 0; y < now->Height(); ++y)
                    for (int x = 0; x < now->Width(); ++x)
                        changes += PixelAt(now.get(), x, y) != PixelAt(last.get(), x, y);
                last = std::move(now);
            }
            // The states are seen where the kind shows them.
            EXPECT_EQ(changes > 0, kind.ShowsStates);
            // Disabled: the caption in the grey text colour, still nothing else.
            SendMouse(c, WM_MOUSEMOVE, -10, -10);
            c->SetEnabled(false);
            PumpMessages();
            auto disabled = PaintToBitmap(c);
            const TForeign d = ForeignPixels(disabled.get());
            EXPECT_EQ(d.Parent, 0);
            EXPECT_EQ(d.Foreign, 0);
            EXPECT_GT(CountOf(disabled.get(), static_cast<TColor>(TDistinctSysColors::Gray)), 0);
            delete c;
        }
    }
}

// Green well above red: the lime glow, over the red parent or over the face.
int GlowPixels(TBitmap* B) {
    int n = 0;
    for (int y = 0; y < B->Height(); ++y)
        for (int x = 0; x < B->Width(); ++x) {
            const TColor p = PixelAt(B, x, y);
            n += GetGValue(p) > GetRValue(p) + 60;
        }
    return n;
}

TEST_F(THighContrastFixture, TheParentTheGlowAndTheWallpaperComeBackWhenItEnds) {
    TDistinctSysColors colors;
    auto* label = static_cast<TzkLabel*>(MakeLabel(Host.Form()));
    label->SetBlurBackground(false);
    TFillCollection wallpapers(Host.Form(), clBlue, true);
    auto* panel = MakeOn<TzkPanel>(Host.Form());
    panel->SetBounds(200, 20, 160, 60);
    panel->SetWallpapers(&wallpapers);
    panel->SetWallpaperIndex(0);
    const int clear = label->Width() - 6; // a column the caption and its glow never reach
    {
        THighContrastOverride on(true);
        Announce();
        auto l = PaintToBitmap(label), p = PaintToBitmap(panel);
        EXPECT_EQ(PixelAt(l.get(), clear, 6), static_cast<TColor>(TDistinctSysColors::Face));
        EXPECT_EQ(GlowPixels(l.get()), 0);
        EXPECT_EQ(CountOf(p.get(), clBlue), 0);
        EXPECT_EQ(PixelAt(p.get(), 80, 30), static_cast<TColor>(TDistinctSysColors::Face));
    }
    // The end of the guard is the system turning it off: it is checked again and every window restyled.
    PumpMessages();
    auto l = PaintToBitmap(label), p = PaintToBitmap(panel);
    EXPECT_EQ(PixelAt(l.get(), clear, 6), ParentRed);
    EXPECT_GT(GlowPixels(l.get()), 20);
    EXPECT_EQ(PixelAt(p.get(), 80, 30), clBlue);
}

// A custom style keeps its own look, but nothing of the parent shows through: the style's face.
TEST_F(THighContrastFixture, ACustomStyleKeepsItsColoursButIsOpaque) {
    TFakeStyleGuard style(L"High contrast fake");
    const TColor styleFace = static_cast<TColor>(RGB(90, 60, 30));
    style->SystemColors[clBtnFace] = styleFace;
    style->ElementFill = static_cast<TColor>(RGB(30, 120, 90));
    auto* label = static_cast<TzkLabel*>(MakeLabel(Host.Form()));
    auto* button = static_cast<TzkButton*>(MakeButton<TzkButton>(Host.Form()));
    button->SetBounds(200, 20, 160, 60);
    THighContrastOverride on(true);
    Announce();
    auto l = PaintToBitmap(label), b = PaintToBitmap(button);
    EXPECT_EQ(PixelAt(l.get(), label->Width() - 6, 6), styleFace);
    EXPECT_EQ(CountOf(l.get(), ParentRed), 0);
    EXPECT_EQ(GlowPixels(l.get()), 0);
    EXPECT_EQ(PixelAt(b.get(), button->Width() - 8, button->Height() / 2), style->ElementFill);
}

// Counts what it hears of a new look too.
class TLookCounter : public TCountingControl {
  public:
    using TCountingControl::TCountingControl;
    int LookChanges = 0;
    void Dispatch(TMessage& Message) override {
        LookChanges += Message.Msg == CM_STYLECHANGED;
        TCountingControl::Dispatch(Message);
    }
};

// Every window is repainted once per change however many top-level forms hear of it, and not at all
// when the notification changes nothing.
TEST_F(THighContrastFixture, AChangeRepaintsOnceAndANotificationWithoutOneNothing) {
    THostForm second(200, 100);
    second.Show();
    auto* counted = new TLookCounter(Host.Form());
    counted->SetParent(Host.Form());
    counted->SetBounds(10, 10, 80, 40);
    PumpMessages();
    auto tellBoth = [&](UINT Msg, WPARAM W) {
        SendMessageW(Host->Handle(), Msg, W, 0);
        SendMessageW(second->Handle(), Msg, W, 0);
        PumpMessages();
    };

    counted->ResetCounts();
    tellBoth(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST);
    tellBoth(WM_SYSCOLORCHANGE, 0);
    EXPECT_EQ(counted->PaintCount, 0);
    EXPECT_EQ(counted->LookChanges, 0);
    {
        THighContrastOverride on(true);
        EXPECT_EQ(counted->PaintCount, 0); // not until the system says so
        tellBoth(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST);
        EXPECT_EQ(counted->PaintCount, 1);
        EXPECT_EQ(counted->LookChanges, 1);
        tellBoth(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST);
        EXPECT_EQ(counted->PaintCount, 1);
        EXPECT_EQ(counted->LookChanges, 1);
        // New system colours are repainted by the system that sets them, once, and not again.
        {
            TDistinctSysColors colors;
            tellBoth(WM_SYSCOLORCHANGE, 0);
            EXPECT_EQ(counted->PaintCount, 2);
            EXPECT_EQ(counted->LookChanges, 2);
            auto shown = CaptureClient(counted);
            EXPECT_EQ(PixelAt(shown.get(), 40, 20), static_cast<TColor>(TDistinctSysColors::Face));
        }
        tellBoth(WM_SYSCOLORCHANGE, 0);
        EXPECT_EQ(counted->PaintCount, 3);
    }
    PumpMessages();
    EXPECT_EQ(counted->PaintCount, 4);
    EXPECT_EQ(counted->LookChanges, 4);
    EXPECT_FALSE(IsHighContrast());
}

} // namespace
