// tabbedforms' costs: opening a 10 MB text file up to its painted tab, against reading and decoding
// the same file with plain system calls, and up to the whole text in; opening a 50 MB file, with
// the longest time the window leaves another thread's message unanswered (how long it stays
// frozen), and typing into it; the paints a switch
// between two tabs causes; and the window's full repaint at 96 and 144 dpi.
#include <windows.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <map>
#include <string>
#include "bench/benchmark.h"
#include "demos/tabbedforms/mainform.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/windowguards.h"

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

std::wstring MakeTextFile(std::size_t Bytes, const wchar_t* Name) {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    std::wstring name = std::wstring(base) + Name;
    std::string line = "The quick brown fox jumps over the lazy dog, again and again and again.\r\n";
    std::string text;
    text.reserve(Bytes + line.size());
    while (text.size() < Bytes)
        text += line;
    HANDLE f = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    if (f == INVALID_HANDLE_VALUE ||
        !WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &put, nullptr) || put != text.size()) {
        std::fprintf(stderr, "cannot write %ls\n", name.c_str());
        std::exit(1);
    }
    CloseHandle(f);
    return name;
}

// Microseconds from the performance counter, in integers: after the documents' windows were made, the
// floating-point figures computed around them came back as 0 or infinity here, so the times are
// kept as integers and turned into milliseconds only when reported.
long long NowMicroseconds() {
    static const long long frequency = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return static_cast<long long>(f.QuadPart);
    }();
    LARGE_INTEGER c{};
    QueryPerformanceCounter(&c);
    return static_cast<long long>(c.QuadPart) / frequency * 1000000 +
           static_cast<long long>(c.QuadPart) % frequency * 1000000 / frequency;
}

// Plain reading: the bytes, and the characters they make. The count of characters, so that a
// read that failed cannot pass for a fast one.
std::size_t ReadPlain(const std::wstring& Name) {
    HANDLE f = CreateFileW(Name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return 0;
    LARGE_INTEGER size{};
    GetFileSizeEx(f, &size);
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD got = 0;
    ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(f);
    int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(got), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(got), text.data(), n);
    return text.size();
}

// Measures how long a window's thread leaves messages from another thread unanswered: a watcher
// thread sends the window WM_NULL again and again and keeps the longest round trip. The window's
// thread answers only while it serves its message loop, so the longest round trip is the longest
// time the window was frozen.
class TFreezeProbe {
  public:
    explicit TFreezeProbe(HWND Wnd) : FWnd(Wnd) {
        FThread = CreateThread(nullptr, 0, &TFreezeProbe::Watch, this, 0, nullptr);
    }
    ~TFreezeProbe() {
        FStop = true;
        // The watcher may be waiting for an answer: serve messages until it has ended.
        while (MsgWaitForMultipleObjects(1, &FThread, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        CloseHandle(FThread);
    }
    TFreezeProbe(const TFreezeProbe&) = delete;
    TFreezeProbe& operator=(const TFreezeProbe&) = delete;
    long long LongestUs() const { return FLongest; }

  private:
    static DWORD WINAPI Watch(void* Self) {
        auto* probe = static_cast<TFreezeProbe*>(Self);
        while (!probe->FStop) {
            const long long start = NowMicroseconds();
            DWORD_PTR result = 0;
            SendMessageTimeoutW(probe->FWnd, WM_NULL, 0, 0, SMTO_NORMAL, 600000, &result);
            const long long us = NowMicroseconds() - start;
            if (us > probe->FLongest)
                probe->FLongest = us;
            Sleep(5);
        }
        return 0;
    }
    HWND FWnd;
    HANDLE FThread = nullptr;
    std::atomic<bool> FStop{false};
    std::atomic<long long> FLongest{0};
};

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
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    zk::TzkKit kit;
    TApplication application;
    auto* form = application.CreateForm<TMainForm>();
    form->SetPosition(poDesigned);
    form->Show();
    PumpMessages();

    // A refusal is printed, not asked about.
    form->ShowError = [](const std::wstring& Text) { std::printf("refused: %ls\n", Text.c_str()); };
    const std::wstring file = MakeTextFile(10u * 1024 * 1024, L"zkbench_10mb.txt");
    std::size_t characters = 0;
    long long plainUs = 0;
    const int plainReads = 5;
    for (int i = 0; i < plainReads; ++i) {
        const long long start = NowMicroseconds();
        characters = ReadPlain(file);
        plainUs += NowMicroseconds() - start;
    }
    if (characters < 10u * 1024 * 1024) {
        std::fprintf(stderr, "the plain read got %zu characters\n", characters);
        return 1;
    }
    // The painted tab comes with the first piece of the text; the rest goes in a piece at a time.
    long long openUs = 0, wholeUs = 0;
    const int opens = 3;
    for (int i = 0; i < opens; ++i) {
        const long long start = NowMicroseconds();
        TSDIChild* doc = form->CreateChildForm(form->ClientPanel, file);
        if (!doc)
            return 1;
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        openUs += NowMicroseconds() - start;
        PumpUntil([doc] { return !doc->LoadingText(); }, 600000);
        wholeUs += NowMicroseconds() - start;
        if (GetWindowTextLengthW(doc->Memo1->Handle()) < static_cast<int>(characters)) {
            std::fprintf(stderr, "the document holds %d characters of %zu\n",
                         GetWindowTextLengthW(doc->Memo1->Handle()), characters);
            return 1;
        }
        doc->Close();
        PumpMessages();
    }
    std::printf("open_10mb_to_painted_tab: %lld ms\n", openUs / opens / 1000);
    std::printf("open_10mb_whole_text_in: %lld ms\n", wholeUs / opens / 1000);
    std::printf("read_10mb_plain_win32: %lld ms\n", plainUs / plainReads / 1000);
    std::printf("open_10mb_ratio: %lld.%02lld x\n", openUs * plainReads / opens / plainUs,
                openUs * plainReads * 100 / opens / plainUs % 100);
    DeleteFileW(file.c_str());

    // 50 MB, once: the time to its painted tab and to the whole text, the longest freeze meanwhile,
    // and what one typed character then costs.
    const std::wstring big = MakeTextFile(50u * 1024 * 1024, L"zkbench_50mb.txt");
    {
        TSDIChild* doc = nullptr;
        long long openBigUs = 0, wholeBigUs = 0, freezeUs = 0;
        {
            TFreezeProbe probe(form->Handle());
            PumpFor(50);
            const long long start = NowMicroseconds();
            doc = form->CreateChildForm(form->ClientPanel, big);
            RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            openBigUs = NowMicroseconds() - start;
            if (doc)
                PumpUntil([doc] { return !doc->LoadingText(); }, 600000);
            wholeBigUs = NowMicroseconds() - start;
            PumpFor(50);
            freezeUs = probe.LongestUs();
        }
        std::printf("open_50mb_to_painted_tab: %lld ms\n", openBigUs / 1000);
        std::printf("open_50mb_whole_text_in: %lld ms\n", wholeBigUs / 1000);
        std::printf("open_50mb_longest_freeze: %lld ms\n", freezeUs / 1000);
        // Refused (the memo could not take it whole) is a figure too: no document then.
        std::printf("open_50mb_refused: %d\n", doc ? 0 : 1);
        if (doc) {
            HWND memo = doc->Memo1->Handle();
            SendMessageW(memo, EM_SETSEL, 0, 0);
            const long long start = NowMicroseconds();
            const int keys = 5;
            for (int i = 0; i < keys; ++i) {
                SendMessageW(memo, WM_CHAR, L'x', 1);
                RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            }
            std::printf("type_in_50mb_per_character: %lld ms\n", (NowMicroseconds() - start) / keys / 1000);
            const long long read = NowMicroseconds();
            const std::size_t length = doc->Memo1->Text().size();
            std::printf("read_memo_text_50mb: %lld ms (%zu characters)\n", (NowMicroseconds() - read) / 1000,
                        length);
            doc->SetModified(false);
            doc->Close();
            PumpMessages();
        }
    }
    DeleteFileW(big.c_str());

    form->FileNew1->Execute();
    form->FileNew1->Execute();
    PumpMessages();
    std::map<HWND, int> counts;
    PaintCounts = &counts;
    const int switches = 20;
    {
        vcl::TWindowsHookGuard hook(WH_GETMESSAGE, CountPaints, GetCurrentThreadId());
        for (int i = 0; i < switches; ++i) {
            form->zkFormTabsBar1->ActivateFormTab(form->Documents(i % 2));
            PumpMessages();
        }
    }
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
