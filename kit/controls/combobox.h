// TzkComboBox: the native combo box with owner-drawn items (images, a bold title part, word break,
// a colour or styled selection), a push-button look for the list styles, and the opaque layered
// mode. TzkComboBoxStyleHook paints the native parts while a custom style is active.
#pragma once
#include "kit/controls/accessible.h"
#include "kit/controls/itempainter.h"
#include "vcl/imglist/imglist.h"
#include "vcl/stdctrls/combos.h"
#include "vcl/themes/stylehooks.h"

namespace zk {

enum class TzkComboStyleKind { zkscbDefault, zkscbPushButton };
using enum TzkComboStyleKind;

using TzkDrawItemEvent = TEvent<int, TOwnerDrawState, TCanvas*, TRect>;
using TzkGetDrawItemParamsEvent = TEvent<int, TOwnerDrawState, TCanvas*, TCustomImageList*&, int&>;

class TzkCustomComboBox : public TCustomComboBox, public IzkAccessible {
    VCL_CLASS(TzkCustomComboBox, TCustomComboBox)
  public:
    explicit TzkCustomComboBox(TComponent* AOwner);
    ~TzkCustomComboBox() override;

    // The default drawing of an item into R; InEditPart is true for the closed face.
    virtual void DrawComboItem(TCanvas* Canvas, const TRect& R, bool InEditPart, TOwnerDrawState State,
                               int Index);
    // Paints the combo box into a foreign DC with its top-left corner at (X, Y).
    void PaintToDC(HDC DC, int X, int Y);
    // The closed face is the kit's own push button (and not the system's or the style hook's).
    bool IsPushButtonLook() const;

    void SetStyle(TComboBoxStyle Value) override;
    void SetItemHeight(int Value) override;
    void ChangeScale(int M, int D, bool isDpiChange) override;
    void Dispatch(TMessage& Message) override;
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;

    TzkComboStyleKind StyleKind() const { return FStyleKind; }
    // The push-button look needs a list style: an edit style keeps the default.
    void SetStyleKind(TzkComboStyleKind Value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { SetAndInvalidate(this, FImageIndex, Value); }
    const std::wstring& TitleDivider() const { return FTitleDivider; }
    void SetTitleDivider(const std::wstring& Value) { SetAndInvalidate(this, FTitleDivider, Value); }
    bool WordBreak() const { return FWordBreak; }
    void SetWordBreak(bool Value) { SetAndInvalidate(this, FWordBreak, Value); }
    TzkSelectionStyle SelectionStyle() const { return FSelectionStyle; }
    void SetSelectionStyle(TzkSelectionStyle Value) { SetAndInvalidate(this, FSelectionStyle, Value); }
    TColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(TColor Value) { SetAndInvalidate(this, FSelectionColor, Value); }
    TColor SelectionTextColor() const { return FSelectionTextColor; }
    void SetSelectionTextColor(TColor Value) { SetAndInvalidate(this, FSelectionTextColor, Value); }
    bool ShowFocusRect() const { return FShowFocusRect; }
    void SetShowFocusRect(bool Value) { SetAndInvalidate(this, FShowFocusRect, Value); }
    bool FluentUIOpaque() const { return FFluentUIOpaque; }
    void SetFluentUIOpaque(bool Value);
    // The item the closed face shows while the list is dropped down (-1 when none was taken).
    int DropDownItemIndex() const { return FDropDownItemIndex; }

    TzkDrawItemEvent OnDrawItem;
    TzkGetDrawItemParamsEvent OnGetDrawItemParams;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    bool OwnerDrawsItems() const override { return true; }
    bool IsFluentOpaqueActive() const;
    // The state the push-button face is drawn in.
    TzksCtrlState FaceState();
    void PaintFace(HDC DC);

  private:
    void CNDrawItem(TMessage& Message);
    void CNMeasureItem(TMessage& Message);
    void WMPaint(TMessage& Message);
    void UpdateItemHeightFromFont();
    // Runs a message with the window's redraw off, then repaints the face at once.
    void WithoutRedraw(TMessage& Message);
    void RepaintNow();

    TzkComboStyleKind FStyleKind = zkscbDefault;
    TCustomImageList* FImages = nullptr;
    int FImageIndex = -1;
    std::wstring FTitleDivider;
    bool FWordBreak = false;
    TzkSelectionStyle FSelectionStyle = zkstStyled;
    TColor FSelectionColor = clNone;
    TColor FSelectionTextColor = clHighlightText;
    bool FShowFocusRect = true;
    bool FFluentUIOpaque = false;
    bool FMouseInControl = false;
    bool FInPaint = false;
    int FDropDownItemIndex = -1;
};

class TzkComboBox : public TzkCustomComboBox {
    VCL_CLASS(TzkComboBox, TzkCustomComboBox)
  public:
    using TzkCustomComboBox::TzkCustomComboBox;
};

} // namespace zk
