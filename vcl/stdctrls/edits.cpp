/*
 * Wraps the native edit control as a plain edit and as a memo whose lines can be read and changed
 * like a string list. While a window exists it holds the text, selection and modified flag; the
 * base class has a stored copy of the text, which takes over without a window. EN_CHANGE marks
 * that copy stale, and it is refreshed on demand, after WM_SETTEXT and before the window is
 * destroyed. The memo's string list has no lines of its own: it splits the current text when asked
 * and writes changes back by character range.
 */
#include "vcl/stdctrls/edits.h"
#include <vector>
#include "vcl/core/sysutils.h"

namespace vcl {

namespace {

DWORD AlignmentStyle(TAlignment A) {
    switch (A) {
    case taRightJustify:
        return ES_RIGHT;
    case taCenter:
        return ES_CENTER;
    default:
        return ES_LEFT;
    }
}

// Start and length of each line of a memo text: lines end at CR LF; the empty rest after a final
// CR LF is not a line.
struct TLineSpan {
    // Character offsets into the text; Length leaves out the CR LF.
    size_t Start, Length;
};

// The text a, CR LF, b gives {0, 1} and {3, 1}; a lone CR LF gives one empty line and an empty
// text none. A single CR or LF does not end a line.
std::vector<TLineSpan> LineSpans(const std::wstring& Text) {
    std::vector<TLineSpan> spans;
    size_t start = 0;
    while (start < Text.size()) {
        size_t end = Text.find(L"\r\n", start);
        if (end == std::wstring::npos) {
            spans.push_back({start, Text.size() - start});
            break;
        }
        spans.push_back({start, end - start});
        start = end + 2;
    }
    return spans;
}

} // namespace

// ---------------------------------------------------------------- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    // The native control captures the mouse and reports clicks itself.
    SetControlStyle(TControlStyle{csClickEvents, csSetCaption, csDoubleClicks});
    FParentColor = false;
    SetTabStop(true);
    SetBounds(0, 0, 121, 21);
}

// Read from the window itself, so it is right even while the stored copy is stale.
std::wstring TCustomEdit::Text() const {
    if (HWND w = WindowHandle())
        return WindowText(w);
    return TControl::Text();
}

void TCustomEdit::SetText(const std::wstring& Value) {
    HWND w = WindowHandle();
    if (!w) {
        TControl::SetText(Value); // CM_TEXTCHANGED reports the change
        return;
    }
    // Setting an equal text again would report a change that is none and reset the caret.
    if (Value == WindowText(w))
        return;
    // The count goes up with each EN_CHANGE. If it is the same after the call, the control sent
    // none and Change is called here, so the change is reported in both cases.
    unsigned before = FChangeCount;
    SetWindowTextW(w, Value.c_str());
    SyncText();
    // A multi-line edit does not report a change made by WM_SETTEXT.
    if (FChangeCount == before)
        Change();
}

// Copies the window's text into the base class. The CM_TEXTCHANGED that results is not reported as
// a change, because Dispatch does that just without a window.
void TCustomEdit::SyncText() {
    FStoredTextStale = false;
    if (HWND w = WindowHandle())
        TControl::SetText(WindowText(w));
}

// Does its work just when EN_CHANGE has marked the copy stale, so typing many characters costs one
// copy at the next read.
void TCustomEdit::UpdateStoredText() const {
    if (!FStoredTextStale)
        return;
    FStoredTextStale = false;
    if (HWND w = WindowHandle())
        KeepStoredText(WindowText(w));
}

// Asks the window's real style, so the answer is false without a window, even for a memo.
bool TCustomEdit::IsMultiLine() const {
    HWND w = WindowHandle();
    return w && (GetWindowLongW(w, GWL_STYLE) & ES_MULTILINE);
}

// A negative value is ignored. With 0, EM_SETLIMITTEXT sets the control's own maximum.
void TCustomEdit::SetMaxLength(int Value) {
    if (Value < 0 || Value == FMaxLength)
        return;
    FMaxLength = Value;
    if (HWND w = WindowHandle())
        SendMessageW(w, EM_SETLIMITTEXT, Value, 0);
}

void TCustomEdit::SetReadOnly(bool Value) {
    if (Value == FReadOnly)
        return;
    FReadOnly = Value;
    if (HWND w = WindowHandle())
        SendMessageW(w, EM_SETREADONLY, Value, 0);
}

// Border, alignment and hidden selection are applied as styles in CreateParams. Text and modified
// flag pass through DestroyWnd and CreateWnd into the new window.
void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    RecreateWnd();
}

void TCustomEdit::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool Value) {
    if (Value == FHideSelection)
        return;
    FHideSelection = Value;
    RecreateWnd();
}

void TCustomEdit::SetPasswordChar(wchar_t Value) {
    if (Value == FPasswordChar)
        return;
    FPasswordChar = Value;
    if (HWND w = WindowHandle()) {
        SendMessageW(w, EM_SETPASSWORDCHAR, Value, 0);
        // Text already on screen is drawn again with the new character, or plainly when it is 0.
        InvalidateRect(w, nullptr, TRUE);
    }
}

bool TCustomEdit::Modified() const {
    if (HWND w = WindowHandle())
        return SendMessageW(w, EM_GETMODIFY, 0, 0) != 0;
    return FModified;
}

void TCustomEdit::SetModified(bool Value) {
    // Stored as well as sent, because CreateWnd gives the stored flag to a new window.
    FModified = Value;
    if (HWND w = WindowHandle())
        SendMessageW(w, EM_SETMODIFY, Value, 0);
}

// 0 without a window: the selection is not stored.
int TCustomEdit::SelStart() const {
    DWORD start = 0, end = 0;
    if (HWND w = WindowHandle())
        SendMessageW(w, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
}

// Start and end are equal, so a selection collapses to a caret. To select a range, set SelStart
// first and SelLength after it.
void TCustomEdit::SetSelStart(int Value) {
    if (HWND w = WindowHandle())
        SendMessageW(w, EM_SETSEL, Value, Value);
}

int TCustomEdit::SelLength() const {
    DWORD start = 0, end = 0;
    if (HWND w = WindowHandle())
        SendMessageW(w, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}

void TCustomEdit::SetSelLength(int Value) {
    if (HWND w = WindowHandle()) {
        int start = SelStart();
        // The start stays and the end moves: start 3 and length 4 select from 3 to 7. A negative
        // length counts as 0.
        SendMessageW(w, EM_SETSEL, start, start + std::max(0, Value));
    }
}

std::wstring TCustomEdit::SelText() const {
    int start = SelStart(), len = SelLength();
    if (len <= 0)
        return {};
    return Text().substr(static_cast<size_t>(start), static_cast<size_t>(len));
}

// With nothing selected the text goes in at the caret. TRUE lets the user undo the replacement.
void TCustomEdit::SetSelText(const std::wstring& Value) {
    if (HWND w = WindowHandle())
        SendMessageW(w, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Value.c_str()));
}

// To EM_SETSEL, 0 and -1 mean the whole text.
void TCustomEdit::SelectAll() {
    if (HWND w = WindowHandle())
        SendMessageW(w, EM_SETSEL, 0, -1);
}

void TCustomEdit::ClearSelection() {
    if (HWND w = WindowHandle())
        SendMessageW(w, WM_CLEAR, 0, 0);
}

void TCustomEdit::CopyToClipboard() {
    if (HWND w = WindowHandle())
        SendMessageW(w, WM_COPY, 0, 0);
}

void TCustomEdit::CutToClipboard() {
    if (HWND w = WindowHandle())
        SendMessageW(w, WM_CUT, 0, 0);
}

void TCustomEdit::PasteFromClipboard() {
    if (HWND w = WindowHandle())
        SendMessageW(w, WM_PASTE, 0, 0);
}

bool TCustomEdit::CanUndo() const {
    HWND w = WindowHandle();
    return w && SendMessageW(w, EM_CANUNDO, 0, 0) != 0;
}

void TCustomEdit::Undo() {
    if (HWND w = WindowHandle())
        SendMessageW(w, WM_UNDO, 0, 0);
}

void TCustomEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.SubClassOf = L"EDIT";
    Params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL | AlignmentStyle(FAlignment);
    if (FReadOnly)
        Params.Style |= ES_READONLY;
    // The native style is the reverse of the property: without it an edit hides its selection when
    // it loses the focus.
    if (!FHideSelection)
        Params.Style |= ES_NOHIDESEL;
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd() {
    // While this is set, Dispatch counts an EN_CHANGE but does not call Change, so filling a new
    // window is not reported. It is reset on failure too, or later changes would stay silent.
    FCreating = true;
    try {
        TWinControl::CreateWnd();
    } catch (...) {
        FCreating = false;
        throw;
    }
    FCreating = false;
    HWND w = WindowHandle();
    // Limit, password character and modified flag are not styles, so they are sent once the window
    // exists.
    SendMessageW(w, EM_SETLIMITTEXT, FMaxLength, 0);
    if (FPasswordChar)
        SendMessageW(w, EM_SETPASSWORDCHAR, FPasswordChar, 0);
    SendMessageW(w, EM_SETMODIFY, FModified, 0);
}

void TCustomEdit::DestroyWnd() {
    if (HWND w = WindowHandle()) {
        // Text and flag must be read while the window lives; afterwards Text() and Modified()
        // answer from the stored values.
        SyncText();
        FModified = SendMessageW(w, EM_GETMODIFY, 0, 0) != 0;
    }
    TWinControl::DestroyWnd();
}

void TCustomEdit::Change() {
    OnChange(this);
}

void TCustomEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CN_COMMAND:
        if (HIWORD(Message.WParam) == EN_CHANGE) {
            ++FChangeCount;
            // Copied when it is read (UpdateStoredText), not on every key.
            FStoredTextStale = true;
            if (!FCreating)
                Change();
            return;
        }
        break;
    case WM_SETTEXT:
        // Text set from outside (SetWindowText): keep the stored text in step.
        DefaultHandler(Message);
        // After the default handler, so that the window already has the new text when it is
        // copied.
        SyncText();
        return;
    case CM_TEXTCHANGED:
        // With a window EN_CHANGE or SetText reports the change, and SyncText also leads here;
        // calling Change then would report it twice.
        if (!HandleAllocated())
            Change();
        break;
    }
    TWinControl::Dispatch(Message);
}

// ---------------------------------------------------------------- TMemoStrings

void TMemoStrings::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
}

// Splits the whole text at each call, as Strings does, so a loop over the lines of a long memo is
// costly.
int TMemoStrings::Count() const {
    return static_cast<int>(LineSpans(FMemo->Text()).size());
}

std::wstring TMemoStrings::Strings(int Index) const {
    // One copy of the text serves both the range check and the result, so the offsets belong to
    // the text they are used on.
    std::wstring text = FMemo->Text();
    auto spans = LineSpans(text);
    if (Index < 0 || Index >= static_cast<int>(spans.size()))
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
    return text.substr(spans[Index].Start, spans[Index].Length);
}

namespace {

// Replaces a range of a memo's text: through the selection while the window exists (as typing
// would, so the window keeps its scroll position), in the stored text before.
void ReplaceRange(TCustomMemo* Memo, const std::wstring& Text, size_t Start, size_t End,
                  const std::wstring& With) {
    if (Memo->HandleAllocated()) {
        HWND w = Memo->Handle();
        // The user's selection is not restored: the caret ends up behind the new text. FALSE keeps
        // the replacement out of undo.
        SendMessageW(w, EM_SETSEL, Start, End);
        SendMessageW(w, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(With.c_str()));
    } else {
        std::wstring t = Text;
        t.replace(Start, End - Start, With);
        Memo->SetText(t);
    }
}

} // namespace

void TMemoStrings::SetStrings(int Index, const std::wstring& Value) {
    std::wstring text = FMemo->Text();
    auto spans = LineSpans(text);
    if (Index < 0 || Index >= static_cast<int>(spans.size()))
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
    // The range leaves out the line's CR LF, so the break behind it stays. With lines ab and cd,
    // index 1 replaces offsets 4 to 6.
    ReplaceRange(FMemo, text, spans[Index].Start, spans[Index].Start + spans[Index].Length, Value);
}

// An index equal to the count appends. In a, CR LF, b, inserting x at 1 puts x and CR LF at offset
// 3. When appending, the CR LF goes in front of the new line if the text ends without one, and
// behind it if the text is empty or ends with a break.
void TMemoStrings::Insert(int Index, const std::wstring& S) {
    std::wstring text = FMemo->Text();
    auto spans = LineSpans(text);
    int count = static_cast<int>(spans.size());
    if (Index < 0 || Index > count)
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
    if (Index < count)
        ReplaceRange(FMemo, text, spans[Index].Start, spans[Index].Start, S + L"\r\n");
    else if (text.empty() || text.ends_with(L"\r\n"))
        ReplaceRange(FMemo, text, text.size(), text.size(), S + L"\r\n");
    else
        ReplaceRange(FMemo, text, text.size(), text.size(), L"\r\n" + S);
}

void TMemoStrings::Delete(int Index) {
    std::wstring text = FMemo->Text();
    auto spans = LineSpans(text);
    int count = static_cast<int>(spans.size());
    if (Index < 0 || Index >= count)
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
    size_t end = Index + 1 < count ? spans[Index + 1].Start : text.size();
    ReplaceRange(FMemo, text, spans[Index].Start, end, L"");
}

void TMemoStrings::Clear() {
    FMemo->SetText(L"");
}

// ---------------------------------------------------------------- TCustomMemo

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
    SetBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() {
    Destroying();
}

// Wrapping, scroll bars and the handling of Enter are styles set in CreateParams, so these three
// setters create the window again.
void TCustomMemo::SetWordWrap(bool Value) {
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    RecreateWnd();
}

void TCustomMemo::SetScrollBars(TScrollStyle Value) {
    if (Value == FScrollBars)
        return;
    FScrollBars = Value;
    RecreateWnd();
}

void TCustomMemo::SetWantReturns(bool Value) {
    if (Value == FWantReturns)
        return;
    FWantReturns = Value;
    RecreateWnd();
}

// Taken from the start of the selection. Lines are counted as shown, so with word wrap Y can be
// larger than the line's index in the string list. Start 12 on a line that begins at 10 gives X 2.
TPoint TCustomMemo::CaretPos() const {
    HWND w = WindowHandle();
    if (!w)
        return {};
    int start = SelStart();
    int line = static_cast<int>(SendMessageW(w, EM_LINEFROMCHAR, start, 0));
    int lineStart = static_cast<int>(SendMessageW(w, EM_LINEINDEX, line, 0));
    return {start - lineStart, line};
}

void TCustomMemo::SetCaretPos(TPoint Value) {
    HWND w = WindowHandle();
    if (!w)
        return;
    LRESULT lineStart = SendMessageW(w, EM_LINEINDEX, Value.Y, 0);
    // EM_LINEINDEX gives -1 for a line past the end; the caret then stays where it is.
    if (lineStart < 0)
        return;
    SetSelStart(static_cast<int>(lineStart) + Value.X);
}

void TCustomMemo::CreateParams(TCreateParams& Params) {
    // Runs first because it sets ES_AUTOHSCROLL, which word wrap has to take out again below.
    TCustomEdit::CreateParams(Params);
    Params.Style |= ES_MULTILINE;
    // Without ES_AUTOHSCROLL the control wraps long lines at its right edge.
    if (FWordWrap)
        Params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL);
    if (FWantReturns)
        Params.Style |= ES_WANTRETURN;
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth)
        Params.Style |= WS_HSCROLL;
    if (FScrollBars == ssVertical || FScrollBars == ssBoth)
        Params.Style |= WS_VSCROLL;
}

void TCustomMemo::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        // Asked without the key's message: given it, the multi-line edit answers as a dialog's
        // would and closes its parent on Escape.
        Message.LParam = 0;
        DefaultHandler(Message);
        // The native answer is adjusted to the properties: Tab is claimed just with FWantTabs, and
        // without FWantReturns the claim to all keys is dropped, so that Enter is left to the
        // dialog handling.
        if (FWantTabs)
            Message.Result |= DLGC_WANTTAB;
        else
            Message.Result &= ~static_cast<LRESULT>(DLGC_WANTTAB);
        if (!FWantReturns)
            Message.Result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
        return;
    }
    TCustomEdit::Dispatch(Message);
}

} // namespace vcl
