// The cached glow of a text follows every input it is built from, in each control that keeps one
// (the label, the panel and the GDI+ panel): after each change the control, which drew and cached
// its glow before, paints exactly what a control that never painted paints with the same settings.
#include <functional>
#include <optional>
#include <vector>
#include "kit/controls/label.h"
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gppanel.h"
#include "tests/support/fakestyle.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

struct TGlowControl {
    const char* Name;
    // A control of this kind showing a glowing caption, before any change.
    std::function<TzkCustomControl*(TComponent*)> Make;
    std::function<TzkGlowEffect*(TzkCustomControl*)> Glow;
};

void PrintTo(const TGlowControl& C, std::ostream* Out) {
    *Out << C.Name;
}

void ShowGlow(TzkCustomControl* C, TzkGlowEffect* G) {
    C->SetBounds(0, 0, 140, 60);
    C->Font()->SetColor(clBlack);
    C->SetCaption(L"Glowing text");
    G->SetEnabled(true);
    G->SetStyleColors(false);
    G->SetColor(clRed);
    G->SetGlowSize(5);
}

const TGlowControl Controls[] = {
    {"Label",
     [](TComponent* Owner) -> TzkCustomControl* {
         auto* l = new TzkLabel(Owner);
         l->SetAutoSize(false);
         ShowGlow(l, l->GlowEffect());
         return l;
     },
     [](TzkCustomControl* C) { return static_cast<TzkLabel*>(C)->GlowEffect(); }},
    {"Panel",
     [](TComponent* Owner) -> TzkCustomControl* {
         auto* p = new TzkPanel(Owner);
         p->SetColor(clWhite);
         p->SetShowCaption(true);
         ShowGlow(p, p->CaptionGlowEffect());
         return p;
     },
     [](TzkCustomControl* C) { return static_cast<TzkPanel*>(C)->CaptionGlowEffect(); }},
    {"GPPanel",
     [](TComponent* Owner) -> TzkCustomControl* {
         auto* p = new TzkGPPanel(Owner);
         p->SetShowCaption(true);
         ShowGlow(p, p->CaptionGlowEffect());
         return p;
     },
     [](TzkCustomControl* C) { return static_cast<TzkGPPanel*>(C)->CaptionGlowEffect(); }},
};

std::unique_ptr<TBitmap> Draw(TzkCustomControl* C) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(C->Width(), C->Height());
    bmp->Canvas()->Brush()->SetColor(clWhite);
    bmp->Canvas()->FillRect(TRect(0, 0, C->Width(), C->Height()));
    C->DrawControl(bmp->Canvas(), zksNormal);
    return bmp;
}

// Where two paintings of one size differ first; empty when they are the same.
std::string FirstDifference(TBitmap* A, TBitmap* B) {
    if (A->Width() != B->Width() || A->Height() != B->Height())
        return "sizes differ";
    for (int y = 0; y < A->Height(); ++y)
        for (int x = 0; x < A->Width(); ++x)
            if (PixelAt(A, x, y) != PixelAt(B, x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

struct TCaptionGlow : testing::TestWithParam<TGlowControl> {
    THostForm Host{400, 300};
    std::optional<TFakeStyleGuard> Style;
};

TEST_P(TCaptionGlow, TheCachedGlowFollowsEveryInput) {
    const TGlowControl& kind = GetParam();
    using TChange = std::function<void(TzkCustomControl*, TzkGlowEffect*)>;
    struct TStep {
        const char* Name;
        TChange Change;
    };
    const TStep steps[] = {
        {"text", [](TzkCustomControl* C, TzkGlowEffect*) { C->SetCaption(L"Another caption"); }},
        {"font size", [](TzkCustomControl* C, TzkGlowEffect*) { C->Font()->SetSize(13); }},
        {"font style", [](TzkCustomControl* C, TzkGlowEffect*) { C->Font()->SetStyle(TFontStyles{fsBold}); }},
        {"glow colour", [](TzkCustomControl*, TzkGlowEffect* G) { G->SetColor(clBlue); }},
        {"glow size", [](TzkCustomControl*, TzkGlowEffect* G) { G->SetGlowSize(9); }},
        {"size", [](TzkCustomControl* C, TzkGlowEffect*) { C->SetBounds(0, 0, 180, 80); }},
        {"DPI 144", [](TzkCustomControl* C, TzkGlowEffect*) { C->ChangeScale(144, 96, true); }},
        // A system colour, then a style that gives it another value.
        {"system glow colour",
         [](TzkCustomControl*, TzkGlowEffect* G) {
             G->SetStyleColors(true);
             G->SetColor(clHighlight);
         }},
        {"style", nullptr},
    };
    TzkCustomControl* cached = kind.Make(Host.Form());
    std::vector<TChange> applied;
    auto before = Draw(cached);
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.Name);
        if (s.Change) {
            s.Change(cached, kind.Glow(cached));
            applied.push_back(s.Change);
        } else {
            Style.emplace(L"Glow colours");
            (*Style)->SystemColors[clHighlight] = clLime;
            (*Style)->StyleColors[scPanel] = clWhite;
            (*Style)->StyleColors[scWindow] = clWhite;
        }
        auto after = Draw(cached);
        EXPECT_FALSE(FirstDifference(before.get(), after.get()).empty()) << "the change shows";
        TzkCustomControl* fresh = kind.Make(Host.Form());
        for (const TChange& change : applied)
            change(fresh, kind.Glow(fresh));
        const std::string difference = FirstDifference(after.get(), Draw(fresh).get());
        EXPECT_TRUE(difference.empty()) << "stale glow at " << difference;
        delete fresh;
        before = std::move(after);
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, TCaptionGlow, testing::ValuesIn(Controls),
                         [](const testing::TestParamInfo<TGlowControl>& I) {
                             return std::string(I.param.Name);
                         });

} // namespace
