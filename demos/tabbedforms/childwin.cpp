#include "demos/tabbedforms/childwin.h"

namespace tabbedforms {

TSDIChild::TSDIChild(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    SetCaption(L"SDI Child");
    SetBorderStyle(bsNone);
    SetAlign(alClient);
    SetClientSize(480, 278);
    SetParentFont(true);
    OnClose = TCloseEvent::Bind(this, &TSDIChild::FormClose);
    OnCloseQuery = TCloseQueryEvent::Bind(this, &TSDIChild::FormCloseQuery);

    Memo1 = new zk::TzkMemo(this);
    Memo1->SetName(L"Memo1");
    Memo1->SetAlign(alClient);
    Memo1->SetBorderStyle(bsNone);
    Memo1->SetScrollBars(ssBoth);
    Memo1->SetWordWrap(false);
    Memo1->SetWantTabs(true);
    Memo1->SetText(L"Memo1");
    Memo1->SetParent(this);
    Memo1->OnChange = TNotifyEvent::Bind(this, &TSDIChild::MemoChange);

    zkStyledForm1 = new zk::TzkStyledForm(this);
    zkStyledForm1->SetName(L"zkStyledForm1");
    TFont captionFont;
    captionFont.SetName(L"Segoe UI");
    captionFont.SetHeight(-12);
    zkStyledForm1->SetCaptionFont(&captionFont);
    EndLoading();
}

void TSDIChild::SetFileName(const std::wstring& Value) {
    FFileName = Value;
    SetCaption(Value);
}

bool TSDIChild::LoadText(const TDecodedText& Text) {
    FEncoding = Text.Encoding;
    FLineBreak = Text.LineBreak;
    Memo1->HandleNeeded();
    Memo1->SetText(Text.Text);
    SetModified(false);
    return Memo1->HandleAllocated() && IsWindow(Memo1->Handle()) &&
           GetWindowTextLengthW(Memo1->Handle()) == static_cast<int>(Text.Text.size());
}

bool TSDIChild::Modified() const {
    return Memo1->Modified();
}

void TSDIChild::SetModified(bool Value) {
    Memo1->SetModified(Value);
    MemoChange(this);
}

std::wstring TSDIChild::TabCaption() const {
    return Modified() ? Caption() + L" *" : Caption();
}

std::string TSDIChild::EncodedText(bool* Lossless) const {
    return EncodeText(Memo1->Text(), FEncoding, FLineBreak, Lossless);
}

void TSDIChild::MemoChange(TObject*) {
    const bool modified = Modified();
    if (modified == FShownModified)
        return;
    FShownModified = modified;
    // The tabs bar reads the caption again on this message.
    if (HandleAllocated())
        Perform(CM_TEXTCHANGED, 0, 0);
}

void TSDIChild::FormCloseQuery(TObject*, bool& CanClose) {
    if (OnQueryClose)
        CanClose = OnQueryClose(this);
}

void TSDIChild::FormClose(TObject*, TCloseAction& Action) {
    Action = caFree;
}

void TSDIChild::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_SHOWWINDOW:
        TForm::Dispatch(Message);
        // The typing goes where the user looks: once the tab's click is over, into the memo.
        if (Message.WParam && HandleAllocated())
            PostMessageW(Handle(), CM_FOCUSDOCUMENT, 0, 0);
        return;
    case CM_FOCUSDOCUMENT:
        if (IsWindowVisible(Handle()) && Memo1->CanFocus())
            Memo1->SetFocus();
        return;
    }
    TForm::Dispatch(Message);
}

} // namespace tabbedforms
