// Native combo and list boxes: items kept before the window exists and across new windows, selection,
// notifications turned into events, owner drawing.
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/combos.h"
#include "vcl/stdctrls/lists.h"

using namespace vcl;
using namespace zktest;

namespace {

// Copies the items out through Count and Strings, so that a whole list can be compared in one
// check.
std::vector<std::wstring> ItemsOf(TStrings* S) {
    std::vector<std::wstring> v;
    for (int i = 0; i < S->Count(); ++i)
        v.push_back(S->Strings(i));
    return v;
}

// What FillFruit must leave behind. The names are in alphabetical order, so sorting a list does
// not change it.
const std::vector<std::wstring> kFruit = {L"apple", L"banana", L"cherry"};

// Fills a list with the three fruits the same way before and after the window exists.
void FillFruit(TStrings* Items) {
    // Clearing first lets a filled list be filled again. Then "banana", "apple" put before it,
    // "cherry" and "date" give four items, and deleting index 3 drops "date". Add, Insert and
    // Delete are thus all used.
    Items->Clear();
    Items->Add(L"banana");
    Items->Insert(0, L"apple");
    Items->Add(L"cherry");
    Items->Add(L"date");
    Items->Delete(3);
}

} // namespace

TEST(ComboBox, ItemsAndIndexSurviveEveryWindow) {
    THostForm host(300, 200);
    auto* combo = new TComboBox(host.Form());
    TObject marker;
    FillFruit(combo->Items());
    // Only the address of the marker is stored and compared, to show that an item's object moves
    // into the window with its text.
    combo->Items()->SetObjects(1, &marker);
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), L"banana");
    combo->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(ItemsOf(combo->Items()), kFruit);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Items()->Objects(1), &marker);
    EXPECT_EQ(WindowText(combo->Handle()), L"banana");

    FillFruit(combo->Items()); // the same edits on the window
    EXPECT_EQ(ItemsOf(combo->Items()), kFruit);
    // The search ignores case: "CHERRY" finds "cherry".
    EXPECT_EQ(combo->Items()->IndexOf(L"CHERRY"), 2);
    // Set after the refill, which began with Clear. Index 2 is what each new window below must
    // bring along.
    combo->SetItemIndex(2);

    // A style change makes a new window: items, index and text come along.
    for (TComboBoxStyle style : {csDropDownList, csOwnerDrawFixed, csDropDown}) {
        // The first two styles have no edit part, so the text there has to come from the selected
        // item. The last one has an edit again, which must be given the same text.
        combo->SetStyle(style);
        SCOPED_TRACE(static_cast<int>(style));
        EXPECT_EQ(ItemsOf(combo->Items()), kFruit);
        EXPECT_EQ(combo->ItemIndex(), 2);
        EXPECT_EQ(combo->Text(), L"cherry");
    }
    combo->SetItemIndex(5); // out of range: nothing selected
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST(ComboBox, SelectionAndEditingRaiseTheirEvents) {
    THostForm host(300, 200);
    auto* combo = new TComboBox(host.Form());
    combo->SetStyle(csDropDownList);
    FillFruit(combo->Items());
    combo->SetParent(host.Form());
    host.Show();
    int changes = 0, clicks = 0;
    std::wstring seen;
    combo->OnChange = [&](TObject*) {
        ++changes;
        // Reads the text inside the event, so it must already be the new one when OnChange is
        // raised.
        seen = combo->Text();
    };
    combo->OnClick = [&](TObject*) { ++clicks; };
    combo->SetFocus();
    // Nothing is selected yet, so the first Down goes to item 0.
    SendKey(combo, VK_DOWN); // the user picks the next item
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(changes, 1); // without OnSelect the selection reports a change
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, L"apple");

    int selects = 0;
    combo->OnSelect = [&](TObject*) { ++selects; };
    // Once OnSelect is assigned it takes the place of OnChange for a selection: selects becomes 1
    // and changes stays at 1.
    SendKey(combo, VK_DOWN);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(changes, 1);
    combo->SetItemIndex(0); // by code: no event
    EXPECT_EQ(selects, 1);

    // Typing into the edit part of a drop-down combo box.
    combo->SetStyle(csDropDown);
    // Starts the count again, so that only the typing below is measured.
    changes = 0;
    // The edit part is a child window of the combo box. It is looked up after SetStyle, because
    // the list-only style before had none.
    HWND edit = FindWindowExW(combo->Handle(), nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    // Position 5 is the end of "apple", the item selected by code above, so the "z" is appended.
    SendMessageW(edit, EM_SETSEL, 5, 5);
    SendMessageW(edit, WM_CHAR, L'z', 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->Text(), L"applez");
    EXPECT_EQ(seen, L"applez");
    // The typed text is no longer that of an item, so nothing is selected.
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetText(L"typed");
    EXPECT_EQ(WindowText(edit), L"typed");
    // Unlike SetItemIndex, setting the text by code does report a change: 1 + 1 = 2.
    EXPECT_EQ(changes, 2);
}

TEST(ComboBox, DropDownCountAndOwnerDrawnItems) {
    THostForm host(300, 300, clWhite);
    auto* combo = new TComboBox(host.Form());
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(20);
    combo->SetDropDownCount(4);
    combo->SetBounds(10, 10, 150, 24);
    for (int i = 0; i < 10; ++i)
        combo->Items()->Add(L"item " + std::to_wstring(i));
    combo->SetItemIndex(3);
    std::vector<int> drawn;
    combo->OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
        EXPECT_EQ(control, combo);
        drawn.push_back(index);
        // The state tells the closed face from a row of the list: lime for the face, red for the
        // rows.
        combo->Canvas()->Brush()->SetColor(state.Contains(odComboBoxEdit) ? clLime : clRed);
        combo->Canvas()->FillRect(rect);
    };
    combo->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETMINVISIBLE, 0, 0), 4);
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETITEMHEIGHT, 0, 0), 20);
    EXPECT_EQ(combo->ItemHeight(), 20);
    // The closed face shows the selected item, drawn by the handler.
    auto shot = CaptureClient(host.Form());
    // Searched for rather than compared as a whole, as the number and order of the draw calls are
    // not fixed.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 3), drawn.end());
    // The combo box starts at (10, 10), so this point is 20 pixels in and 12 down, within the face
    // and left of the drop button.
    EXPECT_EQ(PixelAt(shot.get(), 30, 22), clLime);

    combo->SetDroppedDown(true);
    // Lets the waiting messages run before the opened list is examined.
    PumpMessages();
    EXPECT_TRUE(combo->DroppedDown());
    RECT dropped{};
    SendMessageW(combo->Handle(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    COMBOBOXINFO info{sizeof(info)};
    // The drop-down list is a window of its own, whose handle comes from this call. The
    // structure's size must be filled in beforehand.
    GetComboBoxInfo(combo->Handle(), &info);
    RECT list{};
    GetClientRect(info.hwndList, &list);
    // The client area leaves out the border, so it is exactly 80 pixels high although the list
    // holds ten items.
    EXPECT_EQ(list.bottom - list.top, 4 * 20); // DropDownCount items are visible
    combo->SetDroppedDown(false);
}

TEST(ListBox, ItemsSelectionAndClicks) {
    THostForm host(300, 200);
    auto* list = new TListBox(host.Form());
    list->SetBounds(0, 0, 150, 150);
    FillFruit(list->Items());
    list->SetItemIndex(2);
    list->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(ItemsOf(list->Items()), kFruit);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_TRUE(list->Selected(2));
    // A single-selection list has no count of selected items; the native answer is -1.
    EXPECT_EQ(list->SelCount(), -1);

    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    // The position is taken from the item itself, since the height of a row depends on the font.
    TRect second = list->ItemRect(1);
    EXPECT_EQ(list->ItemAtPos({5, second.Top + 2}, true), 1);
    // 140 is still inside the list, which is 150 high, but below its three items.
    EXPECT_EQ(list->ItemAtPos({5, 140}, true), -1);
    SendMouse(list, WM_LBUTTONDOWN, 5, second.Top + 2, MK_LBUTTON);
    SendMouse(list, WM_LBUTTONUP, 5, second.Top + 2);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    list->SetItemIndex(0); // by code: no click
    EXPECT_EQ(clicks, 1);

    // Multi-select: the selection is carried into the new window.
    list->SetMultiSelect(true);
    EXPECT_TRUE(GetWindowLongW(list->Handle(), GWL_STYLE) & LBS_EXTENDEDSEL);
    list->SetSelected(0, true);
    list->SetSelected(2, true);
    EXPECT_EQ(list->SelCount(), 2);
    list->SetSorted(true); // another new window
    // The fruits were in order already, so each index still names the same item and the selection
    // can be compared by index.
    EXPECT_EQ(ItemsOf(list->Items()), kFruit);
    EXPECT_TRUE(list->Selected(0));
    EXPECT_FALSE(list->Selected(1));
    EXPECT_TRUE(list->Selected(2));
    list->Items()->Add(L"avocado"); // a sorted list adds in order
    // "avocado" belongs between "apple" and "banana", so it lands at index 1 and not at the end.
    EXPECT_EQ(list->Items()->Strings(1), L"avocado");
    list->ClearSelection();
    EXPECT_EQ(list->SelCount(), 0);
}

TEST(ListBox, OwnerDrawnItemsHaveTheItemHeight) {
    THostForm host(300, 200, clWhite);
    auto* list = new TListBox(host.Form());
    // Without a border the client area starts at the control's corner, so the rows can be found by
    // simple arithmetic.
    list->SetBorderStyle(bsNone);
    list->SetBounds(0, 0, 150, 150);
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(24);
    FillFruit(list->Items());
    list->SetItemIndex(1);
    list->OnDrawItem = [&](TWinControl*, int index, TRect rect, TOwnerDrawState state) {
        // The selection is tested first: item 1 is blue, item 0 is red, and the remaining item 2
        // is lime.
        list->Canvas()->Brush()->SetColor(state.Contains(odSelected) ? clBlue : index == 0 ? clRed : clLime);
        list->Canvas()->FillRect(rect);
    };
    list->SetParent(host.Form());
    host.Show();
    EXPECT_EQ(list->ItemRect(1).Top, 24);
    EXPECT_EQ(list->ItemRect(1).Bottom, 48);
    auto shot = CaptureClient(list);
    // The three points are the middles of the rows: 12, 24 + 12 = 36 and 48 + 12 = 60.
    EXPECT_EQ(PixelAt(shot.get(), 20, 12), clRed);
    EXPECT_EQ(PixelAt(shot.get(), 20, 36), clBlue);
    EXPECT_EQ(PixelAt(shot.get(), 20, 60), clLime);
    // The height is now changed while the window exists, so item 1 must move from 24 to 30.
    list->SetItemHeight(30);
    EXPECT_EQ(list->ItemRect(1).Top, 30);
}
