/*
 * Builds one gallery page in its constructor and paints only its background and headings
 * afterwards. A small bitmap made in code becomes the single item of an image collection, and both
 * the scroll box and the panel behind the transparent memo refer to it by index 0. The controls
 * are laid out at fixed positions in two rows under the headings, with a status bar added last.
 * After construction the child controls do the rest, and DrawControl hands the page's own painting
 * to the shared heading helper.
 */
#include "demos/gallery/scrollingpage.h"
#include "demos/gallery/showcase.h"
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/combobox.h"
#include "kit/controls/label.h"
#include "kit/controls/memo.h"
#include "kit/controls/panel.h"
#include "kit/controls/scrollbox.h"
#include "kit/controls/statusbar.h"
#include "vcl/stdctrls/labels.h"

namespace gallery {

namespace {

// Each heading sits 28 pixels above its row: 8 for the scroll box at 36, and 8 + 330 = 338 for the
// memos at 366. Moving a row in the constructor means changing its Y here too.
const TPageHeading Headings[] = {{8, L"Scroll box: a wallpaper, transparent kit children, wheel and bars"},
                                 {8 + 330, L"Memos: prompt text, transparent over a wallpaper, disabled"}};

// A tile of soft checks, made in code: the wallpaper of the scroll box and of the memo's panel.
void MakeChecks(TBitmap* B) {
    const int n = 32;
    B->SetPixelFormat(pf24bit);
    B->SetSize(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // True when exactly one coordinate lies in the first half. (0, 0) gives the light
            // colour, (16, 0) the dark one and (16, 16) light again, so the squares keep
            // alternating across tile borders.
            const bool check = (x < n / 2) != (y < n / 2);
            B->Canvas()->SetPixel(x, y, check ? RGBColor(120, 170, 120) : RGBColor(150, 195, 150));
        }
}

const wchar_t* const Poem =
    L"Under the zelkova the shade moves with the afternoon.\r\n"
    L"Every line of this memo can be scrolled by the wheel, one line per notch, "
    L"or by the styled scroll bar at its side.\r\n"
    L"The text is painted over the wallpaper of the panel behind it.\r\n"
    L"Line four\r\nLine five\r\nLine six\r\nLine seven\r\nLine eight\r\nLine nine\r\nLine ten\r\n"
    L"Line eleven\r\nLine twelve";

} // namespace

TScrollingPage::TScrollingPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FWallpapers(new TzkImageCollection(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    TBitmap checks;
    MakeChecks(&checks);
    TzkImageCollectionItem* item = FWallpapers->Images()->Add();
    // The item needs its bitmap and the tile style before the controls below refer to it as index
    // 0.
    item->SetBitmap(&checks);
    item->SetDrawStyle(idsTile);

    // The scroll box: content twice its height and wider than it, so both bars show.
    auto* box = new TzkScrollBox(this);
    box->SetBounds(12, 36, 600, 280);
    box->SetWallpapers(FWallpapers);
    box->SetWallpaperIndex(0);
    box->SetStorePaintBuffer(true);
    box->SetMouseWheelSupport(true);
    box->VertScrollBar()->SetIncrement(20);
    box->SetParent(this);
    for (int i = 0; i < 10; ++i) {
        // Rows are 52 pixels apart. The last one starts at 12 + 9 * 52 = 480 and its button ends
        // at 514, past the box's height of 280.
        const int y = 12 + i * 52;
        auto* label = new TzkLabel(box);
        label->SetBounds(12, y + 6, 180, 24);
        label->SetCaption(L"Transparent label " + std::to_wstring(i + 1));
        label->SetParent(box);
        auto* check = new TzkCheckBox(box);
        check->SetBounds(200, y + 4, 180, 28);
        check->SetCaption(L"Check box " + std::to_wstring(i + 1));
        check->SetChecked(i % 3 == 0);
        check->SetParent(box);
        auto* button = new TzkButton(box);
        // Odd rows push their button to 640, beyond the box's width of 600, which is what calls
        // for the horizontal bar.
        button->SetBounds(400 + (i % 2) * 240, y, 200, 34);
        button->SetCaption(L"Button " + std::to_wstring(i + 1));
        button->SetParent(box);
    }

    const int top = 366;
    auto* prompt = new TzkMemo(this);
    prompt->SetBounds(12, top, 220, 150);
    prompt->SetPromptText(L"Type here: this prompt goes with the first character");
    prompt->SetScrollBars(ssVertical);
    prompt->SetParent(this);

    auto* backing = new TzkPanel(this);
    backing->SetBounds(248, top, 240, 150);
    backing->SetWallpapers(FWallpapers);
    backing->SetWallpaperIndex(0);
    backing->SetStorePaintBuffer(true);
    backing->SetParent(this);
    auto* transparent = new TzkMemo(this);
    // The panel is the parent, though the page is the owner, so these bounds count from the
    // panel's corner: 220 by 130 leaves a 10 pixel margin inside 240 by 150.
    transparent->SetBounds(10, 10, 220, 130);
    transparent->SetBorderStyle(bsNone);
    transparent->SetTransparent(true);
    transparent->SetScrollBars(ssVertical);
    transparent->SetText(Poem);
    transparent->SetParent(backing);

    auto* disabled = new TzkMemo(this);
    disabled->SetBounds(504, top, 220, 150);
    disabled->SetText(L"A disabled memo shows its lines\r\nin the disabled text colour.");
    disabled->SetEnabled(false);
    disabled->SetParent(this);

    // The status bar: three panels and a combo box kept at its right edge.
    auto* status = new TzkStatusBar(this);
    status->SetHeight(30);
    // Items(n) below counts in the order of the Add calls, so each panel must be added before it
    // is reached by index.
    status->Panels()->Add()->SetWidth(180);
    status->Panels()->Items(0)->SetText(L"Ready");
    status->Panels()->Add()->SetWidth(160);
    status->Panels()->Items(1)->SetText(L"Centred panel");
    status->Panels()->Items(1)->SetAlignment(taCenter);
    status->Panels()->Add()->SetWidth(200);
    status->Panels()->Items(2)->SetText(L"Ln 1, Col 1");
    status->SetParent(this);
    auto* combo = new TzkComboBox(this);
    combo->SetStyle(csDropDownList);
    combo->SetWidth(160);
    combo->SetAlign(alRight);
    combo->SetParent(status);
    for (const wchar_t* s : {L"Windows", L"Windows10 Dark", L"Sky"})
        combo->Items()->Add(s);
    // Selected after the loop because index 0 has no entry to point to until the list is filled.
    combo->SetItemIndex(0);
}

void TScrollingPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
