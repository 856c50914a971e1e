// The windows the gallery's "Menu bar and MDI" and "Styled forms" pages open, from a page at 96 and
// at 144 dpi: built in 96-dpi units, each is scaled whole to its page's DPI (its place on the
// screen, its size, its contents and an MDI frame's documents), measured against the same window
// opened from a page at 96 dpi; each opens inside the screen's work area.
#include <algorithm>
#include <functional>
#include <set>
#include "demos/gallery/menubarpage.h"
#include "demos/gallery/styledformspage.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

struct TOpened {
    TRect Bounds;
    TSize Client;
    TRect FirstControl; // the window's first control
    std::vector<TSize> Documents; // an MDI frame's documents' client sizes
};

// Clicks the page's opener button Index and measures the window it opened (then closes it).
TOpened OpenFrom(const std::function<TzkPanel*(TComponent*)>& MakePage, int Index, int PPI) {
    THostForm host(900, 300);
    TzkPanel* page = MakePage(host.Form());
    page->SetBounds(0, 0, 900, 300);
    page->SetParent(host.Form());
    host.Show();
    host->ScaleForPPI(PPI);
    std::vector<TzkButton*> buttons;
    for (int i = 0; i < page->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TzkButton*>(page->Controls(i)))
            buttons.push_back(b);
    TOpened opened;
    if (Index >= static_cast<int>(buttons.size())) {
        ADD_FAILURE() << "no opener " << Index;
        return opened;
    }
    std::set<TCustomForm*> before;
    for (int i = 0; i < Screen->FormCount(); ++i)
        before.insert(Screen->Forms(i));
    buttons[Index]->OnClick(buttons[Index]);
    PumpMessages(300);
    TCustomForm* form = nullptr;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (!before.count(Screen->Forms(i)) && Screen->Forms(i)->FormStyle() != fsMDIChild &&
            Screen->Forms(i)->Visible())
            form = Screen->Forms(i);
    if (!form) {
        ADD_FAILURE() << "opener " << Index << " opened no window";
        return opened;
    }
    opened.Bounds = form->BoundsRect();
    opened.Client = {form->ClientWidth(), form->ClientHeight()};
    for (int i = 0; i < form->ControlCount(); ++i)
        if (form->Controls(i)->Visible()) {
            opened.FirstControl = form->Controls(i)->BoundsRect();
            break;
        }
    if (form->FormStyle() == fsMDIForm)
        for (int i = 0; i < form->MDIChildCount(); ++i)
            opened.Documents.push_back({form->MDIChildren(i)->ClientWidth(), form->MDIChildren(i)->ClientHeight()});
    delete form;
    PumpMessages(100);
    return opened;
}

void ExpectScaled(int At96, int At144, const char* What, int Tolerance = 2) {
    EXPECT_NEAR(At144, MulDiv(At96, 144, 96), Tolerance) << What << " at 96 dpi: " << At96 << ", at 144: " << At144;
}

TEST(GalleryWindows, OpenFromTheirPageScaledWhole) {
    struct TCase {
        const char* Page;
        std::function<TzkPanel*(TComponent*)> Make;
        int Openers;
    } cases[] = {
        {"Menu bar and MDI", [](TComponent* Owner) { return new gallery::TMenuBarPage(Owner); }, 2},
        {"Styled forms", [](TComponent* Owner) { return new gallery::TStyledFormsPage(Owner); }, 1},
    };
    for (const TCase& c : cases) {
        for (int i = 0; i < c.Openers; ++i) {
            SCOPED_TRACE(std::string(c.Page) + ", opener " + std::to_string(i));
            const TOpened small = OpenFrom(c.Make, i, 96);
            const TOpened large = OpenFrom(c.Make, i, 144);
            // The place scaled, unless that would leave the window past the screen's work area.
            RECT work{};
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
            EXPECT_EQ(large.Bounds.Left, std::max<int>(work.left, std::min<int>(MulDiv(small.Bounds.Left, 144, 96),
                                                                            work.right - large.Bounds.Width())));
            EXPECT_EQ(large.Bounds.Top, std::max<int>(work.top, std::min<int>(MulDiv(small.Bounds.Top, 144, 96),
                                                                          work.bottom - large.Bounds.Height())));
            EXPECT_LE(large.Bounds.Right, std::max<int>(work.right, large.Bounds.Width()));
            // The frame's own parts follow the system's metrics at each DPI: a few pixels' play.
            ExpectScaled(small.Client.cx, large.Client.cx, "client width", 6);
            EXPECT_GT(small.FirstControl.Bottom, 0);
            ExpectScaled(small.FirstControl.Left, large.FirstControl.Left, "control left");
            ExpectScaled(small.FirstControl.Top, large.FirstControl.Top, "control top");
            ExpectScaled(small.FirstControl.Height(), large.FirstControl.Height(), "control height", 3);
            ASSERT_EQ(small.Documents.size(), large.Documents.size());
            for (size_t d = 0; d < small.Documents.size(); ++d) {
                ExpectScaled(small.Documents[d].cx, large.Documents[d].cx, "document client width");
                ExpectScaled(small.Documents[d].cy, large.Documents[d].cy, "document client height");
            }
        }
    }
}

} // namespace
