// TzkListBox: the native list box with every item drawn here through one off-screen bitmap (style
// colours, two selection looks, separator lines, images, bold title lines, word wrap, tab stops)
// and a most-recently-used insert. The item content comes from the painter the combo box shares
// (kit/controls/itempainter.h); TzkListBoxStyleHook draws the frame and scroll bars under a style.
#pragma once
#include <memory>
#include "kit/controls/accessible.h"
#include "kit/controls/itempainter.h"
#include "kit/controls/scrollinghooks.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/stdctrls/lists.h"

namespace zk {

using TzkListGetDrawItemParamsEvent =
    TEvent<int, TOwnerDrawState, int& /*image index*/, TCustomImageList*&, TCanvas*>;

class TzkCustomListBox : public TCustomListBox, public IzkAccessible {
    VCL_CLASS(TzkCustomListBox, TCustomListBox)
  public:
    explicit TzkCustomListBox(TComponent* AOwner);
    ~TzkCustomListBox() override;

    // Puts Value at the top: an entry already listed (compared without case) moves there with its
    // object, a new one is inserted there; the selected items stay selected. A sorted list keeps
    // its order: a new entry goes to its sorted place and an existing one stays where it is.
    void AddMRUItem(const std::wstring& Value);

    TzkSelectionStyle SelectionStyle() const { return FSelectionStyle; }
    void SetSelectionStyle(TzkSelectionStyle Value) { SetAndInvalidate(this, FSelectionStyle, Value); }
    TColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(TColor Value) { SetAndInvalidate(this, FSelectionColor, Value); }
    TColor SelectionTextColor() const { return FSelectionTextColor; }
    void SetSelectionTextColor(TColor Value) { SetAndInvalidate(this, FSelectionTextColor, Value); }
    bool ShowFocusRect() const { return FShowFocusRect; }
    void SetShowFocusRect(bool Value) { SetAndInvalidate(this, FShowFocusRect, Value); }
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool Value) { SetAndInvalidate(this, FShowLines, Value); }
    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor Value) { SetAndInvalidate(this, FLineColor, Value); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { SetAndInvalidate(this, FImageIndex, Value); }
    bool WordBreak() const { return FWordBreak; }
    void SetWordBreak(bool Value) { SetAndInvalidate(this, FWordBreak, Value); }
    const std::wstring& TitleDivider() const { return FTitleDivider; }
    void SetTitleDivider(const std::wstring& Value) { SetAndInvalidate(this, FTitleDivider, Value); }
    // Tab stops of tabbed item texts, in pixels (the first ten count).
    TStrings* TabWidths() { return FTabWidths.get(); }
    void SetTabWidths(TStrings* Value) { FTabWidths->Assign(Value); }
    bool FluentUIOpaque() const { return FFluentUIOpaque; }
    void SetFluentUIOpaque(bool Value);

    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Dispatch(TMessage& Message) override;
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    int AccessibleItemCount() override { return Count(); }
    bool SelectAccessibleItem(int Child) override;
    int FocusedAccessibleItem() override { return ItemIndex() + 1; }

    // Before an item is drawn: may choose its image index and image list.
    TzkListGetDrawItemParamsEvent OnGetDrawItemParams;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Draws item Index's content over its background and selection, in the canvas's colours; R is
    // the whole item. The font list draws its own items.
    virtual void DrawItemContentTo(TCanvas* Canvas, const TRect& R, int Index, TOwnerDrawState State);
    // The part of an item of rectangle R that holds its content.
    TRect ContentRect(const TRect& R) const;

  private:
    void CNDrawItem(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    bool CountsAsSelected(int Index, TOwnerDrawState State);
    void FillItem(HDC DC, const TRect& R, TColor Color);

    TzkSelectionStyle FSelectionStyle = zkstStyled;
    TColor FSelectionColor = clNone;
    TColor FSelectionTextColor = clHighlightText;
    bool FShowFocusRect = true;
    bool FShowLines = false;
    TColor FLineColor = clBtnFace;
    TCustomImageList* FImages = nullptr;
    int FImageIndex = -1;
    bool FWordBreak = false;
    std::wstring FTitleDivider;
    std::unique_ptr<TStringList> FTabWidths;
    bool FFluentUIOpaque = false;
    // The off-screen bitmap every item is drawn in, kept between items of the same size.
    std::unique_ptr<TBitmap> FItemBuffer;
    TBrushHandle FFillBrush;
    TColor FFillBrushColor = clNone;
};

class TzkListBox : public TzkCustomListBox {
    VCL_CLASS(TzkListBox, TzkCustomListBox)
  public:
    using TzkCustomListBox::TzkCustomListBox;
};

// The frame and scroll bars of a kit list box under a custom style; the client area takes the
// style's list colour (seClient) or the control's own.
class TzkListBoxStyleHook : public TzkScrollingStyleHook {
    VCL_CLASS(TzkListBoxStyleHook, TzkScrollingStyleHook)
  public:
    explicit TzkListBoxStyleHook(TWinControl* AControl);
    TColor BrushColor() const;

  protected:
    void PaintBackground(TCanvas* Canvas) override;
};

} // namespace zk
