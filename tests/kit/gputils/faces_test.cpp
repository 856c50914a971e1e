// A kept face drawn in bands (skipped, copied, blended) gives the same bytes as one AlphaBlend of
// the whole face, and its bands are the ones the pixels call for.
#include <cstring>
#include <functional>
#include "kit/gputils/facecache.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

// Paints small premultiplied faces with known pixels, has each one measured into a covered
// rectangle and horizontal bands, and compares both with hand-written expectations. Each face is
// then drawn by its bands onto one target and by a single AlphaBlend onto an identical one, and
// the two must match in every byte, alpha included. A second test goes through the cache, checking
// that faces arrive measured and that a repeated key does not paint again.
constexpr int W = 20, H = 16;

// Sets one premultiplied pixel of a face: colour channels scaled by the alpha.
void Put(TBitmap* Face, int X, int Y, BYTE R, BYTE G, BYTE B, BYTE A) {
    BYTE* p = static_cast<BYTE*>(Face->ScanLine(Y)) + 4 * X;
    // Bytes lie in memory as blue, green, red, alpha. The division truncates: 250 at alpha 128 is
    // stored as 32000 / 255 = 125.
    p[0] = static_cast<BYTE>(B * A / 255);
    p[1] = static_cast<BYTE>(G * A / 255);
    p[2] = static_cast<BYTE>(R * A / 255);
    p[3] = A;
}

// A 32-bit target, every pixel the same colour and a half alpha.
std::unique_ptr<TBitmap> Target() {
    auto t = std::make_unique<TBitmap>();
    t->SetPixelFormat(pf32bit);
    // The six spare pixels leave a border around a face drawn at (3, 2), so drawing outside its
    // rectangle shows up in the comparison.
    t->SetSize(W + 6, H + 6);
    for (int y = 0; y < t->Height(); ++y) {
        auto* p = static_cast<std::uint32_t*>(t->ScanLine(y));
        for (int x = 0; x < t->Width(); ++x)
            p[x] = 0x8020A040u;
    }
    return t;
}

// Compares row by row; the size comes from A, so B must be at least as large.
bool SameBytes(TBitmap* A, TBitmap* B) {
    for (int y = 0; y < A->Height(); ++y)
        if (std::memcmp(A->ScanLine(y), B->ScanLine(y), static_cast<std::size_t>(A->Width()) * 4) != 0)
            return false;
    return true;
}

// Covered and the bands are in face coordinates with exclusive right and bottom edges; bands are
// listed from top to bottom.
struct TCase {
    const char* Name;
    std::function<void(TBitmap*)> Paint;
    TRect Covered;
    std::vector<TzkFace::TBand> Bands;
};

} // namespace

TEST(KeptFaces, BandsAreSkippedCopiedOrBlendedAsThePixelsCallFor) {
    const TCase cases[] = {
        {"empty", [](TBitmap*) {}, TRect(), {}},
        {"opaque with a clear margin",
         [](TBitmap* f) {
             // The clear columns at the sides don't make these rows translucent: a row counts as
             // opaque when it is so across Covered, here columns 3 to 17.
             for (int y = 2; y < 14; ++y)
                 for (int x = 3; x < 18; ++x)
                     Put(f, x, y, 200, 10, 10, 255);
         },
         TRect(3, 2, 18, 14),
         {{2, 14, true}}},
        {"rounded: part-covered rows above and below an opaque middle",
         [](TBitmap* f) {
             // Rows 0, 1, 14 and 15 lack two pixels at each end, while the middle rows stretch
             // Covered to the full width, so those outer rows must be blended.
             for (int y = 0; y < H; ++y)
                 for (int x = 0; x < W; ++x)
                     if ((y > 1 && y < H - 2) || (x > 1 && x < W - 2))
                         Put(f, x, y, 10, 200, 10, 255);
         },
         TRect(0, 0, W, H),
         {{0, 2, false}, {2, H - 2, true}, {H - 2, H, false}}},
        {"opaque rows ending in a translucent pixel below opaque ones",
         [](TBitmap* f) {
             // Only the last column differs, which catches a row check that stops one pixel short.
             for (int y = 0; y < H; ++y)
                 for (int x = 0; x < W; ++x)
                     Put(f, x, y, 90, 90, 90, x == W - 1 && y >= 10 ? 100 : 255);
         },
         TRect(0, 0, W, H),
         {{0, 10, true}, {10, H, false}}},
        {"translucent everywhere",
         [](TBitmap* f) {
             for (int y = 0; y < H; ++y)
                 for (int x = 0; x < W; ++x)
                     Put(f, x, y, 30, 60, 250, 70);
         },
         TRect(0, 0, W, H),
         {{0, H, false}}},
        {"a frame line on one side, a translucent pixel in an opaque row",
         [](TBitmap* f) {
             for (int y = 0; y < H; ++y)
                 Put(f, W - 1, y, 250, 250, 0, 255);
             // Covered is a single column here, so this one pixel splits the opaque run into three
             // bands.
             Put(f, W - 1, 7, 250, 250, 0, 128);
         },
         TRect(W - 1, 0, W, H),
         {{0, 7, true}, {7, 8, false}, {8, H, true}}},
    };
    for (const TCase& c : cases) {
        TzkFace face{NewClearBitmap(W, H), {}, {}};
        c.Paint(face.Bitmap.get());
        // Must follow the painting, since the rectangle and bands are worked out from the pixels.
        face.Measure();
        EXPECT_EQ(face.Covered, c.Covered) << c.Name;
        // Stops the test on a mismatch, because the loop below indexes both lists by the expected
        // count.
        ASSERT_EQ(face.Bands.size(), c.Bands.size()) << c.Name;
        for (std::size_t i = 0; i < c.Bands.size(); ++i) {
            EXPECT_EQ(face.Bands[i].Top, c.Bands[i].Top) << c.Name << " band " << i;
            EXPECT_EQ(face.Bands[i].Bottom, c.Bands[i].Bottom) << c.Name << " band " << i;
            EXPECT_EQ(face.Bands[i].Opaque, c.Bands[i].Opaque) << c.Name << " band " << i;
        }
        auto banded = Target(), whole = Target();
        DrawPremultiplied(banded->Canvas()->Handle(), 3, 2, &face);
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        // The constant alpha of 255 leaves the per-pixel alpha alone to decide the blend.
        AlphaBlend(whole->Canvas()->Handle(), 3, 2, W, H, face.Bitmap->Canvas()->Handle(), 0, 0, W, H, blend);
        EXPECT_TRUE(SameBytes(banded.get(), whole.get())) << c.Name;
    }
}

TEST(KeptFaces, ACacheMeasuresEachFaceItDraws) {
    TzkFaceCache<int> cache(2);
    const TzkFace* clear = cache.Get(1, W, H, [](TBitmap*) {});
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->Bands.empty());
    TBitmap* clearBitmap = clear->Bitmap.get(); // a face may move within the cache; its bitmap stays
    const TzkFace* filled = cache.Get(2, W, H, [](TBitmap* f) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                Put(f, x, y, 1, 2, 3, 255);
    });
    ASSERT_EQ(filled->Bands.size(), 1u);
    EXPECT_TRUE(filled->Bands[0].Opaque);
    // This painter would leave an opaque pixel and so a band; the empty band list shows it never
    // ran.
    const TzkFace* again = cache.Get(1, W, H, [](TBitmap* f) { Put(f, 0, 0, 9, 9, 9, 255); });
    EXPECT_EQ(again->Bitmap.get(), clearBitmap); // kept, not drawn again
    EXPECT_TRUE(again->Bands.empty());
    EXPECT_EQ(cache.Renders(), 2);
}
