#include "demos/tabbedforms/childwin.h"
#include <algorithm>
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

namespace tabbedforms {

namespace {

// The timer that puts the next piece of a loading text into the memo. A timer, not a posted
// message: timer messages come only once input and painting are served, so the window stays
// usable between pieces.
constexpr UINT_PTR LoadTimerId = 0x4C44;
// Piece sizes in characters: the first, shown at once, and the bounds of the adjusted size.
constexpr std::size_t FirstPieceChars = 64 * 1024;
constexpr std::size_t SmallestPieceChars = 64 * 1024;
constexpr std::size_t LargestPieceChars = 1024 * 1024;
// How long a piece should take, in milliseconds. An edit control spends time on every piece in
// proportion to all the text it already holds (it copies and walks its whole buffer): with 50 MB
// in, that alone is about 0.4 s here, so pieces stay large as the text grows; small ones would
// make a large file take many times longer. About a second at most keeps the window answering.
constexpr ULONGLONG PieceMsLow = 300, PieceMsHigh = 1000;

// Text put in at the end of a multi-line edit moves the caret there and scrolls to it. This keeps
// the selection and the scroll position the user had across such a change, with the edit's
// drawing off meanwhile, and redraws it once at the end.
class TEditViewKeeper {
  public:
    explicit TEditViewKeeper(HWND Edit) : FEdit(Edit), FRedraw(Edit) {
        SendMessageW(FEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&FSelStart),
                     reinterpret_cast<LPARAM>(&FSelEnd));
        FFirstLine = static_cast<int>(SendMessageW(FEdit, EM_GETFIRSTVISIBLELINE, 0, 0));
        FLeft = LineLeft();
    }
    ~TEditViewKeeper() {
        if (!IsWindow(FEdit))
            return;
        SendMessageW(FEdit, EM_SETSEL, FSelStart, FSelEnd);
        const int lines = FFirstLine - static_cast<int>(SendMessageW(FEdit, EM_GETFIRSTVISIBLELINE, 0, 0));
        // Scrolled sideways by whole average characters, as the edit's own scrolling does.
        const int pixels = LineLeft() - FLeft;
        const int columns = pixels / std::max(1, AverageCharWidth());
        if (lines || columns)
            SendMessageW(FEdit, EM_LINESCROLL, static_cast<WPARAM>(columns), lines);
    }
    TEditViewKeeper(const TEditViewKeeper&) = delete;
    TEditViewKeeper& operator=(const TEditViewKeeper&) = delete;

  private:
    // Where the first visible line starts, in client pixels: it moves left as the view scrolls right.
    int LineLeft() const {
        const LRESULT first =
            SendMessageW(FEdit, EM_LINEINDEX, SendMessageW(FEdit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
        const LRESULT pos =
            SendMessageW(FEdit, EM_POSFROMCHAR, static_cast<WPARAM>(std::max<LRESULT>(first, 0)), 0);
        return static_cast<short>(LOWORD(pos));
    }
    int AverageCharWidth() const {
        TWindowDC dc(FEdit);
        TSelectGuard font(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(FEdit, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        return metrics.tmAveCharWidth;
    }

    HWND FEdit;
    TRedrawGuard FRedraw;
    DWORD FSelStart = 0, FSelEnd = 0;
    int FFirstLine = 0;
    int FLeft = 0;
};

} // namespace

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

bool TSDIChild::LoadText(TDecodedText Text, std::string FileBytes) {
    FEncoding = Text.Encoding;
    FLineBreak = Text.LineBreak;
    FLoss = std::move(Text.Loss);
    if (!FLoss.empty())
        FFileBytes = std::move(FileBytes);
    FLoadText = std::move(Text.Text);
    FLoading = true;
    Memo1->SetReadOnly(true);
    Memo1->HandleNeeded();
    FLoadedChars = PieceEnd(FLoadText, 0, FirstPieceChars);
    Memo1->SetText(FLoadText.substr(0, FLoadedChars));
    FPieceChars = FirstPieceChars;
    if (FLoadedChars < FLoadText.size() && HandleAllocated() &&
        SetTimer(Handle(), LoadTimerId, USER_TIMER_MINIMUM, nullptr))
        return true;
    const bool whole = FLoadedChars >= FLoadText.size() && MemoHoldsLoadedText();
    FinishLoading(whole);
    return whole;
}

bool TSDIChild::MemoHoldsLoadedText() const {
    return Memo1->HandleAllocated() && IsWindow(Memo1->Handle()) &&
           static_cast<std::size_t>(GetWindowTextLengthW(Memo1->Handle())) == FLoadedChars;
}

void TSDIChild::LoadNextPiece() {
    if (!FLoading)
        return;
    // Checked before each piece: the memo may have taken less of the last one than it was given.
    if (!MemoHoldsLoadedText()) {
        FinishLoading(false);
        return;
    }
    const std::size_t end = PieceEnd(FLoadText, FLoadedChars, FPieceChars);
    const bool last = end >= FLoadText.size();
    const std::wstring piece = FLoadText.substr(FLoadedChars, end - FLoadedChars);
    const ULONGLONG start = GetTickCount64();
    {
        HWND memo = Memo1->Handle();
        TEditViewKeeper view(memo);
        // The last piece's notifications go through: the memo's copy of its text and the change
        // event follow once, for the whole text.
        FAppending = !last;
        const LRESULT length = GetWindowTextLengthW(memo);
        SendMessageW(memo, EM_SETSEL, length, length);
        SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
        FAppending = false;
    }

    FLoadedChars = end;
    const ULONGLONG took = GetTickCount64() - start;
    if (took < PieceMsLow)
        FPieceChars = std::min(FPieceChars * 2, LargestPieceChars);
    else if (took > PieceMsHigh)
        FPieceChars = std::max(FPieceChars / 2, SmallestPieceChars);
    if (last)
        FinishLoading(MemoHoldsLoadedText());
    else if (OnLoadProgress)
        OnLoadProgress(this);
}

void TSDIChild::FinishLoading(bool Whole) {
    if (HandleAllocated())
        KillTimer(Handle(), LoadTimerId);
    FLoading = false;
    std::wstring().swap(FLoadText);
    Memo1->SetReadOnly(false);
    SetModified(false);
    if (OnLoaded)
        OnLoaded(this, Whole);
}

int TSDIChild::LoadedPercent() const {
    if (!FLoading || FLoadText.empty())
        return 100;
    return static_cast<int>(FLoadedChars * 100 / FLoadText.size());
}

std::wstring TSDIChild::DocumentText() const {
    return FLoading ? FLoadText : Memo1->Text();
}

bool TSDIChild::Modified() const {
    return !FLoading && Memo1->Modified();
}

void TSDIChild::SetModified(bool Value) {
    Memo1->SetModified(Value);
    MemoChange(this);
}

std::wstring TSDIChild::TabCaption() const {
    return Modified() ? Caption() + L" *" : Caption();
}

void TSDIChild::ForgetFileBytes() {
    FLoss.clear();
    std::string().swap(FFileBytes);
}

std::string TSDIChild::EncodedText(bool* Lossless) const {
    return EncodeText(DocumentText(), FEncoding, FLineBreak, Lossless);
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
    case WM_TIMER:
        if (Message.WParam == LoadTimerId) {
            LoadNextPiece();
            return;
        }
        break;
    case WM_COMMAND:
        // A piece going in is no change of the user's.
        if (FAppending && Memo1->HandleAllocated() &&
            reinterpret_cast<HWND>(Message.LParam) == Memo1->Handle())
            return;
        break;
    case CM_FOCUSDOCUMENT:
        if (IsWindowVisible(Handle()) && Memo1->CanFocus())
            Memo1->SetFocus();
        return;
    }
    TForm::Dispatch(Message);
}

} // namespace tabbedforms
