// The caption objects of a styled form: one per caption button and caption tab item. Each keeps its
// rectangle (window coordinates, laid out by the form style hook's paint) and its mouse state, and
// draws itself into the caption bitmap. The hook (formstylehook.h) routes the mouse to them.
#pragma once
#include "kit/styledform/styledform.h"

namespace zk {

class TzkNCObject : public TObject {
    VCL_CLASS(TzkNCObject, TObject)
  public:
    explicit TzkNCObject(TCollectionItem* AParent) : Parent(AParent) {}
    TzkNCObject(const TzkNCObject&) = delete;
    TzkNCObject& operator=(const TzkNCObject&) = delete;

    virtual TzkStyledForm* GetStyledForm() const = 0;
    virtual int GetContentWidth(int ADefault, TCanvas* ACanvas) { return ADefault; }
    // X, Y: window coordinates.
    virtual void MouseDown(int X, int Y) { FDown = true; }
    virtual void MouseUp(int X, int Y) { FDown = false; }
    virtual void MouseMove(int X, int Y) { FMouseIn = true; }
    virtual void MouseEnter() { FMouseIn = true; }
    virtual void MouseLeave() { FMouseIn = false; }
    virtual void Draw(TCanvas* ACanvas) {}
    // Tells the item it changed: the styled form repaints the frame.
    virtual void Invalidate();
    virtual bool Enabled() const = 0;

    bool MouseIn() const { return FMouseIn; }
    bool IsDown() const { return FDown; }
    // Forgets the hover without repainting or hiding a hint (the frame is about to be laid out or
    // painted anew).
    void ResetMouseIn() { FMouseIn = false; }

    TCollectionItem* Parent;
    TRect ObjectRect;

  protected:
    bool FMouseIn = false;
    bool FDown = false;

    double Scale() const;
    int ItemIndex() const { return Parent->Index(); }
    void ShowHint(const std::wstring& Hint);
    void HideHint();
};

class TzkNCButtonObject : public TzkNCObject {
    VCL_CLASS(TzkNCButtonObject, TzkNCObject)
  public:
    explicit TzkNCButtonObject(TzkNCButtonItem* AItem) : TzkNCObject(AItem), ButtonItem(AItem) {}
    TzkStyledForm* GetStyledForm() const override { return ButtonItem->StyledForm(); }
    int GetContentWidth(int ADefault, TCanvas* ACanvas) override;
    void MouseDown(int X, int Y) override;
    void MouseUp(int X, int Y) override;
    void MouseMove(int X, int Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Draw(TCanvas* ACanvas) override;
    bool Enabled() const override { return ButtonItem->Enabled(); }

    // Shows the popup menu under the button (modal) and starts the caption's 10 ms repaint delay;
    // false when the styled form went while the menu was open.
    bool DropDownMenu();
    // Starts an application-defined drop-down (the item's OnDropDown).
    void DropDownCustom();
    // The custom drop-down ended.
    void CloseUp(bool AAcceptChanges);
    // The screen point under the button's lower left corner.
    TPoint DropDownPoint() const;
    bool DroppedDown() const { return FDroppedDown; }

    TzkNCButtonItem* ButtonItem;
    // The coming press lies on this button and is the one that closed its drop-down (set by the
    // form style hook as the press activates the form).
    bool PressClosesDropDown = false;

  private:
    bool InArrowPart(int X) const;

    bool FDroppedDown = false;
    bool FAllowAllUpCheck = false;
    bool FSwallowClick = false; // the press that closed the drop-down: its release does nothing
};

class TzkNCTabObject : public TzkNCObject {
    VCL_CLASS(TzkNCTabObject, TzkNCObject)
  public:
    explicit TzkNCTabObject(TzkNCTabItem* AItem) : TzkNCObject(AItem), TabItem(AItem) {}
    TzkStyledForm* GetStyledForm() const override { return TabItem->StyledForm(); }
    int GetContentWidth(int ADefault, TCanvas* ACanvas) override;
    void MouseDown(int X, int Y) override;
    void MouseUp(int X, int Y) override;
    void MouseMove(int X, int Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Draw(TCanvas* ACanvas) override;
    bool Enabled() const override { return TabItem->Enabled(); }

    TzkNCTabItem* TabItem;
};

} // namespace zk
