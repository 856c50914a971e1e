#include "kit/drawutils/systemchecks.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

TEST(SystemChecks, DetectsWindows10UnderTheManifest) {
    // The test programs carry the Windows 10 compatibility entry; the prefix is Windows 10.
    EXPECT_EQ(WindowsMajorVersion, 10);
    EXPECT_EQ(WindowsMinorVersion, 0);
    EXPECT_GT(WindowsBuildNumber, 10000);
    EXPECT_TRUE(IsWindows10OrLater());
}

TEST(SystemChecks, BindsTheOptionalEntryPoints) {
    EXPECT_NE(sysapi::BeginBufferedPaint, nullptr);
    EXPECT_NE(sysapi::EndBufferedPaint, nullptr);
    EXPECT_NE(sysapi::DwmIsCompositionEnabled, nullptr);
    EXPECT_NE(sysapi::DwmSetWindowAttribute, nullptr);
    // Starting twice changes nothing.
    auto before = sysapi::BeginBufferedPaint;
    InitDrawUtils();
    EXPECT_EQ(sysapi::BeginBufferedPaint, before);
}

TEST(SystemChecks, CompositionNeedsTheEntryPoint) {
    auto saved = sysapi::DwmIsCompositionEnabled;
    sysapi::DwmIsCompositionEnabled = nullptr;
    EXPECT_FALSE(IsDwmCompositionActive());
    sysapi::DwmIsCompositionEnabled = saved;
    TWindowsVersionGuard xp(5, 1, 0);
    EXPECT_FALSE(IsDwmCompositionActive());
}

TEST(SystemChecks, VersionPredicates) {
    struct Case {
        int Major, Minor, Build;
        bool XP, Seven, Eight, TenOrLater, Ten, Eleven;
    } cases[] = {
        {5, 1, 0, true, false, false, false, false, false},
        {6, 1, 0, false, true, false, false, false, false},
        {6, 2, 0, false, false, true, false, false, false},
        {6, 3, 0, false, false, true, false, false, false},
        {10, 0, 21999, false, false, false, true, true, false},
        {10, 0, 22000, false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        TWindowsVersionGuard guard(c.Major, c.Minor, c.Build);
        SCOPED_TRACE(testing::Message() << c.Major << "." << c.Minor << "." << c.Build);
        EXPECT_EQ(IsWindowsXP(), c.XP);
        EXPECT_EQ(IsWindows7(), c.Seven);
        EXPECT_EQ(IsWindows8(), c.Eight);
        EXPECT_EQ(IsWindows10OrLater(), c.TenOrLater);
        EXPECT_EQ(IsWindows10(), c.Ten);
        EXPECT_EQ(IsWindows11(), c.Eleven);
        EXPECT_EQ(GetWindowsBuildNumber(), c.Build);
    }
}

TEST(SystemChecks, BiDiDrawTextFlags) {
    EXPECT_EQ(BiDiDrawTextFlags(DT_LEFT | DT_VCENTER, false), UINT(DT_LEFT | DT_VCENTER));
    EXPECT_EQ(BiDiDrawTextFlags(DT_LEFT, true), UINT(DT_RIGHT | DT_RTLREADING));
    EXPECT_EQ(BiDiDrawTextFlags(DT_RIGHT, true), UINT(DT_LEFT | DT_RTLREADING));
    EXPECT_EQ(BiDiDrawTextFlags(DT_CENTER, true), UINT(DT_CENTER | DT_RTLREADING));
}

TEST(SystemChecks, RectHelpers) {
    TRect r{5, 5, 15, 9}; // 10 x 4
    TRect result = CenterRectVert(r, {100, 20, 300, 31});
    EXPECT_EQ(r, TRect(100, 23, 110, 27)); // (11 - 4) div 2 = 3
    EXPECT_EQ(result, r);
    TRect box{0, 0, 10, 10};
    EXPECT_TRUE(IsPointInRect(box, {10, 10}));
    EXPECT_TRUE(IsPointInRect(box, {0, 0}));
    EXPECT_FALSE(IsPointInRect(box, {11, 5}));
    EXPECT_FALSE(IsPointInRect(box, {5, -1}));
}

TEST(SystemChecks, MakeUniqueComponentName) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    a->SetName(L"Page1");
    auto* b = new TComponent(&owner);
    b->SetName(L"page2"); // names compare without case
    std::wstring name;
    MakeUniqueComponentName(L"Page%d", &owner, name);
    EXPECT_EQ(name, L"Page3");
    MakeUniqueComponentName(L"Page%d", nullptr, name);
    EXPECT_EQ(name, L"Page1");
}

namespace {
// A buffer that starts at the start of a readable page after an unreadable one: a read before its
// start faults.
class TGuardedBuffer {
  public:
    explicit TGuardedBuffer(std::size_t size) : FSize(size) {
        SYSTEM_INFO si;
        GetSystemInfo(&si);
        FPage = si.dwPageSize;
        FBase = static_cast<std::uint8_t*>(
            VirtualAlloc(nullptr, 2 * FPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old;
        VirtualProtect(FBase, FPage, PAGE_NOACCESS, &old);
    }
    ~TGuardedBuffer() { VirtualFree(FBase, 0, MEM_RELEASE); }
    std::uint8_t* Data() { return FBase + FPage; }
    std::size_t Size() const { return FSize; }

  private:
    std::size_t FSize, FPage;
    std::uint8_t* FBase;
};
} // namespace

TEST(SystemChecks, CursorMaskScanStaysInsideTheFetchedBits) {
    // A 32 x 32 mask with two images (64 rows of 4 bytes), bottom-up: the last 128 bytes are the
    // top image. Its lowest visible row is row 20 from the top.
    {
        TGuardedBuffer bits(4 * 64);
        std::fill_n(bits.Data(), bits.Size(), 0x00);
        std::fill_n(bits.Data() + 128, 128, 0xFF);
        bits.Data()[128 + (31 - 20) * 4] = 0x7F; // row 20 from the top
        EXPECT_EQ(MaskBottomMargin(bits.Data(), bits.Size(), 32, 64), 20);
    }
    // All transparent in the first image: the colour image is searched for a non-zero byte.
    {
        TGuardedBuffer bits(4 * 64);
        std::fill_n(bits.Data(), 128, 0x00);
        std::fill_n(bits.Data() + 128, 128, 0xFF);
        bits.Data()[(31 - 10) * 4 + 1] = 0x01;
        EXPECT_EQ(MaskBottomMargin(bits.Data(), bits.Size(), 32, 64), 10);
    }
    // A mask lower than it is wide: the width must not make the scan run before the bits.
    {
        TGuardedBuffer bits(4 * 8);
        std::fill_n(bits.Data(), bits.Size(), 0xFF);
        bits.Data()[0] = 0x00;
        EXPECT_EQ(MaskBottomMargin(bits.Data(), bits.Size(), 32, 8), 7);
    }
    EXPECT_EQ(MaskBottomMargin(nullptr, 0, 32, 32), 0);
}

TEST(SystemChecks, CursorHeightMarginForTheArrow) {
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    int margin = CursorHeightMargin();
    EXPECT_GT(margin, 0);
    EXPECT_LE(margin, GetSystemMetrics(SM_CYCURSOR));
}
