// What a button asks of a gallery menu: a popup that opens at a screen rectangle, takes the
// button's scale, and tells its buttons when it changed and when it closed.
#pragma once
#include <functional>
#include <vector>
#include <string>
#include "kit/drawutils/kitbase.h"
#include "vcl/imglist/imglist.h"

namespace zk {

class TzkGalleryMenuBase : public TComponent {
    VCL_CLASS(TzkGalleryMenuBase, TComponent)
  public:
    using TComponent::TComponent;
    // Opens below the rectangle (screen coordinates), or above it / to its right.
    virtual void PopupFromRect(const TRect& R) = 0;
    virtual void PopupFromRectExt(const TRect& R, bool AFromTop, bool AFromRight) = 0;

    // The selected item, which buttons can show as their own caption and image (none here).
    virtual int ItemIndex() const { return -1; }
    virtual int ItemCount() const { return 0; }
    virtual std::wstring ItemCaption(int Index) const { return {}; }
    virtual int ItemImageIndex(int Index) const { return -1; }
    virtual TCustomImageList* Images() const { return nullptr; }

    float ScaleFactor = 1.0f;
    // The control that opens the menu (a button), watched: the menu closes when it goes away.
    TControl* OwnerControl() const { return FOwnerControl; }
    // The free notification stays when the reference moves on: the control and the menu may also
    // watch each other for another reason (a button's GalleryMenu).
    void SetOwnerControl(TControl* Value) {
        if (Value)
            FreeNotification(Value);
        FOwnerControl = Value;
    }

    // The buttons that show this menu listen to these.
    struct TListener {
        const void* Owner;
        std::function<void()> Changed;
        std::function<void()> Closed;
    };
    void AddListener(TListener Listener) { FListeners.push_back(std::move(Listener)); }
    void RemoveListener(const void* Owner) {
        std::erase_if(FListeners, [&](const TListener& l) { return l.Owner == Owner; });
    }

  protected:
    // The owner control is being freed; the reference is already cleared.
    virtual void OwnerControlGone() {}
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FOwnerControl) {
            FOwnerControl = nullptr;
            OwnerControlGone();
        }
    }
    void NotifyChanged() {
        for (auto& l : std::vector<TListener>(FListeners))
            l.Changed();
    }
    void NotifyClosed() {
        for (auto& l : std::vector<TListener>(FListeners))
            l.Closed();
    }

  private:
    TControl* FOwnerControl = nullptr;
    std::vector<TListener> FListeners;
};

} // namespace zk
