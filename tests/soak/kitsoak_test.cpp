// The kit's controls made, hovered, pressed, scaled to 144 dpi and back and destroyed again and
// again, then many style switches with all of them alive: the process's GDI objects and windows come
// back to where they started. A leak of one object per cycle shows as 200.
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/combobox.h"
#include "kit/controls/label.h"
#include "kit/controls/memo.h"
#include "kit/controls/panel.h"
#include "kit/controls/scrollbox.h"
#include "kit/controls/statusbar.h"
#include "kit/extcontrols/framebar.h"
#include "kit/formtabsbar/formtabsbar.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include "kit/gpcontrols/gpglyphbutton.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/moderncontrols/gptoggleswitch.h"
#include "kit/moderncontrols/pageviewer.h"
#include "kit/styledform/styledform.h"
#include "tests/demos/gdicount.h"
#include "tests/support/testsupport.h"
#include "vcl/themes/themes.h"

using namespace zk;
using namespace zktest;

namespace {

// Every kit control, made on Parent: each placed in a cell of its own so that a hover reaches it.
std::vector<TControl*> MakeEveryControl(TForm* Parent) {
    std::vector<TControl*> made;
    auto place = [&](auto* Control, int Width = 110, int Height = 30) {
        const int i = static_cast<int>(made.size());
        Control->SetBounds(8 + (i % 5) * 124, 8 + (i / 5) * 90, Width, Height);
        Control->SetParent(Parent);
        made.push_back(Control);
        return Control;
    };
    place(new TzkButton(Parent))->SetCaption(L"Button");
    place(new TzkCheckBox(Parent))->SetCaption(L"Check box");
    auto* combo = place(new TzkComboBox(Parent), 110, 24);
    for (const wchar_t* item : {L"One", L"Two", L"Three"})
        combo->Items()->Add(item);
    combo->SetItemIndex(1);
    place(new TzkLabel(Parent))->SetCaption(L"Label");
    place(new TzkPanel(Parent), 110, 70)->SetCaption(L"Panel");
    auto* memo = place(new TzkMemo(Parent), 110, 70);
    memo->Lines()->Add(L"Memo line one");
    auto* box = place(new TzkScrollBox(Parent), 110, 70);
    auto* inner = new TzkButton(Parent);
    inner->SetBounds(0, 0, 160, 120); // larger than the box: both bars show
    inner->SetParent(box);
    place(new TzkGPButton(Parent))->SetCaption(L"GDI+ button");
    place(new TzkGPGlyphButton(Parent), 40, 40);
    place(new TzkGPThemedCharGlyphButton(Parent), 40, 40);
    place(new TzkGPPanel(Parent), 110, 70);
    auto* viewer = place(new TzkPageViewer(Parent), 110, 70);
    viewer->Pages()->Add();
    viewer->Pages()->Add();
    place(new TzkGPToggleSwitch(Parent), 60, 24);
    place(new TzkFormTabsBar(Parent), 240, 32);
    auto* frameBar = place(new TzkFrameBar(Parent), 110, 80);
    for (int i = 0; i < 2; ++i)
        frameBar->Items()->Add()->OnFrameCreate = [Parent](TzkFrameBarItem*, TFrame*& Frame) {
            Frame = new TFrame(Parent);
            Frame->SetHeight(40);
        };
    frameBar->SetAnimation(false);
    frameBar->OpenFrame(0);
    auto* status = new TzkStatusBar(Parent);
    status->SetSimplePanel(true);
    status->SetSimpleText(L"Status");
    status->SetParent(Parent);
    made.push_back(status);
    return made;
}

void HoverAndPress(TControl* Control) {
    auto* windowed = dynamic_cast<TWinControl*>(Control);
    TWinControl* target = windowed ? windowed : Control->Parent();
    const int x = windowed ? Control->Width() / 2 : Control->Left() + Control->Width() / 2;
    const int y = windowed ? Control->Height() / 2 : Control->Top() + Control->Height() / 2;
    MouseMoveTo(target, x, y);
    SendMouse(target, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    SendMouse(target, WM_LBUTTONUP, x, y);
    target->Perform(WM_MOUSELEAVE, 0, 0);
}

BOOL CALLBACK CountChild(HWND, LPARAM Count) {
    ++*reinterpret_cast<int*>(Count);
    return TRUE;
}
BOOL CALLBACK CountTopLevel(HWND Wnd, LPARAM Count) {
    ++*reinterpret_cast<int*>(Count);
    EnumChildWindows(Wnd, CountChild, Count);
    return TRUE;
}
// The windows of this thread, top-level and child.
int WindowCount() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&count));
    return count;
}

// One cycle: a form with every control (and a styled form component on it), shown, each control
// hovered and pressed, the form scaled to 144 dpi and back, everything destroyed.
void Cycle() {
    auto* form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(0, 0, 660, 420);
    auto* styled = new TzkStyledForm(form);
    styled->Buttons()->Add()->SetCaption(L"Caption button");
    const std::vector<TControl*> controls = MakeEveryControl(form);
    form->Show();
    PumpMessages();
    for (TControl* c : controls)
        HoverAndPress(c);
    form->ScaleForPPI(144);
    PumpMessages();
    form->ScaleForPPI(96);
    PumpMessages();
    delete form;
    PumpMessages();
}

} // namespace

TEST(KitSoak, ControlsMadeUsedScaledAndDestroyedLeaveNothingBehind) {
    // Caches (fonts, the icon font, each control's first paint) fill on first use.
    for (int i = 0; i < 3; ++i)
        Cycle();
    const int gdi = GdiObjectCount(), windows = WindowCount();
    ASSERT_GT(gdi, 0);
    for (int i = 0; i < 200; ++i)
        Cycle();
    EXPECT_EQ(GdiObjectCount(), gdi) << "GDI objects after 200 cycles";
    EXPECT_EQ(WindowCount(), windows) << "windows after 200 cycles";
}

TEST(KitSoak, StyleSwitchesWithEveryControlAliveLeaveNothingBehind) {
    auto* form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(0, 0, 660, 420);
    new TzkStyledForm(form);
    MakeEveryControl(form);
    form->Show();
    PumpMessages();
    const std::vector<std::wstring> styles = TStyleManager::StyleNames();
    ASSERT_GE(styles.size(), 4u);
    for (const std::wstring& s : styles) { // each style's first painting fills its caches
        TStyleManager::TrySetStyle(s);
        PumpMessages();
    }
    TStyleManager::TrySetStyle(L"Windows");
    PumpMessages();
    const int gdi = GdiObjectCount(), windows = WindowCount();
    ASSERT_GT(gdi, 0);
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(TStyleManager::TrySetStyle(styles[1 + i % (styles.size() - 1)]));
        PumpMessages();
    }
    TStyleManager::TrySetStyle(L"Windows");
    PumpMessages();
    EXPECT_EQ(GdiObjectCount(), gdi) << "GDI objects after 100 style switches";
    EXPECT_EQ(WindowCount(), windows) << "windows after 100 style switches";
    delete form;
    PumpMessages();
}
