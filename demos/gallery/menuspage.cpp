/*
 * Puts windows made by the system next to kit controls, to show them in the active style. The
 * constructor builds the popup menu with its image, the buttons and the switches; the native
 * statics and the tooltip wait for CreateWnd, because they need the page's window handle as their
 * parent or owner. A click on FOpen shows FMenu, and the switches pass their state straight to
 * FManager.
 */
#include "demos/gallery/menuspage.h"
#include <commctrl.h>
#include <algorithm>
#include "demos/gallery/showcase.h"
#include "vcl/imglist/imglist.h"

namespace gallery {

namespace {

// The controls are placed by hand to suit these numbers: 8 goes with the button at 36, 110 with
// the switches at 136 and 190 with the controls at 218. Move both together.
const TPageHeading Headings[] = {{8, L"A popup menu: open it, then move with the mouse or the arrow keys"},
                                 {110, L"The style manager's menu settings"},
                                 {190, L"A system tooltip (hover the button) and static controls"}};

// A 16 x 16 document with a folded corner: the menu's image.
void AddDocumentImage(TCustomImageList* List) {
    TBitmap bmp(16, 16);
    bmp.SetPixelFormat(pf24bit);
    // Fuchsia is the mask colour: AddMasked turns these pixels transparent, so the drawing itself
    // must not use it.
    bmp.Canvas()->Brush()->SetColor(clFuchsia);
    bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
    bmp.Canvas()->Brush()->SetColor(RGBColor(250, 250, 250));
    bmp.Canvas()->Pen()->SetColor(RGBColor(0, 120, 215));
    const TPoint page[] = {{2, 1}, {10, 1}, {13, 4}, {13, 14}, {2, 14}};
    // The brush fills the page and the pen outlines it; the edge from (10, 1) to (13, 4) is the
    // folded corner.
    bmp.Canvas()->Polygon(page, 5);
    bmp.Canvas()->Brush()->SetColor(RGBColor(0, 120, 215));
    // Right and bottom are exclusive, so each line of text is 7 pixels wide and 1 high.
    bmp.Canvas()->FillRect(TRect(4, 6, 11, 7));
    bmp.Canvas()->FillRect(TRect(4, 9, 11, 10));
    List->AddMasked(&bmp, clFuchsia);
}

} // namespace

TMenusPage::TMenusPage(TComponent* AOwner)
    : TzkCustomControl(AOwner), FMenu(new TPopupMenu(this)), FImages(new TCustomImageList(this, 16, 16)),
      FManager(new TzkStyleManager(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);
    SetStorePaintBuffer(true);
    AddDocumentImage(FImages);
    FMenu->SetImages(FImages);

    TMenuItem* root = FMenu->Items();
    TMenuItem* open = AddItem(root, L"&Open...");
    open->SetImageIndex(0);
    open->SetShortCut(scCtrl | 'O');
    open->SetDefault(true);
    AddItem(root, L"&Save")->SetShortCut(scCtrl | 'S');
    AddItem(root, L"-");
    // The caption between dashes marks the header item that the Menu headers switch is about;
    // disabled, it cannot be chosen.
    AddItem(root, L"-View-")->SetEnabled(false);
    TMenuItem* wrap = AddItem(root, L"&Word wrap");
    wrap->SetChecked(true);
    wrap->SetAutoCheck(true);
    for (const wchar_t* caption : {L"&Small icons", L"&Large icons"}) {
        TMenuItem* item = AddItem(root, caption);
        item->SetRadioItem(true);
        // A shared group index makes the two radio items exclude each other, so checking one
        // clears the other.
        item->SetGroupIndex(1);
        item->SetAutoCheck(true);
    }
    // Index 5 is Small icons, counting the separator and the header: Open 0, Save 1, separator 2,
    // View 3, Word wrap 4. An item inserted above it shifts this number.
    root->Items(5)->SetChecked(true);
    TMenuItem* recent = AddItem(root, L"&Recent files");
    for (const wchar_t* caption : {L"notes.txt", L"report.txt", L"todo.txt"})
        AddItem(recent, caption);
    TMenuItem* more = AddItem(recent, L"&More");
    AddItem(more, L"archive.txt");
    AddItem(root, L"-");
    AddItem(root, L"&Print")->SetEnabled(false);
    AddItem(root, L"E&xit")->SetShortCut(scAlt | VK_F4);

    FOpen = new TzkButton(this);
    FOpen->SetBounds(12, 36, 200, 34);
    FOpen->SetCaption(L"Open the popup menu");
    FOpen->SetParent(this);
    FOpen->OnClick = [this](TObject*) {
        // Popup takes screen coordinates; this point is the button's lower left corner, so the
        // menu opens right under it.
        TPoint p = FOpen->ClientToScreen({0, FOpen->Height()});
        FMenu->Popup(p.X, p.Y);
    };

    TzkCheckBox* color = AddSwitch(L"Colour selection", 12, 136);
    color->OnClick = [this, color](TObject*) {
        FManager->SetMenuSelectionStyle(color->Checked() ? zkmssColor : zkmssStyled);
    };
    TzkCheckBox* headers = AddSwitch(L"Menu headers", 212, 136);
    headers->SetChecked(true);
    headers->OnClick = [this, headers](TObject*) { FManager->SetMenuHeadersSupport(headers->Checked()); };
    TzkCheckBox* arrows = AddSwitch(L"Modern arrows", 412, 136);
    // The starting check is set before OnClick is assigned, so it cannot write back to the
    // manager.
    arrows->SetChecked(FManager->ArrowsType() == zksatModern);
    arrows->OnClick = [this, arrows](TObject*) {
        FManager->SetArrowsType(arrows->Checked() ? zksatModern : zksatDefault);
    };

    FTipTarget = new TzkButton(this);
    FTipTarget->SetBounds(12, 218, 200, 34);
    FTipTarget->SetCaption(L"Hover me");
    FTipTarget->SetParent(this);
}

TMenuItem* TMenusPage::AddItem(TMenuItem* Parent, const std::wstring& Caption) {
    // FMenu owns the items at every level, while Parent decides where they show. Add appends, so
    // the order of the calls is the order in the menu.
    auto* item = new TMenuItem(FMenu);
    item->SetCaption(Caption);
    Parent->Add(item);
    return item;
}

TzkCheckBox* TMenusPage::AddSwitch(const std::wstring& Caption, int X, int Y) {
    auto* box = new TzkCheckBox(this);
    box->SetBounds(X, Y, 180, 24);
    box->SetCaption(Caption);
    box->SetParent(this);
    return box;
}

void TMenusPage::CreateWnd() {
    // The inherited call comes first because the native children need the handle it creates. If
    // the window is made again, this runs again; the old children went with the old window.
    TzkCustomControl::CreateWnd();
    CreateNativeChildren();
}

void TMenusPage::CreateNativeChildren() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND page = Handle();
    // The native children are placed and lettered at the page's DPI, as the kit controls are.
    int ppi = CurrentPPI();
    // Scales from 96 DPI: at 144 DPI a value of 218 becomes 327.
    auto scaled = [ppi](int Value) { return MulDiv(Value, ppi, 96); };
    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // A negative height asks for the character height instead of the cell height: 12 pixels at 96
    // DPI, -18 at 144.
    metrics.lfMessageFont.lfHeight = -scaled(12);
    // On a second run this replaces the font of the previous statics.
    FFont.Reset(CreateFontIndirectW(&metrics.lfMessageFont));
    auto makeStatic = [&](const wchar_t* Text, DWORD Style, int X, int Y, int W, int H) {
        // The height is kept from falling below its unscaled value, so a low DPI cannot thin out
        // the 2-pixel etched line.
        HWND w = CreateWindowExW(0, L"Static", Text, WS_CHILD | WS_VISIBLE | Style, scaled(X), scaled(Y),
                                 scaled(W), std::max(scaled(H), H), page, nullptr, instance, nullptr);
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Get()), FALSE);
        return w;
    };
    makeStatic(L"A static text control, left aligned", SS_LEFT, 232, 218, 260, 20);
    makeStatic(L"A centred static with an end ellipsis that is too long to fit", SS_CENTER | SS_ENDELLIPSIS,
               232, 242, 260, 20);
    HWND disabled = makeStatic(L"A disabled static", SS_LEFT, 512, 218, 160, 20);
    EnableWindow(disabled, FALSE);
    makeStatic(L"", SS_ETCHEDHORZ, 232, 272, 440, 2);

    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, page, nullptr, instance, nullptr);
    TTTOOLINFOW tool{sizeof(tool)};
    // TTF_IDISHWND says that uId holds a window handle, here the button's. TTF_SUBCLASS lets the
    // tooltip watch that window's mouse messages itself, so the page need not relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = page;
    tool.uId = reinterpret_cast<UINT_PTR>(FTipTarget->Handle());
    // lpszText is a pointer to non-const text, hence the local array instead of a literal.
    wchar_t text[] = L"A system tooltip, painted in the style";
    tool.lpszText = text;
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TMenusPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
