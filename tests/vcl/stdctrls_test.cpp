// Native edit, memo, buttons and the label: their text and state in step with the window before and
// after it exists, notifications turned into events, properties that change the window.
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/buttons.h"
#include "vcl/stdctrls/edits.h"
#include "vcl/stdctrls/labels.h"

using namespace vcl;
using namespace zktest;

namespace {

// Sends one WM_CHAR per character straight to the control's window, so neither the focus nor the
// message queue plays a part. SendMessageW returns only after the character is handled, so a check
// may follow at once.
void Type(TWinControl* Control, const std::wstring& Text) {
    for (wchar_t ch : Text)
        SendMessageW(Control->Handle(), WM_CHAR, ch, 1);
}

// Reads the style from the live window rather than from a property, so a check sees what Windows
// really has. The handle is asked for anew on each call, because a property change may have
// replaced the window.
DWORD StyleOf(TWinControl* Control) {
    return static_cast<DWORD>(GetWindowLongW(Control->Handle(), GWL_STYLE));
}

} // namespace

// The counter runs through the whole test: 1 after the first SetText, still 1 once the window
// exists, 3 after two typed characters, 4 after "code". A step added in between shifts every later
// number.
TEST(Edit, TextFollowsTheWindowAndTypingRaisesOnChange) {
    THostForm host(300, 100);
    auto* edit = new TEdit(host.Form());
    int changes = 0;
    edit->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, edit);
        ++changes;
    };
    edit->SetText(L"before");
    EXPECT_EQ(changes, 1); // a change of the stored text is a change too
    edit->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(WindowText(edit->Handle()), L"before");
    EXPECT_EQ(changes, 1); // creating the window changes nothing

    // Position 6 is the end of "before", so the typed characters are appended. With the caret at 0
    // they would give "!?before".
    edit->SetSelStart(6);
    Type(edit, L"!?");
    EXPECT_EQ(edit->Text(), L"before!?");
    EXPECT_EQ(static_cast<TControl*>(edit)->Text(), L"before!?"); // the stored text follows
    // One event for each typed character: 1 + 2 = 3.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(edit->Modified());

    // There is now both a stored text and a window to update, yet the change must be reported
    // once, not once for each.
    edit->SetText(L"code");
    EXPECT_EQ(WindowText(edit->Handle()), L"code");
    EXPECT_EQ(changes, 4);
    // Setting an equal text is no change, so the count stays at 4.
    edit->SetText(L"code");
    EXPECT_EQ(changes, 4);

    // The text survives a new window (a border change recreates it).
    edit->SetBorderStyle(bsNone);
    // The handle is fetched again here; one taken before SetBorderStyle would name the destroyed
    // window.
    EXPECT_FALSE(GetWindowLongW(edit->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(WindowText(edit->Handle()), L"code");
    EXPECT_EQ(changes, 4);
}

TEST(Edit, MaxLengthReadOnlyAndSelection) {
    THostForm host(300, 100);
    auto* edit = new TEdit(host.Form());
    edit->SetMaxLength(3); // before the window: applied when it is made
    edit->SetParent(host.Form());
    host.Show();
    // The limit of 3 lets "abc" in and refuses the other three characters.
    Type(edit, L"abcdef");
    EXPECT_EQ(edit->Text(), L"abc");
    // Takes the limit of 3 off again before the rest of the test works with eleven characters.
    edit->SetMaxLength(0);

    edit->SetText(L"hello world");
    // Start 6 skips "hello " and length 5 reaches the end of the eleven characters, so the
    // selection is "world".
    edit->SetSelStart(6);
    edit->SetSelLength(5);
    EXPECT_EQ(edit->SelStart(), 6);
    EXPECT_EQ(edit->SelLength(), 5);
    EXPECT_EQ(edit->SelText(), L"world");
    int changes = 0;
    // Attached only now, so the SetText above is not counted and replacing the selection must give
    // exactly 1.
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetSelText(L"there");
    EXPECT_EQ(edit->Text(), L"hello there");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(edit->CanUndo());

    edit->SetReadOnly(true);
    EXPECT_TRUE(StyleOf(edit) & ES_READONLY);
    // With the caret at 0 an accepted key would show as "xhello there". A read-only edit ignores
    // WM_CHAR, so neither the text nor the count moves.
    edit->SetSelStart(0);
    Type(edit, L"x");
    EXPECT_EQ(edit->Text(), L"hello there");
    EXPECT_EQ(changes, 1);
}

TEST(Memo, LinesInStepBeforeAndAfterTheWindow) {
    THostForm host(300, 200);
    auto* memo = new TMemo(host.Form());
    memo->SetBounds(0, 0, 250, 150);
    // Fetched once, before there is a window, and used in both phases, so the same object must go
    // on working when the text moves into the window.
    TStrings* lines = memo->Lines();
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };

    // The same edits, first on the stored text, then on the window; each step checks the text.
    struct Step {
        // The edit to make. It works on whatever the step before it left behind.
        std::function<void()> Do;
        // The memo's whole text expected after the edit, line breaks included.
        std::wstring Text;
        // The number of lines after the edit. A last line without a break counts, but nothing is
        // counted after a final break: "one\r\n" is 1 line and "a\r\nb" is 2.
        int Count;
    };
    // Runs the whole table once. It can be repeated because the first step clears what the
    // previous run left, "b\r\nc".
    auto run = [&](const char* phase) {
        SCOPED_TRACE(phase);
        changes = 0;
        // The order matters, since each text builds on the one before. Add keeps the form of the
        // ending: after "one\r\n" the new line gets its own break at the end, while after "a\r\nb"
        // the break goes in front of "c" and none follows it.
        std::vector<Step> steps = {
            {[&] { lines->Clear(); }, L"", 0},
            {[&] { lines->Add(L"one"); }, L"one\r\n", 1},
            {[&] { lines->Add(L"three"); }, L"one\r\nthree\r\n", 2},
            {[&] { lines->Insert(1, L"two"); }, L"one\r\ntwo\r\nthree\r\n", 3},
            {[&] { lines->SetStrings(0, L"ONE"); }, L"ONE\r\ntwo\r\nthree\r\n", 3},
            {[&] { lines->Delete(2); }, L"ONE\r\ntwo\r\n", 2},
            {[&] { memo->SetText(L"a\r\nb"); }, L"a\r\nb", 2},
            {[&] { lines->Add(L"c"); }, L"a\r\nb\r\nc", 3},
            {[&] { lines->Delete(0); }, L"b\r\nc", 2},
        };
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i].Do();
            EXPECT_EQ(memo->Text(), steps[i].Text) << "step " << i;
            EXPECT_EQ(lines->Count(), steps[i].Count) << "step " << i;
        }
        EXPECT_EQ(lines->Strings(1), L"c");
        // Lines ends each line with a break, the last one too, whereas the memo's own text at this
        // point is "b\r\nc".
        EXPECT_EQ(lines->Text(), L"b\r\nc\r\n");
        // Nine steps make the floor 8: the first run clears a memo that is already empty, which
        // need not count as a change. An edit may also report more than once, hence no exact
        // number.
        EXPECT_GE(changes, static_cast<int>(steps.size()) - 1); // every edit reports a change
        // Two lines are left, with indexes 0 and 1, so 2 is the first index out of range and must
        // throw.
        EXPECT_THROW(lines->Strings(2), EStringListError);
    };
    run("stored text");
    memo->SetParent(host.Form());
    host.Show();
    // The new window must start with the text that the edits before its creation left.
    EXPECT_EQ(WindowText(memo->Handle()), L"b\r\nc");
    run("window");
    EXPECT_EQ(static_cast<TControl*>(memo)->Text(), L"b\r\nc");

    // Typing a line break makes a new line.
    memo->SetSelStart(1);
    // The caret stands between "b" and its line break. "X" makes the line "bX", and the return
    // adds a break there, which leaves "bX", an empty line and "c": three lines.
    Type(memo, L"X\r");
    EXPECT_EQ(lines->Count(), 3);
    EXPECT_EQ(lines->Strings(0), L"bX");
    // The point holds the column first and then the line, both counted from 0: the start of the
    // second line.
    EXPECT_EQ(memo->CaretPos(), TPoint(0, 1));
}

TEST(Memo, WordWrapAndScrollBarsMakeTheWindowStyle) {
    THostForm host(300, 200);
    auto* memo = new TMemo(host.Form());
    // The narrow width is what forces the caption-long text below to wrap.
    memo->SetBounds(0, 0, 120, 150);
    memo->SetParent(host.Form());
    host.Show();
    memo->SetText(L"a long line of words that cannot fit into the width of this memo control");
    // EM_GETLINECOUNT counts lines as they are wrapped on the screen. The text holds no line
    // break, so Lines must count just one.
    int wrappedLines = static_cast<int>(SendMessageW(memo->Handle(), EM_GETLINECOUNT, 0, 0));
    EXPECT_GT(wrappedLines, 1);
    EXPECT_EQ(memo->Lines()->Count(), 1); // lines are the text's, not the screen's

    struct Case {
        // AutoHScroll is the opposite of WordWrap in all four cases, because a multiline edit
        // wraps only without ES_AUTOHSCROLL. The two scroll bar styles follow Bars alone.
        bool WordWrap;
        TScrollStyle Bars;
        bool AutoHScroll, HScroll, VScroll;
    };
    for (const Case& c :
         {Case{true, ssNone, false, false, false}, Case{false, ssHorizontal, true, true, false},
          Case{true, ssVertical, false, false, true}, Case{false, ssBoth, true, true, true}}) {
        memo->SetWordWrap(c.WordWrap);
        memo->SetScrollBars(c.Bars);
        // Read after both setters, since each case starts from the settings of the one before and
        // is complete only when both are applied.
        DWORD style = StyleOf(memo);
        SCOPED_TRACE(static_cast<int>(c.Bars));
        EXPECT_TRUE(style & ES_MULTILINE);
        EXPECT_EQ((style & ES_AUTOHSCROLL) != 0, c.AutoHScroll);
        EXPECT_EQ((style & WS_HSCROLL) != 0, c.HScroll);
        EXPECT_EQ((style & WS_VSCROLL) != 0, c.VScroll);
    }
    // The last case turned wrapping off, so the text that took several screen lines now takes one.
    EXPECT_EQ(SendMessageW(memo->Handle(), EM_GETLINECOUNT, 0, 0), 1); // no wrapping any more
    EXPECT_EQ(memo->Lines()->Count(), 1);
}

TEST(Memo, ModifiedIsKeptAcrossANewWindow) {
    THostForm host(300, 200);
    auto* memo = new TMemo(host.Form());
    memo->SetParent(host.Form());
    host.Show();
    EXPECT_FALSE(memo->Modified());
    Type(memo, L"x");
    EXPECT_TRUE(memo->Modified());
    // A new edit window starts with its modify flag clear, so the flag has to be carried over from
    // the old window along with the text.
    memo->SetScrollBars(ssVertical); // recreates the window
    EXPECT_TRUE(memo->Modified());
    EXPECT_EQ(memo->Text(), L"x");
    memo->SetModified(false);
    // Asks the window itself, to show that SetModified reached it and not only a value kept in the
    // object.
    EXPECT_FALSE(SendMessageW(memo->Handle(), EM_GETMODIFY, 0, 0));
}

TEST(Button, ClickComesFromTheNativeButtonOnce) {
    THostForm host(300, 100);
    auto* button = new TButton(host.Form());
    button->SetCaption(L"Go");
    button->SetModalResult(mrOk);
    button->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(WindowText(button->Handle()), L"Go");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    // A press and a release inside the button make one click. The exact count rules out a second
    // event for the same click.
    SendMouse(button, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    SendMouse(button, WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(clicks, 1);
    // BM_CLICK makes the native button play a press and a release itself, so the count goes from 1
    // to 2.
    SendMessageW(button->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->ModalResult(), mrOk);
}

TEST(Button, DefaultAndCancelAnswerEnterAndEscape) {
    THostForm host(300, 100);
    auto* ok = new TButton(host.Form());
    ok->SetParent(host.Form());
    auto* group = new TGroupBox(host.Form());
    group->SetBounds(100, 0, 150, 80);
    group->SetParent(host.Form());
    auto* cancel = new TButton(host.Form());
    cancel->SetParent(group); // found at any depth
    host.Show();
    // The low four bits of a button's style hold its type as a number, not as separate flags, so
    // they are masked out and compared as a whole.
    EXPECT_EQ(StyleOf(group) & 0xF, static_cast<DWORD>(BS_GROUPBOX));
    int okClicks = 0, cancelClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    cancel->OnClick = [&](TObject*) { ++cancelClicks; };
    // No button is the default one yet, so Enter is left unanswered and the result is false.
    EXPECT_FALSE(ClickDialogButton(host.Form(), VK_RETURN));
    ok->SetDefault(true);
    cancel->SetCancel(true);
    EXPECT_EQ(StyleOf(ok) & 0xF, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_TRUE(ClickDialogButton(host.Form(), VK_RETURN));
    EXPECT_TRUE(ClickDialogButton(host.Form(), VK_ESCAPE));
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 1);
    // A disabled button must not answer its key, though it is still marked as the cancel button.
    cancel->SetEnabled(false);
    EXPECT_FALSE(ClickDialogButton(host.Form(), VK_ESCAPE));
}

TEST(CheckBox, ClicksStepThroughTheStates) {
    struct Case {
        bool AllowGrayed;
        // The states expected after each click in turn, beginning from an unchecked box. With
        // AllowGrayed the cycle is unchecked, grayed, checked, unchecked, and the fourth click
        // shows that it starts over.
        std::vector<TCheckBoxState> States;
    };
    for (const Case& c : {Case{false, {cbChecked, cbUnchecked, cbChecked}},
                          Case{true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}}}) {
        SCOPED_TRACE(c.AllowGrayed);
        // A new form and box for each case, so that each starts unchecked and with no clicks
        // counted.
        THostForm host(200, 100);
        auto* box = new TCheckBox(host.Form());
        box->SetAllowGrayed(c.AllowGrayed);
        box->SetParent(host.Form());
        host.Show();
        int clicks = 0;
        box->OnClick = [&](TObject*) { ++clicks; };
        for (size_t i = 0; i < c.States.size(); ++i) {
            SendMouse(box, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
            SendMouse(box, WM_LBUTTONUP, 5, 5);
            EXPECT_EQ(box->State(), c.States[i]);
            // The cast holds because the enumerators must have the values of the native states: 0
            // unchecked, 1 checked, 2 indeterminate.
            EXPECT_EQ(SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), static_cast<LRESULT>(c.States[i]));
            EXPECT_EQ(clicks, static_cast<int>(i) + 1);
        }
    }
}

TEST(CheckBox, StateSetByCodeBeforeAndAfterTheWindow) {
    THostForm host(200, 100);
    auto* box = new TCheckBox(host.Form());
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    box->SetChecked(true);
    EXPECT_EQ(clicks, 1); // a change by code reports a click, as the class library does
    box->SetAlignment(taLeftJustify);
    box->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Left-justified text stands to the left of the box, which the native style calls BS_LEFTTEXT.
    EXPECT_TRUE(StyleOf(box) & BS_LEFTTEXT);
    box->SetState(cbGrayed);
    EXPECT_EQ(SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    // Grayed does not count as checked, although the box was checked just before.
    EXPECT_FALSE(box->Checked());
    // Setting the same state again reports nothing: one click from SetChecked and one from the
    // first cbGrayed make 2.
    box->SetState(cbGrayed);
    EXPECT_EQ(clicks, 2);
}

namespace {

// Bounds of the pixels of one colour in a bitmap.
TRect InkBounds(TBitmap* Bitmap, TColor Color) {
    // Starts inside out, so the first matching pixel replaces all four edges. If no pixel matches,
    // Right stays at -1, below Left, which is how a caller can tell.
    TRect r{Bitmap->Width(), Bitmap->Height(), -1, -1};
    for (int y = 0; y < Bitmap->Height(); ++y)
        for (int x = 0; x < Bitmap->Width(); ++x)
            if (PixelAt(Bitmap, x, y) == Color) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                // Right and Bottom lie one past the last pixel: a single pixel at x = 5 gives 5 to
                // 6, a width of 1.
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

} // namespace

TEST(Label, AutoSizeKeepsTheAlignedEdge) {
    THostForm host(300, 100);
    auto* label = new TLabel(host.Form());
    // Larger than either caption needs, so the checks below show that the label shrinks to its
    // text. The form is never shown in this test, so measuring must work without a visible window.
    label->SetBounds(10, 10, 200, 50);
    label->SetParent(host.Form());
    label->SetCaption(L"Short");
    int shortWidth = label->Width();
    EXPECT_GT(shortWidth, 10);
    EXPECT_LT(label->Height(), 30);
    label->SetCaption(L"A much longer caption");
    EXPECT_GT(label->Width(), shortWidth);
    EXPECT_EQ(label->Left(), 10);

    label->SetAlignment(taRightJustify);
    // With right alignment the right edge is the fixed one: a caption 60 pixels narrower must move
    // Left 60 pixels to the right.
    int right = label->Left() + label->Width();
    label->SetCaption(L"Short");
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_EQ(label->Width(), shortWidth);

    label->SetAutoSize(false);
    // With auto size off, a longer caption leaves the width that "Short" had.
    label->SetCaption(L"A much longer caption again");
    EXPECT_EQ(label->Width(), shortWidth);
    label->SetCaption(L"");
    // Turning auto size on must measure at once, without waiting for the next caption.
    label->SetAutoSize(true);
    EXPECT_GT(label->Height(), 5); // an empty caption keeps a line's height
}

TEST(Label, PaintsItsCaptionWhereAlignmentAndLayoutSay) {
    // White form, yellow label and blue text: three distinct colours tell the form, the label and
    // the ink apart in the captured picture.
    THostForm host(300, 120, clWhite);
    auto* label = new TLabel(host.Form());
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 200, 90);
    label->Font()->SetColor(clBlue);
    label->Font()->SetHeight(-16);
    label->SetCaption(L"IIII");
    label->SetParent(host.Form());
    label->SetColor(clYellow);
    host.Show();

    struct Case {
        TAlignment Alignment;
        TTextLayout Layout;
        // The label covers x 10 to 210 and y 10 to 100, so its centre is (110, 55). Ink lies in
        // the right or bottom half when it starts at or beyond that value.
        bool InRightHalf, InBottomHalf, VCentred;
    };
    for (const Case& c :
         {Case{taLeftJustify, tlTop, false, false, false}, Case{taRightJustify, tlBottom, true, true, false},
          Case{taCenter, tlCenter, false, false, true}}) {
        label->SetAlignment(c.Alignment);
        label->SetLayout(c.Layout);
        auto shot = CaptureClient(host.Form());
        // Only exact blue counts, so blended pixels at the edges of smoothed text are left out.
        TRect ink = InkBounds(shot.get(), clBlue);
        SCOPED_TRACE(static_cast<int>(c.Alignment));
        // An inside-out rectangle means that no text was painted. The test stops here, as the
        // positions below would mean nothing.
        ASSERT_GT(ink.Right, ink.Left);
        EXPECT_EQ(ink.Left >= 110, c.InRightHalf);
        EXPECT_EQ(ink.Top >= 55, c.InBottomHalf);
        if (c.VCentred) {
            EXPECT_NEAR((ink.Top + ink.Bottom) / 2, 55, 6);
            EXPECT_NEAR((ink.Left + ink.Right) / 2, 110, 6);
        }
        // The point is 2 pixels inside the left edge and 40 below the top, clear of the text in
        // all three cases.
        EXPECT_EQ(PixelAt(shot.get(), 12, 50), clYellow); // opaque: the label's colour around the text
    }
    label->SetTransparent(true);
    auto shot = CaptureClient(host.Form());
    // The same point now shows the form behind the label. The next one, at x = 250, lies beyond
    // the label's right edge at 210.
    EXPECT_EQ(PixelAt(shot.get(), 12, 50), clWhite);
    EXPECT_EQ(PixelAt(shot.get(), 250, 50), clWhite);
}

TEST(Label, AcceleratorFocusesTheFocusControl) {
    THostForm host(300, 100);
    auto* label = new TLabel(host.Form());
    label->SetCaption(L"&Name");
    label->SetParent(host.Form());
    auto* edit = new TEdit(host.Form());
    edit->SetBounds(100, 0, 100, 21);
    edit->SetParent(host.Form());
    auto* other = new TEdit(host.Form());
    other->SetBounds(100, 40, 100, 21);
    other->SetParent(host.Form());
    host.Show();
    // The focus starts on a third control, so that both staying and moving can be seen.
    other->SetFocus();
    label->SetFocusControl(edit);
    // The result is 1 when the label takes the key and 0 when it does not. "x" is not the letter
    // marked in "&Name"; a small "n" is, since case is ignored.
    EXPECT_EQ(label->Perform(CM_DIALOGCHAR, L'x'), 0);
    EXPECT_TRUE(other->Focused());
    EXPECT_EQ(label->Perform(CM_DIALOGCHAR, L'n'), 1);
    EXPECT_TRUE(edit->Focused());
    delete edit; // the label forgets a freed focus control
    EXPECT_EQ(label->FocusControl(), nullptr);
    // With no focus control left, the label does not take even its own letter.
    EXPECT_EQ(label->Perform(CM_DIALOGCHAR, L'n'), 0);
}
