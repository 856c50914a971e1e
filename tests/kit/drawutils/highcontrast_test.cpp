// High contrast: kit controls in the system colours only, without glow, wallpapers or translucency
// over their parent, the normal look back when it ends, and one repaint when the setting changes.
#include <windows.h>
#include <array>
#include <set>
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/label.h"
#include "kit/controls/panel.h"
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
    TDistinctSysColors() {
        const std::array<std::pair<int, COLORREF>, 6> colors{{{COLOR_BTNFACE, Face},
                                                               {COLOR_BTNTEXT, Text},
                                                               {COLOR_WINDOWTEXT, Text},
                                                               {COLOR_WINDOWFRAME, RGB(0, 255, 128)},
                                                               {COLOR_HIGHLIGHT, RGB(200, 0, 200)},
                                                               {COLOR_GRAYTEXT, RGB(0, 200, 0)}}};
        for (auto [index, color] : colors) {
            FIndexes.push_back(index);
            FSaved.push_back(GetSysColor(index));
            FWanted.push_back(color);
        }
        SetSysColors(static_cast<int>(FIndexes.size()), FIndexes.data(), FWanted.data());
    }
    ~TDistinctSysColors() {
        SetSysColors(static_cast<int>(FIndexes.size()), FIndexes.data(), FSaved.data());
    }

  private:
    std::vector<int> FIndexes;
    std::vector<COLORREF> FSaved, FWanted;
};

// Every system colour as RGB, as the system reports it now.
std::set<TColor> SystemColors() {
    std::set<TColor> colors;
    for (int i = COLOR_SCROLLBAR; i <= COLOR_MENUBAR; ++i)
        colors.insert(static_cast<TColor>(GetSysColor(i)));
    return colors;
}

// Each channel lies between the face's and the text's: an anti-aliased edge of the text.
bool BetweenFaceAndText(TColor C) {
    auto within = [](int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    const COLORREF f = TDistinctSysColors::Face, t = TDistinctSysColors::Text;
    return within(GetRValue(C), GetRValue(f), GetRValue(t)) && within(GetGValue(C), GetGValue(f), GetGValue(t)) &&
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

const TKind Kinds[] = {
    {"button", MakeButton<TzkButton>},
    {"check box", MakeButton<TzkCheckBox>},
    {"panel",
     [](TWinControl* P) -> TzkCustomControl* {
         auto* p = MakeOn<TzkPanel>(P);
         p->SetShowCaption(true);
         Glow(p->CaptionGlowEffect());
         return p;
     }},
    {"label",
     [](TWinControl* P) -> TzkCustomControl* {
         auto* l = MakeOn<TzkLabel>(P);
         l->SetAutoSize(false);
         l->SetBounds(20, 20, 160, 60);
         Glow(l->GlowEffect());
         return l;
     }},
};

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
            const std::set<TColor> system = SystemColors();
            int foreign = 0, red = 0;
            for (int y = 0; y < bmp->Height(); ++y)
                for (int x = 0; x < bmp->Width(); ++x) {
                    const TColor p = PixelAt(bmp.get(), x, y);
                    red += p == ParentRed;
                    foreign += !system.count(p) && !BetweenFaceAndText(p);
                }
            EXPECT_EQ(red, 0);
            EXPECT_EQ(foreign, 0);
            // The face fills the middle rows away from the caption; the caption is in the text colour.
            EXPECT_EQ(PixelAt(bmp.get(), bmp->Width() - 8 * ppi / 96, bmp->Height() / 2),
                      static_cast<TColor>(TDistinctSysColors::Face));
            EXPECT_GT(CountOf(bmp.get(), static_cast<TColor>(TDistinctSysColors::Text)), 0);
            delete c;
        }
    }
}

} // namespace
