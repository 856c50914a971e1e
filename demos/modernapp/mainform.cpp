/*
 * Builds a window in code, with a navigation column on the left and a heading, page viewer and
 * status strip filling the rest, and handles its events. A navigation button carries its page
 * index in Tag; a click passes that to the viewer and the button's caption to the heading. The
 * style list passes the chosen name to TStyleManager, while the settings page changes the column's
 * wallpaper, light effect and button shapes. Sizes in the build methods are 96-dpi units, and code
 * that works on the live window multiplies by CurrentPPI.
 */
#include "demos/modernapp/mainform.h"
#include <shellapi.h>
#include "demos/modernapp/navimages.h"
#include "kit/drawutils/stylecolors.h"
#include "kit/drawutils/systemchecks.h"
#include "vcl/themes/themes.h"

namespace modernapp {

const wchar_t* const MainCaption = L"Zelkova VCL - Modern Application Demo";
const wchar_t* const HomeAddress = L"https://zelkova.example.org/";

namespace {

// The resource of the navigation column's wallpaper (modernapp.rc).
const wchar_t* const WallpaperResource = L"WALLPAPER";

// The constructor stores this in OpenAddress, so the link's click handler reaches the shell
// through that member and not directly.
void ShellOpen(const std::wstring& Address) {
    ShellExecuteW(nullptr, L"open", Address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// The children of a control realigned once, when the scope ends, whatever changed inside it.
class TAlignGuard {
  public:
    explicit TAlignGuard(TWinControl* Control) : FControl(Control) { FControl->DisableAlign(); }
    // Runs on each way out of the scope, an exception included, so the constructor's DisableAlign
    // is matched by one EnableAlign. The control must outlive the guard.
    ~TAlignGuard() { FControl->EnableAlign(); }
    // A copy would call EnableAlign twice for a single DisableAlign.
    TAlignGuard(const TAlignGuard&) = delete;
    TAlignGuard& operator=(const TAlignGuard&) = delete;

  private:
    TWinControl* FControl;
};

} // namespace

// The whole tree is built between BeginLoading and EndLoading, and a new control belongs inside
// that pair. The style list stays empty here, because FormCreate fills it.
TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    SetName(L"Form1");
    SetCaption(MainCaption);
    SetClientSize(DesignClientWidth, DesignClientHeight);
    SetPosition(poScreenCenter);
    SetColor(clBtnFace);
    // The platform styles the fonts only; client and frame are the kit's and the system's.
    SetStyleElements({seFont});
    Font()->SetName(L"Tahoma");
    Font()->SetHeight(-11);

    TitleBarPanel1 = new TTitleBarPanel(this);
    TitleBarPanel1->SetName(L"TitleBarPanel1");
    TitleBarPanel1->SetAlign(alTop);
    TitleBarPanel1->SetHeight(30);
    TTitleBar* bar = CustomTitleBar();
    bar->SetControl(TitleBarPanel1);
    bar->SetHeight(31);
    bar->SetStyleColors(true);
    bar->SetSystemColors(false);
    InitTitleBarColors();
    bar->SetEnabled(true);

    // This order is required: BuildNavigation uses the image collection and the image list that
    // BuildComponents creates.
    BuildComponents();
    BuildNavigation();
    BuildClient();
    // Alignment follows the order of the controls: the title strip, the column, the client.
    TitleBarPanel1->SetParent(this);
    zkGPPanel1->SetParent(this);
    ClientPanel->SetParent(this);

    OpenAddress = ShellOpen;
    OnCreate = TNotifyEvent::Bind(this, &TForm1::FormCreate);
    EndLoading();
}

// Nothing is deleted by hand, because the components are created with the form as their owner and
// it frees them.
TForm1::~TForm1() = default;

void TForm1::BuildComponents() {
    zkStyleManager1 = new TzkStyleManager(this);
    zkStyleManager1->SetName(L"zkStyleManager1");
    zkStyleManager1->SetArrowsType(zksatModern);

    zkStyledForm1 = new TzkStyledForm(this);
    zkStyledForm1->SetName(L"zkStyledForm1");
    zkStyledForm1->SetFluentUIBackground(zkfuibAcrylic);
    zkStyledForm1->SetFluentUIAcrylicColor(clWindow);
    zkStyledForm1->SetFluentUIAcrylicColorAlpha(70);
    zkStyledForm1->SetDWMClientShadow(false);
    zkStyledForm1->SetInActiveClientColorAlpha(20);
    zkStyledForm1->SetShowIcon(false);
    TFont captionFont;
    captionFont.SetName(L"Tahoma");
    captionFont.SetHeight(-13);
    zkStyledForm1->SetCaptionFont(&captionFont);
    TzkNCButtonItem* item = zkStyledForm1->Buttons()->Add();
    item->SetImageIndex(1);
    item->SetVisible(false);
    item->SetWidth(50);
    item->SetMarginTop(1);
    item->SetMarginBottom(1);
    item->SetMarginRight(5);
    item->SetStyle(zkncToolButtonTransparent);

    zkGPImageCollection1 = new TzkGPImageCollection(this);
    zkGPImageCollection1->SetName(L"zkGPImageCollection1");
    // The first item of a new collection has index 0, the number BuildNavigation and
    // zkCheckBox2Click use. It is added before the picture is loaded, so the index exists even
    // when loading fails.
    TzkGPImageCollectionItem* wallpaper = zkGPImageCollection1->Images()->Add();
    wallpaper->SetDrawStyle(idsBottomCenter);
    wallpaper->Options()->SetStretch(true);
    wallpaper->SetScaled(true);
    wallpaper->SetDescription(L"wallpaper");
    try {
        wallpaper->LoadPngFromResourceName(GetModuleHandleW(nullptr), WallpaperResource);
    } catch (const std::exception&) {
        // A program without its wallpaper shows the column plain (the index draws nothing).
    }

    VirtualImageList1 = new TCustomImageList(this, NavImageSize, NavImageSize);
    VirtualImageList1->SetName(L"VirtualImageList1");
    // ChangeScale repeats this call when the DPI changes, so the pictures are made for the new
    // scale.
    FillNavImages(VirtualImageList1, CurrentPPI());
}

// Makes a button with the look the whole column shares and leaves its parent and alignment to the
// caller. Tag is the page index that zkGPButton1Click reads. BuildNavigation then writes
// ExitButton's differences over these settings, so a change here reaches that button too unless it
// is overridden there.
TzkGPButton* TForm1::AddNavButton(const std::wstring& Name, const std::wstring& Caption, const wchar_t* Image,
                                  int Tag) {
    auto* b = new TzkGPButton(this);
    b->SetName(Name);
    b->SetCaption(Caption);
    b->SetTag(Tag);
    b->SetHeight(45);
    b->SetParentFont(false);
    b->Font()->SetName(L"Tahoma");
    b->Font()->SetHeight(-16);
    b->Font()->SetColor(clWindowText);
    b->SetLayout(blGlyphLeft);
    b->SetMargin(4);
    b->SetSpacing(15);
    b->SetImages(VirtualImageList1);
    b->SetImageIndex(NavImageIndex(Image));
    b->SetTransparentBackground(true);
    b->SetFluentLightEffect(true);
    TzkGPButtonOptions* o = b->Options();
    o->SetShapeStyle(zkgpLeftLineMargins);
    // The hot and pressed states fill; the pressed state marks the item with a line. The focused
    // item is tinted in the highlight colour, so that the keyboard's place shows.
    o->SetNormalColorAlpha(0);
    o->SetFocusedColor(clHighlight);
    o->SetFocusedColorAlpha(45);
    o->SetHotColor(clWindowText);
    o->SetHotColorAlpha(30);
    o->SetPressedColor(clWindowText);
    o->SetPressedColorAlpha(15);
    o->SetFrameNormalColor(clNone);
    o->SetFrameHotColor(clNone);
    o->SetFrameFocusedColor(clNone);
    o->SetFramePressedColor(clHighlight);
    o->SetFrameWidth(5);
    o->SetFontNormalColor(clWindowText);
    o->SetFontHotColor(clWindowText);
    o->SetFontPressedColor(clWindowText);
    o->SetFontFocusedColor(clWindowText);
    // The page-changing handler is the default; BuildNavigation replaces it for ExitButton.
    b->OnClick = TNotifyEvent::Bind(this, &TForm1::zkGPButton1Click);
    return b;
}

void TForm1::BuildNavigation() {
    zkGPPanel1 = new TzkGPPanel(this);
    zkGPPanel1->SetName(L"zkGPPanel1");
    zkGPPanel1->SetAlign(alLeft);
    zkGPPanel1->SetWidth(201);
    zkGPPanel1->SetFillColor(clWindow);
    zkGPPanel1->SetFillColorAlpha(255);
    zkGPPanel1->SetFrameSides({gppfsRight});
    zkGPPanel1->SetCustomImages(zkGPImageCollection1);
    zkGPPanel1->SetCustomImageIndex(0);

    zkGPButton4 = AddNavButton(L"zkGPButton4", L"Data", L"database", 0);
    zkGPButton4->SetAlign(alTop);
    zkGPButton4->SetAlignWithMargins(true);
    // Leaves 20 units above the first button and 3 below it. The Windows11 UI switch later changes
    // only the left and right margins, so this gap stays.
    zkGPButton4->Margins()->SetBounds(0, 20, 0, 3);
    zkGPButton3 = AddNavButton(L"zkGPButton3", L"Reports", L"combo_chart", 1);
    zkGPButton1 = AddNavButton(L"zkGPButton1", L"Settings", L"settings", 2);
    zkGPButton2 = AddNavButton(L"zkGPButton2", L"About", L"info", 3);
    // Tag 3 is also the About button's page index, but ExitButton gets its own click handler
    // below, which does not read it. A tag of zero or more keeps the button in the loop of
    // zkGPToggleSwitch1ChangeState.
    ExitButton = AddNavButton(L"ExitButton", L"Exit", L"exit", 3);
    ExitButton->SetAlign(alBottom);
    ExitButton->Margins()->SetBounds(4, 4, 4, 4);
    ExitButton->Options()->SetShapeStyle(zkgpRect);
    ExitButton->Options()->SetPressedColorAlpha(50);
    ExitButton->Options()->SetFramePressedColor(clNone);
    ExitButton->OnClick = TNotifyEvent::Bind(this, &TForm1::ExitButtonClick);

    // Top to bottom: each top-aligned button below the ones placed before it.
    int top = 0;
    for (TzkGPButton* b : {zkGPButton4, zkGPButton3, zkGPButton1, zkGPButton2}) {
        b->SetAlign(alTop);
        // The tops 0, 50, 100 and 150 settle only the order, and alTop then works out the real
        // places. That is why the step of 50 need not equal the button height of 45. The top is
        // set before the parent, so the button joins the column with its order known.
        b->SetTop(top);
        top += 50;
        b->SetParent(zkGPPanel1);
    }
    ExitButton->SetParent(zkGPPanel1);
}

// The form owns the label, while Parent is only the control that shows it. Callers set a name or
// font on the returned label when they need one.
TzkLabel* TForm1::AddLabel(TWinControl* Parent, const std::wstring& Caption, int Left, int Top) {
    auto* l = new TzkLabel(this);
    l->SetCaption(Caption);
    l->SetLeft(Left);
    l->SetTop(Top);
    l->SetParent(Parent);
    return l;
}

void TForm1::BuildClient() {
    ClientPanel = new TzkPanel(this);
    ClientPanel->SetName(L"ClientPanel");
    ClientPanel->SetAlign(alClient);
    ClientPanel->SetShowCaption(false);
    ClientPanel->SetBorderStyle(zkpbsNone);

    zkGPPanel15 = new TzkGPPanel(this);
    zkGPPanel15->SetName(L"zkGPPanel15");
    zkGPPanel15->SetAlign(alTop);
    zkGPPanel15->SetAlignWithMargins(true);
    zkGPPanel15->Margins()->SetLeft(10);
    zkGPPanel15->Margins()->SetRight(10);
    zkGPPanel15->SetHeight(43);
    zkGPPanel15->SetFillColorAlpha(0);
    zkGPPanel15->SetFrameSides({gppfsBottom});
    zkGPPanel15->SetShowCaption(true);
    zkGPPanel15->SetParentFont(false);
    zkGPPanel15->Font()->SetName(L"Tahoma");
    zkGPPanel15->Font()->SetHeight(-19);
    zkGPPanel15->Font()->SetStyle({fsBold});
    // Must agree with the page index 2 chosen at the end of this method, because heading and page
    // change together only in zkGPButton1Click.
    zkGPPanel15->SetCaption(L"Settings");

    BuildStatusStrip();

    zkPageViewer1 = new TzkPageViewer(this);
    zkPageViewer1->SetName(L"zkPageViewer1");
    zkPageViewer1->SetAlign(alClient);
    // Built as a streamed form builds them: each page first, then the item that refers to it.
    TzkPageViewerPage** pages[] = {&zkPageViewerPage1, &zkPageViewerPage2, &zkPageViewerPage3,
                                   &zkPageViewerPage4};
    for (int i = 0; i < 4; ++i) {
        auto* page = new TzkPageViewerPage(this);
        // Names count from 1 and indexes from 0: i = 2 makes zkPageViewerPage3, which is page
        // index 2 and belongs to the Settings button with Tag 2.
        page->SetName(L"zkPageViewerPage" + std::to_wstring(i + 1));
        page->SetParent(zkPageViewer1);
        zkPageViewer1->Pages()->Add()->SetPage(page);
        *pages[i] = page;
    }
    // Both methods parent their controls to page members that the loop above assigns, so they
    // cannot run before it.
    BuildSettingsPage();
    BuildAboutPage();
    zkPageViewer1->SetPageIndex(2);

    // The heading and the strip take the top and bottom edges first, and the viewer, aligned
    // alClient, gets what is left.
    zkGPPanel15->SetParent(ClientPanel);
    zkGPPanel3->SetParent(ClientPanel);
    zkPageViewer1->SetParent(ClientPanel);
}

void TForm1::BuildSettingsPage() {
    zkCheckBox2 = new TzkCheckBox(this);
    zkCheckBox2->SetName(L"zkCheckBox2");
    zkCheckBox2->SetCaption(L"Show wallpaper");
    zkCheckBox2->SetBounds(24, 20, 260, 25);
    // Agrees with the image index 0 that BuildNavigation gives the column. The handler is bound
    // after this, so setting the first state cannot run it.
    zkCheckBox2->SetChecked(true);
    zkCheckBox2->OnClick = TNotifyEvent::Bind(this, &TForm1::zkCheckBox2Click);
    zkCheckBox2->SetParent(zkPageViewerPage3);

    zkCheckBox4 = new TzkCheckBox(this);
    zkCheckBox4->SetName(L"zkCheckBox4");
    zkCheckBox4->SetCaption(L"FluentLightEffect on buttons");
    zkCheckBox4->SetBounds(24, 55, 260, 25);
    // Agrees with the light effect that AddNavButton turns on for each button.
    zkCheckBox4->SetChecked(true);
    zkCheckBox4->OnClick = TNotifyEvent::Bind(this, &TForm1::zkCheckBox4Click);
    zkCheckBox4->SetParent(zkPageViewerPage3);

    zkGPToggleSwitch1 = new TzkGPToggleSwitch(this);
    zkGPToggleSwitch1->SetName(L"zkGPToggleSwitch1");
    // Both states carry the same text, so the caption names the option and only the switch shows
    // whether it is on.
    zkGPToggleSwitch1->SetCaptionOn(L"Windows11 UI");
    zkGPToggleSwitch1->SetCaptionOff(L"Windows11 UI");
    zkGPToggleSwitch1->SetState(zkswOff);
    zkGPToggleSwitch1->SetAnimation(true);
    zkGPToggleSwitch1->SetSwitchWidth(40);
    zkGPToggleSwitch1->SetSwitchHeight(20);
    zkGPToggleSwitch1->SetBounds(24, 95, 260, 30);
    // Bound after the state is set to off, so the column is not restyled while the form is being
    // built. FormCreate turns the switch on under Windows 11.
    zkGPToggleSwitch1->OnChangeState = TNotifyEvent::Bind(this, &TForm1::zkGPToggleSwitch1ChangeState);
    zkGPToggleSwitch1->SetParent(zkPageViewerPage3);
}

void TForm1::BuildAboutPage() {
    Label1 = AddLabel(zkPageViewerPage4, L"Zelkova VCL", 24, 20);
    Label1->SetName(L"Label1");
    Label1->SetParentFont(false);
    Label1->Font()->SetName(L"Tahoma");
    Label1->Font()->SetHeight(-19);
    Label1->Font()->SetStyle({fsBold});
    // A TColor holds blue, green and red from the high byte down, so 0x0080FF is red 255, green
    // 128, blue 0: orange, not blue.
    Label1->Font()->SetColor(static_cast<TColor>(0x0080FF));
    Label2 = AddLabel(zkPageViewerPage4,
                      L"Create UWP Application with set of advanced components and controls! ", 24, 56);
    Label2->SetName(L"Label2");
    Label3 = AddLabel(zkPageViewerPage4, L"Home:", 24, 86);
    Label3->SetName(L"Label3");

    zkButton10 = new TzkButton(this);
    zkButton10->SetName(L"zkButton10");
    zkButton10->SetStyleKind(zkbsLink);
    zkButton10->SetTransparentBackground(true);
    // The caption and the click handler use the same constant, so the address shown is the one
    // opened.
    zkButton10->SetCaption(HomeAddress);
    zkButton10->SetBounds(64, 80, 220, 25);
    TzkButtonGlowEffect* glow = zkButton10->GlowEffect();
    glow->SetStates({zksHot, zksPressed, zksFocused});
    glow->SetEnabled(true);
    zkButton10->OnClick = TNotifyEvent::Bind(this, &TForm1::zkButton10Click);
    zkButton10->SetParent(zkPageViewerPage4);
}

// BuildClient calls this before it parents the strip. The list has no entries until FormCreate
// adds the style names.
void TForm1::BuildStatusStrip() {
    zkGPPanel3 = new TzkGPPanel(this);
    zkGPPanel3->SetName(L"zkGPPanel3");
    zkGPPanel3->SetAlign(alBottom);
    zkGPPanel3->SetHeight(26);
    zkGPPanel3->SetFrameSides({gppfsTop});

    StyleLabel = AddLabel(zkGPPanel3, L"Style:", 10, 6);
    StyleLabel->SetName(L"StyleLabel");

    zkComboBox1 = new TzkComboBox(this);
    zkComboBox1->SetName(L"zkComboBox1");
    zkComboBox1->SetStyle(csOwnerDrawFixed);
    zkComboBox1->SetStyleKind(zkscbPushButton);
    zkComboBox1->SetBounds(48, 2, 180, 22);
    zkComboBox1->OnChange = TNotifyEvent::Bind(this, &TForm1::zkComboBox1Change);
    zkComboBox1->SetParent(zkGPPanel3);
}

// The title bar's own colours (used while the system style is active): white with a near-black
// caption. The form starts with them and FormCreate sets them again, so the two never differ.
void TForm1::InitTitleBarColors() {
    TTitleBar* bar = CustomTitleBar();
    bar->SetBackgroundColor(clWhite);
    bar->SetInactiveBackgroundColor(clWhite);
    bar->SetButtonBackgroundColor(clWhite);
    bar->SetButtonInactiveBackgroundColor(clWhite);
    bar->SetForegroundColor(static_cast<TColor>(0x010101));
    bar->SetButtonForegroundColor(static_cast<TColor>(0x010101));
    bar->SetButtonHoverForegroundColor(static_cast<TColor>(0x010101));
    bar->SetButtonPressedForegroundColor(static_cast<TColor>(0x010101));
    bar->SetInactiveForegroundColor(static_cast<TColor>(0x999999));
    bar->SetButtonInactiveForegroundColor(static_cast<TColor>(0x999999));
    // Three equal bytes make a grey whatever the byte order: 244 under the mouse, and a slightly
    // darker 234 when pressed.
    bar->SetButtonHoverBackgroundColor(static_cast<TColor>(0xF4F4F4));
    bar->SetButtonPressedBackgroundColor(static_cast<TColor>(0xEAEAEA));
}

// Indexes follow the column from top to bottom, not the numbers in the member names: 0 is
// zkGPButton4 (Data), 2 is zkGPButton1 (Settings) and 4 is ExitButton. For the first four the
// index equals the button's Tag. An index out of range gives null, so callers must check.
TzkGPButton* TForm1::NavButtons(int Index) const {
    TzkGPButton* const buttons[NavButtonCount] = {zkGPButton4, zkGPButton3, zkGPButton1, zkGPButton2,
                                                  ExitButton};
    return Index >= 0 && Index < NavButtonCount ? buttons[Index] : nullptr;
}

// Picks a style from code as if it had been chosen in the list. FormCreate must have filled the
// list first, or no name is found. A name that is not listed, or is already selected, changes
// nothing.
void TForm1::ChooseStyle(const std::wstring& Name) {
    const int index = zkComboBox1->Items()->IndexOf(Name);
    if (index < 0 || index == zkComboBox1->ItemIndex())
        return;
    zkComboBox1->SetItemIndex(index);
    // Calling the handler directly applies the style without relying on SetItemIndex to raise
    // OnChange.
    zkComboBox1Change(zkComboBox1);
}

void TForm1::CreateWnd() {
    TForm::CreateWnd();
    // Only the window knows its frame: the client area gets its size now.
    SetClientSize(MulDiv(DesignClientWidth, CurrentPPI(), 96), MulDiv(DesignClientHeight, CurrentPPI(), 96));
}

// Only a DPI change makes the navigation images again; any other scaling leaves the list as it is.
void TForm1::ChangeScale(int M, int D, bool isDpiChange) {
    TForm::ChangeScale(M, D, isDpiChange);
    if (isDpiChange)
        FillNavImages(VirtualImageList1, CurrentPPI());
}

void TForm1::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_GETMINMAXINFO) {
        // The base goes first, so that the limits written below are the ones that stand. Windows
        // applies them to the whole window, frame included, not to the client area.
        TForm::Dispatch(Message);
        auto* info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
        info->ptMinTrackSize.x = MulDiv(MinFormWidth, CurrentPPI(), 96);
        info->ptMinTrackSize.y = MulDiv(MinFormHeight, CurrentPPI(), 96);
        Message.Result = 0;
        return;
    }
    TForm::Dispatch(Message);
}

// ---------------------------------------------------------------- handlers

void TForm1::FormCreate(TObject*) {
    InitTitleBarColors();
    // Emptied first, so a second run would not list the names twice.
    zkComboBox1->Items()->Clear();
    for (const std::wstring& name : TStyleManager::StyleNames())
        zkComboBox1->Items()->Add(name);
    // Selects the style already in force. ChooseStyle compares against this index, so asking for
    // the active style does nothing.
    zkComboBox1->SetItemIndex(zkComboBox1->Items()->IndexOf(TStyleManager::ActiveStyle()->Name()));
    if (IsWindows11())
        zkGPToggleSwitch1->SetState(zkswOn);
}

void TForm1::zkComboBox1Change(TObject*) {
    const int index = zkComboBox1->ItemIndex();
    // The index is -1 when nothing is selected, and there is no name to look up.
    if (index < 0)
        return;
    TStyleManager::TrySetStyle(zkComboBox1->Items()->Strings(index));
    // Skipped while the acrylic background from BuildComponents is in use. Without a Fluent
    // background the form's own colour has to follow the style, and it is read after TrySetStyle
    // so that it comes from the new one.
    if (zkStyledForm1->FluentUIBackground() == zkfuibNone)
        SetColor(GetStyleSystemColor(clBtnFace, this));
}

// Shared by the four page buttons, told apart by the sender. About, for example, has Tag 3, so it
// shows zkPageViewerPage4 and puts "About" in the heading. A sender of another type is ignored.
void TForm1::zkGPButton1Click(TObject* Sender) {
    auto* button = dynamic_cast<TzkGPButton*>(Sender);
    if (!button)
        return;
    zkPageViewer1->SetPageIndex(static_cast<int>(button->Tag()));
    zkGPPanel15->SetCaption(button->Caption());
}

void TForm1::ExitButtonClick(TObject*) {
    Close();
}

void TForm1::zkCheckBox2Click(TObject*) {
    // Index -1 selects no picture. The collection keeps the wallpaper, so checking the box again
    // only needs index 0.
    zkGPPanel1->SetCustomImageIndex(zkCheckBox2->Checked() ? 0 : -1);
}

void TForm1::zkCheckBox4Click(TObject*) {
    const bool on = zkCheckBox4->Checked();
    for (TzkGPButton* b : {ExitButton, zkGPButton1, zkGPButton2, zkGPButton3, zkGPButton4})
        b->SetFluentLightEffect(on);
}

// Switches the column between its two looks. The loop gives the buttons a common shape and margin
// setting, and the code after it corrects zkGPButton4 and ExitButton, so the two parts must stay
// in this order.
void TForm1::zkGPToggleSwitch1ChangeState(TObject*) {
    const bool on = zkGPToggleSwitch1->IsOn();
    // One realignment of the column for all the changes below.
    TAlignGuard align(zkGPPanel1);
    for (int i = 0; i < zkGPPanel1->ControlCount(); ++i) {
        auto* b = dynamic_cast<TzkGPButton*>(zkGPPanel1->Controls(i));
        // Leaves out children that are not buttons, as well as any button given a negative Tag.
        // The five built here have tags 0 to 3 and pass.
        if (!b || b->Tag() < 0)
            continue;
        if (on) {
            b->Options()->SetShapeStyle(zkgpLeftRoundedLine);
            b->SetAlignWithMargins(true);
        } else {
            // The button with Tag 0 is the top one, zkGPButton4; it keeps its margins on, or the
            // space above the column would vanish.
            if (b->Tag() > 0)
                b->SetAlignWithMargins(false);
            b->Options()->SetShapeStyle(zkgpLeftLine);
        }
    }
    if (on) {
        // This button was built with side margins of 0, so it copies those of zkGPButton1 to line
        // up with the buttons below.
        zkGPButton4->Margins()->SetLeft(zkGPButton1->Margins()->Left());
        zkGPButton4->Margins()->SetRight(zkGPButton1->Margins()->Right());
        // Replaces the left-line shape the loop has just given ExitButton, which has no page to
        // mark as current.
        ExitButton->Options()->SetShapeStyle(zkgpRoundedRect);
        ExitButton->SetAlignWithMargins(true);
        zkStyledForm1->SetDWMClientRoundedCornersType(zkDWMRoundedCornersDefault);
    } else {
        zkGPButton4->Margins()->SetLeft(0);
        zkGPButton4->Margins()->SetRight(0);
        ExitButton->Options()->SetShapeStyle(zkgpRect);
        ExitButton->SetAlignWithMargins(false);
        zkStyledForm1->SetDWMClientRoundedCornersType(zkDWMRoundedCornersOff);
    }
}

void TForm1::zkButton10Click(TObject*) {
    // Only this one fixed address is ever opened.
    if (OpenAddress)
        OpenAddress(HomeAddress);
}

void TForm1::CaptionLabelDblClick(TObject*) {
    // The state is asked of zkStyledForm1 on each double-click, so no flag kept here can fall out
    // of step with the window.
    if (zkStyledForm1->IsDWMClientMaximized())
        zkStyledForm1->DWMClientRestore();
    else
        zkStyledForm1->DWMClientMaximize();
}

void TForm1::CloseButtonClick(TObject*) {
    Close();
}

void TForm1::Exit1Click(TObject*) {
    Close();
}

} // namespace modernapp
