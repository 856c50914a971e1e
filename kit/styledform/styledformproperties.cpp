// TzkStyledForm's property setters: each repaints the frame (or resizes the form) only when the value
// changes. The component itself is in styledform.cpp.

#include "kit/styledform/styledform.h"
#include "kit/images/imagecollection.h"

namespace zk {

// Assign takes over the contents and FButtons itself stays the same object. Nothing is compared,
// so setting equal contents repaints too, as in SetTabs and the font setters.
void TzkStyledForm::SetButtons(const TzkNCButtonItems* Value) {
    FButtons->Assign(Value);
    UpDateFormNC();
}
void TzkStyledForm::SetTabs(const TzkNCTabItems* Value) {
    FTabs->Assign(Value);
    UpDateFormNC();
}
void TzkStyledForm::SetButtonImages(TCustomImageList* Value) {
    if (ReplaceReference(FButtonImages, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetTabImages(TCustomImageList* Value) {
    if (ReplaceReference(FTabImages, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetButtonFont(const TFont* Value) {
    FButtonFont->Assign(Value);
    UpDateFormNC();
}
void TzkStyledForm::SetCaptionFont(const TFont* Value) {
    FCaptionFont->Assign(Value);
    UpDateFormNC();
}
void TzkStyledForm::SetTabFont(const TFont* Value) {
    FTabFont->Assign(Value);
    UpDateFormNC();
}

namespace {
// Stores before it answers, so the repaint that follows a true result already reads the new value.
// With FTabIndex at 2, setting 2 returns false and nothing is painted; setting 3 stores 3 and
// returns true.
template <class T> bool Change(T& Field, const T& Value) {
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}
} // namespace

void TzkStyledForm::SetCaptionAlignment(TAlignment Value) {
    if (Change(FCaptionAlignment, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetShowIcon(bool Value) {
    if (Change(FShowIcon, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetShowButtons(bool Value) {
    if (Change(FShowButtons, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetShowTabs(bool Value) {
    if (Change(FShowTabs, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetShowInactiveTab(bool Value) {
    if (Change(FShowInactiveTab, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetTabIndex(int Value) {
    if (Change(FTabIndex, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetTabsPosition(TzkNCTabsPosition Value) {
    if (Change(FTabsPosition, Value))
        UpDateFormNC();
}
void TzkStyledForm::SetInActiveClientBlurAmount(int Value) {
    // A value outside 0 to 20 is ignored, not clamped: 25 leaves the former amount. No repaint
    // follows, since ShowClientInActiveEffect reads the amount when it builds its panel.
    if (Value >= 0 && Value <= 20)
        FInActiveClientBlurAmount = Value;
}

void TzkStyledForm::SetCaptionWallpapers(TzkCustomImageCollection* Value) {
    // ReplaceReference must stand first: the new collection is taken over at design time and while
    // loading as well, and just the repaint is held back.
    if (ReplaceReference(FCaptionWallpapers, Value) && !Designing() && !Loading())
        UpDateFormNC();
}

namespace {
// The callers run Change while building the argument, so an index or margin is stored even when no
// repaint follows.
void WallpaperChanged(TzkStyledForm* S, bool Changed) {
    if (Changed && S->CaptionWallpapers() && !S->ComponentState().Contains(csDesigning) &&
        !S->ComponentState().Contains(csLoading))
        S->UpDateFormNC();
}
} // namespace

void TzkStyledForm::SetCaptionWallpaperIndex(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperIndex, Value));
}
void TzkStyledForm::SetCaptionWallpaperInActiveIndex(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperInActiveIndex, Value));
}
void TzkStyledForm::SetCaptionWallpaperLeftMargin(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperMargins.Left, Value));
}
void TzkStyledForm::SetCaptionWallpaperTopMargin(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperMargins.Top, Value));
}
void TzkStyledForm::SetCaptionWallpaperRightMargin(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperMargins.Right, Value));
}
void TzkStyledForm::SetCaptionWallpaperBottomMargin(int Value) {
    WallpaperChanged(this, Change(FCaptionWallpaperMargins.Bottom, Value));
}

void TzkStyledForm::SetClientWidth(int Value) {
    // Zero is accepted and means no set width: the form is not resized, and ApplyScaledClientSize
    // then uses the current width. Negative values are dropped.
    if (Value < 0 || Value == FClientWidth)
        return;
    FClientWidth = Value;
    if (Value > 0 && FForm)
        FForm->SetClientSize(Value, FForm->ClientHeight());
}

void TzkStyledForm::SetClientHeight(int Value) {
    if (Value < 0 || Value == FClientHeight)
        return;
    FClientHeight = Value;
    if (Value > 0 && FForm)
        FForm->SetClientSize(FForm->ClientWidth(), Value);
}

void TzkStyledForm::SetDropDownForm(bool Value) {
    FDropDownForm = Value;
    if (!Value || !FForm)
        return;
    FForm->SetBorderStyle(bsNone);
    // Tested after the border style, because changing that may recreate the window. Without a
    // window, AfterMessage adds the shadow on WM_CREATE. CS_DROPSHADOW belongs to the window
    // class, so other windows of that class share it.
    if (FForm->HandleAllocated()) {
        HWND h = FForm->Handle();
        SetClassLongPtrW(h, GCL_STYLE, GetClassLongPtrW(h, GCL_STYLE) | CS_DROPSHADOW);
    }
}

void TzkStyledForm::SetShowStylesMenu(bool Value) {
    if (FShowStylesMenu == Value)
        return;
    FShowStylesMenu = Value;
    // The value is kept; AfterMessage inserts the submenu on WM_CREATE if loading has ended by
    // then.
    if (Designing() || Loading())
        return;
    if (Value && !FStylesMenu)
        InsertStylesMenu();
    else if (!Value && FStylesMenu)
        RemoveStylesMenu();
}

void TzkStyledForm::SetStylesMenuCaption(const std::wstring& Value) {
    if (FStylesMenuCaption == Value)
        return;
    FStylesMenuCaption = Value;
    if (!FStylesMenu || !FormUsable() || !FForm->HandleAllocated())
        return;
    // FALSE returns the window's own copy of the system menu; TRUE would reset it and lose the
    // inserted entries.
    HMENU sys = GetSystemMenu(FForm->Handle(), FALSE);
    MENUITEMINFOW mii{sizeof(mii)};
    // With this mask alone the entry keeps its command ID and submenu.
    mii.fMask = MIIM_STRING;
    mii.dwTypeData = const_cast<wchar_t*>(FStylesMenuCaption.c_str());
    SetMenuItemInfoW(sys, ZK_STYLESMENU_ID, FALSE, &mii);
}

} // namespace zk
