// TzkMemo: the native memo with a transparent background (its parent's image under it), wallpaper
// and background images, a prompt text while it is empty, styled text colours, and a repaint that
// never flickers: every paint goes through one memory bitmap (background, then the native text)
// and one copy. Its frame and scroll bars under a custom style: TzkScrollingStyleHook. A screen
// reader hears it as editable text (accessibleroles.cpp).
#pragma once
#include <memory>
#include "kit/controls/accessible.h"
#include "kit/drawutils/drawutils.h"
#include "kit/images/imagecollection.h"
#include "vcl/stdctrls/edits.h"

namespace zk {

class TzkMemo : public TMemo, public IzkAccessible {
    VCL_CLASS(TzkMemo, TMemo)
  public:
    explicit TzkMemo(TComponent* AOwner);
    ~TzkMemo() override;

    // Paints the whole memo now: background and text into one bitmap, then one copy.
    void FullRepaint();

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    const std::wstring& PromptText() const { return FPromptText; }
    void SetPromptText(const std::wstring& Value);
    TColor PromptTextColor() const { return FPromptTextColor; }
    void SetPromptTextColor(TColor Value);
    bool HidePromptTextIfFocused() const { return FHidePromptTextIfFocused; }
    void SetHidePromptTextIfFocused(bool Value);
    TzkCustomImageCollection* Wallpapers() const { return FWallpapers; }
    void SetWallpapers(TzkCustomImageCollection* Value);
    int WallpaperIndex() const { return FWallpaperIndex; }
    void SetWallpaperIndex(int Value);
    TzkCustomImageCollection* CustomImages() const { return FCustomImages; }
    void SetCustomImages(TzkCustomImageCollection* Value);
    int CustomBackgroundImageNormalIndex() const { return FImageIndex[0]; }
    void SetCustomBackgroundImageNormalIndex(int Value) { SetImageIndex(0, Value); }
    int CustomBackgroundImageHotIndex() const { return FImageIndex[1]; }
    void SetCustomBackgroundImageHotIndex(int Value) { SetImageIndex(1, Value); }
    int CustomBackgroundImageDisabledIndex() const { return FImageIndex[2]; }
    void SetCustomBackgroundImageDisabledIndex(int Value) { SetImageIndex(2, Value); }
    bool UseFontColorToStyleColor() const { return FUseFontColorToStyleColor; }
    void SetUseFontColorToStyleColor(bool Value);
    bool FluentUIOpaque() const { return FFluentUIOpaque; }
    void SetFluentUIOpaque(bool Value);

    // The colour the prompt text is drawn in, and the colour of the text while enabled.
    TColor PromptColor() const;
    TColor TextColor() const;
    // The window's redraw is switched off while the native control scrolls by itself; it comes on
    // again once that scroll is done.
    bool RedrawSuspended() const { return FStopRedraw; }
    // The captured parent background (empty unless Transparent).
    TBitmap* ParentBackground() const { return FParentBG.get(); }

    void ChangeScale(int M, int D, bool isDpiChange) override;
    void WndProc(TMessage& Message) override;
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    bool SetAccessibleValue(int Child, const std::wstring& Value) override;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Change() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    bool IsFluentOpaqueActive() const;

  private:
    void SetImageIndex(int Slot, int Value);
    void Changed();
    bool ShowsPrompt();
    // Paints background and text into a memory bitmap and copies it to Target once.
    void PaintTo(HDC Target);
    // Paints the whole memo on its window now; Opaque (on a title bar panel) goes through a buffered
    // paint whose alpha is made opaque.
    void RepaintWindow(bool Opaque);
    void DrawBackground(HDC DC);
    void CaptureParentBackground();
    void DrawDisabledText(HDC DC);
    // Redraw of the window on or off, remembered in FStopRedraw (left alone while resizing).
    void SetRedraw(bool Value);
    LRESULT TextColors(HDC DC);

    bool FTransparent = false;
    std::wstring FPromptText;
    TColor FPromptTextColor = clNone;
    bool FHidePromptTextIfFocused = false;
    TzkCustomImageCollection* FWallpapers = nullptr;
    int FWallpaperIndex = -1;
    TzkCustomImageCollection* FCustomImages = nullptr;
    int FImageIndex[3] = {-1, -1, -1}; // normal, hot (focused), disabled
    bool FUseFontColorToStyleColor = false;
    bool FFluentUIOpaque = false;

    std::unique_ptr<TBitmap> FParentBG;
    bool FStopDraw = false;        // a buffered repaint is running
    bool FStopGetParentBG = false; // the next repaint reuses the captured background
    bool FStopRedraw = false;      // the window's redraw is switched off
    bool FSizeChanging = false;
    bool FInPaint = false; // inside the memo's own WM_PAINT
    bool FRepaintPosted = false;
    bool FTitleBarRepaintPosted = false; // a title bar panel's repaint is on its way
    int FLastSelStart = -1;
    int FLastSelLength = -1;
};

} // namespace zk
