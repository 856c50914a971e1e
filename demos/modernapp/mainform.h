// TForm1: modernapp's one window. A navigation column of GDI+ buttons over a wallpaper switches the
// pages of a page viewer; the header above the pages names the page; the settings page turns the
// wallpaper, the buttons' light and the "Windows11 UI" look on and off; the about page opens the
// home page; a combo box in the bottom strip switches the style. The form is built in code here,
// its handlers follow; the navigation images are navimages.h's.
#pragma once
#include <functional>
#include <string>
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/combobox.h"
#include "kit/controls/label.h"
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/images/gpimagecollection.h"
#include "kit/moderncontrols/gptoggleswitch.h"
#include "kit/moderncontrols/pageviewer.h"
#include "kit/styledform/styledform.h"
#include "kit/stylemanager/stylemanager.h"
#include "vcl/imglist/imglist.h"

namespace modernapp {

using namespace zk;

// The window's caption, which is also the program's title.
extern const wchar_t* const MainCaption;
// The one address the about page opens.
extern const wchar_t* const HomeAddress;

// The form's size at 96 DPI: its client area, and the smallest window.
constexpr int DesignClientWidth = 796, DesignClientHeight = 493;
constexpr int MinFormWidth = 700, MinFormHeight = 400;

class TForm1 : public TForm {
    VCL_CLASS(TForm1, TForm)
  public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    TTitleBarPanel* TitleBarPanel1;
    TzkGPPanel* zkGPPanel1;
    TzkGPButton* zkGPButton4;
    TzkGPButton* zkGPButton3;
    TzkGPButton* zkGPButton1;
    TzkGPButton* zkGPButton2;
    TzkGPButton* ExitButton;
    TzkPanel* ClientPanel;
    TzkGPPanel* zkGPPanel15;
    TzkPageViewer* zkPageViewer1;
    TzkPageViewerPage* zkPageViewerPage1;
    TzkPageViewerPage* zkPageViewerPage2;
    TzkPageViewerPage* zkPageViewerPage3;
    TzkPageViewerPage* zkPageViewerPage4;
    TzkCheckBox* zkCheckBox2;
    TzkCheckBox* zkCheckBox4;
    TzkGPToggleSwitch* zkGPToggleSwitch1;
    TzkLabel* Label1;
    TzkLabel* Label2;
    TzkLabel* Label3;
    TzkButton* zkButton10;
    TzkGPPanel* zkGPPanel3;
    TzkLabel* StyleLabel;
    TzkComboBox* zkComboBox1;
    TzkStyleManager* zkStyleManager1;
    TzkStyledForm* zkStyledForm1;
    TzkGPImageCollection* zkGPImageCollection1;
    TCustomImageList* VirtualImageList1;

    // The navigation buttons in column order (Data, Reports, Settings, About), then Exit.
    TzkGPButton* NavButtons(int Index) const;
    static constexpr int NavButtonCount = 5;

    // Makes the style the application's and selects it in the chooser (the program's --style).
    void ChooseStyle(const std::wstring& Name);

    // Opens an address with the system's handler; the tests replace it to see what would open.
    std::function<void(const std::wstring&)> OpenAddress;

    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Dispatch(TMessage& Message) override;

    // The handlers, public so that a test can call them as the controls do.
    void FormCreate(TObject* Sender);
    void zkComboBox1Change(TObject* Sender);
    void zkGPButton1Click(TObject* Sender);
    void ExitButtonClick(TObject* Sender);
    void zkCheckBox2Click(TObject* Sender);
    void zkCheckBox4Click(TObject* Sender);
    void zkGPToggleSwitch1ChangeState(TObject* Sender);
    void zkButton10Click(TObject* Sender);
    void CaptionLabelDblClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void Exit1Click(TObject* Sender);

  protected:
    void CreateWnd() override;

  private:
    void BuildNavigation();
    TzkGPButton* AddNavButton(const std::wstring& Name, const std::wstring& Caption, const wchar_t* Image,
                              int Tag);
    void BuildClient();
    void BuildSettingsPage();
    void BuildAboutPage();
    void BuildStatusStrip();
    void BuildComponents();
    void InitTitleBarColors();
    TzkLabel* AddLabel(TWinControl* Parent, const std::wstring& Caption, int Left, int Top);
};

} // namespace modernapp
