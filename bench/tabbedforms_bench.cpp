// tabbedforms' costs: opening a 10 MB text file up to its painted tab, against reading the same
// file with plain system calls; the paints a switch between two tabs causes; and the window's
// full repaint at 96 and 144 dpi.
#include <windows.h>
#include <algorithm>
#include <map>
#include <string>
#include "bench/benchmark.h"
#include "demos/tabbedforms/mainform.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"

using namespace tabbedforms;
using namespace zkbench;
using namespace zktest;

namespace {

std::map<HWND, int>* PaintCounts = nullptr;

LRESULT CALLBACK CountPaints(int Code, WPARAM WParam, LPARAM LParam) {
    auto* msg = reinterpret_cast<MSG*>(LParam);
    if (Code >= 0 && WParam == PM_REMOVE && msg->message == WM_PAINT && PaintCounts)
        ++(*PaintCounts)[msg->hwnd];
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

std::wstring MakeTextFile(std::size_t Bytes) {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    std::wstring name = std::wstring(base) + L"zkbench_10mb.txt";
    std::string line = "The quick brown fox jumps over the lazy dog, again and again and again.\r\n";
    std::string text;
    text.reserve(Bytes + line.size());
    while (text.size() < Bytes)
        text += line;
    HANDLE f = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &put, nullptr);
    CloseHandle(f);
    return name;
}

// Plain reading: the bytes, and the characters they make.
void ReadPlain(const std::wstring& Name) {
    HANDLE f = CreateFileW(Name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER size{};
    GetFileSizeEx(f, &size);
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD got = 0;
    ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(f);
    int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(got), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(got), text.data(), n);
}

double FullRepaintMs(TMainForm* Form) {
    return MillisecondsPerRun(
        [Form] {
            RedrawWindow(Form->Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        },
        20, 500);
}

} // namespace

int main() {
    zk::TzkKit kit;
    TApplication application;
    auto* form = application.CreateForm<TMainForm>();
    form->SetPosition(poDesigned);
    form->Show();
    PumpMessages();

    const std::wstring file = MakeTextFile(10u * 1024 * 1024);
    const double plain = MillisecondsPerRun([&] { ReadPlain(file); }, 3, 300);
    const double open = MillisecondsPerRun(
        [&] {
            TSDIChild* doc = form->CreateChildForm(form->ClientPanel, file);
            PumpMessages(60000);
            doc->Close();
            PumpMessages();
        },
        3, 300);
    Report("open_10mb_to_painted_tab", open, "ms");
    Report("read_10mb_plain_win32", plain, "ms");
    Report("open_10mb_ratio", open / plain, "x");
    DeleteFileW(file.c_str());

    form->FileNew1->Execute();
    form->FileNew1->Execute();
    PumpMessages();
    std::map<HWND, int> counts;
    PaintCounts = &counts;
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, CountPaints, nullptr, GetCurrentThreadId());
    const int switches = 20;
    for (int i = 0; i < switches; ++i) {
        form->zkFormTabsBar1->ActivateFormTab(form->Documents(i % 2));
        PumpMessages();
    }
    UnhookWindowsHookEx(hook);
    PaintCounts = nullptr;
    int most = 0, total = 0;
    for (auto& [wnd, n] : counts) {
        most = std::max(most, n);
        total += n;
    }
    Report("tab_switch_painted_windows", static_cast<double>(counts.size()), "windows");
    Report("tab_switch_paints_per_switch", static_cast<double>(total) / switches, "paints");
    Report("tab_switch_most_paints_of_one_window_per_switch", static_cast<double>(most) / switches, "paints");

    Report("full_repaint_96dpi", FullRepaintMs(form), "ms");
    form->ScaleForPPI(144);
    PumpMessages();
    Report("full_repaint_144dpi", FullRepaintMs(form), "ms");
    return 0;
}
