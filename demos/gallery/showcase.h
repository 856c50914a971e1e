// Controls made for the gallery only: a patterned backdrop and translucent cards, which show the
// kit's transparency, nesting and background blur before the kit's own controls exist.
#pragma once
#include <span>
#include <string>
#include <vector>
#include "kit/controls/customcontrol.h"

namespace gallery {

using namespace zk;

// A bold heading of a gallery page, Y logical pixels from the top and X from the left.
struct TPageHeading {
    int Y;
    const wchar_t* Text;
    int X = 12;
};
// A page's background in the style's window colour with its headings.
void DrawPageWithHeadings(TzkCustomControl* Page, TCanvas* Canvas, std::span<const TPageHeading> Headings);

// An opaque, patterned container: its children show its stripes through themselves.
class TBackdrop : public TzkCustomControl {
    VCL_CLASS(TBackdrop, TzkCustomControl)
  public:
    explicit TBackdrop(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
};

// A translucent rounded card with a title and a line of text; lighter while the mouse is over it.
class TCard : public TzkCustomControl {
    VCL_CLASS(TCard, TzkCustomControl)
  public:
    explicit TCard(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void Dispatch(TMessage& Message) override;

    void SetTint(TColor Value) {
        FTint = Value;
        RePaintControl();
    }
    void SetDetail(const std::wstring& Value) {
        FDetail = Value;
        RePaintControl();
    }

  private:
    TColor FTint = clWhite;
    std::wstring FDetail;
    bool FHot = false;
};

// A pill with a caption: a style or page chooser entry. Checked shows the current choice.
class TChip : public TzkCustomControl {
    VCL_CLASS(TChip, TzkCustomControl)
  public:
    explicit TChip(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
    void Dispatch(TMessage& Message) override;
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

  private:
    bool FChecked = false;
    bool FHot = false;
};

// An opaque strip in the style's window colour: the gallery's top and side bars.
class TBar : public TzkCustomControl {
    VCL_CLASS(TBar, TzkCustomControl)
  public:
    explicit TBar(TComponent* AOwner);
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override;
};

// A list of text lines in a frame with a vertical scroll bar: under a custom style its frame and bar
// are drawn and operated by the scrolling style hook.
class TScrollList : public TCustomControl {
    VCL_CLASS(TScrollList, TCustomControl)
  public:
    explicit TScrollList(TComponent* AOwner);
    void SetLines(std::vector<std::wstring> Lines);
    void Dispatch(TMessage& Message) override;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;

  private:
    int LineHeight();
    void UpdateScrollBar();
    void ScrollTo(int Line);
    std::vector<std::wstring> FLines;
    int FTop = 0;
};

} // namespace gallery
