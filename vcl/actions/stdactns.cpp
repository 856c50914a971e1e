/*
 * Runs cut, copy and paste against whichever library edit has the focus at that moment, so one
 * action can serve many edits. Execute and Update both look the control up afresh, then ask CanRun
 * before acting.
 */
#include "vcl/actions/stdactns.h"
#include <windows.h>
#include "vcl/stdctrls/edits.h"

namespace vcl {

TCustomEdit* TEditAction::FocusedEdit() {
    return dynamic_cast<TCustomEdit*>(FindControl(GetFocus()));
}

bool TEditAction::Execute() {
    // A handler of the program's own comes first, as with any action.
    if (TAction::Execute())
        return true;
    TCustomEdit* edit = FocusedEdit();
    if (!edit || !CanRun(edit))
        return false;
    Run(edit);
    return true;
}

bool TEditAction::Update() {
    if (TAction::Update())
        return true;
    TCustomEdit* edit = FocusedEdit();
    // Without a focused edit the action is disabled. The result is true because the state was set
    // here.
    SetEnabled(edit && CanRun(edit));
    return true;
}

bool TEditCut::CanRun(TCustomEdit* Edit) const {
    return !Edit->ReadOnly() && Edit->SelLength() > 0;
}
void TEditCut::Run(TCustomEdit* Edit) {
    Edit->CutToClipboard();
}

bool TEditCopy::CanRun(TCustomEdit* Edit) const {
    return Edit->SelLength() > 0;
}
void TEditCopy::Run(TCustomEdit* Edit) {
    Edit->CopyToClipboard();
}

bool TEditPaste::CanRun(TCustomEdit* Edit) const {
    return !Edit->ReadOnly() && IsClipboardFormatAvailable(CF_UNICODETEXT);
}
void TEditPaste::Run(TCustomEdit* Edit) {
    Edit->PasteFromClipboard();
}

} // namespace vcl
