#include "kit/controls/customcontrol.h"
#include <cstring>
#include <optional>
#include "kit/controls/controlhelpers.h"
#include "kit/drawutils/highcontrast.h"
#include "kit/drawutils/storedbackground.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

TzkCustomControl::TzkCustomControl(TComponent* AOwner) : TCustomControl(AOwner) {}

TzkCustomControl::~TzkCustomControl() {
    Destroying();
}

void TzkCustomControl::SetTransparentBackground(bool Value) {
    FTransparentBackground = Value;
}

// Decides whether WM_ERASEBKGND may already draw the complete control. It may not while a forced
// repaint or WM_PAINT is running, since that paint draws everything anyway and the work would be
// done twice.
bool TzkCustomControl::CanDrawOnBackground() {
    return !FForceDraw && !FromWMPaint && FDrawOnBackground && !ControlState().Contains(csPaintCopy) &&
           !(IsTitleBarPanelChild(this) && IsDwmCompositionActive());
}

void TzkCustomControl::GetParentBG() {
    if (!FTransparentBackground) {
        FUpdateParentBuffer = false;
        if (!ParentBGBuffer.Empty())
            ParentBGBuffer.SetSize(0, 0);
        return;
    }
    if (FBlurBackground && ParentBGBuffer.PixelFormat() != pf32bit)
        ParentBGBuffer.SetPixelFormat(pf32bit);
    if (Width() * Height() == 0)
        return;
    if (ParentBGBuffer.Width() != Width() || ParentBGBuffer.Height() != Height())
        ParentBGBuffer.SetSize(Width(), Height());

    if (!KitEffectsShown()) {
        // Nothing of the parent shows through: an opaque fill in the face colour.
        TCanvas* c = ParentBGBuffer.Canvas();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(OpaqueBackgroundColor(this));
        c->FillRect(TRect(0, 0, Width(), Height()));
        FUpdateParentBuffer = false;
        return;
    }
    auto* zkParent = dynamic_cast<TzkCustomControl*>(Parent());
    std::optional<TFlagScope> parentGettingBG;
    if (zkParent)
        parentGettingBG.emplace(zkParent->FGetControlBG);

    // A container that keeps its background image (the kit's scroll box) is copied from first.
    if (!CopyStoredParentBackground(this, ParentBGBuffer.Canvas())) {
        TBitmap* stored = zkParent ? zkParent->FPaintBuffer.get() : nullptr;
        if (!FUpdateParentBuffer && zkParent && zkParent->FStorePaintBuffer && stored &&
            stored->Width() == zkParent->Width() && stored->Height() == zkParent->Height()) {
            BitBlt(ParentBGBuffer.Canvas()->Handle(), 0, 0, Width(), Height(), stored->Canvas()->Handle(),
                   Left(), Top(), SRCCOPY);
        } else {
            PaintParentBackground(this, ParentBGBuffer.Canvas());
        }
    }
    if (FBlurBackground)
        StackBlur(&ParentBGBuffer, FBlurBackgroundAmount);
    FUpdateParentBuffer = false;
}

TzksCtrlState TzkCustomControl::GetCtrlState() {
    return Enabled() ? zksNormal : zksDisabled;
}

void TzkCustomControl::DrawBackground(TCanvas* Canvas) {
    if (!FTransparentBackground)
        return;
    // Normally the last capture is reused, which makes state repaints cheap. A size that no longer
    // fits forces a new one, and a child of a title bar panel captures at every drawing.
    if (IsTitleBarPanelChild(this) || ParentBGBuffer.Width() != Width() ||
        ParentBGBuffer.Height() != Height())
        GetParentBG();
    Canvas->Draw(0, 0, &ParentBGBuffer);
}

// The off-screen bitmap of one paint: the control's kept buffer when it fits and no other paint of
// the control holds it, else a new one. A kept bitmap comes back black, with a new canvas's tools
// and DC state, so nothing of the previous paint shows; at the end the DC state is put back.
class TzkCustomControl::TPaintBufferScope {
  public:
    TPaintBufferScope(std::shared_ptr<TBitmap>& Kept, int W, int H) {
        if (Kept && (Kept.use_count() > 1 || Kept->PixelFormat() != pfDevice ||
                     Kept->AlphaFormat() != afIgnored || Kept->Width() != W || Kept->Height() != H))
            Kept.reset(); // in use by an outer paint, or not this size and depth
        const bool reused = Kept != nullptr;
        if (!reused) {
            Kept = std::make_shared<TBitmap>();
            Kept->SetSize(W, H);
        }
        FBuffer = Kept;
        FCanvas = FBuffer->Canvas();
        if (reused) {
            FCanvas->ResetTools();
            std::memset(FBuffer->ScanLine(H - 1), 0, static_cast<std::size_t>(FBuffer->RowBytes()) * H);
        }
        FDC = FCanvas->Handle();
        FSaved = SaveDC(FDC);
    }
    ~TPaintBufferScope() {
        FCanvas->ResetTools();
        if (FSaved)
            RestoreDC(FDC, FSaved);
    }
    TPaintBufferScope(const TPaintBufferScope&) = delete;
    TPaintBufferScope& operator=(const TPaintBufferScope&) = delete;
    TCanvas* Canvas() const { return FCanvas; }
    HDC DC() const { return FDC; }

  private:
    std::shared_ptr<TBitmap> FBuffer; // alive while this paint uses it
    TCanvas* FCanvas = nullptr;
    HDC FDC = nullptr;
    int FSaved = 0;
};

void TzkCustomControl::Paint() {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0)
        return;
    // The bitmap is kept between paints (FPaintBuffer while StorePaintBuffer is on, FSpareBuffer
    // otherwise). A paint nested in another paint of this control gets its own bitmap and leaves
    // the outer one in place.
    std::shared_ptr<TBitmap> outer = FStorePaintBuffer ? nullptr : FPaintBuffer;
    std::shared_ptr<TBitmap>& kept = FStorePaintBuffer ? FPaintBuffer : FSpareBuffer;
    TPaintBufferScope scope(kept, w, h);
    std::shared_ptr<TBitmap> buffer = kept;
    FPaintBuffer = buffer; // PaintBuffer() during the paint
    struct TRestore {
        TzkCustomControl* Self;
        std::shared_ptr<TBitmap> Outer, Buffer;
        // Off, the outer paint's buffer comes back (nil outside a paint); on, the painting that
        // ended last (the outermost) is the one kept.
        ~TRestore() { Self->FPaintBuffer = Self->FStorePaintBuffer ? std::move(Buffer) : std::move(Outer); }
    } restore{this, std::move(outer), buffer};

    TCanvas* canvas = scope.Canvas();
    if (FTransparentBackground && !FStopEraseBackground)
        GetParentBG();
    DrawBackground(canvas);
    DrawControl(canvas, GetCtrlState());
    // The copy needs none of the canvas's tools: selecting them into the window's DC costs more
    // than the copy itself under some drivers.
    HDC target = Canvas()->CurrentHandle();
    BitBlt(target ? target : Canvas()->Handle(), 0, 0, w, h, scope.DC(), 0, 0, SRCCOPY);
}

void TzkCustomControl::FreePaintBuffers() {
    FSpareBuffer.reset();
    if (FStorePaintBuffer)
        FPaintBuffer.reset();
}

void TzkCustomControl::RePaintControl() {
    FStopEraseBackground = true;
    FForceDraw = true;
    struct TClear {
        TzkCustomControl* Self;
        ~TClear() { Self->FStopEraseBackground = Self->FForceDraw = false; }
    } clear{this};
    // Repaint handles WM_PAINT before it returns, so both flags are still set while the control
    // draws. A mere Invalidate would paint after they are cleared and capture the parent again.
    if (HandleAllocated())
        Repaint();
}

void TzkCustomControl::UpdateControls() {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* child = Controls(i);
        if (!child->Visible())
            continue;
        auto* windowed = dynamic_cast<TWinControl*>(child);
        // SendMessageW returns after the child has handled the message, so the children repaint
        // one after another before this method ends. A child without a window gets the message
        // through Perform, which needs no handle.
        if (windowed && windowed->HandleAllocated())
            SendMessageW(windowed->Handle(), WM_CHECKPARENTBG, 0, 0);
        else
            child->Perform(WM_CHECKPARENTBG);
    }
}

void TzkCustomControl::RefreshBackground() {
    GetParentBG();
    RePaintControl();
    UpdateControls();
}

// Unlike RefreshBackground this keeps the captured parent image, as only this control's own look
// has changed. FullUpdating tells the children's code that such an update is running.
void TzkCustomControl::FullUpdateControl() {
    TFlagScope updating(FFullUpdating);
    RePaintControl();
    UpdateControls();
}

void TzkCustomControl::SetRedraw(bool AValue, bool AUpdate) {
    if (!HandleAllocated())
        return;
    SetWindowRedraw(Handle(), AValue);
    if (AValue && AUpdate)
        RedrawWindow(Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TzkCustomControl::SetStorePaintBuffer(bool Value) {
    if (Value == FStorePaintBuffer)
        return;
    FStorePaintBuffer = Value;
    // The stored painting is dropped with the setting (a paint in progress keeps its own reference).
    if (!Value)
        FPaintBuffer.reset();
}

void TzkCustomControl::SetDrawTextMode(TzkDrawTextMode Value) {
    if (Value == FDrawTextMode)
        return;
    FDrawTextMode = Value;
    RePaintControl();
}

void TzkCustomControl::SetBlurBackground(bool Value) {
    if (Value == FBlurBackground)
        return;
    FBlurBackground = Value;
    if (FTransparentBackground)
        RefreshBackground();
}

void TzkCustomControl::SetBlurBackgroundAmount(int Value) {
    // Values outside 1 to 20 are ignored, not clamped: setting 25 while the amount is 5 leaves 5.
    if (Value < 1 || Value > 20 || Value == FBlurBackgroundAmount)
        return;
    FBlurBackgroundAmount = Value;
    if (FTransparentBackground && FBlurBackground)
        RefreshBackground();
}

bool TzkCustomControl::IsFluentOpaqueActive() const {
    return FluentOpaqueActive(this, FFluentUIOpaque);
}

void TzkCustomControl::SetFluentUIOpaque(bool Value) {
    SetFluentOpaque(this, FFluentUIOpaque, Value);
}

void TzkCustomControl::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    if (IsFluentOpaqueActive())
        Params.ExStyle |= WS_EX_LAYERED;
}

// Completes the opaque mode that CreateParams prepared with WS_EX_LAYERED. A layered window stays
// invisible until its attributes are set, and alpha 255 shows it fully opaque. The background
// field is written directly, so no override of SetTransparentBackground runs while the window is
// being made.
void TzkCustomControl::CreateWnd() {
    TCustomControl::CreateWnd();
    if (!IsFluentOpaqueActive())
        return;
    FTransparentBackground = false;
    SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    if (Visible())
        SetTimer(Handle(), FluentOpaqueTimerId, 10, nullptr);
}

void TzkCustomControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Erase messages caused by the move or resize draw nothing: each control repaints once,
    // through WM_CHECKPARENTBG or its own WM_MOVE.
    std::vector<TzkCustomControl*> children;
    if (ControlStyle().Contains(csAcceptsControls))
        for (int i = 0; i < ControlCount(); ++i)
            if (auto c = dynamic_cast<TzkCustomControl*>(Controls(i)))
                children.push_back(c);
    FForceDraw = true;
    for (auto c : children)
        c->FForceDraw = true;
    struct TClear {
        TzkCustomControl* Self;
        std::vector<TzkCustomControl*>& Children;
        ~TClear() {
            Self->FForceDraw = false;
            for (auto c : Children)
                c->FForceDraw = false;
        }
    } clear{this, children};
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TzkCustomControl::ChangeScale(int M, int D, bool isDpiChange) {
    float old = ScaleFactor();
    TCustomControl::ChangeScale(M, D, isDpiChange);
    if (isDpiChange)
        FreePaintBuffers();
    if (ScaleFactor() != old)
        OnChangeScale(this);
}

void TzkCustomControl::ScaleForPPI(int NewPPI) {
    // Alignment is held back until all children have their new size; otherwise each scaled child
    // would realign the others at sizes half old and half new. The guard keeps the disable count
    // balanced if scaling throws.
    DisableAlign();
    struct TEnable {
        TzkCustomControl* Self;
        ~TEnable() { Self->EnableAlign(); }
    } enable{this};
    TCustomControl::ScaleForPPI(NewPPI);
}

void TzkCustomControl::WMEraseBkgnd(TMessage& Message) {
    if (CanDrawOnBackground() && Message.WParam)
        PaintWindow(Message.DC());
    // The erase is reported as done even when nothing was drawn, so the system does not fill the
    // window with a brush before the paint.
    Message.Result = 1;
}

void TzkCustomControl::PaintBuffered(TMessage& Message) {
    TPaintGuard paint(Handle());
    // The order of these locals matters: they are destroyed in reverse, so the canvas lets go of
    // the buffer's DC first, then the buffer ends, and the window paint ends last.
    TOpaqueBufferedPaint buffer(paint.DC(), paint.PS().rcPaint);
    if (!buffer.DC())
        return; // nothing is painted; the window paint still ends
    TDCCanvas canvas(buffer.DC());
    DrawBackground(&canvas);
    DrawControl(&canvas, GetCtrlState());
}

void TzkCustomControl::WMPaint(TMessage& Message) {
    TFlagScope fromWMPaint(FromWMPaint);
    // A DC in WParam means the caller wants the image in its own DC, so the inherited path handles
    // it; BeginPaint would draw to the window instead.
    if (!Message.WParam && CanUseDwmBufferedPaint() && IsDwmCompositionActive() &&
        sysapi::BeginBufferedPaint && sysapi::EndBufferedPaint) {
        PaintBuffered(Message);
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TzkCustomControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_PAINT:
        WMPaint(Message);
        return;
    case WM_ERASEBKGND:
        WMEraseBkgnd(Message);
        return;
    case WM_SIZE:
        TCustomControl::Dispatch(Message);
        if (FTransparentBackground || FStorePaintBuffer) {
            if (FStorePaintBuffer)
                Repaint();
            UpdateControls();
        }
        return;
    case WM_MOVE:
        TCustomControl::Dispatch(Message);
        if (FTransparentBackground)
            RefreshBackground();
        return;
    case WM_NCHITTEST:
        if (FHitTestTransparent && !ComponentState().Contains(csDesigning)) {
            TPoint p = ScreenToClient(
                {static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam))});
            if (IsHitTestTransparentPoint(p)) {
                Message.Result = HTTRANSPARENT;
                return;
            }
        }
        break;
    case WM_TIMER:
        TCustomControl::Dispatch(Message);
        if (Message.WParam == FluentOpaqueTimerId && IsFluentOpaqueActive()) {
            KillTimer(Handle(), FluentOpaqueTimerId);
            RedrawWindow(Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        return;
    case CM_ENABLEDCHANGED:
        TCustomControl::Dispatch(Message);
        RePaintControl();
        return;
    case WM_CHECKPARENTBG:
        if (FTransparentBackground)
            RefreshBackground();
        return;
    case WM_GETOBJECT:
    case WM_ZKACCESSIBLEACTION:
        if (AnswerAccessibilityMessage(this, this, Message))
            return;
        break;
    case WM_SETFOCUS:
        TCustomControl::Dispatch(Message);
        NotifyAccessible(this, EVENT_OBJECT_FOCUS, FocusedAccessibleItem());
        return;
    case CM_TEXTCHANGED:
        TCustomControl::Dispatch(Message);
        NotifyAccessible(this, EVENT_OBJECT_NAMECHANGE);
        return;
    }
    TCustomControl::Dispatch(Message);
}

} // namespace zk
