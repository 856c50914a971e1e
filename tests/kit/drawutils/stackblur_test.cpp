/*
 * Checks the in-place stack blur byte for byte against a plain reference implementation. A test
 * fills a bitmap, copies it, blurs the original with the fast code and the copy with the
 * reference, then compares the two. Sizes, radii, thread counts and instruction-set paths vary,
 * while other tests pin down exact pixel values and the inputs that must change nothing.
 */
#include <random>
#include "kit/drawutils/parentbackground.h"
#include "tests/support/referenceblur.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {
// The fixed seed makes a failing case repeatable. All four bytes of a pixel are random, so alpha
// is rarely opaque on input.
std::unique_ptr<TBitmap> RandomBitmap(int w, int h, unsigned seed) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(w, h);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        auto* p = static_cast<std::uint8_t*>(bmp->ScanLine(y));
        for (int i = 0; i < w * 4; ++i)
            p[i] = static_cast<std::uint8_t>(rng());
    }
    return bmp;
}

// Both instruction-set paths: the SSE2 one, and the AVX2 one where this CPU has it (else SSE2 again).
struct BlurPath {
    const char* Name;
    bool AllowAvx2;
} const blurPaths[] = {{"SSE2", false}, {"AVX2 where present", true}};

// Compares alpha too. Both bitmaps must be 32-bit, and b at least as large as a, since only a's
// size bounds the loops.
bool SamePixels(TBitmap* a, TBitmap* b) {
    for (int y = 0; y < a->Height(); ++y)
        if (std::memcmp(a->ScanLine(y), b->ScanLine(y), a->Width() * 4) != 0)
            return false;
    return true;
}
} // namespace

TEST(StackBlur, MatchesTheStraightforwardBlurExactly) {
    // Several windows are wider than the bitmap: radius 20 spans 41 pixels over a 9 x 7 image.
    // Single rows and columns are covered as well.
    struct Case {
        int W, H, Radius;
    } cases[] = {{40, 30, 1}, {40, 30, 5}, {17, 50, 16}, {9, 7, 20}, {3, 3, 40}, {1, 12, 3}, {64, 1, 8}, {2, 2, 1}};
    for (const BlurPath& path : blurPaths)
        for (const Case& c : cases) {
            auto fast = RandomBitmap(c.W, c.H, c.W * 131 + c.Radius);
            TBitmap reference;
            // The copy must be taken before the blur, which overwrites its input.
            reference.Assign(fast.get());
            StackBlurWithThreads(fast.get(), c.Radius, 1, path.AllowAvx2);
            ReferenceStackBlur(&reference, c.Radius);
            EXPECT_TRUE(SamePixels(fast.get(), &reference))
                << path.Name << ": " << c.W << "x" << c.H << " radius " << c.Radius;
        }
}

TEST(StackBlur, UniformColourStaysAndAlphaBecomesOpaque) {
    TBitmap bmp;
    bmp.SetPixelFormat(pf32bit);
    bmp.SetSize(20, 10);
    for (int y = 0; y < 10; ++y) {
        auto* p = static_cast<std::uint32_t*>(bmp.ScanLine(y));
        // Alpha 0x10, red 0x33, green 0x66, blue 0x99: the colour must survive and only alpha
        // change, to 255.
        std::fill_n(p, 20, 0x10336699u);
    }
    StackBlur(&bmp, 7);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            EXPECT_EQ(PixelAt(&bmp, x, y), RGBColor(0x33, 0x66, 0x99));
            EXPECT_EQ(AlphaAt(&bmp, x, y), 255);
        }
}

TEST(StackBlur, NonPositiveRadiusOrEmptyBitmapChangesNothing) {
    auto bmp = RandomBitmap(8, 8, 1);
    TBitmap copy;
    copy.Assign(bmp.get());
    StackBlur(bmp.get(), 0);
    StackBlur(bmp.get(), -3);
    EXPECT_TRUE(SamePixels(bmp.get(), &copy));
    // Nothing is compared for these two calls: they pass by returning.
    TBitmap empty;
    StackBlur(&empty, 5);
    StackBlur(nullptr, 5);
}

TEST(StackBlur, LargeRadiusNeedsNoLargeTable) {
    // The quotient table of the textbook blur would hold 256 * 801^2 entries (about 660 MB here).
    auto bmp = RandomBitmap(30, 20, 7);
    TBitmap reference;
    reference.Assign(bmp.get());
    StackBlur(bmp.get(), 800);
    ReferenceStackBlur(&reference, 800);
    EXPECT_TRUE(SamePixels(bmp.get(), &reference));
}

TEST(StackBlur, OnTwoThreadsTheBytesAreTheSame) {
    // Besides one large bitmap, sizes with a single row or column, which leave one pass nothing to
    // divide between two threads.
    struct Case {
        int W, H, Radius;
    } cases[] = {{520, 300, 16}, {1, 3, 2}, {3, 1, 4}, {7, 5, 3}, {33, 2, 9}, {6, 6, 2}};
    for (const BlurPath& path : blurPaths)
        for (const Case& c : cases) {
            auto split = RandomBitmap(c.W, c.H, c.W * 17 + c.H);
            TBitmap reference;
            reference.Assign(split.get());
            StackBlurWithThreads(split.get(), c.Radius, 2, path.AllowAvx2);
            ReferenceStackBlur(&reference, c.Radius);
            EXPECT_TRUE(SamePixels(split.get(), &reference))
                << path.Name << ": " << c.W << "x" << c.H << " radius " << c.Radius;
        }
}

TEST(StackBlur, SumsJustBelowAMultipleOfTheDivisorRoundDown) {
    // White rows with one column one step darker: r pixels away from it the sum is 255 (r + 1)^2 - 1,
    // whose quotient 254 an inexact reciprocal would round up to 255.
    for (const BlurPath& path : blurPaths)
        for (int radius : {1, 15, 255, 1022}) {
            // Wide enough that the windows of both pixels checked below end inside the row: the
            // first reaches column + 2 * radius, at most w - 21.
            const int w = 2 * radius + 41, column = 20;
            TBitmap bmp;
            bmp.SetPixelFormat(pf32bit);
            bmp.SetSize(w, 3);
            for (int y = 0; y < 3; ++y) {
                auto* p = static_cast<std::uint32_t*>(bmp.ScanLine(y));
                std::fill_n(p, w, 0xFFFFFFFFu);
                // Radius 1 weighs pixels 1, 2, 1 with divisor 4: one pixel from the column the sum
                // is 254 + 510 + 255 = 1019, giving 254. The rows are equal, so the vertical pass
                // keeps that.
                p[column] = 0xFFFEFEFEu;
            }
            TBitmap reference;
            reference.Assign(&bmp);
            StackBlurWithThreads(&bmp, radius, 1, path.AllowAvx2);
            ReferenceStackBlur(&reference, radius);
            EXPECT_TRUE(SamePixels(&bmp, &reference)) << path.Name << ": radius " << radius;
            EXPECT_EQ(PixelAt(&bmp, column + radius, 1), RGBColor(254, 254, 254)) << path.Name << ": radius " << radius;
            // One pixel further the dark column is outside the window, so the sum is an exact
            // multiple and stays 255.
            EXPECT_EQ(PixelAt(&bmp, column + radius + 1, 1), RGBColor(255, 255, 255))
                << path.Name << ": radius " << radius;
        }
}
