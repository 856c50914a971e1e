/*
 * Gives native edits, memos and list boxes the style's colours by answering the colour request
 * such a control sends before it paints, and has the scroll box filled through a flag of its base
 * hook. One shared WndProc does the answering, while its subclasses say which messages count as
 * requests and which two colours go back. Registration ties the hooks to control classes, and
 * unregistration undoes that by class name.
 */
#include "vcl/themes/stdhooks.h"
#include "vcl/stdctrls/edits.h"
#include "vcl/stdctrls/lists.h"
#include "vcl/stdctrls/scrollbox.h"

namespace vcl {

// ---------------------------------------------------------------- TColorRequestStyleHook

void TColorRequestStyleHook::WndProc(TMessage& Message) {
    if (IsColorRequest(Message.Msg)) {
        HDC dc = Message.DC();
        // Resolved to RGB before the brush test below, so a system colour whose value changes gets
        // a new brush although its identifier stays the same.
        const TColor client = ColorToRGB(ClientColor());
        SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(TextColor())));
        SetBkColor(dc, static_cast<COLORREF>(client));
        // The control paints with the returned brush after this method ends, so the hook keeps
        // ownership and rebuilds it only when the colour differs. The empty-handle test covers the
        // first request and an earlier failed creation.
        if (!FBrush || FBrushColor != client) {
            FBrush.Reset(CreateSolidBrush(static_cast<COLORREF>(client)));
            FBrushColor = client;
        }
        Message.Result = reinterpret_cast<LRESULT>(FBrush.Get());
        Handled = true;
        return;
    }
    TScrollingStyleHook::WndProc(Message);
}

// ---------------------------------------------------------------- TEditStyleHook

bool TEditStyleHook::IsColorRequest(UINT Msg) const {
    // A read-only or disabled edit asks as a static control.
    return Msg == CN_CTLCOLOREDIT || Msg == CN_CTLCOLORSTATIC;
}

TColor TEditStyleHook::ClientColor() const {
    // Without seClient the control's own Color counts, still mapped through the style. TextColor
    // differs: without seFont it hands back the font's colour unmapped, and WndProc resolves it to
    // RGB.
    if (!Control()->StyleElements().Contains(seClient))
        return StyleServices()->GetSystemColor(Control()->Color());
    return StyleServices()->GetStyleColor(Control()->Enabled() ? scEdit : scEditDisabled);
}

TColor TEditStyleHook::TextColor() const {
    if (!Control()->StyleElements().Contains(seFont))
        return Control()->Font()->Color();
    return StyleServices()->GetStyleFontColor(Control()->Enabled() ? sfEditBoxTextNormal
                                                                   : sfEditBoxTextDisabled);
}

// ---------------------------------------------------------------- TListBoxStyleHook

bool TListBoxStyleHook::IsColorRequest(UINT Msg) const {
    return Msg == CN_CTLCOLORLISTBOX;
}

TColor TListBoxStyleHook::ClientColor() const {
    if (!Control()->StyleElements().Contains(seClient))
        return StyleServices()->GetSystemColor(Control()->Color());
    return StyleServices()->GetStyleColor(Control()->Enabled() ? scListBox : scListBoxDisabled);
}

TColor TListBoxStyleHook::TextColor() const {
    if (!Control()->StyleElements().Contains(seFont))
        return Control()->Font()->Color();
    return StyleServices()->GetStyleFontColor(Control()->Enabled() ? sfListItemTextNormal
                                                                   : sfListItemTextDisabled);
}

// ---------------------------------------------------------------- TScrollBoxStyleHook

TScrollBoxStyleHook::TScrollBoxStyleHook(TWinControl* AControl) : TScrollingStyleHook(AControl) {
    OverrideEraseBkgnd = true; // the base fills the client in the style's colour of Color
}

// ---------------------------------------------------------------- registration

void RegisterStandardStyleHooks() {
    TStyleEngine::RegisterStyleHook<TCustomEdit, TEditStyleHook>();
    TStyleEngine::RegisterStyleHook<TCustomMemo, TMemoStyleHook>();
    TStyleEngine::RegisterStyleHook<TCustomListBox, TListBoxStyleHook>();
    TStyleEngine::RegisterStyleHook<TScrollBox, TScrollBoxStyleHook>();
}

void UnRegisterStandardStyleHooks() {
    // Goes through the classes in the reverse order of their registration.
    for (std::wstring_view name : {TScrollBox::StaticClassName(), TCustomListBox::StaticClassName(),
                                   TCustomMemo::StaticClassName(), TCustomEdit::StaticClassName()})
        TStyleEngine::UnRegisterStyleHook(name);
}

} // namespace vcl
