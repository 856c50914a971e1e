// TzkComboBoxStyleHook: the kit's combo boxes under a custom style. The frame, the drop-down button
// and the selected item of a list style come from the style; the edit part and the list get the
// style's edit colours. A combo box in the push-button look paints itself; its list keeps the colours.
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

    TGdiHandle<HBRUSH> FBrush;
    TColor FBrushColor = clNone;
};

// The hook for the kit's combo box classes; undone in reverse order at shut-down.
void RegisterComboBoxStyleHooks();
void UnRegisterComboBoxStyleHooks();

} // namespace zk
