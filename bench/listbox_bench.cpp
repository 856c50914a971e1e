// The styled list box against the system's: scrolling 10,000 items by a page in a kit list box and
// in a native owner-drawn list box of the same size, items and item height (the ratio of the two
// median times); filling the font list with every installed family against a plain
// EnumFontFamiliesEx into a native sorted list box (the ratio of the two).
#include <windows.h>
#include <algorithm>
#include <vector>
#include "bench/benchmark.h"
#include "kit/extcontrols/fontlists.h"
#include "kit/extcontrols/listbox.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/windowguards.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

// Counts the items it draws, and draws them as the class library does for an owner-drawn list.
class TCountingNativeList : public TListBox {
  public:
    using TListBox::TListBox;
    int Drawn = 0;

  protected:
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override {
        ++Drawn;
        TListBox::DrawItem(Index, Rect, State);
    }
};

class TCountingKitList : public TzkListBox {
  public:
    using TzkListBox::TzkListBox;
    int Drawn = 0;

  protected:
    void DrawItemContentTo(TCanvas* Canvas, const TRect& R, int Index, TOwnerDrawState State) override {
        ++Drawn;
        TzkListBox::DrawItemContentTo(Canvas, R, Index, State);
    }
};

void ScrollByAPage() {
    THostForm host(560, 420);
    auto* kit = new TCountingKitList(host.Form());
    auto* native = new TCountingNativeList(host.Form());
    native->SetStyle(lbOwnerDrawFixed);
    for (TCustomListBox* list : std::initializer_list<TCustomListBox*>{kit, native}) {
        list->SetBounds(list == kit ? 10 : 280, 10, 260, 400);
        list->SetItemHeight(20);
        list->Items()->BeginUpdate();
        for (int i = 1; i <= 10000; ++i)
            list->Items()->Add(L"Item " + std::to_wstring(i) + L" of the list");
        list->Items()->EndUpdate();
        list->SetItemIndex(0);
        list->SetParent(host.Form());
    }
    host.Show();
    PumpMessages();
    auto page = [](TCustomListBox* List, int Code) {
        SendMessageW(List->Handle(), WM_VSCROLL, Code, 0);
        RedrawWindow(List->Handle(), nullptr, nullptr, RDW_UPDATENOW);
    };
    // The two take turns, a page down and back up each, so that the machine's load falls on both.
    std::vector<double> runs[2];
    kit->Drawn = native->Drawn = 0;
    const int rounds = 60;
    for (int i = 0; i < rounds; ++i)
        for (int which : {0, 1}) {
            TCustomListBox* list = which == 0 ? static_cast<TCustomListBox*>(kit) : native;
            for (int code : {SB_PAGEDOWN, SB_PAGEUP})
                runs[which].push_back(MillisecondsPerRun([&] { page(list, code); }, 1, 0));
        }
    const double kitMs = Median(runs[0]), nativeMs = Median(runs[1]);
    Report("listbox_page_scroll_kit", kitMs, "ms");
    Report("listbox_page_scroll_native_ownerdrawn", nativeMs, "ms");
    Report("listbox_page_scroll_kit_vs_native", kitMs / nativeMs, "ratio");
    Report("listbox_page_scroll_items_drawn_kit", static_cast<double>(kit->Drawn) / (2 * rounds), "items");
    Report("listbox_page_scroll_items_drawn_native", static_cast<double>(native->Drawn) / (2 * rounds),
           "items");
}

int CALLBACK AddPlain(const LOGFONTW* Font, const TEXTMETRICW*, DWORD, LPARAM Data) {
    HWND list = reinterpret_cast<HWND>(Data);
    if (SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(Font->lfFaceName)) == LB_ERR)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Font->lfFaceName));
    return 1;
}

void FillTheFontList() {
    THostForm host(560, 420);
    auto* kit = new TzkFontListBox(host.Form());
    kit->SetBounds(10, 10, 260, 400);
    kit->SetParent(host.Form());
    HWND native = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_HASSTRINGS, 280, 10,
                                  260, 400, host->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    host.Show();
    PumpMessages();
    auto fillNative = [&](bool Paint) {
        {
            vcl::TRedrawOffGuard redrawOff(native);
            SendMessageW(native, LB_RESETCONTENT, 0, 0);
            LOGFONTW lf{};
            lf.lfCharSet = DEFAULT_CHARSET;
            EnumFontFamiliesExW(vcl::TWindowDC(nullptr), &lf, AddPlain, reinterpret_cast<LPARAM>(native), 0);
        }
        RedrawWindow(native, nullptr, nullptr, RDW_INVALIDATE | (Paint ? RDW_UPDATENOW : 0));
        if (!Paint)
            ValidateRect(native, nullptr);
    };
    auto fillKit = [&](bool Paint) {
        kit->Perform(WM_FONTCHANGE, 0, 0); // lists every family again
        if (Paint)
            RedrawWindow(kit->Handle(), nullptr, nullptr, RDW_UPDATENOW);
        else
            ValidateRect(kit->Handle(), nullptr);
    };
    // With the paint of the visible items that follows (each family in its own face in the kit's
    // list), and the filling alone.
    std::vector<double> runs[2], fills[2];
    for (int i = 0; i < 30; ++i) {
        runs[0].push_back(MillisecondsPerRun([&] { fillKit(true); }, 1, 0));
        runs[1].push_back(MillisecondsPerRun([&] { fillNative(true); }, 1, 0));
        fills[0].push_back(MillisecondsPerRun([&] { fillKit(false); }, 1, 0));
        fills[1].push_back(MillisecondsPerRun([&] { fillNative(false); }, 1, 0));
    }
    Report("fontlist_fill_only_kit_vs_native", Median(fills[0]) / Median(fills[1]), "ratio");
    Report("fontlist_families", kit->Items()->Count(), "families");
    Report("fontlist_fill_native_families", static_cast<double>(SendMessageW(native, LB_GETCOUNT, 0, 0)),
           "families");
    const double kitMs = Median(runs[0]), nativeMs = Median(runs[1]);
    Report("fontlist_fill_and_paint_kit", kitMs, "ms");
    Report("fontlist_fill_and_paint_native", nativeMs, "ms");
    Report("fontlist_fill_and_paint_kit_vs_native", kitMs / nativeMs, "ratio");
    DestroyWindow(native);
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    ScrollByAPage();
    FillTheFontList();
    return 0;
}
