// Many documents made and closed, many style switches: the GDI objects of the process come back
// to where they were.
#include "demos/tabbedforms/mainform.h"
#include "tests/demos/gdicount.h"
#include "tests/support/testsupport.h"
#include "vcl/themes/themes.h"

using namespace tabbedforms;
using namespace zktest;

TEST(TabbedFormsSoak, NewCloseCyclesAndStyleSwitchesLeakNoGdiObjects) {
    auto* form = new TMainForm(Application);
    form->SetPosition(poDesigned);
    form->AfterConstruction();
    form->Show();
    PumpMessages();
    auto cycle = [form] {
        form->FileNew1->Execute();
        PumpMessages();
        form->ActiveDocument()->Close();
        PumpMessages();
    };
    const wchar_t* styles[] = {L"Tablet Dark", L"Sky", L"Windows10 SlateGray", L"Windows"};
    // Caches (icons, fonts, each style's first painting) fill on first use.
    for (int i = 0; i < 5; ++i)
        cycle();
    for (const wchar_t* s : styles) {
        form->ChooseStyle(s);
        PumpMessages();
    }
    const int start = GdiObjectCount();
    ASSERT_GT(start, 0);

    for (int i = 0; i < 500; ++i)
        cycle();
    const int afterCycles = GdiObjectCount();
    for (int i = 0; i < 50; ++i) {
        form->ChooseStyle(styles[i % 4]);
        PumpMessages();
    }
    form->ChooseStyle(L"Windows");
    PumpMessages();
    EXPECT_EQ(form->Count(), 505);
    EXPECT_EQ(form->DocumentCount(), 0);
    EXPECT_EQ(afterCycles, start) << "after 500 new/close cycles";
    EXPECT_EQ(GdiObjectCount(), start) << "after 50 style switches";
    delete form;
    PumpMessages();
}
