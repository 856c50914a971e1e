// The catalogue's snippets run: each control snippet, on a shown form in the system style and in a
// dark one, makes a control that shows and paints something over the form; each painting snippet
// paints; the styled-form snippet changes what the form's caption shows.
#include <windows.h>
#include <algorithm>
#include <memory>
#include <string>
#include "tests/catalogue/snippets.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/themes/themes.h"

using namespace zktest;
using catalogue::Snippets;

namespace {

struct TStyleScope {
    explicit TStyleScope(const wchar_t* Name) { Active = TStyleManager::TrySetStyle(Name); }
    ~TStyleScope() { TStyleManager::TrySetStyle(L"Windows"); }
    bool Active;
};

// Pixels of R in Image that differ from Background.
int PixelsOtherThan(TBitmap* Image, const TRect& R, TColor Background) {
    int count = 0;
    for (int y = std::max(0, R.Top); y < std::min(Image->Height(), R.Bottom); ++y)
        for (int x = std::max(0, R.Left); x < std::min(Image->Width(), R.Right); ++x)
            count += PixelAt(Image, x, y) != Background;
    return count;
}

// The whole window as the screen shows it, frame and caption included.
std::unique_ptr<TBitmap> CaptureWindow(TForm* Form) {
    RECT wr;
    GetWindowRect(Form->Handle(), &wr);
    auto image = std::make_unique<TBitmap>(wr.right - wr.left, wr.bottom - wr.top);
    image->SetPixelFormat(pf32bit);
    TWholeWindowDC dc(Form->Handle());
    BitBlt(image->Canvas()->Handle(), 0, 0, image->Width(), image->Height(), dc, 0, 0, SRCCOPY);
    return image;
}

} // namespace

TEST(CatalogueSnippets, EachControlSnippetShowsItsControlInBothStyles) {
    for (const wchar_t* style : {L"Windows", L"Windows10 Dark"}) {
        TStyleScope scope(style);
        ASSERT_TRUE(scope.Active) << "style " << testing::PrintToString(std::wstring(style));
        int made = 0;
        for (const catalogue::TSnippet& snippet : Snippets()) {
            if (!snippet.Make)
                continue;
            SCOPED_TRACE(std::string(snippet.Name) + " in " + testing::PrintToString(std::wstring(style)));
            THostForm host(480, 320);
            host.Show();
            TControl* control = snippet.Make(host.Form());
            PumpMessages();
            if (!control)
                continue; // a component of the form: see the styled-form test
            ++made;
            ASSERT_TRUE(control->Showing());
            const TPoint origin = control->ClientToParent({0, 0}, host.Form());
            const TRect r(origin.X, origin.Y, origin.X + control->Width(), origin.Y + control->Height());
            EXPECT_GT(r.Width(), 8);
            EXPECT_GT(r.Height(), 8);
            EXPECT_GE(r.Left, 0);
            EXPECT_GE(r.Top, 0);
            EXPECT_LE(r.Right, 480);
            EXPECT_LE(r.Bottom, 320);
            std::unique_ptr<TBitmap> screen = CaptureClient(host.Form());
            // The form's own colour in this style, read where no snippet puts a control.
            const TColor background = PixelAt(screen.get(), 470, 310);
            // Text alone (a check box's caption) covers a few percent of its box.
            EXPECT_GT(PixelsOtherThan(screen.get(), r, background), r.Width() * r.Height() / 50);
        }
        EXPECT_GE(made, 15);
    }
}

TEST(CatalogueSnippets, EachPaintingSnippetPaints) {
    int painted = 0;
    for (const catalogue::TSnippet& snippet : Snippets()) {
        if (!snippet.Paint)
            continue;
        SCOPED_TRACE(snippet.Name);
        THostForm host(240, 60);
        host.Show();
        TBitmap image(240, 60);
        image.SetPixelFormat(pf32bit);
        image.Canvas()->Brush()->SetColor(RGBColor(1, 2, 3));
        image.Canvas()->FillRect(TRect(0, 0, 240, 60));
        snippet.Paint(image.Canvas(), host.Form());
        EXPECT_GT(PixelsOtherThan(&image, TRect(0, 0, 240, 60), RGBColor(1, 2, 3)), 100);
        ++painted;
    }
    EXPECT_GE(painted, 3);
}

// The snippets that make no control of their own but change the form's frame: what shows above the
// client area changes.
TEST(CatalogueSnippets, FrameSnippetsRedrawTheCaption) {
    for (const std::string name : {"styledforms", "menubarandmdi"}) {
        SCOPED_TRACE(name);
        const catalogue::TSnippet* found = nullptr;
        for (const catalogue::TSnippet& snippet : Snippets())
            if (snippet.Name == name)
                found = &snippet;
        ASSERT_NE(found, nullptr);
        TStyleScope scope(L"Windows10 Dark");
        auto* form = new TForm(Application);
        form->SetPosition(poDesigned);
        form->SetBounds(40, 40, 480, 240);
        form->SetCaption(L"Catalogue");
        form->Show();
        PumpMessages();
        std::unique_ptr<TBitmap> before = CaptureWindow(form);
        found->Make(form);
        PumpMessages();
        std::unique_ptr<TBitmap> after = CaptureWindow(form);
        ASSERT_EQ(after->Width(), before->Width());
        int changed = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < after->Width(); ++x)
                changed += PixelAt(after.get(), x, y) != PixelAt(before.get(), x, y);
        EXPECT_GT(changed, 100) << "the top of the window did not change";
        delete form;
        PumpMessages();
    }
}
