// TzkHint: styled tooltips on request (plain text, or a bold title with an image and text), shown
// after the application's hint pause or at once, optionally fading in; and TzkHintWindow, the
// borderless top-most window that paints them in the active style. With ActiveForApplication the
// window also shows the application's ordinary control hints.
#pragma once
#include <string>
#include "kit/drawutils/kitbase.h"
#include "vcl/controls/timer.h"
#include "vcl/forms/hintwindow.h"
#include "vcl/imglist/imglist.h"

namespace zk {

class TzkHint;

class TzkHintWindow : public THintWindow {
    VCL_CLASS(TzkHintWindow, THintWindow)
  public:
    // The fade-in timer and its interval.
    static constexpr UINT_PTR FadeTimerId = 10;
    static constexpr UINT FadeInterval = 30;

    explicit TzkHintWindow(TComponent* AOwner);
    ~TzkHintWindow() override;

    // A plain hint with its top-left corner at Rect's; as the application's hint window, just below
    // the cursor, and with the hint component's title and image when it has them otherwise.
    void ActivateHint(const TRect& Rect, const std::wstring& AHint) override;
    // A bold title, an image of AImageList and the text, with the top-left corner at Rect's.
    void ActivateHintEx(const TRect& Rect, const std::wstring& AHintTitle, const std::wstring& AHint,
                        int AImageIndex, TCustomImageList* AImageList);
    // A plain hint centred under ARect, or over it when ATop.
    void ActivateHintFromRect(const TRect& ARect, const std::wstring& AHint, bool ATop);
    void Dispatch(TMessage& Message) override;

    // The component whose settings the window follows (nil: none found yet).
    TzkHint* HintComponent() const { return FHint; }
    // The window shows the application's control hints.
    bool AppHint() const { return FAppHint; }
    // The current hint has a title or an image.
    bool Extended() const { return FExtended; }
    // The alpha reached by the fade-in so far.
    int CurrentAlpha() const { return FCurrentAlpha; }

  protected:
    void CreateParams(TCreateParams& Params) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;

  private:
    friend class TzkHint;
    struct TMeasures {
        TSize Text, Title, Image;
        bool HasImage = false;
    };
    // The hint font for the active form's monitor (bold for titles).
    void PrepareFont(TFont* AFont, bool Bold) const;
    TMeasures Measure(bool Extended);
    TSize PlainSize();
    TSize ExtendedSize();
    // Replaces the line separator, stores the text and the extended look.
    void SetContent(const std::wstring& AHint, bool AExtended, const std::wstring& ATitle, int AImageIndex,
                    TCustomImageList* AImageList);
    // Keeps R inside the work area, then shows the window there (with its alpha).
    void ShowAt(TRect R);
    void FadeTick();
    void StopFade();
    void SetImages(TCustomImageList* Value);

    TzkHint* FHint = nullptr;
    bool FAppHint = false;
    bool FExtended = false;
    bool FPrevAlphaBlend = false;
    bool FFading = false;
    int FAlphaStep = 0;
    int FCurrentAlpha = 255;
    std::wstring FTitle;
    TCustomImageList* FImages = nullptr;
    int FImageIndex = 0;
};

class TzkHint : public TComponent {
    VCL_CLASS(TzkHint, TComponent)
  public:
    explicit TzkHint(TComponent* AOwner);
    ~TzkHint() override;

    // After the hint pause, below the cursor; hidden after the hint hide pause.
    void ActivateHint(const std::wstring& AHint);
    // At once at P (screen); stays until HideHint.
    void ActivateHint(TPoint P, const std::wstring& AHint);
    // After the hint pause, centred under AFromRect (screen), or over it when ATop.
    void ActivateHint(const TRect& AFromRect, const std::wstring& AHint, bool ATop);
    // Title, image and text: after the hint pause below the cursor, or at once at P.
    void ActivateHintEx(const std::wstring& AHintTitle, const std::wstring& AHint, int AImageIndex,
                        TCustomImageList* AImageList);
    void ActivateHintEx(TPoint P, const std::wstring& AHintTitle, const std::wstring& AHint, int AImageIndex,
                        TCustomImageList* AImageList);
    bool IsVisible() const;
    void HideHint();

    bool ActiveForApplication() const { return FActiveForApplication; }
    // True makes TzkHintWindow the application's hint window class. False does not switch back; freeing
    // a hint component when none is left active for the application does.
    void SetActiveForApplication(bool Value);
    const std::wstring& LineSeparator() const { return FLineSeparator; }
    void SetLineSeparator(const std::wstring& Value) { FLineSeparator = Value; }
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool Value) { FAlphaBlend = Value; }
    BYTE AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(BYTE Value) { FAlphaBlendValue = Value; }
    bool AlphaBlendAnimation() const { return FAlphaBlendAnimation; }
    void SetAlphaBlendAnimation(bool Value) { FAlphaBlendAnimation = Value; }

    TzkHintWindow* HintWindow() const { return FHintWindow; }
    const std::wstring& HintTitle() const { return FHintTitle; }
    TCustomImageList* HintImages() const { return FImages; }
    int HintImageIndex() const { return FImageIndex; }
    // The timer of a delayed hint is running (its pause or, once shown, its hide pause).
    bool Pending() const;

  protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    enum class TPendingKind { pkCursor, pkCursorEx, pkFromRect };
    void StartDelay(TPendingKind Kind, const std::wstring& AHint);
    void TimerExpired(TObject* Sender);
    void SetImages(TCustomImageList* Value);
    void MakeApplicationHintClass();

    TzkHintWindow* FHintWindow = nullptr;
    TTimer* FTimer = nullptr;
    bool FTimerShows = true;
    TPendingKind FKind = TPendingKind::pkCursor;
    std::wstring FHintText;
    std::wstring FHintTitle;
    TCustomImageList* FImages = nullptr;
    int FImageIndex = 0;
    TRect FFromRect;
    bool FFromRectTop = false;
    int FCursorHeight = 0;
    bool FActiveForApplication = false;
    std::wstring FLineSeparator = L"@@";
    bool FAlphaBlend = false;
    BYTE FAlphaBlendValue = 255;
    bool FAlphaBlendAnimation = false;
};

} // namespace zk
