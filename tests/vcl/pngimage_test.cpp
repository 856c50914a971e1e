/*
 * Checks PNG images, the picture container and the resource loaders against a small sample whose
 * pixels are known. The helpers build the inputs in memory: a premultiplied 4 x 3 bitmap encoded
 * as PNG, and a 2 x 2 DIB that serves both as the body of a BMP file and as a bitmap resource. The
 * tests then load these from memory, files or a module and compare single pixels. A failed load
 * has to raise an exception and leave the previous image in place.
 */
#include <type_traits>
#include "tests/support/testsupport.h"
#include "vcl/graphics/picture.h"
#include "vcl/graphics/pngimage.h"
#include "vcl/graphics/resourcebitmaps.h"

using namespace vcl;
using zktest::PixelAt;

namespace {

// Returns a reference into the bitmap's own memory, so the same call reads and writes a pixel. It
// holds only for 32-bit bitmaps, and resizing the bitmap may leave the reference dangling.
std::uint32_t& At(TBitmap* Bmp, int X, int Y) {
    return static_cast<std::uint32_t*>(Bmp->ScanLine(Y))[X];
}

// 4 x 3, premultiplied: opaque red left column, half-transparent green middle, clear right column.
std::unique_ptr<TBitmap> Sample() {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(4, 3);
    for (int y = 0; y < 3; ++y) {
        At(bmp.get(), 0, y) = 0xFFFF0000;
        At(bmp.get(), 1, y) = 0x80008000;
        At(bmp.get(), 2, y) = 0x80008000;
        At(bmp.get(), 3, y) = 0x00000000;
    }
    bmp->SetAlphaFormat(afIgnored);
    return bmp;
}

std::string SamplePng() {
    auto bmp = Sample();
    TPngImage png;
    // Marked premultiplied while empty: the pixels above are already premultiplied.
    TBitmap marked;
    marked.SetPixelFormat(pf32bit);
    // This has to come before SetSize and the copying loop, since switching to premultiplied
    // rescales pixels that are already there. Scaled a second time, the green 80 at alpha 80 would
    // drop to 40.
    marked.SetAlphaFormat(afPremultiplied);
    marked.SetSize(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            At(&marked, x, y) = At(bmp.get(), x, y);
    png.Assign(&marked);
    return png.SaveToMemory();
}

std::wstring TempPath(const std::wstring& Name) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    // The process id in the name keeps test programs running at the same time from overwriting
    // each other's files.
    return std::wstring(dir) + L"zk_" + std::to_wstring(GetCurrentProcessId()) + L"_" + Name;
}

// Shares its name with the Windows function, hence the leading :: on the call below. It returns
// void because ASSERT_NE needs that; a failed assertion leaves only this helper, and the calling
// test goes on.
void WriteFile(const std::wstring& Path, const std::string& Bytes) {
    HANDLE f = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(f, Bytes.data(), static_cast<DWORD>(Bytes.size()), &written, nullptr);
    // The file was opened without sharing, so a loader can open it only after this close.
    CloseHandle(f);
}

// A packed 32-bit DIB (bottom-up) of 2 x 2 pixels, top row first in Pixels.
std::string Dib32(const std::uint32_t (&Pixels)[4]) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(h);
    h.biWidth = 2;
    // A positive height means that rows are stored from the bottom up.
    h.biHeight = 2;
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    std::string s(reinterpret_cast<const char*>(&h), sizeof(h));
    // Swaps the two rows: pixels 2 and 3, the lower row, go first. Rows of 32-bit pixels already
    // end on a four-byte boundary, so no padding is added.
    const std::uint32_t rows[4] = {Pixels[2], Pixels[3], Pixels[0], Pixels[1]};
    s.append(reinterpret_cast<const char*>(rows), sizeof(rows));
    return s;
}

} // namespace

TEST(PngImage, RoundTripKeepsPremultipliedPixelsAndTransparency) {
    TPngImage png;
    EXPECT_TRUE(png.Empty());
    std::string bytes = SamplePng();
    png.LoadFromMemory(bytes.data(), bytes.size());
    ASSERT_EQ(png.Width(), 4);
    ASSERT_EQ(png.Height(), 3);
    EXPECT_EQ(png.Bitmap()->AlphaFormat(), afPremultiplied);
    EXPECT_EQ(At(png.Bitmap(), 0, 1), 0xFFFF0000u);
    // Only the alpha is compared, because the colour of a fully clear pixel has no visible effect.
    EXPECT_EQ(At(png.Bitmap(), 3, 2) >> 24, 0u);
    std::uint32_t half = At(png.Bitmap(), 1, 2);
    EXPECT_EQ(half >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 0x80, 1); // premultiplied, not straight 0xFF
    EXPECT_EQ(png.TransparencyMode(), ptmPartial);
    EXPECT_TRUE(png.Transparent());

    TPngImage solid;
    TBitmap rgb;
    rgb.SetPixelFormat(pf24bit);
    rgb.SetSize(2, 2);
    solid.Assign(&rgb);
    EXPECT_EQ(solid.TransparencyMode(), ptmNone);
    // The 24-bit source has no alpha, so its black pixels must get alpha FF on assignment; a plain
    // copy of zeros would make the image invisible.
    EXPECT_EQ(At(solid.Bitmap(), 1, 1), 0xFF000000u); // opaque black
    TPngImage reloaded;
    std::string solidBytes = solid.SaveToMemory();
    // The saved bytes are loaded into a fresh object, so that being opaque has to survive encoding
    // and decoding and not just stay set in memory.
    reloaded.LoadFromMemory(solidBytes.data(), solidBytes.size());
    EXPECT_FALSE(reloaded.Transparent());
}

TEST(PngImage, DrawBlendsWithItsAlpha) {
    std::string bytes = SamplePng();
    TPngImage png;
    png.LoadFromMemory(bytes.data(), bytes.size());
    TBitmap target(20, 10);
    target.Canvas()->Brush()->SetColor(clWhite);
    target.Canvas()->FillRect(Rect(0, 0, 20, 10));
    target.Canvas()->StretchDraw(Rect(0, 0, 16, 6), &png); // 4 x 2 target pixels per image pixel
    EXPECT_EQ(PixelAt(&target, 1, 2), clRed);              // $AARRGGBB pixels: $FFFF0000 is opaque red
    // x = 6 falls in image column 6 / 4 = 1, the half-transparent green. White keeps 127 in each
    // channel and the premultiplied green adds 128, so green reaches 255 while red stays at 127.
    TColor half = PixelAt(&target, 6, 3);
    EXPECT_NEAR(GetRValue(half), 127, 3);
    EXPECT_NEAR(GetGValue(half), 255, 3);
    EXPECT_EQ(PixelAt(&target, 14, 3), clWhite); // clear column leaves the background
    EXPECT_EQ(PixelAt(&target, 18, 8), clWhite); // outside the rectangle
}

TEST(PngImage, FailedLoadsRaiseAndKeepTheImage) {
    std::string bytes = SamplePng();
    std::wstring path = TempPath(L"sample.png");
    WriteFile(path, bytes);
    TPngImage png;
    png.LoadFromFile(path);
    EXPECT_EQ(png.Width(), 4);
    EXPECT_THROW(png.LoadFromFile(TempPath(L"missing.png")), EFOpenError);
    std::string garbage = "not a png at all";
    // Data that can't be decoded raises a different exception from a file that can't be opened.
    // After both failures the size must still be that of the sample loaded first.
    EXPECT_THROW(png.LoadFromMemory(garbage.data(), garbage.size()), EInvalidGraphic);
    EXPECT_EQ(png.Width(), 4);
    EXPECT_EQ(png.Height(), 3);
    DeleteFileW(path.c_str());
}

TEST(Picture, LoadsByExtensionCopiesAndNotifies) {
    // The upper-case extension checks that the lookup by extension ignores case.
    std::wstring pngPath = TempPath(L"pic.PNG"), bmpPath = TempPath(L"pic.bmp"),
                 txtPath = TempPath(L"pic.txt");
    WriteFile(pngPath, SamplePng());
    std::string dib = Dib32({0x80102030, 0xFF405060, 0x00000000, 0xFF000000});
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    // The pixels follow directly after the two headers, as a 32-bit BI_RGB image has no palette:
    // 14 + 40 = 54.
    fh.bfOffBits = sizeof(fh) + sizeof(BITMAPINFOHEADER);
    // Dib32 already includes the info header, so only the file header is added: 14 + 40 + 16 = 70
    // bytes.
    fh.bfSize = static_cast<DWORD>(sizeof(fh) + dib.size());
    WriteFile(bmpPath, std::string(reinterpret_cast<const char*>(&fh), sizeof(fh)) + dib);
    WriteFile(txtPath, "text");

    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &picture);
        ++changes;
    };
    picture.LoadFromFile(pngPath);
    ASSERT_NE(picture.PngImage(), nullptr);
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(changes, 1);
    // An unsupported extension must fail before the old graphic is touched, so the PNG stays and
    // no change is reported.
    EXPECT_THROW(picture.LoadFromFile(txtPath), EInvalidGraphic);
    EXPECT_NE(picture.PngImage(), nullptr); // kept
    EXPECT_EQ(changes, 1);

    picture.LoadFromFile(bmpPath);
    ASSERT_NE(picture.Bitmap(), nullptr);
    EXPECT_EQ(picture.Bitmap()->BitsPerPixel(), 32);
    EXPECT_EQ(At(picture.Bitmap(), 0, 0), 0x80102030u); // alpha byte kept
    EXPECT_EQ(changes, 2);

    TPicture copy;
    copy.Assign(&picture);
    ASSERT_NE(copy.Bitmap(), nullptr);
    EXPECT_NE(copy.Graphic(), picture.Graphic()); // a copy, not a shared graphic
    // Writing into the copy and reading the source shows that the pixel memory is separate too,
    // not just the graphic objects.
    At(copy.Bitmap(), 0, 0) = 0;
    EXPECT_EQ(At(picture.Bitmap(), 0, 0), 0x80102030u);
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Graphic(), nullptr);
    EXPECT_EQ(copy.Width(), 0);
    for (auto& p : {pngPath, bmpPath, txtPath})
        DeleteFileW(p.c_str());
}

// The loaders take a module handle: a 32-bit integer would cut 64-bit handles.
static_assert(std::is_same_v<decltype(&TPngImage::LoadFromResourceName),
                             void (TPngImage::*)(HMODULE, const std::wstring&)>);
// Taking the address pins the whole signature: another parameter type, or a second overload that
// makes the name ambiguous, stops the build here.
static_assert(
    std::is_same_v<decltype(&LoadBitmapFromResourceName), void (*)(TBitmap*, HMODULE, const std::wstring&)>);

TEST(ResourceImages, LoadFromAModuleByHandle) {
    // A copy of this program with resources added, mapped as data.
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = TempPath(L"res.dll");
    // Windows doesn't let the file of a running program be rewritten, so the resources go into a
    // copy.
    ASSERT_TRUE(CopyFileW(self, path.c_str(), FALSE));
    std::string png = SamplePng();
    std::string dib = Dib32({0x80102030, 0xFF405060, 0x00000000, 0xFF000000});
    HANDLE update = BeginUpdateResourceW(path.c_str(), FALSE);
    ASSERT_NE(update, nullptr);
    WORD lang = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
    ASSERT_TRUE(UpdateResourceW(update, MAKEINTRESOURCEW(10), L"LOGO", lang, png.data(),
                                static_cast<DWORD>(png.size())));
    // The same PNG is stored twice, under a numeric type and under the type name PNG. The loader
    // is given only the resource name and has to find both.
    ASSERT_TRUE(UpdateResourceW(update, L"PNG", L"TYPED", lang, png.data(), static_cast<DWORD>(png.size())));
    // A bitmap resource is just the info header and the pixels, without the file header that the
    // BMP file above needed.
    ASSERT_TRUE(UpdateResourceW(update, MAKEINTRESOURCEW(2), L"ALPHA", lang, dib.data(),
                                static_cast<DWORD>(dib.size())));
    // FALSE means keep the changes. The resources reach the file only with this call, so it must
    // come before the module is loaded.
    ASSERT_TRUE(EndUpdateResourceW(update, FALSE));
    // Mapping as data gives access to the resources without running any code of the copied
    // program.
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);

    TPngImage image;
    image.LoadFromResourceName(module, L"LOGO");
    EXPECT_EQ(image.Width(), 4);
    EXPECT_EQ(At(image.Bitmap(), 0, 0), 0xFFFF0000u);
    TPngImage typed;
    typed.LoadFromResourceName(module, L"TYPED");
    EXPECT_EQ(typed.Height(), 3);
    EXPECT_THROW(typed.LoadFromResourceName(module, L"NOPE"), EResNotFound);
    EXPECT_EQ(typed.Height(), 3);

    TBitmap bmp;
    LoadBitmapFromResourceName(&bmp, module, L"ALPHA");
    ASSERT_EQ(bmp.Width(), 2);
    EXPECT_EQ(bmp.BitsPerPixel(), 32);
    EXPECT_EQ(bmp.AlphaFormat(), afIgnored);
    EXPECT_EQ(At(&bmp, 0, 0), 0x80102030u); // top row first, alpha kept
    EXPECT_EQ(At(&bmp, 1, 0), 0xFF405060u);
    EXPECT_EQ(At(&bmp, 0, 1), 0x00000000u);
    EXPECT_THROW(LoadBitmapFromResourceName(&bmp, module, L"NOPE"), EResNotFound);
    // The failed load must leave the earlier bitmap intact, as with the PNG above.
    EXPECT_EQ(At(&bmp, 1, 0), 0xFF405060u);
    // The module has to be released first, because a file that is still mapped can't be deleted.
    FreeLibrary(module);
    DeleteFileW(path.c_str());
}
