// A main form whose visual manager is a tabs bar on it, and documents the bar tracks: top-level
// forms or borderless forms parented into a host panel below the bar.
#pragma once
#include <vector>
#include "kit/formtabsbar/formtabsbar.h"
#include "tests/support/testsupport.h"

namespace zktest {

// The width of a single line of text in a control's font, as DrawTextW measures it.
inline int TextWidth(TControl* Control, const std::wstring& Text) {
    TMemoryDC dc;
    TSelectGuard font(dc, Control->Font()->Handle());
    RECT r{};
    DrawTextW(dc, Text.c_str(), static_cast<int>(Text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return r.right - r.left;
}

class TTabsFixture : public testing::Test {
  protected:
    void SetUp() override {
        Main = Application->CreateForm<TForm>();
        Main->SetPosition(poDesigned);
        Main->SetBorderStyle(bsNone);
        Main->SetBounds(0, 0, 640, 400);
        Bar = new TzkFormTabsBar(Main);
        Bar->SetParent(Main);
        Bar->SetBounds(0, 0, 640, 30);
        Host = new TCountingPanel(Main);
        Host->SetParent(Main);
        Host->SetAlign(alClient);
        Main->SetVisualManager(Bar);
        Main->Show();
        PumpMessages();
    }
    void TearDown() override {
        for (TForm* f : std::vector<TForm*>(Documents))
            delete f;
        delete Main;
        PumpMessages();
    }

    // A document: parented into the host (borderless, client-aligned) or top-level.
    TForm* NewDocument(const std::wstring& Caption, bool Parented, bool Show = true) {
        auto form = new TForm(Application);
        form->AfterConstruction();
        form->SetCaption(Caption);
        form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
        form->OnDestroy = [this, form](TObject*) { std::erase(Documents, form); };
        if (Parented) {
            form->SetBorderStyle(bsNone);
            form->SetParent(Host);
            form->SetAlign(alClient);
        } else {
            form->SetPosition(poDesigned);
            form->SetBounds(100, 100, 200, 150);
        }
        Documents.push_back(form);
        if (Show)
            form->Show();
        PumpMessages();
        return form;
    }

    std::vector<TForm*> TabForms() const {
        std::vector<TForm*> list;
        for (int i = 0; i < Bar->Tabs()->Count(); ++i)
            list.push_back(Bar->Tabs()->GetItem(i)->Form());
        return list;
    }
    TForm* SelectedForm() const {
        const int i = Bar->GetActiveTabIndex();
        return i >= 0 ? Bar->Tabs()->GetItem(i)->Form() : nullptr;
    }

    TForm* Main = nullptr;
    TzkFormTabsBar* Bar = nullptr;
    TCountingPanel* Host = nullptr;
    std::vector<TForm*> Documents;
};

} // namespace zktest
