// The styled form's caption button and caption tab items and their collections: properties that
// repaint the frame through the collection. Their caption objects (layout, mouse, drawing) are in
// ncobjects.cpp.

#include "kit/styledform/styledform.h"
#include "kit/styledform/ncobjects.h"

namespace zk {

TzkNCButtonItem::TzkNCButtonItem(TCollection* ACollection)
    : TCollectionItem(ACollection), FNCObject(std::make_unique<TzkNCButtonObject>(this)) {}
TzkNCButtonItem::~TzkNCButtonItem() = default;

TzkStyledForm* TzkNCButtonItem::StyledForm() const {
    auto* c = dynamic_cast<TzkNCButtonItems*>(Collection());
    return c ? c->StyledForm() : nullptr;
}

bool TzkNCButtonItem::Assign(const TPersistent* Source) {
    auto* s = dynamic_cast<const TzkNCButtonItem*>(Source);
    if (!s)
        return TCollectionItem::Assign(Source);
    FImageIndex = s->FImageIndex;
    FHotImageIndex = s->FHotImageIndex;
    FPressedImageIndex = s->FPressedImageIndex;
    FEnabled = s->FEnabled;
    SetPopupMenu(s->FPopupMenu);
    FVisible = s->FVisible;
    FSplitButton = s->FSplitButton;
    FCaption = s->FCaption;
    FStyle = s->FStyle;
    FHeight = s->FHeight;
    FWidth = s->FWidth;
    FMarginLeft = s->FMarginLeft;
    FMarginTop = s->FMarginTop;
    FMarginRight = s->FMarginRight;
    FMarginBottom = s->FMarginBottom;
    FPosition = s->FPosition;
    FSpacing = s->FSpacing;
    FMargin = s->FMargin;
    FHint = s->FHint;
    FCustomDropDown = s->FCustomDropDown;
    Changed(false);
    return true;
}

void TzkNCButtonItem::SetImageIndex(int Value) {
    Store(FImageIndex, Value);
}
void TzkNCButtonItem::SetEnabled(bool Value) {
    Store(FEnabled, Value);
}
void TzkNCButtonItem::SetVisible(bool Value) {
    Store(FVisible, Value);
}
void TzkNCButtonItem::SetCaption(const std::wstring& Value) {
    Store(FCaption, Value);
}
void TzkNCButtonItem::SetSplitButton(bool Value) {
    Store(FSplitButton, Value);
}
void TzkNCButtonItem::SetStyle(TzkNCButtonStyle Value) {
    Store(FStyle, Value);
}
void TzkNCButtonItem::SetWidth(int Value) {
    if (Value >= 0)
        Store(FWidth, Value);
}
void TzkNCButtonItem::SetHeight(int Value) {
    if (Value >= 0)
        Store(FHeight, Value);
}
void TzkNCButtonItem::SetMarginLeft(int Value) {
    Store(FMarginLeft, Value);
}
void TzkNCButtonItem::SetMarginTop(int Value) {
    Store(FMarginTop, Value);
}
void TzkNCButtonItem::SetMarginRight(int Value) {
    Store(FMarginRight, Value);
}
void TzkNCButtonItem::SetMarginBottom(int Value) {
    Store(FMarginBottom, Value);
}
void TzkNCButtonItem::SetPosition(TzkNCButtonPosition Value) {
    Store(FPosition, Value);
}
void TzkNCButtonItem::SetSpacing(int Value) {
    if (Value >= 0)
        Store(FSpacing, Value);
}
void TzkNCButtonItem::SetMargin(int Value) {
    if (Value >= -1)
        Store(FMargin, Value);
}
void TzkNCButtonItem::SetContentMargin(int Value) {
    if (Value >= 0)
        Store(FContentMargin, Value);
}

void TzkNCButtonItem::SetPopupMenu(TPopupMenu* Value) {
    if (FPopupMenu == Value)
        return;
    FPopupMenu = Value;
    if (Value)
        if (TzkStyledForm* s = StyledForm())
            Value->FreeNotification(s);
}

void TzkNCButtonItem::SetDown(bool Value) {
    if (FDown == Value)
        return;
    FDown = Value;
    if (Collection())
        for (int i = 0; i < Collection()->Count(); ++i) {
            auto* other = static_cast<TzkNCButtonItem*>(Collection()->Items(i));
            if (other != this && other->FGroupIndex == FGroupIndex)
                other->FDown = false;
        }
    Changed(false);
}

TzkNCTabItem::TzkNCTabItem(TCollection* ACollection)
    : TCollectionItem(ACollection), FNCObject(std::make_unique<TzkNCTabObject>(this)) {}
TzkNCTabItem::~TzkNCTabItem() = default;

TzkStyledForm* TzkNCTabItem::StyledForm() const {
    auto* c = dynamic_cast<TzkNCTabItems*>(Collection());
    return c ? c->StyledForm() : nullptr;
}

bool TzkNCTabItem::Assign(const TPersistent* Source) {
    auto* s = dynamic_cast<const TzkNCTabItem*>(Source);
    if (!s)
        return TCollectionItem::Assign(Source);
    FImageIndex = s->FImageIndex;
    FCaption = s->FCaption;
    FVisible = s->FVisible;
    FEnabled = s->FEnabled;
    FHeight = s->FHeight;
    FWidth = s->FWidth;
    FMarginTop = s->FMarginTop;
    FSpacing = s->FSpacing;
    FHint = s->FHint;
    Changed(false);
    return true;
}

void TzkNCTabItem::SetImageIndex(int Value) {
    Store(FImageIndex, Value);
}
void TzkNCTabItem::SetCaption(const std::wstring& Value) {
    Store(FCaption, Value);
}
void TzkNCTabItem::SetEnabled(bool Value) {
    Store(FEnabled, Value);
}
void TzkNCTabItem::SetVisible(bool Value) {
    Store(FVisible, Value);
}
void TzkNCTabItem::SetWidth(int Value) {
    Store(FWidth, Value);
}
void TzkNCTabItem::SetHeight(int Value) {
    Store(FHeight, Value);
}
void TzkNCTabItem::SetMarginTop(int Value) {
    Store(FMarginTop, Value);
}
void TzkNCTabItem::SetContentMargin(int Value) {
    Store(FContentMargin, Value);
}
void TzkNCTabItem::SetSpacing(int Value) {
    if (Value >= 0)
        Store(FSpacing, Value);
}

TzkNCButtonItems::TzkNCButtonItems(TzkStyledForm* AStyledForm)
    : TCollection([](TCollection* c) { return new TzkNCButtonItem(c); }), FStyledForm(AStyledForm) {}

void TzkNCButtonItems::Update(TCollectionItem*) {
    auto state = FStyledForm->ComponentState();
    if (!state.Contains(csLoading) && !state.Contains(csDesigning))
        FStyledForm->UpDateFormNC();
}

TzkNCTabItems::TzkNCTabItems(TzkStyledForm* AStyledForm)
    : TCollection([](TCollection* c) { return new TzkNCTabItem(c); }), FStyledForm(AStyledForm) {}

void TzkNCTabItems::Update(TCollectionItem*) {
    auto state = FStyledForm->ComponentState();
    if (!state.Contains(csLoading) && !state.Contains(csDesigning))
        FStyledForm->UpDateFormNC();
}

} // namespace zk
