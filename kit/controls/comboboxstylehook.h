// TzkComboBoxStyleHook: the kit's combo boxes under a custom style. The frame, the drop-down button
// and the selected item of a list style come from the style; the edit part and the list get the
// style's edit colours, and the dropped-down list its border and vertical scroll bar (the hook
// subclasses the list window for that). A combo box in the push-button look paints itself; its list
// keeps the colours.
#pragma once
#include "kit/controls/combobox.h"
#include "vcl/graphics/gdiguards.h"

namespace zk {

class TzkComboBoxStyleHook : public TMouseTrackControlStyleHook {
    VCL_CLASS(TzkComboBoxStyleHook, TMouseTrackControlStyleHook)
  public:
    explicit TzkComboBoxStyleHook(TWinControl* AControl);
    ~TzkComboBoxStyleHook() override;
    // The closed box as the hook paints it, into DC at the client origin.
    void PaintFace(HDC DC);
    // The dropped-down list window the hook paints the frame of (nil before the first drop-down).
    HWND ListWindow() const { return FList; }
    // The list's border and vertical scroll bar in the style, into the list's window DC.
    void PaintListFrame();

  protected:
    void WndProc(TMessage& Message) override;
    void AfterMessage(TMessage& Message) override;

  private:
    TCustomComboBox* ComboBox() const;
    // The control keeps all its messages (no seBorder), or only its painting (the push-button look).
    bool LeftToControl() const;
    bool PaintLeftToControl() const;
    void PaintMessage(TMessage& Message);
    LRESULT EditColors(HDC DC);
    TzksCtrlState FaceState() const;

    // Subclasses the combo box's list window (once per list window).
    void AttachList();
    void DetachList();
    static LRESULT CALLBACK ListProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                                     DWORD_PTR Data);

    TGdiHandle<HBRUSH> FBrush;
    TColor FBrushColor = clNone;
    HWND FList = nullptr;
    // The scroll state the list's bar was last painted with: moves that change nothing repaint nothing.
    SCROLLINFO FListPainted{};
};

// The hook for the kit's combo box classes; undone in reverse order at shut-down.
void RegisterComboBoxStyleHooks();
void UnRegisterComboBoxStyleHooks();

} // namespace zk
